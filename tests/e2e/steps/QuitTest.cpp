// Quit: the close button ends the program at once and cleanly, also while it is connected.
#include "EndToEnd.h"

using namespace e2e;

TEST_F(EndToEnd, TheCloseButtonEndsTheProgramWithinASecond)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    ClickAt(places::kCloseButton);
    const std::optional<int> exitCode = program->WaitForExit(1s);
    Shot("closed");
    ASSERT_TRUE(exitCode) << "still running a second after the close button";
    EXPECT_EQ(*exitCode, 0);
}
