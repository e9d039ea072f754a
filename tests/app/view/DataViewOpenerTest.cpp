// The view's parameter table runner: it opens the table on the view's record tree and the start folder, modally,
// and returns once the user closed it.
#include "app/view/ViewGlobals.h"
#include "app/view/ViewPageFactory.h"
#include "controls/lists/ListCtrl.h"
#include "model/records/KTV_Data.h"
#include "presets/ui/DataViewDlg.h"
#include "support/RecordingMainView.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(DataViewOpener, RunsTheTableOnTheRecordTreeAndTheStartFolder)
{
    CKTV_Data tree;
    testing_support::RecordingMainView view;
    view.tree = &tree;
    const QString saved = g_szStartDir;
    g_szStartDir = QStringLiteral("/start/here");

    CDataViewDlg* seen = nullptr;
    CKTV_Data* data = nullptr;
    QString startDir;
    QTimer::singleShot(0, [&] {
        seen = dynamic_cast<CDataViewDlg*>(QApplication::activeModalWidget());
        if (seen) {
            data = seen->m_pData;
            startDir = seen->m_strStartDir;
        }
        QApplication::activeModalWidget()->close();
    });
    MakeModalDialogs().dataView(view);
    g_szStartDir = saved;
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(data, &tree);
    EXPECT_EQ(startDir, QStringLiteral("/start/here"));
}

} // namespace
