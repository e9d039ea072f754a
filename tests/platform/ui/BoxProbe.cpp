/*
 * LanguageScope sets the global language and restores the saved value on destruction.
 */
#include "BoxProbe.h"

#include "platform/Language.h"

namespace ui_test {

LanguageScope::LanguageScope(int language) : m_saved(g_nLanguage.load())
{
    g_nLanguage = language;
}

LanguageScope::~LanguageScope()
{
    g_nLanguage = m_saved;
}

} // namespace ui_test
