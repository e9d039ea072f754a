/*
 * Keeps one music input record in step with its music block of g_PresetImage, chosen by
 * m_nChannel. Setters change a field and, when bUser is set, stamp the matching changed flag; the
 * Store*Block writers then put the field into the image and, on request, describe the frame for
 * that item. LoadFromImage reads a whole area, and StoreToImage writes bands, name and the other
 * items back. The response graph depends on SetCurveRect giving the record and its EQ a plot size
 * before curves are recomputed.
 */
#include "model/records/Music_InData.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterHandles.h"
#include "model/image/PresetImage.h"
#include "model/text/LocalText.h"
#include "model/text/TextFields.h"

#include <cstring>

namespace {

constexpr int kMusicLpfHz = 20000;
// Item 31: byte 0 belongs to the device.
constexpr int kPolarity = 1, kEqMode = 2, kOnOff = 3, kDelay = 4, kGain = 6;
// Item 34.
constexpr int kLevel = 0, kLevelByte2 = 2, kLevelByte3 = 3;

} // namespace

// Byte 0 of item 31 is not listed, so stores leave it as the device set it.
const ItemField<CMusic_InData> CMusic_InData::kBasicFields[] = {
    {&CMusic_InData::m_nPolarity, kPolarity}, {&CMusic_InData::m_nEQMode, kEqMode},
    {&CMusic_InData::m_nOnOff, kOnOff},       {&CMusic_InData::m_nDelay, kDelay, 2},
    {&CMusic_InData::m_nGain, kGain, 2, &CMusic_InData::m_bMuted},
};
const ItemField<CMusic_InData> CMusic_InData::kLevelFields[] = {
    {&CMusic_InData::m_nLevel, kLevel, 2},
    {&CMusic_InData::m_nLevelByte2, kLevelByte2},
    {&CMusic_InData::m_nLevelByte3, kLevelByte3},
};

void CMusic_InData::InitEQ(int nLast, int nXoverItem)
{
    m_EQ.BuildMusic(nLast, nXoverItem, kMusicLpfHz);
}

void CMusic_InData::SetName(const QString& text, BOOL bUser)
{
    // Only the member changes; the image name item is written by StoreToImage.
    m_strName = text;
    StampChanged(m_bNameDirty, bUser);
}

void CMusic_InData::SetGain(int v, BOOL bUser)
{
    m_nGain = v;
    StampChanged(m_bBasicDirty, bUser);
}

void CMusic_InData::SetOnOff(int v, BOOL bUser)
{
    m_nOnOff = v;
    StampChanged(m_bBasicDirty, bUser);
}

void CMusic_InData::SetEQMode(int v, BOOL bUser)
{
    m_nEQMode = v;
    // The band labels follow the EQ mode at once, so the display matches before anything is
    // stored.
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), v);
    StampChanged(m_bBasicDirty, bUser);
}

void CMusic_InData::SetThreshold(int v, BOOL bUser)
{
    m_nThreshold = v;
    StampChanged(m_bThresholdDirty, bUser);
}

void CMusic_InData::SetAllBypass(BOOL bOn)
{
    SetBypassAll(m_EQ, BandCount(m_EQ), bOn);
}

BOOL CMusic_InData::IsAllBypassed()
{
    // The result is cached in m_bAllBypassed on every call; that member is not in the archive
    // table.
    m_bAllBypassed = IsFlatAll(m_EQ, BandCount(m_EQ));
    return m_bAllBypassed;
}

void CMusic_InData::SetAllDirty(int v)
{
    for (ChangedFlag* flag : {&m_bBasicDirty, &m_bNameDirty, &m_bThresholdDirty, &m_bLevelDirty})
        flag->store(v);
    StepSentFreqAll(m_EQ, m_EQ.GetSize(), v);
}

BYTE* CMusic_InData::ImageItem(int item) const
{
    // Uses m_nChannel, so SetChannel must come before any store.
    return MusicBlock(g_PresetImage, m_nChannel) + item * kItemSize;
}

std::optional<FrameRequest> CMusic_InData::FrameIf(BOOL bMakeFrame, int item) const
{
    if (!bMakeFrame)
        return std::nullopt;
    return FrameRequest::Block(kBlockTypeMusic, m_nChannel, item);
}

void CMusic_InData::LoadFromImage(const BYTE* area)
{
    for (int i = 0; i < BandCount(m_EQ); ++i)
        m_EQ.SetBandItem(area + i * kItemSize, i);

    // The mute flag is the archive's business: a gain of 0 here simply reads as gain 0.
    LoadItemFields(*this, area + kMusicItemMain * kItemSize, kBasicFields);
    // Applies the labels for the mode just read, as SetEQMode does, but without stamping a changed
    // flag.
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), m_nEQMode);

    LoadCrossoverItem(area + kMusicItemCrossover * kItemSize, *GetHPF(), *GetLPF());

    m_nThreshold = area[kMusicItemGate * kItemSize];

    // The name item is not read, and neither is the mute flag.
    LoadItemFields(*this, area + kMusicItemLevel * kItemSize, kLevelFields);
    // The name stays the one the music route gave the record.
}

void CMusic_InData::StoreToImage()
{
    // Band i goes to item i; the frame each call returns is dropped.
    for (int i = 0; i < BandCount(m_EQ); ++i)
        StoreBandBlock(i, i);
    // A name that does not fit is refused with its message and leaves the item as it was.
    StringToBytes(ImageItem(kMusicItemName), kItemSize, m_strName);
    // Every item writer is called with FALSE, so the whole store produces no frames.
    StoreBasicBlock(FALSE);
    StoreCrossoverBlock(FALSE);
    StoreLevelBlock(FALSE);
    StoreThresholdBlock(FALSE);
}

std::optional<FrameRequest> CMusic_InData::StoreBasicBlock(BOOL bMakeFrame)
{
    StoreItemFields(*this, ImageItem(kMusicItemMain), kBasicFields);
    return FrameIf(bMakeFrame, m_nBasicItem);
}

std::optional<FrameRequest> CMusic_InData::StoreThresholdBlock(BOOL bMakeFrame)
{
    ImageItem(kMusicItemGate)[0] = BYTE(m_nThreshold);
    return FrameIf(bMakeFrame, m_nThresholdItem);
}

std::optional<FrameRequest> CMusic_InData::StoreLevelBlock(BOOL bMakeFrame)
{
    StoreItemFields(*this, ImageItem(kMusicItemLevel), kLevelFields);
    return FrameIf(bMakeFrame, m_nLevelItem);
}

std::optional<FrameRequest> CMusic_InData::StoreCrossoverBlock(BOOL bMakeFrame)
{
    WriteCrossoverItem(ImageItem(kMusicItemCrossover), *GetHPF(), *GetLPF());
    return FrameIf(bMakeFrame, kMusicItemCrossover);
}

FrameRequest CMusic_InData::StoreBandBlock(int band, int item)
{
    std::memcpy(ImageItem(band), m_EQ.GetBandItem(band), kItemSize);
    // Unlike the other writers, this one always returns a frame.
    return FrameRequest::Block(kBlockTypeMusic, m_nChannel, item);
}

void CMusic_InData::SetCurveRect(const CRect& rc)
{
    // Order matters: the size is stored, the points placed, the EQ given the rect, and only then
    // the curve recomputed from the new height.
    m_nPlotHeight = rc.Height();
    m_nPlotWidth = rc.Width();
    PlaceCurvePoints(m_ptEqCurve, m_ptEqCurveF, m_nPlotWidth, m_nPlotHeight);
    m_EQ.SetCurveRect(rc);
    UpdateCurve();
}

void CMusic_InData::UpdateCurve()
{
    m_nZeroLineY = GainToPos(0.0, m_nPlotHeight) + kPlotTop;
    m_EQ.UpdateSumCurve();
    for (std::size_t i = 0; i < m_ptEqCurve.size(); ++i) {
        // Only the y values come from the EQ's sum curve.
        m_ptEqCurve[i].y = m_EQ.m_ptSum[i].y;
        m_ptEqCurveF[i].setY(m_EQ.m_ptSumF[i].y());
    }
    // The float points' x values are set again for the current width.
    SetCurveXF(m_ptEqCurveF, m_nPlotWidth);
}

void CMusic_InData::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

void CMusic_InData::AddToArchive(ArchiveTable& table)
{
    // EQ mode, bypass and the item numbers are not in the table, so a load leaves them as they
    // were.
    table.Add({ArField(m_strName), ArField(m_nOnOff), ArField(m_nPolarity), ArField(m_nGain), ArField(m_nDelay),
               ArField(m_nThreshold), ArField(m_nLevel), ArField(m_nLevelByte2), ArField(m_nLevelByte3)});
    // Mute is derived after the load: a loaded gain of 0 reads as muted.
    table.AfterLoad([this] { m_bMuted = m_nGain == 0; });
    m_EQ.AddToArchive(table);
}

QString CMusic_InData::GetGainText() const
{
    // Offset by 80, e.g. a gain of 80 reads "0dB" and 600 reads "520dB".
    return QString::asprintf("%ddB", m_nGain - 80);
}
