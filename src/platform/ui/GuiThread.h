#pragma once
// Hands work to the GUI thread, where every widget lives.
#include <functional>

namespace platform::ui {

bool IsGuiThread();
// Runs fn on the GUI thread: at once when called there, else queued; the caller never waits.
// False when there is no application to run it.
bool RunOnGuiThread(std::function<void()> fn);

} // namespace platform::ui
