/*
 * Keeps the microphone record in step with the microphone block of g_PresetImage. LoadFromImage
 * reads every item from a given area, while StoreToImage and the Store*Block writers write
 * straight into the image through ImageItem, and FrameIf only describes a frame when asked. The
 * name lives as 8 raw GBK bytes, and every path that sets it goes through SetNameBytes. Archiving
 * feeds the fields and filters into an ArchiveTable, and an after-load step rebuilds the name
 * bytes and the mute flag.
 */
#include "model/records/MIC_InData.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterHandles.h"
#include "model/image/PresetImage.h"
#include "model/text/LocalText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Item 9.
constexpr int kLevel = 0, kPolarity = 1, kMode = 2, kOnOff = 3, kDelay = 4, kVolume = 6;
// Item 12.
constexpr int kLevel12 = 0, kLevel12Byte2 = 2, kLevel12Byte3 = 3;

// The GBK bytes of the longest head of the text that fits `size` bytes without splitting a character.
std::string FittingGbk(const QString& text, int size)
{
    // Chops one character at a time and re-encodes; e.g. five characters of two GBK bytes each
    // make 10 bytes, so one is dropped and 8 remain.
    QString head = text;
    std::string bytes = WideToGbk(head);
    while (int(bytes.size()) > size) {
        head.chop(1);
        bytes = WideToGbk(head);
    }
    return bytes;
}

} // namespace

// A third value gives the field's byte count, so delay covers bytes 4-5 and volume bytes 6-7.
const ItemField<CMIC_InData> CMIC_InData::kBasicFields[] = {
    {&CMIC_InData::m_nLevel, kLevel},     {&CMIC_InData::m_nPolarity, kPolarity},
    {&CMIC_InData::m_nMode, kMode},       {&CMIC_InData::m_nOnOff, kOnOff},
    {&CMIC_InData::m_nDelay, kDelay, 2},  {&CMIC_InData::m_nVolume, kVolume, 2, &CMIC_InData::m_bMuted},
};
const ItemField<CMIC_InData> CMIC_InData::kLevelFields[] = {
    {&CMIC_InData::m_wLevel12, kLevel12, 2},
    {&CMIC_InData::m_nLevel12Byte2, kLevel12Byte2},
    {&CMIC_InData::m_nLevel12Byte3, kLevel12Byte3},
};

void CMIC_InData::InitEQ(int nLast, int nXoverItem, int nLpfHz)
{
    m_EQ.BuildMic(nLast, nXoverItem, nLpfHz);
}

void CMIC_InData::SetNameBytes(const BYTE* bytes, int count)
{
    std::memset(m_szName, 0, sizeof m_szName);
    // The count is clamped to 0-8, so a short name is zero-padded and a longer byte run is cut at
    // 8 bytes.
    std::memcpy(m_szName, bytes, std::size_t(std::clamp(count, 0, kNameSize)));
}

void CMIC_InData::SetName(const QString& text, BOOL bUser)
{
    const std::string bytes = FittingGbk(text, kNameSize);
    SetNameBytes(reinterpret_cast<const BYTE*>(bytes.data()), int(bytes.size()));
    StampChanged(m_bNameDirty, bUser);
}

QString CMIC_InData::GetName() const
{
    const auto* chars = reinterpret_cast<const char*>(m_szName);
    // strnlen stops at the first zero or at 8 bytes, since a full name has no terminator.
    return GbkToWide(std::string_view(chars, strnlen(chars, kNameSize)));
}

void CMIC_InData::SetAllDirty(int v)
{
    for (ChangedFlag* flag : {&m_bBasicDirty, &m_bNameDirty, &m_bThresholdDirty, &m_bLevelDirty})
        flag->store(v);
    StepSentFreqAll(m_EQ, m_EQ.GetSize(), v);
}

BYTE* CMIC_InData::ImageItem(int item) const
{
    // The offset ignores m_nChannel: there is only one microphone block.
    return g_PresetImage + kMicBlockOffset + item * kItemSize;
}

std::optional<FrameRequest> CMIC_InData::FrameIf(BOOL bMakeFrame, int item) const
{
    // Without bMakeFrame the writers only update the image, which is how StoreToImage uses them.
    if (!bMakeFrame)
        return std::nullopt;
    return FrameRequest::Block(kBlockTypeMic, m_nChannel, item);
}

void CMIC_InData::LoadFromImage(const BYTE* area)
{
    for (int i = 0; i < BandCount(m_EQ); ++i)
        m_EQ.SetBandItem(area + i * kItemSize, i);

    SetNameBytes(area + kMicItemName * kItemSize, kNameSize);

    LoadItemFields(*this, area + kMicItemMain * kItemSize, kBasicFields);
    // Mute is derived rather than stored: a volume of 0 in the image reads as muted.
    m_bMuted = m_nVolume == 0;

    m_nThreshold = area[kMicItemGate * kItemSize];
    LoadItemFields(*this, area + kMicItemLevel * kItemSize, kLevelFields);

    // Both crossover filters come from the one crossover item.
    LoadCrossoverItem(area + kMicItemCrossover * kItemSize, *GetHPF(), *GetLPF());
}

void CMIC_InData::StoreToImage()
{
    // Band i goes to item i; the name item is left as it is in the image.
    for (int i = 0; i < BandCount(m_EQ); ++i)
        std::memcpy(ImageItem(i), m_EQ.GetBandItem(i), kItemSize);
    StoreBasicBlock(FALSE);
    StoreCrossoverBlock(FALSE);
    StoreLevelBlock(FALSE);
    StoreThresholdBlock(FALSE);
}

std::optional<FrameRequest> CMIC_InData::StoreBasicBlock(BOOL bMakeFrame)
{
    StoreItemFields(*this, ImageItem(kMicItemMain), kBasicFields);
    return FrameIf(bMakeFrame, m_nBasicItem);
}

std::optional<FrameRequest> CMIC_InData::StoreCrossoverBlock(BOOL bMakeFrame)
{
    // The frame names the crossover item constant, not a member like the other writers.
    WriteCrossoverItem(ImageItem(kMicItemCrossover), *GetHPF(), *GetLPF());
    return FrameIf(bMakeFrame, kMicItemCrossover);
}

std::optional<FrameRequest> CMIC_InData::StoreThresholdBlock(BOOL bMakeFrame)
{
    ImageItem(kMicItemGate)[0] = BYTE(m_nThreshold);
    return FrameIf(bMakeFrame, m_nThresholdItem);
}

std::optional<FrameRequest> CMIC_InData::StoreLevelBlock(BOOL bMakeFrame)
{
    StoreItemFields(*this, ImageItem(kMicItemLevel), kLevelFields);
    return FrameIf(bMakeFrame, m_nLevelItem);
}

void CMIC_InData::UpdateCurve()
{
    m_nZeroLineY = GainToPos(0.0, m_nPlotHeight) + kPlotTop;
    m_EQ.UpdateSumCurve();
    // Only the y values are copied from the EQ's sum curve; the x values are never set here.
    for (std::size_t i = 0; i < m_ptEqCurve.size(); ++i) {
        m_ptEqCurve[i].y = m_EQ.m_ptSum[i].y;
        m_ptEqCurveF[i].setY(m_EQ.m_ptSumF[i].y());
    }
}

void CMIC_InData::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

void CMIC_InData::AddToArchive(ArchiveTable& table)
{
    const auto* chars = reinterpret_cast<const char*>(m_szName);
    // Whatever the archive reads into this string is passed back through SetNameBytes after the
    // load, so a longer stored name is cut to 8 bytes.
    std::string& name = table.Scratch(std::string(chars, strnlen(chars, kNameSize)));
    table.Add({ArField(name), ArField(m_nLevel), ArField(m_nOnOff), ArField(m_nPolarity), ArField(m_nMode),
               ArField(m_nVolume), ArField(m_nDelay), ArField(m_nThreshold), ArField(m_wLevel12),
               ArField(m_nLevel12Byte2), ArField(m_nLevel12Byte3), ArField(m_bAllBypassed)});
    table.AfterLoad([this, &name] {
        SetNameBytes(reinterpret_cast<const BYTE*>(name.data()), int(name.size()));
        // Mute is re-derived from the loaded volume exactly as LoadFromImage derives it.
        m_bMuted = m_nVolume == 0;
    });
    m_EQ.AddToArchive(table);
}

QString CMIC_InData::GetLevelText() const
{
    // Level 0 reads " OFF "; level 3 reads " 3Level".
    return m_nLevel == 0 ? QStringLiteral(" OFF ") : QString::asprintf(" %dLevel", m_nLevel);
}

QString CMIC_InData::GetGainText() const
{
    // The stored value is offset by 80, e.g. 80 reads "0dB" and 70 reads "-10dB".
    return QString::asprintf("%ddB", m_nVolume - 80);
}
