/*
 * Tracks which of eight outputs belong to one group as 0/1 flags and builds a readable list of
 * them. Describe appends to the stored text, so calling it again without Clear repeats the list.
 */
#include "editors/output/JointGroup.h"

#include "platform/Language.h"
#include "platform/LocalText.h"

#include <algorithm>

void JointGroup::Clear()
{
    member.fill(0);
    text.clear();
}

void JointGroup::SetMember(int ch)
{
    if (ch >= 0 && ch < int(member.size()))
        member[std::size_t(ch)] = 1;
}

int JointGroup::GetMember(int ch) const { return ch >= 0 && ch < int(member.size()) ? member[std::size_t(ch)] : 0; }

QString JointGroup::Describe()
{
    const QString word = g_nLanguage != 0 ? GetLocalText("通道") : QStringLiteral("channel");
    // Channels are shown from 1, so member index 2 appears as "channel3 ".
    for (int ch = 0; ch < int(member.size()); ++ch)
        if (member[std::size_t(ch)])
            text += word + QString::number(ch + 1) + QLatin1Char(' ');
    return text;
}

bool JointGroup::HasMembers() const
{
    return std::any_of(member.begin(), member.end(), [](int m) { return m != 0; });
}
