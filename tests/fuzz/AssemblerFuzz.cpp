// Feeds arbitrary device bytes to the reply assembler and parser, cut into reads as the input says, with frames
// queued and the handshake gate set or not. AddressSanitizer reports any write past a buffer or an image.
#include "device/link/LinkFlags.h"
#include "device/protocol/KTVCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CSendData> Frame(std::uint8_t flags)
{
    auto data = std::make_unique<CSendData>();
    data->SetBuffer(std::vector<BYTE>(24, 0));
    data->SetLength(24);
    data->SetProgressPos(flags & 0x3);
    data->SetReadBatchEnd(flags >> 2 & 1);
    data->SetSendBatchEnd(flags >> 3 & 1);
    data->SetRestartFlag(flags >> 4 & 1);
    data->SetProgressDialogMark(flags >> 5 & 1);
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CKTVCommand cmd; // no owner: notifications go nowhere
    if (size < 2)
        return 0;
    const std::uint8_t control = data[0];
    const std::uint8_t cut = std::max<std::uint8_t>(1, data[1]);
    data += 2;
    size -= 2;

    cmd.ClearQueue();
    g_bHandshakeWait = control & 1;
    for (int i = 0; i < (control >> 1 & 7); ++i)
        cmd.AddCommand(Frame(std::uint8_t(control + i * 37)));

    std::vector<BYTE> read;
    for (std::size_t at = 0; at < size; at += cut) {
        const std::size_t n = std::min<std::size_t>(cut, size - at);
        read.assign(data + at, data + at + n);
        if (control & 0x80) {
            std::vector<BYTE> report(kReportSize, 0);
            std::copy_n(read.begin(), std::min<std::size_t>(n, 64), report.begin() + 1);
            cmd.FeedUsbReport(report.data(), int(std::min<std::size_t>(n, 64)) + 1);
        } else {
            cmd.FeedNetBytes(read.data(), int(n));
        }
    }
    return 0;
}
