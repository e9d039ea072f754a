#pragma once
// A singly linked list of texts: appended at the end, freed all at once.
#include <QString>

#include <memory>

class TextNodeList {
public:
    struct Node {
        QString text;
        std::unique_ptr<Node> next;
    };

    TextNodeList() = default;
    TextNodeList(const TextNodeList&) = delete;
    TextNodeList& operator=(const TextNodeList&) = delete;
    ~TextNodeList() { Free(); }

    void Append(const QString& text);
    void Free();
    const Node* Head() const { return m_head.get(); }

private:
    std::unique_ptr<Node> m_head;
    Node* m_tail = nullptr;
};
