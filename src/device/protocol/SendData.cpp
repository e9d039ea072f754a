/*
 * Reports how far one frame has been sent and cuts it into HID reports. With a nonzero g_nLinkType
 * the stored flags are returned as they are; with zero, they depend on the send offset against the
 * length.
 */
#include "device/protocol/SendData.h"

#include "device/link/LinkFlags.h"

#include <algorithm>
#include <cstring>

int CSendData::SendableLength() const
{
    return std::clamp(int(m_length), 0, int(m_bytes.size()));
}

int CSendData::HasMoreToSend() const
{
    if (g_nLinkType != 0)
        return m_pending;
    return m_sendOffset < m_length ? 1 : 0;
}

int CSendData::IsReadBatchEnd() const
{
    if (g_nLinkType != 0)
        return m_readBatchEnd;
    return m_sendOffset == m_length ? int(m_readBatchEnd) : 0;
}

int CSendData::IsSendBatchEnd() const
{
    if (g_nLinkType != 0)
        return m_sendBatchEnd;
    return m_sendOffset >= m_length ? int(m_sendBatchEnd) : 0;
}

int CSendData::NextChunk(BYTE* report)
{
    const int length = SendableLength();
    const int offset = std::max(0, int(m_sendOffset));
    if (offset >= length)
        return 0;
    std::memset(report, 0, kReportSize);
    // A 150-byte frame goes out as 64, 64 and 22 bytes; a fourth call returns 0.
    const int count = std::min(kReportSize - 1, length - offset);
    std::memcpy(report + 1, m_bytes.data() + offset, size_t(count));
    m_sendOffset = offset + count;
    return 1;
}
