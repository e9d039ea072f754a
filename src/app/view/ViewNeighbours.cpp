// Routines of the view that its start-up, language step and link objects call, and whose bodies belong to the
// strips. Until those are in place they leave everything as it is; the link's update state is read here.
#include "app/view/HMT512View.h"

#include "device/firmware/FirmwareProgress.h"

void CHMT512View::ResetSpeakerButtons() {}

int CHMT512View::CurrentUpdateCode() const { return g_nCurrentUpdateCode; }
