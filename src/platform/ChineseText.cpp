#include "platform/ChineseText.h"

#include <opencc/opencc.h>

#include <mutex>

namespace platform {

namespace {

// One converter per direction for the process; OpenCC does not promise that a handle may be shared between
// threads, so each is used under its own lock.
class Converter {
public:
    explicit Converter(const char* config) : m_handle(opencc_open(config)) {}

    QString Convert(const QString& text)
    {
        if (m_handle == opencc_t(-1) || text.isEmpty())
            return text;
        const QByteArray utf8 = text.toUtf8();
        std::lock_guard lock(m_mutex);
        char* converted = opencc_convert_utf8(m_handle, utf8.constData(), std::size_t(utf8.size()));
        if (!converted)
            return text;
        QString result = QString::fromUtf8(converted);
        opencc_convert_utf8_free(converted);
        return result;
    }

private:
    std::mutex m_mutex;
    opencc_t m_handle;
};

} // namespace

QString SimplifiedToTraditional(const QString& text)
{
    static Converter converter(OPENCC_DEFAULT_CONFIG_SIMP_TO_TRAD);
    return converter.Convert(text);
}

QString TraditionalToSimplified(const QString& text)
{
    static Converter converter("t2s.json");
    return converter.Convert(text);
}

} // namespace platform
