#pragma once
// One group of outputs 1-8 found in the joint debug settings' relation table.
#include <QString>

#include <array>

struct JointGroup {
    std::array<int, 8> member{};
    QString text;

    void Clear();
    void SetMember(int ch);
    int GetMember(int ch) const;
    // Appends one "channel<n> " per member (in the program's language) to the text and returns it.
    QString Describe();
    bool HasMembers() const;
};
