#pragma once
// The update file: a DSP image, an MCU image or both, each behind a four-letter tag.
//
//   short form (length < 0x40004): "WMCU", the MCU image to the end
//   long form: "WDSP", 0x3FFFF DSP image bytes, one unused byte, then optionally "WMCU" and the MCU image;
//              without "WDSP" the file must carry "WMCU" at bytes 4-7, the MCU image following it
#include "platform/WinTypes.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace update {

constexpr int kDspImageSize = 0x3FFFF;
constexpr int kLongFormSize = 0x40004;
// The largest file taken: the DSP image and an MCU image far beyond any MCU's flash. Anything larger is refused
// before it is read.
constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;
// The checksum of an MCU image with no bytes after its header, and of a file without an MCU image.
constexpr BYTE kEmptyMcuChecksum = 0x12;

struct UpdateImages {
    std::vector<BYTE> dsp;
    std::vector<BYTE> mcu;
    bool hasDsp = false;
    bool hasMcu = false;
    BYTE checksum = kEmptyMcuChecksum; // 0x12 XOR every MCU image byte from index 4 on
    int stepCount = 0;                 // steps the view's progress bar counts
};

// The images of an update file, or nothing when the file holds no usable image (an unknown tag, or a file
// shorter than its tags and the MCU header). Never reads past the end of the bytes.
std::optional<UpdateImages> ParseUpdateFile(const QByteArray& file);

BYTE McuChecksum(const std::vector<BYTE>& mcu);

} // namespace update
