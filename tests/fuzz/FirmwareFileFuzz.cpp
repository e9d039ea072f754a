// Feeds arbitrary update files to the firmware update file reader. The first byte picks the short form (the rest
// is the file) or the long form, where the rest's first eight bytes are the file's, a DSP image region filled
// with the first byte follows up to the MCU tag's place, and the rest of the input comes after it; so that small
// inputs reach both forms and every tag. AddressSanitizer reports any read past the file; a broken rule aborts.
#include "device/firmware/FirmwareFile.h"
#include "device/firmware/FirmwareFrames.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool rule, const char* what)
{
    if (!rule) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}

QByteArray UpdateFile(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t control = data[0];
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    if (!(control & 1))
        return QByteArray(rest, restSize);
    const qsizetype head = std::min<qsizetype>(restSize, 8);
    QByteArray file(rest, head);
    file.append(QByteArray(update::kLongFormSize - head, char(control)));
    file.append(rest + head, restSize - head);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray file = UpdateFile(data, size);
    const std::optional<update::UpdateImages> images = update::ParseUpdateFile(file);
    if (!images)
        return 0;
    Require(images->hasDsp || images->hasMcu, "a file without an image was accepted");
    Require(images->hasDsp == !images->dsp.empty(), "a DSP image flag without its image");
    Require(!images->hasDsp || images->dsp.size() == std::size_t(update::kDspImageSize), "a DSP image of another size");
    Require(!images->hasMcu || images->mcu.size() >= std::size_t(update::kMcuHeaderSize), "an MCU image without header");
    Require(images->dsp.size() + images->mcu.size() <= std::size_t(file.size()), "images larger than the file");
    Require(images->checksum == update::McuChecksum(images->mcu), "a checksum that is not the MCU image's");
    Require(images->stepCount >= 0, "a negative step count");
    return 0;
}
