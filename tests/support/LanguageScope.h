#pragma once
// Sets the user-interface language for one test and restores it.
#include "platform/Language.h"

namespace testing_support {

class LanguageScope {
public:
    explicit LanguageScope(int language) : m_saved(g_nLanguage.load()) { g_nLanguage = language; }
    ~LanguageScope() { g_nLanguage = m_saved; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    int m_saved;
};

} // namespace testing_support
