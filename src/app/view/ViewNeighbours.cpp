// Routines of the view that its start-up, language step and link objects call, and whose bodies belong to the
// strips, the preset menus and the progress dialog. Until those are in place they leave everything as it is;
// the link's update state is read here.
#include "app/view/HMT512View.h"

#include "device/firmware/FirmwareUpdate.h"

void CHMT512View::ResetSpeakerButtons() {}
void CHMT512View::SetPresetGroup(int, BOOL) {}

void CHMT512View::SetDataProgressRange(int) {}
void CHMT512View::SetProgressFactoryMode() {}
void CHMT512View::ShowProgress(int) {}

int CHMT512View::CurrentUpdateCode() const { return g_nCurrentUpdateCode; }
