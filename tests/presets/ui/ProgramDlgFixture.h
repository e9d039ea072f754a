#pragma once
// The preset bank dialog driven as a user drives it: clicks, double clicks, right clicks answered in the popup,
// keys, and the naming dialog it opens answered by typing. Its view is a recorder whose sends reach a device
// link's sequences; the link counts as off line until a test connects it.
#include "PresetDialogTestSupport.h"
#include "SendingMainView.h"

#include "controls/edits/ChEnEdit.h"

#include "device/DeviceSyncTestFixture.h"
#include "device/sync/TreeSyncRecords.h"
#include "model/document/HMT512Doc.h"
#include "model/image/InitData.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SharedDrawing.h"
#include "presets/ui/ProgramDlg.h"
#include "presets/ui/SaveDlg.h"
#include "res/PresetSlotDialogTemplates.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingReceiver.h"

#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

namespace preset_ui_test {

class ProgramDlgFixture : public ::testing::Test {
public: // the tests' tables of user actions call the helpers
    ProgramDlgFixture()
    {
        CreateSharedDrawingObjects();
        device_test::ClearDeviceGlobals();
        InitData();
        doc.GetKTVData().LoadFromImage(g_PresetImage, -1);
        g_bRecordChanges = 0;
        view.sync = &sync;
    }
    ~ProgramDlgFixture() override
    {
        dlg.reset();
        while (link.m_Command.GetHead())
            link.m_Command.PopCommand();
        g_bRecordChanges = 0;
        g_bTransferring = 0;
    }

    // The dialog of the mode, created and shown as its opener runs it.
    CProgramDlg& Open(int mode)
    {
        dlg.reset();
        dlg = std::make_unique<CProgramDlg>();
        dlg->m_pView = &view;
        dlg->m_nMode = mode;
        EXPECT_TRUE(dlg->Create());
        dlg->show();
        QApplication::processEvents();
        view.calls.clear(); // the hand-over to the progress dialog
        return *dlg;
    }

    QPoint CellCentre(int row, int col) const
    {
        CRect bounds;
        EXPECT_TRUE(dlg->m_grid.GetCellBounds(row, col, &bounds));
        return QPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    }
    void ClickCell(int row, int col)
    {
        QTest::mouseClick(dlg->m_grid.viewport(), Qt::LeftButton, {}, CellCentre(row, col));
        QApplication::processEvents();
    }
    void DoubleClickCell(int row, int col)
    {
        ClickCell(row, col);
        QTest::mouseDClick(dlg->m_grid.viewport(), Qt::LeftButton, {}, CellCentre(row, col));
        QApplication::processEvents();
    }
    // A right click on the cell whose popup is answered by choosing the command.
    void ChooseFromPopup(int row, int col, UINT command)
    {
        QTimer::singleShot(0, [command] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                    menu->setActiveAction(platform::ui::FindCommand(*menu, command));
                    QTest::keyClick(menu, Qt::Key_Return);
                }
        });
        QTest::mousePress(dlg->m_grid.viewport(), Qt::RightButton, {}, CellCentre(row, col));
        QTest::mouseRelease(dlg->m_grid.viewport(), Qt::RightButton, {}, CellCentre(row, col));
        QApplication::processEvents();
    }
    void PressKeyInGrid(Qt::Key key)
    {
        dlg->m_grid.setFocus();
        QTest::keyClick(&dlg->m_grid, key);
        QApplication::processEvents();
    }
    // A notice of the grid about a cell of the name column, as the grid sends it.
    void NotifyFromGrid(int code, int row)
    {
        NM_GRIDVIEW record;
        record.hdr = {dlg->m_grid.GetSafeHwnd(), res::kIdProgramGrid, code};
        record.iRow = row;
        record.iColumn = 1;
        platform::SendMessage(dlg->GetSafeHwnd(), platform::WM_NOTIFY, res::kIdProgramGrid, LPARAM(&record));
        QApplication::processEvents();
    }
    void ClickAction() { dialog_test::Click(dlg->GetDlgItem(res::kIdProgramAction)); }

    // The next naming dialog is answered, whenever it opens: the name typed over the old one and OK, or Cancel
    // when ok is false. Counts the naming dialogs that opened.
    void AnswerNaming(const QString& name, bool ok = true)
    {
        auto* poll = new QTimer(dlg.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, name, ok] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* naming = dynamic_cast<CSaveDlg*>(w); naming && naming->isVisible()) {
                    poll->deleteLater();
                    poll->stop();
                    ++namingDialogs;
                    naming->NameEdit()->selectAll();
                    preset_ui_test::Key(naming->NameEdit(), Qt::Key_Delete);
                    preset_ui_test::Type(naming->NameEdit(), name);
                    dialog_test::Click(naming->GetDlgItem(ok ? 1 : 2));
                    return;
                }
        });
        poll->start(5);
    }

    QString CellText(int row) const { return dlg->m_grid.GetItemText(row, 1); }
    int SendCalls() const
    {
        int n = 0;
        for (const std::string& call : view.calls)
            n += call.rfind("Send", 0) == 0 || call.rfind("ReadPreset", 0) == 0;
        return n;
    }

    BankScope bank;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingReceiver owner;
    CHMT512Doc doc;
    CDeviceLink link{owner.GetSafeHwnd()};
    sync_test::RecordingSyncView syncView;
    TreeSyncRecords records{doc.GetKTVData()};
    CDeviceSync sync{link, syncView, records};
    SendingMainView view;
    std::unique_ptr<CProgramDlg> dlg;
    int namingDialogs = 0;
};

} // namespace preset_ui_test
