#pragma once
// The recording main view whose sends also go on to a device link's sequences, so that a preset dialog's action
// can be followed to the device emulator's memory; and whose slot load or save may stand for what the view does
// to the device meanwhile.
#include "device/sync/DeviceSync.h"
#include "support/RecordingMainView.h"

#include <functional>

namespace preset_ui_test {

class SendingMainView : public testing_support::RecordingMainView {
public:
    void SendPreset(int slot, BOOL fromDocument) override
    {
        RecordingMainView::SendPreset(slot, fromDocument);
        if (sync)
            sync->SendPreset(slot, fromDocument);
    }
    void ReadPreset(int slot) override
    {
        RecordingMainView::ReadPreset(slot);
        if (sync)
            sync->ReadPreset(slot);
    }
    void SendSystemCommand(int subCommand, int argument) override
    {
        RecordingMainView::SendSystemCommand(subCommand, argument);
        if (sync)
            sync->SendSystemCommand(subCommand, argument);
    }
    void SendCurrentPresetDeleted(int slot) override
    {
        RecordingMainView::SendCurrentPresetDeleted(slot);
        if (sync)
            sync->SendCurrentPresetDeleted(slot);
    }
    QString LoadOrSaveDevicePreset(BOOL bLoad, int nSlot) override
    {
        if (onLoadOrSave)
            onLoadOrSave(bLoad, nSlot);
        return RecordingMainView::LoadOrSaveDevicePreset(bLoad, nSlot);
    }

    CDeviceSync* sync = nullptr;
    std::function<void(BOOL, int)> onLoadOrSave;
};

} // namespace preset_ui_test
