// Quit: the close button ends the program cleanly, also while it is connected.
#include "EndToEnd.h"

using namespace e2e;

TEST_F(EndToEnd, TheCloseButtonEndsTheConnectedProgramCleanly)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ClickAt(places::kCloseButton);
    const std::optional<int> exitCode = program->WaitForExit(kWaitLimit);
    Shot("closed");
    ASSERT_TRUE(exitCode) << "still running after the close button";
    EXPECT_EQ(*exitCode, 0);
}
