/*
 * Implements the main-view interface by appending each action call to calls as text built by the
 * Log overloads, while queries return whatever the test put in the public fields. A few calls also
 * change state: ToggleConnection sets connected from connectsOnToggle, DeleteDevicePreset keeps
 * the name and answers deletes, and the two dialog setters keep the widget. Count then tells how
 * many entries equal a given text exactly, so a test must spell the arguments as Log formats them.
 */
#pragma once
// A stand-in for the main view that hosts a page, strip or dialog alone: it records every call as text and posts
// nowhere unless the test gives it a window to post to.
#include "editors/view/MainView.h"
#include "editors/view/OutputStrip.h"
#include "model/records/FrameRequest.h"
#include "model/records/LinkGroupSlots.h"

#include <array>
#include <string>
#include <vector>

namespace testing_support {

class RecordingMainView : public IMainView {
public:
    platform::Hwnd ViewHwnd() const override { return hwnd; }
    CKTV_Data* RecordTree() const override { return tree; }

    void SyncLinkButtons(int channel, int group) override { Log("SyncLinkButtons", channel, group); }
    void CopyOutputChannel(int from, int to) override { Log("CopyOutputChannel", from, to); }
    void PasteOutputChannel(int from, int to) override { Log("PasteOutputChannel", from, to); }
    void ApplyDefaultMix(int output, int code) override { Log("ApplyDefaultMix", output, code); }
    // output must lie in 0 to kOutputCount-1; an entry the test did not fill answers null.
    IOutputStrip* OutputStrip(int output) const override { return strips[std::size_t(output)]; }
    IOutputPage* OutputPage() const override { return page; }
    IMixingPage* MixingPage() const override { return mixing; }
    CLinkGroupSlots& LinkGroupSlots() override { return linkSlots; }
    void RedrawStripArea() override { Log("RedrawStripArea"); }
    // The strip argument is ignored and create only picks the entry's name, so output 2, state 1
    // and mask 3 with create set give OpenJointDebugCreate(2,1,3).
    void OpenJointDebugDialog(IOutputStrip&, int output, int jointState, int linkMask, BOOL create) override
    {
        Log(std::string(create ? "OpenJointDebugCreate" : "OpenJointDebugJoin") + "(" + std::to_string(output) + ","
            + std::to_string(jointState) + "," + std::to_string(linkMask) + ")");
    }

    void FocusOutputPageEdit(UINT id) override { Log("FocusOutputPageEdit", id); }

    void ResetOutputEQFrequencies() override { Log("ResetOutputEQFrequencies"); }
    void ResetOutputEQ(int channel) override { Log("ResetOutputEQ", channel); }
    void ResetInputEQFrequencies(int input) override { Log("ResetInputEQFrequencies", input); }

    void NotifyParamEdited() override { Log("NotifyParamEdited"); }
    void SetSystemDataPending(BOOL pending) override { Log("SetSystemDataPending", pending); }
    void SetSourceSetPending(BOOL pending) override { Log("SetSourceSetPending", pending); }
    void SendSystemCommand(int subCommand, int argument) override { Log("SendSystemCommand", subCommand, argument); }
    void NotifySourceChanged() override { Log("NotifySourceChanged"); }
    void SendMusicInput(int input) override { Log("SendMusicInput", input); }
    void SendSpeakerTypes(int output, int mode) override { Log("SendSpeakerTypes", output, mode); }
    void DrainViewMessages() override { Log("DrainViewMessages"); }
    void StartBusyTimer() override { Log("StartBusyTimer"); }
    void ReadPreset(int slot) override { Log("ReadPreset", slot); }
    void SendPreset(int slot, BOOL fromDocument) override { Log("SendPreset", slot, fromDocument); }
    void SendCurrentPresetDeleted(int slot) override { Log("SendCurrentPresetDeleted", slot); }

    BOOL IsConnected() const override { return connected; }
    // connected ends at connectsOnToggle whatever it was before, and that value is returned: with
    // the defaults a first toggle gives 1.
    int ToggleConnection() override
    {
        Log("ToggleConnection");
        connected = connectsOnToggle;
        return connected;
    }
    void ApplyLanguage() override { Log("ApplyLanguage"); }
    void SendOutputChannel(int output) override { Log("SendOutputChannel", output); }
    void SendOutputChannelNoLock(int output) override { Log("SendOutputChannelNoLock", output); }
    // Only the request's channel is recorded, so any frame for channel 3 logs
    // QueueRequestedFrame(3).
    void QueueRequestedFrame(const FrameRequest& request) override { Log("QueueRequestedFrame", request.channel); }

    // Always answers 1 after logging.
    int SaveLineSet() override
    {
        Log("SaveLineSet");
        return 1;
    }

    void ShowPresetName() override { Log("ShowPresetName"); }
    // Answers storedName for both a load and a save; the arguments only reach the log.
    QString LoadOrSaveDevicePreset(BOOL bLoad, int nSlot) override
    {
        Log("LoadOrSaveDevicePreset", bLoad, nSlot);
        return storedName;
    }
    // Logs only the slot; the name goes to deletedName, replacing any earlier one.
    BOOL DeleteDevicePreset(const QString& name, int nSlot) override
    {
        Log("DeleteDevicePreset", nSlot);
        deletedName = name;
        return deletes;
    }

    void HideProgress() override { Log("HideProgress"); }
    // Logs whether a dialog was given (1) or cleared (0), and keeps the pointer without owning it.
    void SetPresetBankDialog(QWidget* dialog) override
    {
        Log("SetPresetBankDialog", dialog != nullptr);
        bankDialog = dialog;
    }
    void SetAdvancedSettingDialog(QWidget* dialog) override
    {
        Log("SetAdvancedSettingDialog", dialog != nullptr);
        advancedDialog = dialog;
    }

    // "Name", "Name(a)" or "Name(a,b)".
    void Log(const std::string& name) { calls.push_back(name); }
    // BOOL and bool arguments widen to long long, so TRUE prints as 1.
    void Log(const std::string& name, long long a) { calls.push_back(name + "(" + std::to_string(a) + ")"); }
    void Log(const std::string& name, long long a, long long b)
    {
        calls.push_back(name + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }

    // Matches the whole text: "ReadPreset" does not count "ReadPreset(2)".
    int Count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }

    platform::Hwnd hwnd = 0;
    CKTV_Data* tree = nullptr;
    BOOL connected = FALSE;
    BOOL connectsOnToggle = TRUE; // what a toggle leaves
    // Indexed by output number; all null until the test fills them.
    std::array<IOutputStrip*, kOutputCount> strips{};
    IOutputPage* page = nullptr;
    IMixingPage* mixing = nullptr;
    // Held by value and handed out by reference, so changes made through LinkGroupSlots() stay
    // here for the test to read.
    CLinkGroupSlots linkSlots;
    QString storedName;           // what a slot's load or save answers: the name stored, if any
    BOOL deletes = TRUE;          // whether a slot's deletion is confirmed
    QString deletedName;          // the name the last deletion was asked under
    QWidget* bankDialog = nullptr;
    QWidget* advancedDialog = nullptr;
    // Every action call in order, as Log formatted it.
    std::vector<std::string> calls;
};

} // namespace testing_support
