#pragma once
// The bulk synchronisation sequences and the single system commands of the device link: the handshake and
// identity check after a connect, the full system read, reading and storing presets, transferring all six slots,
// resending a whole channel, and the transfer mute around them.
//
// Each sequence builds its frames, tags the counted ones with progress positions (the link's m_nProgressCount)
// and appends them to the link's queue; the device's answers drive the progress bar and end in
// WM_DEV_COMMAND_DONE or a preset notification. Sequences that must not interleave with other frames hold
// g_csQueue from their first build to their last append. Everything here runs on the user-interface thread.
#include "device/sync/MutedTransfer.h"
#include "model/image/PresetImage.h"
#include "platform/WinTypes.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CDeviceLink;
class CSendData;
namespace platform {
class SettingsStore;
}
class ISyncRecords;
class ISyncView;
struct FrameRequest;

class CDeviceSync {
public:
    // The transfers that hold the device muted, as a lost link names the one it cut short.
    using Transfer = TransferKind;
    using MutedTransfer = ::MutedTransfer;
    // What a link's end cut short: reported to the user once the link is closed.
    struct LinkLoss {
        int linkType = 0;
        std::optional<MutedTransfer> cutTransfer; // a transfer whose mute had not been lifted
        bool unsentEdits = false;                // the user's edits, queued or waiting, the device did not acknowledge
        bool stoppedByUser = false;              // the user's disconnect or close stopped the transfer...
        bool soundBack = false;                  // ...and the device got its sound back first
        bool markSaved = true; // the settings keep the cut transfer's mark, so a later run gives the sound back too
    };

    // With a settings store, a transfer that mutes a sounding device is remembered there until the device answers
    // its unmute; a mark the store could not keep is remembered in memory for the rest of the run.
    CDeviceSync(CDeviceLink& link, ISyncView& view, ISyncRecords& records, platform::SettingsStore* marks = nullptr);
    CDeviceSync(const CDeviceSync&) = delete;
    CDeviceSync& operator=(const CDeviceSync&) = delete;

    // ---- System commands ----
    // A system write (sub-command, slot or argument). 65, the network reset, restarts the device: its frame
    // carries the restart flag and the progress dialog waits in factory mode.
    void SendSystemCommand(int subCommand, int argument);
    // 0: saves the unmute byte of system item 5 and mutes for the transfer named; 1: puts the saved byte back.
    // Either way item 5 is queued. Takes no lock: callers hold g_csQueue or run unlocked. A mute of a sounding
    // device is remembered in the settings before its frame is queued.
    void MuteForTransfer(int restore, MutedTransfer transfer);
    // A channel's transfer.
    void MuteForTransfer(int restore);
    // The slot's (now empty) name and "no current preset".
    void SendCurrentPresetDeleted(int slot);

    // ---- Send sequences ----
    // Mode 0: the output takes the code the speaker allocation holds for it (with that type's crossover) and,
    // when connected, the speaker codes are sent. Mode 1: the codes and every output's crossover, muted.
    void SendSpeakerTypes(int channel, int mode);
    // The whole music input, sent with its switch off and then restored. The second argument is not read.
    void SendMusicInput(int input, int unused = 0);
    void SendOutputChannel(int channel);
    void SendOutputChannelNoLock(int channel);
    // The working preset into device slot `slot` (0 the current preset), optionally storing every record into
    // the image first.
    void SendPreset(int slot, BOOL fromDocument);
    // The working image and the six bank slots, after a complete preset file was loaded.
    void SendAllPresets();

    // ---- Read sequences ----
    // The twelve output records of a slot into the working image. The second argument is not read.
    void ReadPreset(int slot, int unused = 0);
    // All six slots into the bank, for the complete preset file; 1 when the reads were queued.
    int ReadAllPresets();
    // 0: the handshake and the identity request; 1: the full system read (slot names and system items).
    void ReadSystemData(int full);
    // The progress dialog's bar: range 0 to the progress count, position 0.
    void SetDataProgressRange();

    // ---- Identity ----
    // On WM_DEV_VERSION_RECEIVED: accepts the device and reads everything, or closes the link. A transfer
    // remembered as cut short on this device leaves its sound owed: the mark of this run that the settings could
    // not keep, else theirs, when they can remove it or this run wrote it.
    void CheckDeviceIdentity();
    // What the end of the start-up read tells the user about a cut transfer's mark.
    struct SoundNotice {
        MutedTransfer transfer;
        bool soundBack = false; // its mute is lifted; else the device, muted, is left to the user's MUTE
        bool markKept = false;  // the settings cannot remove the mark
    };
    // Once the start-up read has brought the device's master item: the sound owed is given back by the item as the
    // device has it with only its unmute flag set. Returns what to tell the user.
    std::optional<SoundNotice> GiveBackSound();
    // The connection-failure message of the link type.
    void ShowLinkFailure();
    void ShowUsbLinkFailure();

    // ---- Link loss ----
    // With the worker stopped and before the queue is emptied: what the loss cut short, a transfer still muted or
    // the sound a connect still owed. Its mark stays: the next connect to the device gives the sound back.
    LinkLoss TakeLinkLoss(bool recordsPending);
    // The headline (by default the connection failure of the loss's link type, in its self-closing box of
    // `headlineMs`), and what the end cut short: then a box that stays until the user closes it.
    static void ShowLinkLoss(const LinkLoss& loss, const QString& headline = {}, int headlineMs = 2000);
    // Whether a transfer's closing unmute is still queued: until it is answered the device may be silent.
    bool TransferHoldsMute() const;
    // On WM_DEV_MUTE_END_ANSWERED: with no other unmute queued or owed, the device's mark is removed.
    void OnMuteEndAnswered();
    // The transfer's frames still queued are dropped, all but the one being sent and its closing unmute.
    void DropTransferBeforeUnmute();
    const MutedTransfer& CurrentTransfer() const { return m_mutedTransfer; }
    // The next connect's notice that it gave the device back the sound a cut transfer had left muted, or that it
    // left alone a muted device whose mark the settings cannot remove.
    static void ShowSoundNotice(const SoundNotice& notice);

    BYTE SavedUnmute() const { return m_bySavedUnmute; }

private:
    static constexpr int kUnmuteByte = kSysItem5 + 6; // system item 5 [6]: 1 sound on
    enum class BatchEnd { None, Read, Send };
    enum class CountStep { Raise, Hold };

    bool Connected() const;
    // The connection-failure text of a link type in the user's language; empty for no link type.
    static QString LinkFailureText(int linkType);
    void Append(std::unique_ptr<CSendData> frame);
    // A counted frame takes the progress count as its position; the count goes up unless told to hold (the end
    // of a batch whose last position is the bar's full range).
    void AppendCounted(std::unique_ptr<CSendData> frame, BatchEnd end = BatchEnd::None,
                       CountStep step = CountStep::Raise);
    void AppendRequest(const std::optional<FrameRequest>& request);
    void AppendSystemItem(int subCommand);
    void AppendOutputChannel(int channel);
    // Both progress bars to 0 .. count, the transfer flag set and the progress dialog shown.
    void StartTransferDisplay(int fromDialog);
    // System item 5 as it stands, in the frame that ends a transfer's mute.
    void AppendMuteEnd();
    void RememberMute(const MutedTransfer& transfer);
    void ForgetMute();
    // The sound owed to the connected device and the mark the settings cannot remove, from its marks.
    void FindSoundOwed();
    // The mark of this run that the settings could not keep for the device; null when none.
    const MutedTransfer* UnsavedMarkOf(const LinkedDevice& device) const;
    void DropUnsavedMark(const LinkedDevice& device);

    CDeviceLink& m_link;
    ISyncView& m_view;
    ISyncRecords& m_records;
    BYTE m_bySavedUnmute = 1;
    platform::SettingsStore* m_marks;
    MutedTransfer m_mutedTransfer;
    LinkedDevice m_device;                    // of the last accepted connect
    std::optional<MutedTransfer> m_soundOwed; // from the identity check until the start-up read has read item 5
    std::optional<MutedTransfer> m_markKept;  // as long, the device's mark that the settings cannot remove
    struct DeviceMark {
        LinkedDevice device;
        MutedTransfer transfer;
    };
    std::vector<DeviceMark> m_unsavedMarks; // the marks the settings could not keep, one a device at most
    std::vector<LinkedDevice> m_markedThisRun; // the devices whose mark in the settings this run wrote
    std::vector<LinkedDevice> m_staleMarks;    // forgotten in this run, but the settings would not let go of them
};
