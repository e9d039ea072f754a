/*
 * Splits an update file into its DSP and MCU images by their tags, copying each image out. It then
 * works out the checksum and the progress step count from the images and the file length.
 */
#include "device/firmware/FirmwareFile.h"

#include "device/firmware/FirmwareFrames.h"

namespace update {

namespace {

constexpr int kTagSize = 4;
// The long form's length counts a tag and its unused byte less (five bytes) once its images are read.
constexpr qsizetype kLongFormTrailer = 5;
constexpr int kDspFullFrames = kDspImageSize / kDspChunk; // 5957
constexpr int kStepSize = 48;

bool HasTag(const QByteArray& file, qsizetype at, const char* tag)
{
    return at >= 0 && at + kTagSize <= file.size() && file.mid(at, kTagSize) == QByteArray(tag, kTagSize);
}

std::vector<BYTE> Bytes(const QByteArray& file, qsizetype from, qsizetype count)
{
    const auto* p = reinterpret_cast<const BYTE*>(file.constData()) + from;
    return std::vector<BYTE>(p, p + count);
}

} // namespace

BYTE McuChecksum(const std::vector<BYTE>& mcu)
{
    BYTE x = kEmptyMcuChecksum;
    // An image of four bytes or fewer leaves the checksum at its start value.
    for (std::size_t i = kMcuHeaderSize; i < mcu.size(); ++i)
        x ^= mcu[i];
    return x;
}

std::optional<UpdateImages> ParseUpdateFile(const QByteArray& file)
{
    UpdateImages images;
    qsizetype length = file.size();
    // A file of exactly 0x40004 bytes that starts with WDSP fails the MCU tag test and comes out
    // DSP-only.
    if (length >= kLongFormSize) {
        qsizetype mcuTag = kTagSize;
        if (HasTag(file, 0, "WDSP")) {
            images.dsp = Bytes(file, kTagSize, kDspImageSize);
            images.hasDsp = true;
            // The MCU tag then follows the DSP image and its unused byte.
            mcuTag = kLongFormSize;
        }
        if (HasTag(file, mcuTag, "WMCU")) {
            images.mcu = Bytes(file, mcuTag + kTagSize, length - mcuTag - kTagSize);
            images.hasMcu = true;
        } else if (!images.hasDsp) {
            return std::nullopt;
        }
        length -= kLongFormTrailer;
    } else if (HasTag(file, 0, "WMCU")) {
        images.mcu = Bytes(file, kTagSize, length - kTagSize);
        images.hasMcu = true;
    } else {
        return std::nullopt;
    }
    // The MCU part starts with its 4-byte header; a shorter image cannot be sent.
    if (images.hasMcu && images.mcu.size() < std::size_t(kMcuHeaderSize))
        return std::nullopt;
    images.checksum = McuChecksum(images.mcu);
    // Counts one step per 48 bytes after the DSP image, plus the DSP frames. For example, a file
    // of 0x40004 + 104 bytes leaves 0x3FFFF + 104 after the trailer, which gives 104 / 48 = 2 plus
    // 5957, so 5959 steps.
    images.stepCount = images.hasDsp ? int((length - kDspImageSize) / kStepSize) + kDspFullFrames
                                     : int(length / kStepSize);
    return images;
}

} // namespace update
