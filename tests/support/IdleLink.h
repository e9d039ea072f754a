#pragma once
// Whether a live link has sent everything: an idle link polls the device's status all the time, so its queue is
// seldom seen empty on a slow machine. The change pump makes a poll only when it finds nothing to send, so two polls
// as the last frames the device received, both after the waiting began, mean every earlier edit has gone out.
#include "device/protocol/FrameFormat.h"
#include "device/protocol/KTVCommand.h"
#include "support/emulator/DeviceEmulator.h"

#include <cstddef>
#include <functional>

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

inline bool PolledTwiceLast(const CKTVCommand& queue, const emulator::DeviceEmulator& device, std::size_t from)
{
    const auto frames = device.ReceivedFrames();
    if (frames.size() < from + 2 || !IsStatusPoll(frames.back()) || !IsStatusPoll(frames[frames.size() - 2]))
        return false;
    const int queued = queue.GetCount();
    if (queued == 0)
        return true;
    const auto head = queue.GetHead();
    return queued == 1 && (!head || IsStatusPoll(*head));
}

// One look of a wait for the link to have sent everything; `from` is the device's count of received frames when
// the waiting began, `pause` lets a moment pass (and the caller's events run). A link that polls settles by its
// polls; one without a change pump by an empty queue at two looks a moment apart (the pump may be between taking
// a change and queueing it).
inline bool SentEverything(const CKTVCommand& queue, const emulator::DeviceEmulator& device, std::size_t from,
                           const std::function<void()>& pause)
{
    // Looked at twice, the caller's events run in between: a message a reply posted may still queue frames.
    const auto settled = [&] { return PolledTwiceLast(queue, device, from) || queue.GetCount() == 0; };
    if (!settled())
        return false;
    pause();
    return settled();
}

} // namespace testing_support
