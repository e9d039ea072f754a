#pragma once
// A message target that records what it receives, for tests of code that posts or sends messages.
#include "platform/Messages.h"

#include <QCoreApplication>

#include <chrono>
#include <mutex>
#include <vector>

namespace testing_support {

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingReceiver : public platform::MessageTarget {
public:
    std::vector<RecordedMessage> Messages() const;
    int Count(UINT message) const;
    // The last message of this kind: a worker may post others after it before the test reads. All zeros if none.
    RecordedMessage Last(UINT message) const;
    void Clear();
    // Runs the calling thread's event loop until the message has arrived `count` times or the time-out passes.
    bool WaitFor(UINT message, int count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    LRESULT replyValue = 0; // what OnMessage returns to a sender

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    mutable std::mutex m_mutex;
    std::vector<RecordedMessage> m_messages;
};

} // namespace testing_support
