#pragma once
// Held by the sequences that copy parameters into the image and queue frames, from first build to last append.
#include "platform/Lock.h"

extern platform::RecursiveLock g_csQueue;
