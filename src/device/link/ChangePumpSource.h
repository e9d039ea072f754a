#pragma once
// What the I/O worker sends when its queue is empty: the record tree's change pump, whose request is built into a
// frame while g_csQueue is still held, so that no bulk sequence can slip between the copy into the image and the
// frame made from it.
#include "device/link/DeviceLink.h"

class CKTV_Data;

CDeviceLink::ChangeSource MakeChangePumpSource(CKTV_Data& tree);
