#pragma once
// What the pages, strips and dialogs reach of the main view. The view implements it; a page's test hosts the page
// with a recorder of its own. The messages they post to the view are in ViewMessages.h.
#include "platform/Messages.h"

#include <QString>

class CKTV_Data;
class CLinkGroupSlots;
struct FrameRequest;
class IMixingPage;
class IOutputPage;
class IOutputStrip;
class QWidget;

class IMainView {
public:
    virtual ~IMainView() = default;

    // ---- The view's window and records ----
    // Where the pages post their notices.
    virtual platform::Hwnd ViewHwnd() const = 0;
    // The document's record tree.
    virtual CKTV_Data* RecordTree() const = 0;
    // Delivers at once what is still queued for the view, except the device's status answers, which are dropped
    // (a page that just changed a system setting keeps the device's older status from undoing it).
    virtual void DrainViewMessages() = 0;

    // ---- Selection and linking: outputs edited together, equalisers copied between them ----
    // Every output of link value `group` gets the channel check any of them has; the others than `channel` show
    // its gain.
    virtual void SyncLinkButtons(int channel, int group) = 0;
    // Output `to` takes the equaliser of `from` (31 bands, high-pass, low-pass, EQ mode); when connected its whole
    // record is queued.
    virtual void CopyOutputChannel(int from, int to) = 0;
    // The same, then a tweeter position keeps its crossover sane; sent muted when connected.
    virtual void PasteOutputChannel(int from, int to) = 0;
    // The source levels of the speaker role `code` into the output's mix (the mixing page's defaults).
    virtual void ApplyDefaultMix(int output, int code) = 0;
    // The strips above the pages (null while an output has none), the output page, the link-button group slots,
    // and the strip row redrawn after the current output changed.
    virtual IOutputStrip* OutputStrip(int output) const = 0;
    virtual IOutputPage* OutputPage() const = 0;
    // The mixing page (null while the view has none), which edits the current output as the output page does.
    virtual IMixingPage* MixingPage() const = 0;
    virtual CLinkGroupSlots& LinkGroupSlots() = 0;
    virtual void RedrawStripArea() = 0;

    // ---- Keyboard focus across the hosted pages ----
    // The output page's edit with the id takes the focus (the master-level strip's edit belongs to its ring).
    virtual void FocusOutputPageEdit(UINT id) = 0;

    // ---- Equaliser resets (queued to the device when connected) ----
    // The current output and its link group back to the ISO band frequencies, flat; the page's bands reloaded.
    virtual void ResetOutputEQFrequencies() = 0;
    // One output's bands back to the ISO frequencies; the caller holds g_csQueue where it must.
    virtual void ResetOutputEQ(int channel) = 0;
    virtual void ResetInputEQFrequencies(int input) = 0;

    // ---- Sends to the device ----
    // Tells the device a parameter was edited (system item 98 with the last reported preset); queued also while
    // offline, where the next connect empties the queue.
    virtual void NotifyParamEdited() = 0;
    // Asks the change pump for system item 5 (master level) / item 2 (sources); only while connected.
    virtual void SetSystemDataPending(BOOL pending) = 0;
    virtual void SetSourceSetPending(BOOL pending) = 0;
    // A system write (sub-command, argument) queued at once when connected.
    virtual void SendSystemCommand(int subCommand, int argument) = 0;
    // Told after a dialog chose the second source (item 2 byte 1) and sent it.
    virtual void NotifySourceChanged() = 0;
    // The output's whole record queued between two of its item 31 frames, only while connected; the first takes
    // g_csQueue itself, the second leaves it to the caller.
    virtual void SendOutputChannel(int output) = 0;
    virtual void SendOutputChannelNoLock(int output) = 0;
    // Music input `input`'s whole record, queued when connected (the input quiet while it is replaced).
    virtual void SendMusicInput(int input) = 0;
    // Mode 0: the output's speaker code into its record and both speaker-code system items queued when connected;
    // mode 1: the codes and every output's crossover, the device quiet meanwhile.
    virtual void SendSpeakerTypes(int output, int mode) = 0;
    // A frame a record asked for appended to the device queue; the caller holds g_csQueue.
    virtual void QueueRequestedFrame(const FrameRequest& request) = 0;
    // The busy guard: for a moment the device's status answers do not overwrite what the user just changed.
    virtual void StartBusyTimer() = 0;
    // Device slot `slot` into the working image; it becomes the current preset.
    virtual void ReadPreset(int slot) = 0;
    // The working preset into device slot `slot`, storing every record into the image first when fromDocument.
    virtual void SendPreset(int slot, BOOL fromDocument) = 0;
    // The slot's (now blank) name and "no current preset".
    virtual void SendCurrentPresetDeleted(int slot) = 0;

    // ---- Connection and language: the link the view owns, the language it shows ----
    // Nonzero while a device link is open.
    virtual BOOL IsConnected() const = 0;
    // Closes the open link, else opens one; returns the connected flag.
    virtual int ToggleConnection() = 0;
    // Shows every skin, text and menu of the window in g_nLanguage.
    virtual void ApplyLanguage() = 0;

    // ---- Settings the view stores ----
    // Stores the curve-line setting g_nLineSet and redraws the output page's response graph with it; returns 1.
    virtual int SaveLineSet() = 0;

    // ---- Presets ----
    // Shows the preset image's name (after a device preset was loaded or saved).
    virtual void ShowPresetName() = 0;
    // Loads device slot nSlot into the working parameters (bLoad), or asks for a name and stores them into it;
    // returns the stored name, empty when nothing was stored (and after a load).
    virtual QString LoadOrSaveDevicePreset(BOOL bLoad, int nSlot) = 0;
    // Asks whether to delete slot nSlot (shown under name) and blanks it in the bank and on the device; nonzero
    // when it was deleted.
    virtual BOOL DeleteDevicePreset(const QString& name, int nSlot) = 0;

    // ---- Dialogs the view owns ----
    // Hides the transfer progress dialog; the view keeps it for its next transfer.
    virtual void HideProgress() = 0;
    // The joint debug settings of an output's strip, in create mode (a new group around the output) or join mode.
    virtual void OpenJointDebugDialog(IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create) = 0;
    // The open preset bank dialog, which the progress dialog disables while it shows; null once closed.
    virtual void SetPresetBankDialog(QWidget* dialog) = 0;
    // The open advanced setting dialog, which the progress dialog disables in its factory mode; null once closed.
    virtual void SetAdvancedSettingDialog(QWidget* dialog) = 0;
};
