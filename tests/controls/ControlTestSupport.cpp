#include "ControlTestSupport.h"

#include "platform/Language.h"

#include <QPainter>

namespace controls_test {

void PaintedPage::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), fill);
}

LanguageScope::LanguageScope(int language) : m_saved(g_nLanguage.load())
{
    g_nLanguage = language;
}

LanguageScope::~LanguageScope()
{
    g_nLanguage = m_saved;
}

} // namespace controls_test
