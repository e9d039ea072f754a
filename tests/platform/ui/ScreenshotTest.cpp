// Pictures of the message box in both languages, saved as artifacts of the test run for a human to look at.
#include "BoxProbe.h"

#include "platform/ui/MessageBox.h"
#include "support/WindowPicture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

using platform::ui::CMessageBox;

namespace {

// Builds the box while a language scope is alive, shows it, runs pending events, then grabs the
// window and saves it under the artifact folder. A failed create or save is only recorded with
// EXPECT. The picture is still returned, so the caller's own checks go on.
QImage Shoot(int language, const QString& text, UINT type, int code, const char* file)
{
    ui_test::LanguageScope scope(language);
    CMessageBox box(text, type, "VRQA730", code);
    EXPECT_TRUE(box.Create());
    box.show();
    // Without this pass the show and paint events would still be queued, and the grab could come
    // back blank or stale.
    QCoreApplication::processEvents();
    const QImage image = testing_support::WindowPicture(box);
    // mkpath succeeds when the folder already exists, so each shot can call it again.
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    EXPECT_TRUE(image.save(QString(VRQA_ARTIFACT_DIR) + "/" + file));
    box.hide();
    return image;
}

// Counts the pixels whose HSL lightness is below 90 inside the area, right and bottom edges
// included, since QRect's right() and bottom() are inclusive. For example, a 2x2 area holding one
// black pixel gives 1.
int DarkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y).lightness() < 90;
    return n;
}

} // namespace

TEST(Screenshot, FontsResolveToTheInstalledFaces)
{
    // The name asked for must resolve to the substitute face installed for it, or the pictures
    // would depend on whichever font the machine falls back to.
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), "Liberation Sans");
    EXPECT_TRUE(QFontDatabase::families().contains("WenQuanYi Micro Hei"));
    const QRawFont chinese = QRawFont::fromFont(QFont("WenQuanYi Micro Hei"));
    EXPECT_TRUE(chinese.supportsCharacter(QChar(0x8FDE))); // 连
}

TEST(Screenshot, MessageBoxInEnglishAndChinese)
{
    // Each call uses its own box type and code, so each shot is a separate box.
    const QImage en = Shoot(0, "Connection failure!", 1, 0, "messagebox_en.png");
    const QImage zh = Shoot(1, QString::fromUtf8("连接失败  请检查USB线缆是否插好或\n该设备已经连接上了另一软件!"), 4, -2,
                            "messagebox_zh.png");
    ASSERT_FALSE(en.isNull());
    ASSERT_FALSE(zh.isNull());
    // Both shots must be the same size, so that one text-area rectangle, measured from the English
    // width, fits both images.
    EXPECT_EQ(en.size(), zh.size());
    // Text was drawn in the text area of both.
    const QRect textArea(20, 24 + 45, en.width() - 40, 40);
    EXPECT_GT(DarkPixels(en, textArea), 20);
    // Comparing against the English count rather than a fixed number keeps the check independent
    // of the exact font size.
    EXPECT_GT(DarkPixels(zh, textArea), DarkPixels(en, textArea)) << "two lines of Chinese outweigh one English line";
}
