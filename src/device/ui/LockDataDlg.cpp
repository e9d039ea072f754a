/*
 * Implements the two-pane traffic monitor. Each append creates the window if needed, adds the text
 * at the end of the sent or received pane, optionally followed by an elapsed-time stamp and a line
 * break, and scrolls that pane to the bottom. ShowMonitor empties both panes before showing, as
 * the Clear button does.
 */
#include "device/ui/LockDataDlg.h"

#include "model/text/LocalText.h"
#include "platform/LocalText.h"
#include "platform/ui/WinUi.h"
#include "res/DeviceDialogTemplates.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <chrono>

namespace {
// Control ids of the labels above the sent and received panes.
constexpr UINT kSentLabel = 1223;
constexpr UINT kReceivedLabel = 1225;
} // namespace

CLockDataDlg::CLockDataDlg(QWidget* parent) : SkinnedDialog(res::kDlgLockData, parent) {}

bool CLockDataDlg::OnInitDialog()
{
    SetDlgItemText(kSentLabel, LocalPick("写数据", "Sent data"));
    SetDlgItemText(kReceivedLabel, LocalPick("读数据", "Received data"));
    SetDlgItemText(res::kIdLockClear, LocalPick("清除", "Clear"));
    return true;
}

bool CLockDataDlg::OnCommand(UINT id, WORD code)
{
    // Only a button click clears; other notifications from that control go to the base class.
    if (id == res::kIdLockClear && code == BN_CLICKED) {
        OnClear();
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

void CLockDataDlg::OnClear()
{
    SetDlgItemText(res::kIdLockSent, QString());
    SetDlgItemText(res::kIdLockReceived, QString());
}

void CLockDataDlg::ShowMonitor()
{
    if (!Create())
        return;
    OnClear();
    show();
}

void CLockDataDlg::AppendSent(const QString& text, BOOL withTime, BOOL withNewLine)
{
    Append(res::kIdLockSent, text, withTime, withNewLine);
}

void CLockDataDlg::AppendReceived(const QString& text, BOOL withTime, BOOL withNewLine)
{
    Append(res::kIdLockReceived, text, withTime, withNewLine);
}

void CLockDataDlg::Append(UINT pane, const QString& text, BOOL withTime, BOOL withNewLine)
{
    // Create() lets an append work before ShowMonitor has ever run; if it fails, the text is
    // dropped.
    if (!Create())
        return;
    auto* edit = qobject_cast<QPlainTextEdit*>(GetDlgItem(pane));
    if (!edit)
        return;
    QString line = text;
    // The stamp follows the text in parentheses, formatted by FormatElapsed from the steady
    // clock's raw tick count.
    if (withTime)
        line += QStringLiteral(" (") + FormatElapsed(std::chrono::steady_clock::now().time_since_epoch().count()) +
                QStringLiteral(")");
    if (withNewLine)
        line += QLatin1Char('\n'); // the edit's own line break
    // Moving the cursor to the end first keeps a click inside the pane from making new text land
    // in the middle.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(line);
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
}
