/*
 * Implements the main-view interface by passing each call, with its arguments as received, to
 * another view held by reference, and returning that view's result. It keeps no state of its own
 * beyond that reference. Whatever a call changes lives in the target view, and the pointers and
 * references it returns point into the target. A derived class overrides only the calls it needs
 * to observe and can call the base version to keep the target's behaviour.
 */
#pragma once
// A stand-in between a page and the real main view that hands every call on unchanged; a test derives from it to
// watch the calls it cares about.
#include "editors/view/MainView.h"

#include <QString>

namespace view_test {

class ForwardingMainView : public IMainView {
public:
    // The target is stored by reference, not copied or owned, so it must outlive this object.
    // Passing the forwarder itself as its own target would make every call recurse without end.
    explicit ForwardingMainView(IMainView& to) : m_to(to) {}

    platform::Hwnd ViewHwnd() const override { return m_to.ViewHwnd(); }
    // The tree pointer comes from the target, so edits made through it change the target's
    // records.
    CKTV_Data* RecordTree() const override { return m_to.RecordTree(); }
    void DrainViewMessages() override { m_to.DrainViewMessages(); }

    void SyncLinkButtons(int channel, int group) override { m_to.SyncLinkButtons(channel, group); }
    void CopyOutputChannel(int from, int to) override { m_to.CopyOutputChannel(from, to); }
    void PasteOutputChannel(int from, int to) override { m_to.PasteOutputChannel(from, to); }
    void ApplyDefaultMix(int output, int code) override { m_to.ApplyDefaultMix(output, code); }
    IOutputStrip* OutputStrip(int output) const override { return m_to.OutputStrip(output); }
    IOutputPage* OutputPage() const override { return m_to.OutputPage(); }
    IMixingPage* MixingPage() const override { return m_to.MixingPage(); }
    // Hands back the target's own slots object, so changes made through this reference alter the
    // target's state directly.
    CLinkGroupSlots& LinkGroupSlots() override { return m_to.LinkGroupSlots(); }
    void RedrawStripArea() override { m_to.RedrawStripArea(); }

    void FocusOutputPageEdit(UINT id) override { m_to.FocusOutputPageEdit(id); }

    void ResetOutputEQFrequencies() override { m_to.ResetOutputEQFrequencies(); }
    void ResetOutputEQ(int channel) override { m_to.ResetOutputEQ(channel); }
    void ResetInputEQFrequencies(int input) override { m_to.ResetInputEQFrequencies(input); }

    void NotifyParamEdited() override { m_to.NotifyParamEdited(); }
    void NotifySourceChanged() override { m_to.NotifySourceChanged(); }
    void SetSystemDataPending(BOOL pending) override { m_to.SetSystemDataPending(pending); }
    void SetSourceSetPending(BOOL pending) override { m_to.SetSourceSetPending(pending); }
    void SendSystemCommand(int subCommand, int argument) override { m_to.SendSystemCommand(subCommand, argument); }
    void SendOutputChannel(int output) override { m_to.SendOutputChannel(output); }
    void SendOutputChannelNoLock(int output) override { m_to.SendOutputChannelNoLock(output); }
    void SendMusicInput(int input) override { m_to.SendMusicInput(input); }
    void SendSpeakerTypes(int output, int mode) override { m_to.SendSpeakerTypes(output, mode); }
    // The request is forwarded by const reference, so the target reads the caller's object for the
    // duration of the call.
    void QueueRequestedFrame(const FrameRequest& request) override { m_to.QueueRequestedFrame(request); }
    void StartBusyTimer() override { m_to.StartBusyTimer(); }
    void ReadPreset(int slot) override { m_to.ReadPreset(slot); }
    void SendPreset(int slot, BOOL fromDocument) override { m_to.SendPreset(slot, fromDocument); }
    void SendCurrentPresetDeleted(int slot) override { m_to.SendCurrentPresetDeleted(slot); }

    BOOL IsConnected() const override { return m_to.IsConnected(); }
    // The target's int result is passed back unchanged, so callers see exactly what the real view
    // reports.
    int ToggleConnection() override { return m_to.ToggleConnection(); }
    void ApplyLanguage() override { m_to.ApplyLanguage(); }

    void ShowPresetName() override { m_to.ShowPresetName(); }
    int SaveLineSet() override { return m_to.SaveLineSet(); }
    QString LoadOrSaveDevicePreset(BOOL bLoad, int nSlot) override { return m_to.LoadOrSaveDevicePreset(bLoad, nSlot); }
    BOOL DeleteDevicePreset(const QString& name, int nSlot) override { return m_to.DeleteDevicePreset(name, nSlot); }

    void HideProgress() override { m_to.HideProgress(); }
    // The strip is forwarded by reference, so the target works on the caller's strip, not on a
    // copy.
    void OpenJointDebugDialog(IOutputStrip& strip, int output, int jointState, int linkMask, BOOL create) override
    {
        m_to.OpenJointDebugDialog(strip, output, jointState, linkMask, create);
    }
    void SetPresetBankDialog(QWidget* dialog) override { m_to.SetPresetBankDialog(dialog); }
    void SetAdvancedSettingDialog(QWidget* dialog) override { m_to.SetAdvancedSettingDialog(dialog); }

private:
    // Bound once in the constructor. Because it is a reference member, the class cannot be
    // copy-assigned, so a forwarder cannot be re-pointed at another view.
    IMainView& m_to;
};

} // namespace view_test
