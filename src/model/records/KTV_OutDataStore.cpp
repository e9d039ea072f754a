// The output record's side of the preset image: loading the block, storing it, and the item writes the change
// pump and the main view ask frames for.
#include "model/records/KTV_OutData.h"

#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/text/TextFields.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr BYTE kMaxMixLevel = 100;

} // namespace

BYTE* CKTV_OutData::ImageItem(int item) const
{
    return OutputBlock(g_PresetImage, m_byChannel) + item * kItemSize;
}

FrameRequest CKTV_OutData::ItemFrame(int item) const
{
    return FrameRequest::Block(kBlockTypeOutput, m_byChannel, item);
}

std::optional<FrameRequest> CKTV_OutData::FrameIf(BOOL bMakeFrame, int item) const
{
    if (!bMakeFrame)
        return std::nullopt;
    return ItemFrame(item);
}

void CKTV_OutData::LoadFromImage(const BYTE* area)
{
    for (int i = 0; i < BandCount(m_EQ); ++i)
        m_EQ.SetBandItem(area + i * kItemSize, i);

    m_strName = FieldToString(area + kOutItemName * kItemSize, kItemSize);

    const BYTE* basic = area + kOutItemMain * kItemSize;
    m_byOnOff = basic[kOutMainOn];
    m_byPolarity = basic[kOutMainPolarity];
    m_wGain = GetU16(basic + kOutMainGain);
    m_bMuted = m_wGain == 0;
    m_wDelay = GetU16(basic + kOutMainDelay);
    m_byEQMode = basic[kOutMainEqMode];
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), m_byEQMode);
    m_bySpeakerType = basic[kOutMainSpeaker];

    LoadCrossoverBlock(area + kOutItemCrossover * kItemSize);

    const BYTE* limiter = area + kOutItemMixLimiter * kItemSize;
    m_byMix16 = std::min(limiter[kOutLimiterSource16], kMaxMixLevel);
    m_byMix17 = std::min(limiter[kOutLimiterSource17], kMaxMixLevel);
    m_wAttack = GetU16(limiter + kOutLimiterAttack);
    m_wRelease = GetU16(limiter + kOutLimiterRelease);

    std::memcpy(m_byMixLevel, area + kOutItemMixLow * kItemSize, kItemSize);
    std::memcpy(m_byMixLevel + kItemSize, area + kOutItemMixHigh * kItemSize, kItemSize);
}

void CKTV_OutData::LoadCrossoverBlock(const BYTE* item)
{
    LoadCrossoverItem(item, *GetHPF(), *GetLPF());
}

void CKTV_OutData::StoreToImage()
{
    for (int i = 0; i < BandCount(m_EQ); ++i)
        StoreBandBlock(i, i);
    StoreBasicBlock(FALSE);
    StoreCrossoverBlock(FALSE);
    StoreMixBlock2(FALSE);
    StoreLimiterBlock(FALSE);
    StoreMixBlock1(FALSE);
    // Item 36 holds the lock record in output 0 and a name only the device side writes in the others.
}

std::optional<FrameRequest> CKTV_OutData::StoreBasicBlock(BOOL bMakeFrame)
{
    BYTE* item = ImageItem(kOutItemMain);
    item[kOutMainOn] = m_byOnOff;
    item[kOutMainPolarity] = m_byPolarity;
    SetU16(item + kOutMainGain, GetGain());
    SetU16(item + kOutMainDelay, m_wDelay);
    item[kOutMainEqMode] = m_byEQMode;
    item[kOutMainSpeaker] = m_bySpeakerType;
    return FrameIf(bMakeFrame, kOutItemMain);
}

std::optional<FrameRequest> CKTV_OutData::StoreCrossoverBlock(BOOL bMakeFrame)
{
    GetCrossoverBlock(ImageItem(kOutItemCrossover));
    return FrameIf(bMakeFrame, kOutItemCrossover);
}

std::optional<FrameRequest> CKTV_OutData::StoreMixBlock1(BOOL bMakeFrame)
{
    std::memcpy(ImageItem(kOutItemMixLow), m_byMixLevel, kItemSize);
    return FrameIf(bMakeFrame, kOutItemMixLow);
}

std::optional<FrameRequest> CKTV_OutData::StoreMixBlock2(BOOL bMakeFrame)
{
    std::memcpy(ImageItem(kOutItemMixHigh), m_byMixLevel + kItemSize, kItemSize);
    return FrameIf(bMakeFrame, kOutItemMixHigh);
}

std::optional<FrameRequest> CKTV_OutData::StoreLimiterBlock(BOOL bMakeFrame)
{
    // Bytes 6 and 7 belong to others: byte 7 is the link byte of the output strips.
    GetLimiterBlock(ImageItem(kOutItemMixLimiter));
    return FrameIf(bMakeFrame, kOutItemMixLimiter);
}

void CKTV_OutData::GetLimiterBlock(BYTE* out) const
{
    out[kOutLimiterSource16] = m_byMix16;
    out[kOutLimiterSource17] = m_byMix17;
    SetU16(out + kOutLimiterAttack, m_wAttack);
    SetU16(out + kOutLimiterRelease, m_wRelease);
}

void CKTV_OutData::GetCrossoverBlock(BYTE* out) const
{
    WriteCrossoverItem(out, *GetHPF(), *GetLPF());
}

FrameRequest CKTV_OutData::StoreBandBlock(int band, int item)
{
    std::memcpy(ImageItem(band), m_EQ.GetBandItem(band), kItemSize);
    return ItemFrame(item);
}

FrameRequest CKTV_OutData::StoreCrossoverBlockDirect()
{
    for (CFilter* half : {GetHPF(), GetLPF()}) {
        half->SetSentFreq(half->GetFreq());
        half->StepSentFreq(0);
    }
    GetCrossoverBlock(ImageItem(kOutItemCrossover));
    return ItemFrame(kOutItemCrossover);
}

FrameRequest CKTV_OutData::MakeNameBlockFrame() const
{
    return ItemFrame(kOutItemName);
}
