#include "model/records/Music_InData.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterHandles.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/text/LocalText.h"
#include "model/text/TextFields.h"

#include <QtGlobal>

#include <cstring>

namespace {

constexpr int kMusicLpfHz = 20000;
// Item 31: byte 0 belongs to the device.
constexpr int kPolarity = 1, kEqMode = 2, kOnOff = 3, kDelay = 4, kGain = 6;
// Item 34.
constexpr int kLevel = 0, kLevelByte2 = 2, kLevelByte3 = 3;

} // namespace

void CMusic_InData::InitEQ(int nLast, int nXoverItem)
{
    m_EQ.BuildMusic(nLast, nXoverItem, kMusicLpfHz);
}

void CMusic_InData::SetName(const QString& text, BOOL bUser)
{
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

CFilter* CMusic_InData::GetHPF() const
{
    CFilter* f = m_EQ.GetAt(m_EQ.GetSize() - 2);
    Q_ASSERT(f->GetType() == CFilter::kHighPass);
    return f;
}

CFilter* CMusic_InData::GetLPF() const
{
    CFilter* f = m_EQ.GetAt(m_EQ.GetSize() - 1);
    Q_ASSERT(f->GetType() == CFilter::kLowPass);
    return f;
}

BOOL CMusic_InData::IsAllBypassed()
{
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
    const BYTE* basic = area + kMusicItemMain * kItemSize;
    m_nOnOff = basic[kOnOff];
    m_nPolarity = basic[kPolarity];
    m_nGain = GetU16(basic + kGain);
    m_nDelay = GetU16(basic + kDelay);
    m_nEQMode = basic[kEqMode];
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), m_nEQMode);

    LoadCrossoverItem(area + kMusicItemCrossover * kItemSize, *GetHPF(), *GetLPF());

    m_nThreshold = area[kMusicItemGate * kItemSize];

    const BYTE* level = area + kMusicItemLevel * kItemSize;
    m_nLevel = GetU16(level + kLevel);
    m_nLevelByte2 = level[kLevelByte2];
    m_nLevelByte3 = level[kLevelByte3];
    // The name stays the one the music route gave the record.
}

void CMusic_InData::StoreToImage()
{
    for (int i = 0; i < BandCount(m_EQ); ++i)
        StoreBandBlock(i, i);
    // A name that does not fit is refused with its message and leaves the item as it was.
    StringToBytes(ImageItem(kMusicItemName), kItemSize, m_strName);
    StoreBasicBlock(FALSE);
    StoreCrossoverBlock(FALSE);
    StoreLevelBlock(FALSE);
    StoreThresholdBlock(FALSE);
}

std::optional<FrameRequest> CMusic_InData::StoreBasicBlock(BOOL bMakeFrame)
{
    BYTE* item = ImageItem(kMusicItemMain);
    item[kPolarity] = BYTE(m_nPolarity);
    item[kEqMode] = BYTE(m_nEQMode);
    item[kOnOff] = BYTE(m_nOnOff);
    SetU16(item + kDelay, std::uint16_t(m_nDelay));
    SetU16(item + kGain, std::uint16_t(GetGain()));
    return FrameIf(bMakeFrame, m_nBasicItem);
}

std::optional<FrameRequest> CMusic_InData::StoreThresholdBlock(BOOL bMakeFrame)
{
    ImageItem(kMusicItemGate)[0] = BYTE(m_nThreshold);
    return FrameIf(bMakeFrame, m_nThresholdItem);
}

std::optional<FrameRequest> CMusic_InData::StoreLevelBlock(BOOL bMakeFrame)
{
    BYTE* item = ImageItem(kMusicItemLevel);
    SetU16(item + kLevel, std::uint16_t(m_nLevel));
    item[kLevelByte2] = BYTE(m_nLevelByte2);
    item[kLevelByte3] = BYTE(m_nLevelByte3);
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
    return FrameRequest::Block(kBlockTypeMusic, m_nChannel, item);
}

void CMusic_InData::SetCurveRect(const CRect& rc)
{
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
        m_ptEqCurve[i].y = m_EQ.m_ptSum[i].y;
        m_ptEqCurveF[i].setY(m_EQ.m_ptSumF[i].y());
    }
    SetCurveXF(m_ptEqCurveF, m_nPlotWidth);
}

void CMusic_InData::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

void CMusic_InData::AddToArchive(ArchiveTable& table)
{
    table.Add({ArField(m_strName), ArField(m_nOnOff), ArField(m_nPolarity), ArField(m_nGain), ArField(m_nDelay),
               ArField(m_nThreshold), ArField(m_nLevel), ArField(m_nLevelByte2), ArField(m_nLevelByte3)});
    table.AfterLoad([this] { m_bMuted = m_nGain == 0; });
    m_EQ.AddToArchive(table);
}

QString CMusic_InData::GetGainText() const
{
    return QString::asprintf("%ddB", m_nGain - 80);
}
