#pragma once
// Waiting until a live link has brought the device every change made so far, judged by what is left to send rather
// than by a pause. A frame stays queued until the device has answered it, and the change pump clears a change's
// flag and queues its frame under g_csQueue: under that lock, no change flagged and nothing but a status poll queued
// means every change made before has been answered. The pump polls only when it finds nothing at all to send, so
// two polls after that moment mean the frames it makes of its own accord after a change (the working name) have
// gone out too. The caller's events are handed out before the look, so that what a click or a key set off through
// the event loop is flagged by then, and once more after the polls, for what the replies posted; a frame other than
// a poll meanwhile starts the wait again.
#include "device/link/DeviceLink.h"
#include "device/protocol/FrameFormat.h"
#include "device/protocol/KTVCommand.h"
#include "model/image/QueueLock.h"
#include "support/emulator/DeviceEmulator.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

inline bool IsStatusPoll(const emulator::WireFrame& f)
{
    return f.command == frame::kCmdRead && f.type == frame::kTypeSystem && f.channel == frame::kSysStatus;
}

inline bool IsStatusPoll(const CSendData& frame)
{
    const BYTE* bytes = frame.GetBuffer();
    return bytes && frame.GetLength() > frame::kPosChannel && bytes[frame::kPosCommand] == frame::kCmdRead &&
           bytes[frame::kPosType] == frame::kTypeSystem && bytes[frame::kPosChannel] == frame::kSysStatus;
}

// Whether the change pump has a change to send: one flagged in its records or a system item pending. Empty for a
// link without a pump.
using PumpPending = std::function<bool()>;

// Such a change, or a frame other than a poll queued or waiting for its answer. The caller holds g_csQueue where the
// two must be seen at one moment.
inline bool ChangesWaiting(const CKTVCommand& queue, const PumpPending& pumpPending)
{
    return (pumpPending && pumpPending()) ||
           queue.HasQueued([](const CSendData& frame) { return !IsStatusPoll(frame); });
}

// Waits until every change made before the call has reached the device and been answered; false when that did not
// happen within the limit. A link without a change pump has sent everything once its queue is empty; so has a link
// that is down. `handOutEvents` runs the caller's events (nothing where the caller has no event loop).
inline bool WaitUntilSentEverything(const CDeviceLink& link, const PumpPending& pumpPending,
                                    const emulator::DeviceEmulator& device,
                                    const std::function<void()>& handOutEvents, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    const auto pollsAmong = [](const std::vector<emulator::WireFrame>& frames) {
        return std::size_t(std::count_if(frames.begin(), frames.end(),
                                         [](const emulator::WireFrame& f) { return IsStatusPoll(f); }));
    };
    for (; Clock::now() <= deadline; pause()) {
        handOutEvents();
        if (!pumpPending || !link.IsConnected()) {
            if (link.m_Command.GetCount() == 0)
                return true;
            continue;
        }
        std::size_t from = 0;
        {
            std::scoped_lock lock(g_csQueue);
            if (ChangesWaiting(link.m_Command, pumpPending))
                continue;
            from = device.ReceivedFrameCount();
        }
        // No events are handed out until the polls: nothing of the caller's can be flagged meanwhile.
        while (pollsAmong(device.ReceivedFramesSince(from)) < 2 && Clock::now() <= deadline)
            pause();
        handOutEvents();
        const auto since = device.ReceivedFramesSince(from);
        const std::size_t polls = pollsAmong(since);
        if (polls >= 2 && polls == since.size()) {
            std::scoped_lock lock(g_csQueue);
            if (!ChangesWaiting(link.m_Command, pumpPending))
                return true;
        }
    }
    return false;
}

} // namespace testing_support
