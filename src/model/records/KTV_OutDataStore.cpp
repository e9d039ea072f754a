// The output record's side of the preset image: loading the block, storing it, and the item writes the change
// pump and the main view ask frames for.
#include "model/records/KTV_OutData.h"

#include "model/image/PresetImage.h"
#include "model/text/TextFields.h"

#include <cstring>

const ItemField<CKTV_OutData> CKTV_OutData::kBasicFields[] = {
    {&CKTV_OutData::m_byOnOff, kOutMainOn},
    {&CKTV_OutData::m_byPolarity, kOutMainPolarity},
    {&CKTV_OutData::m_wGain, kOutMainGain, 2, &CKTV_OutData::m_bMuted},
    {&CKTV_OutData::m_wDelay, kOutMainDelay, 2},
    {&CKTV_OutData::m_byEQMode, kOutMainEqMode},
    {&CKTV_OutData::m_bySpeakerType, kOutMainSpeaker},
};
// Bytes 6 and 7 belong to others: byte 7 is the link byte of the output strips. The mix levels load as the device
// holds them, in range or not: a later write of the item must not carry a level the device never held.
const ItemField<CKTV_OutData> CKTV_OutData::kLimiterFields[] = {
    {&CKTV_OutData::m_byMix16, kOutLimiterSource16},
    {&CKTV_OutData::m_byMix17, kOutLimiterSource17},
    {&CKTV_OutData::m_wAttack, kOutLimiterAttack, 2},
    {&CKTV_OutData::m_wRelease, kOutLimiterRelease, 2},
};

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

    LoadItemFields(*this, area + kOutItemMain * kItemSize, kBasicFields);
    m_bMuted = m_wGain == 0;
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), m_byEQMode);

    LoadCrossoverBlock(area + kOutItemCrossover * kItemSize);

    LoadItemFields(*this, area + kOutItemMixLimiter * kItemSize, kLimiterFields);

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
    StoreItemFields(*this, ImageItem(kOutItemMain), kBasicFields);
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
    GetLimiterBlock(ImageItem(kOutItemMixLimiter));
    return FrameIf(bMakeFrame, kOutItemMixLimiter);
}

void CKTV_OutData::GetLimiterBlock(BYTE* out) const
{
    StoreItemFields(*this, out, kLimiterFields);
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
