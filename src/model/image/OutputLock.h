#pragma once
// Output data under the device lock: frames built from the working image and preset files carry every byte of an
// output record XOR a fixed key, except the lock marker and the left/right link flag of output 0, which stay
// plain so that a reader can tell a locked record from an unlocked one.
#include <cstdint>

constexpr std::uint8_t kOutputLockXor = 0x83;

// XORs the 296 bytes of output `channel`'s record in place (the same call undoes it).
void ScrambleOutputRecord(std::uint8_t* record, int channel);
