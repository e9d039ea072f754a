// The link's update state, which the link objects read through the view.
#include "app/view/HMT512View.h"

#include "device/firmware/FirmwareProgress.h"

int CHMT512View::CurrentUpdateCode() const { return g_nCurrentUpdateCode; }
