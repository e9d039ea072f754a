#include "editors/output/TextNodeList.h"

void TextNodeList::Append(const QString& text)
{
    auto node = std::make_unique<Node>(Node{text, nullptr});
    Node* added = node.get();
    (m_tail ? m_tail->next : m_head) = std::move(node);
    m_tail = added;
}

// Node by node: letting the head's destructor chain down a long list would recurse once per node.
void TextNodeList::Free()
{
    while (m_head)
        m_head = std::move(m_head->next);
    m_tail = nullptr;
}
