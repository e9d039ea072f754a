// The link's update state, which the link objects read through the view, and the device preset commands the
// slot dialog calls, whose bodies come with the preset buttons' commands.
#include "app/view/HMT512View.h"

#include "device/firmware/FirmwareProgress.h"

// Nothing is loaded, stored or deleted yet, so the slot dialog changes no caption.
QString CHMT512View::LoadOrSaveDevicePreset(BOOL, int) { return {}; }
BOOL CHMT512View::DeleteDevicePreset(const QString&, int) { return FALSE; }

int CHMT512View::CurrentUpdateCode() const { return g_nCurrentUpdateCode; }
