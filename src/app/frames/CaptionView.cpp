/*
 * Builds the start screen from its template. Both editor buttons become skinned buttons. A click
 * on either is forwarded to the enclosing main frame as a WM_COMMAND carrying the matching editor
 * command, which that frame's OnMessage turns into an editor start. Painting draws the dialog's
 * own background first, then any background picture over it.
 */
#include "app/frames/CaptionView.h"

#include "app/frames/MainFrame.h"
#include "controls/buttons/xSkinButton.h"
#include "res/AppDialogTemplates.h"

#include <QPainter>

CCaptionView::CCaptionView(QWidget* parent) : SkinnedDialog(res::kDlgCaptionView, parent) {}

bool CCaptionView::OnInitDialog()
{
    m_pEditor2 = new CxSkinButton(this);
    m_pEditor2->SubclassDlgItem(res::kIdStartEditor2, this);
    m_pEditor1 = new CxSkinButton(this);
    m_pEditor1->SubclassDlgItem(res::kIdStartEditor1, this);
    return true;
}

bool CCaptionView::OnCommand(UINT id, WORD code)
{
    // Button ids other than the two editor buttons give 0 and go to the base dialog.
    const UINT command = id == res::kIdStartEditor1 ? CMainFrame::kCmdStartEditor1
                       : id == res::kIdStartEditor2 ? CMainFrame::kCmdStartEditor2
                                                    : 0;
    if (command == 0)
        return SkinnedDialog::OnCommand(id, code);
    // window() is the top-level widget. When that is not a CMainFrame, the click is dropped but
    // still reported as handled.
    if (auto* main = dynamic_cast<CMainFrame*>(window()))
        platform::SendMessage(main->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0));
    return true;
}

void CCaptionView::paintEvent(QPaintEvent* event)
{
    SkinnedDialog::paintEvent(event);
    QPainter painter(this);
    OnPaint(painter);
}

void CCaptionView::OnPaint(QPainter& painter)
{
    if (!m_bmpBack.isNull())
        painter.drawPixmap(0, 0, m_bmpBack);
}
