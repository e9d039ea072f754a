// Routines of the view that its start-up, language step and link objects call, and whose bodies belong to the
// connection management, the source selectors, the strips, the preset menus, the progress dialog and the preset
// files. Until those are in place they leave everything as it is; the link's update state is read here.
#include "app/view/HMT512View.h"

#include "device/firmware/FirmwareUpdate.h"

void CHMT512View::SelectInputSource(int, BOOL) {}
void CHMT512View::ShowMixerSource() {}
void CHMT512View::ShowConnectionState(BOOL) {}
void CHMT512View::ResetSpeakerButtons() {}
void CHMT512View::ApplyDefaultMix(int, int) {}
void CHMT512View::SetPresetGroup(int, BOOL) {}

void CHMT512View::StartBusyTimer() {}
void CHMT512View::SetDataProgressRange(int) {}
void CHMT512View::SetProgressFactoryMode() {}
void CHMT512View::ShowProgress(int) {}
void CHMT512View::CloseLink() {}
void CHMT512View::LayoutMixingForSource(int) {}
int CHMT512View::ChooseAllPresetsFile() { return 0; }

int CHMT512View::ConnectUsbPath(const QString&) { return 0; }
void CHMT512View::CloseLinkForRemoval() {}
void CHMT512View::ShowUsbLinkFailure() {}
bool CHMT512View::UpdateRunning() const { return false; }
int CHMT512View::CurrentUpdateCode() const { return g_nCurrentUpdateCode; }
void CHMT512View::ClearNetReconnects() {}
