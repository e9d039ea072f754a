/*
 * Tests RequestMessageBox with a RecordingMessageBox that records each box. On the calling GUI
 * thread the box is shown and its answer returned. A worker's request returns 0 at once, and the
 * box appears only once the event loop runs.
 */
#include "platform/MessageBoxService.h"
#include "support/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

using testing_support::RecordingMessageBox;

TEST(MessageBoxService, OnTheGuiThreadTheBoxIsShownAndAnswers)
{
    RecordingMessageBox boxes;
    boxes.answer = platform::IDYES;
    EXPECT_EQ(platform::RequestMessageBox("Question?", "VRQA730", platform::MB_YESNO), platform::IDYES);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].type, platform::MB_YESNO);
}

TEST(MessageBoxService, AWorkerRequestIsHandedToTheGuiThreadWithoutWaiting)
{
    RecordingMessageBox boxes;
    int result = -1;
    std::thread worker([&] { result = platform::RequestMessageBox("Link lost", "VRQA730"); });
    worker.join(); // returns although the GUI thread has not run its loop yet
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(boxes.Requests().empty());
    // Running pending events is what hands the worker's request to the box.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QString("Link lost"));
}
