#include "ControlTestSupport.h"

#include "platform/Language.h"

namespace controls_test {

LanguageScope::LanguageScope(int language) : m_saved(g_nLanguage.load())
{
    g_nLanguage = language;
}

LanguageScope::~LanguageScope()
{
    g_nLanguage = m_saved;
}

} // namespace controls_test
