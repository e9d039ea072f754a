#pragma once
// The device frame: 78 78 78 EE, command, address, slot, block type, channel or sub-command, byte 9, link byte, 0,
// u16 payload length n, n payload bytes, XOR of bytes 4 .. 13+n, AA. Always n + 16 bytes.
#include "model/image/OutputLock.h"
#include "platform/WinTypes.h"

namespace frame {

constexpr BYTE kSync = 0x78;
constexpr BYTE kStart = 0xEE;
constexpr BYTE kEnd = 0xAA;

constexpr BYTE kCmdWrite = 0xA1;
constexpr BYTE kCmdRead = 0xA2;
constexpr BYTE kCmdAck = 0x51;
constexpr BYTE kCmdUpdateStep = 0x52;
constexpr BYTE kCmdData = 0x53;

constexpr BYTE kDeviceAddress = 1;
constexpr BYTE kBankMarker = 0x77;

// Byte positions within a frame.
constexpr int kPosCommand = 4;
constexpr int kPosAddress = 5;
constexpr int kPosSlot = 6;
constexpr int kPosType = 7;
constexpr int kPosChannel = 8;
constexpr int kPosItem = 9;
constexpr int kPosLink = 10;
constexpr int kPosLength = 12;
constexpr int kHeaderSize = 14;
constexpr int kOverhead = 16; // header, checksum and end byte

// Block types (byte 7).
constexpr int kTypeMic = 1;
constexpr int kTypeEffect = 2;
constexpr int kTypeMusic = 3;
constexpr int kTypeOutput = 4;
constexpr int kTypeStatusPoll = 7; // builder argument only: travels as a system read of sub-command 3
constexpr int kTypeSystem = 9;

// System sub-commands (byte 8 of type 9).
constexpr int kSysName = 0;
constexpr int kSysSource = 2;
constexpr int kSysStatus = 3;
constexpr int kSysIdentity = 4;
constexpr int kSysMaster = 5;
constexpr int kSysPlayType = 8;
constexpr int kSysSpeakers0to7 = 10;
constexpr int kSysSpeakers8to11 = 11;
constexpr int kSysCurrentPreset = 52;
constexpr int kSysModeTable = 64;
constexpr int kSysNetworkReset = 65;
constexpr int kSysFactoryReset = 96;
constexpr int kSysTransfer = 97;
constexpr int kSysEditNotice = 98;
constexpr int kSysHandshake = 204;

// Lock scrambling of output data.
constexpr BYTE kLockXor = kOutputLockXor;
constexpr BYTE kLockMarkerLocked = 0x21;
constexpr BYTE kLockMarkerPlain = 0x20;

// XOR of bytes 4 .. length-3 of a whole frame.
inline BYTE Checksum(const BYTE* frame, int length)
{
    BYTE x = 0;
    for (int i = kPosCommand; i < length - 2; ++i)
        x ^= frame[i];
    return x;
}

} // namespace frame
