#pragma once
// The builders that turn items of the images, whole records, read requests and system commands into frames.
//
// Each returns a new frame that owns its bytes, for the caller to append to the command queue, or null when the
// arguments name no block, item or command that exists. The builders keep no shared state, so any thread may call
// them; sequences that must not interleave with other frames hold g_csQueue from their first build to their last
// append.
#include "device/protocol/SendData.h"
#include "model/records/FrameRequest.h"
#include "platform/WinTypes.h"

#include <memory>

// Writes the checksum and the end byte of a frame whose header and payload are in place.
void MakeFrame(BYTE* buffer, int length);

// A write of one 8-byte item of the working image; block type 7 makes the status poll instead.
std::unique_ptr<CSendData> MakeBlockFrame(int type, int channel, int item);
// A write of a whole record (types 1-4) into the given slot, from the working image or from bank slot `slot`;
// an effect record with neither flag comes from effect preset `slot` (21-40).
std::unique_ptr<CSendData> MakeRecordFrame(int slot, int type, int channel, BOOL fromImage, BOOL fromBank);
// A read request for a whole record (types 1-4). The reply goes to the bank unless it is read from the image of
// a stored slot; the to-bank flag does not change the frame.
std::unique_ptr<CSendData> MakeReadFrame(int slot, int type, int channel, BOOL fromImage, BOOL toBank);
// A read request for a system item, the identity (4), the status poll (3) or the handshake (204).
std::unique_ptr<CSendData> MakeSystemReadFrame(int subCommand, int slot);
// A system write: 0 name, 2, 5, 8, 10, 11 system items, 52 current preset, 64 mode table, 65 network reset,
// 96 factory reset, 97 transfer bracket, 98 edit notice.
std::unique_ptr<CSendData> MakeSystemFrame(int subCommand, int slot);

// The frame a record or the change pump asked for: an item write (or the status poll) or a system write.
std::unique_ptr<CSendData> MakeRequestedFrame(const FrameRequest& request);
