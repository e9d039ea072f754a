#pragma once
// What the parser does when the device answers a firmware-update frame: the update shows its tips and moves its
// own progress bar. The firmware update installs it on the command object; without one such answers only pop.
class CSendData;

class IUpdateReplyStep {
public:
    virtual ~IUpdateReplyStep() = default;
    // Runs on the thread that delivered the reply, for an answered frame carrying an update command code.
    virtual void OnUpdateReply(const CSendData& answered) = 0;
};
