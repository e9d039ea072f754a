// The test programs' precompiled headers: the program's, and GoogleTest's.
#pragma once

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
