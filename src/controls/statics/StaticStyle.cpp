/*
 * Holds two helpers shared by the text statics. One turns SS_ style bits into the DT_ format they
 * draw with, and the other turns a mouse release into STN_CLICKED.
 */
#include "controls/statics/StaticStyle.h"

#include "controls/common/ControlWnd.h"
#include "controls/common/DrawText.h"

#include <QMouseEvent>

UINT StaticTextFormat(DWORD style)
{
    UINT format = 0;
    if (style & SS_RIGHT)
        format |= DT_RIGHT;
    if (style & SS_CENTER)
        format |= DT_CENTER;
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER | DT_SINGLELINE;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if (style & SS_WORDELLIPSIS)
        format |= DT_WORD_ELLIPSIS;
    if (style & SS_ENDELLIPSIS)
        format |= DT_END_ELLIPSIS;
    if (style & SS_PATHELLIPSIS)
        format |= DT_PATH_ELLIPSIS;
    // SS_RIGHT alone gives DT_RIGHT | DT_WORDBREAK, while SS_CENTER | SS_CENTERIMAGE sets a bit of
    // the mask and so draws one centred line with no word break.
    if (!(style & 0xC20C))
        format |= DT_WORDBREAK;
    return format;
}

void NotifyStaticClick(const CControlWnd& control, const QMouseEvent& release)
{
    if (release.button() == Qt::LeftButton && (control.GetStyle() & SS_NOTIFY) &&
        control.rect().contains(release.position().toPoint()))
        control.NotifyCommand(STN_CLICKED);
}
