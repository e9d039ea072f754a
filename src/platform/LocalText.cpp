#include "platform/LocalText.h"

#include "platform/ChineseText.h"
#include "platform/Language.h"
#include "platform/Locale.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace {

// Only a text with a character of the CJK blocks can change; the rest (numbers, English) never reaches OpenCC.
bool MayHaveSimplifiedCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// The traditional form of every text converted so far, and each traditional form as its own, so that OpenCC runs
// once per text and a converted text passed again is returned as it is. Worker threads hand texts over too.
class TraditionalForms {
public:
    QString Of(const QString& text)
    {
        std::lock_guard lock(m_mutex);
        auto it = m_forms.constFind(text);
        if (it != m_forms.constEnd())
            return *it;
        const QString traditional = platform::SimplifiedToTraditional(text);
        m_forms.insert(text, traditional);
        m_forms.insert(traditional, traditional);
        return traditional;
    }

private:
    std::mutex m_mutex;
    QHash<QString, QString> m_forms;
};

} // namespace

bool ShowsTraditionalText()
{
    // The traditional language chosen on any other system shows its texts in traditional characters too, so that
    // they match the traditional skins.
    return g_nLanguage == 2 || platform::IsTraditionalChineseLocale(platform::SystemLocaleId());
}

QString GetLocalText(const QString& text)
{
    if (!ShowsTraditionalText() || !MayHaveSimplifiedCharacters(text))
        return text;
    static TraditionalForms forms;
    return forms.Of(text);
}

QString GetLocalText(const char* text)
{
    return GetLocalText(QString::fromUtf8(text));
}

QString LocalPick(const char* zh, const char* en)
{
    return g_nLanguage != 0 ? GetLocalText(zh) : QString::fromUtf8(en);
}
