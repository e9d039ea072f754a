// Pictures of the cell menu and of an open editor over the grid, in English and Chinese, for a person to look at.
#include "GridTestSupport.h"

#include "grid/InPlaceEdit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>

TEST(GridScreenshot, CellMenuAndEditorInEnglishAndChinese)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    // Called before g_fontArial16 is read below.
    CreateSharedDrawingObjects();
    for (int language : {0, 1}) {
        grid_test::LanguageScope scope(language);
        grid_test::GridHost host;
        CGridCtrl grid(5, 3, 1, 1);
        grid_test::Place(grid, host, CRect(0, 0, 380, 160));
        grid.SetFont(g_fontArial16);
        for (int row = 0; row < 5; ++row)
            grid.SetRowHeight(row, 26);
        grid.SetColWidth(1, 150);
        grid.SetColWidth(2, 150);
        grid.SetItemText(0, 1, language ? QString::fromUtf8("场景名") : "Preset");
        for (int row = 1; row < 5; ++row)
            grid.SetItemText(row, 1, language ? QString::fromUtf8("场景 %1").arg(row) : QString("Preset %1").arg(row));

        QImage menuPicture;
        // The zero-delay timer fires inside the event loop that runs while the click is handled.
        // It grabs the visible menu and closes it, which lets mouseClick return. A null picture
        // afterwards means no menu was open when the timer fired.
        QTimer::singleShot(0, [&menuPicture] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                    menuPicture = menu->grab().toImage();
                    menu->close();
                }
        });
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, QPoint(200, 40));
        ASSERT_FALSE(menuPicture.isNull());

        grid.SetCurrentCell(2, 1);
        // Opens the editor on the current cell with 'x' as the first key, so the grab shows the
        // editor over the grid.
        grid.OnEditCell(2, 1, 'x', TRUE);
        const QImage gridPicture = host.grab().toImage();

        // The two pictures are laid side by side with a 10-pixel gap, on a white sheet as tall as
        // the taller picture.
        QImage sheet(gridPicture.width() + menuPicture.width() + 10, std::max(gridPicture.height(), menuPicture.height()),
                     QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, gridPicture);
        painter.drawImage(gridPicture.width() + 10, 0, menuPicture);
        painter.end();
        EXPECT_TRUE(sheet.save(QString(VRQA_ARTIFACT_DIR) + (language ? "/grid_menu_zh.png" : "/grid_menu_en.png")));
    }
}
