/*
 * Keeps the latest text under a mutex and puts it on the window only from the GUI thread. SetText
 * stores the text and either shows it at once or posts WM_SETTEXT to itself, and OnMessage answers
 * that message by showing whatever is stored at that moment. paintEvent draws no background, only
 * the text.
 */
#include "controls/statics/TransparentStatic.h"

#include "controls/common/DrawText.h"
#include "controls/statics/StaticStyle.h"
#include "platform/LocalText.h"
#include "platform/ui/GuiThread.h"
#include "platform/ui/QtConvert.h"

#include <QPainter>

namespace {
constexpr UINT WM_SETTEXT = 0x000C;
}

CTransparentStatic::CTransparentStatic(QWidget* parent, UINT id) : CControlWnd(parent, id)
{
}

void CTransparentStatic::SetTextColor(COLORREF color)
{
    m_crText = color;
    update();
}

void CTransparentStatic::SetText(const QString& text)
{
    const QString shown = GetLocalText(text);
    {
        std::lock_guard lock(m_mutex);
        // Returning under the lock makes a repeated text cost nothing, not even a posted message.
        if (shown == m_strText)
            return;
        m_strText = shown;
    }
    if (platform::ui::IsGuiThread())
        ShowStoredText();
    else
        platform::PostMessage(GetSafeHwnd(), WM_SETTEXT);
}

QString CTransparentStatic::GetText() const
{
    std::lock_guard lock(m_mutex);
    return m_strText;
}

void CTransparentStatic::ShowStoredText()
{
    // Several posts made before the GUI thread runs all show the newest stored text, and the
    // window-text check skips the set, and with it the parent repaint, when the window already
    // matches.
    const QString text = GetText();
    if (text != GetWindowText())
        SetWindowText(text);
}

LRESULT CTransparentStatic::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        ShowStoredText();
        return 0;
    }
    return CControlWnd::OnMessage(message, wParam, lParam);
}

void CTransparentStatic::OnWindowTextChanged()
{
    InvalidateParentArea();
}

void CTransparentStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(platform::ui::ToQColor(m_crText));
    DrawText(painter, rect(), GetWindowText(), StaticTextFormat(GetStyle()));
}
