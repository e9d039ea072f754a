/*
 * Checks a transparent static whose SetText repaints the parent behind it when the text changes,
 * skips the window entirely for an equal text, and can be called from any thread, with the window
 * text updated on the GUI thread.
 */
#include "../ControlTestSupport.h"

#include "controls/statics/TransparentStatic.h"

#include <gtest/gtest.h>

#include <thread>

using namespace controls_test;

TEST(TransparentStatic, ANewTextRepaintsTheParentAndTheSameTextChangesNothing)
{
    PaintedPage page;
    CTransparentStatic status(&page);
    status.setGeometry(10, 10, 160, 20);
    status.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    page.show();
    status.SetText("Erasing the chip");
    const QImage first = OnPage(page, status);
    EXPECT_GT(ShareOf(first, first.rect(), Qt::white, 60), 0.01);
    EXPECT_GT(ShareOf(first, first.rect(), page.fill), 0.6) << "transparent: the page shows through";

    status.SetText("Done");
    const QImage second = OnPage(page, status);
    // Because the parent is repainted, the right half, where the longer old text was, shows no
    // white pixels.
    EXPECT_EQ(ShareOf(second.copy(80, 0, 80, 20), QRect(0, 0, 80, 20), Qt::white, 60), 0.0)
        << "no trace of the longer old text";

    status.SetWindowText("changed behind its back");
    // SetText compares with the text it last stored, not with the window text, so this call leaves
    // the window as it was set directly.
    status.SetText("Done");
    EXPECT_EQ(status.GetWindowText(), "changed behind its back") << "an equal text does not touch the window";
}

TEST(TransparentStatic, TextsFromAWorkerReachTheWindowOnTheGuiThread)
{
    RecordingPage page;
    CTransparentStatic status(&page);
    std::thread worker([&status] {
        for (int i = 0; i < 200; ++i)
            status.SetText(QString("step %1").arg(i));
    });
    worker.join();
    // GetText already holds the last value after the join, but the window text arrives later, so
    // the test waits for it.
    EXPECT_EQ(status.GetText(), "step 199");
    ASSERT_TRUE(WaitUntil([&] { return status.GetWindowText() == "step 199"; }));
}
