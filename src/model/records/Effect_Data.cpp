/*
 * Mirrors the device's effect block. Echo and reverb values are reached through one table of
 * (member, item, byte) slots, so loads, stores, setters and getters stay in step. Setters mark the
 * name, echo or reverb pending flag. Group stores copy into g_PresetImage and optionally name a
 * frame request. The five-filter band set provides the response curve, bypass state and archived
 * filters.
 */
#include "model/records/Effect_Data.h"

#include "model/document/ArchiveFields.h"
#include "model/image/PresetImage.h"
#include "model/records/CurveColours.h"
#include "model/text/FixedText.h"
#include "model/text/LocalText.h"
#include "model/text/TextFields.h"

#include <cstring>

namespace {

// Index of the last band; bands 0 to 2 are three bands.
constexpr int kEffectBandLast = 2;
constexpr int kEffectXoverItemIndex = 8;
constexpr int kEffectLpfHz = 20000;
constexpr int kEchoBalanceOff = 100;
constexpr int kEchoBalanceLeftMax = 195;

// Formats an integer with a trailing percent sign, for example 50 gives "50%".
QString PercentText(int v)
{
    return QString::asprintf("%d%%", v);
}

} // namespace

// Which item byte carries each value; the loads, stores, setters and getters all read this one table.
const CEffect_Data::ValueSlot CEffect_Data::kValueSlots[] = {
    {&CEffect_Data::m_nEcho0, kEffectItemEcho, 0},     {&CEffect_Data::m_nEcho1, kEffectItemEcho, 1},
    {&CEffect_Data::m_nEcho2, kEffectItemEcho, 2},     {&CEffect_Data::m_nEcho3, kEffectItemEcho, 3},
    {&CEffect_Data::m_nEcho6, kEffectItemEcho, 6},     {&CEffect_Data::m_nReverb0, kEffectItemReverb, 0},
    {&CEffect_Data::m_nReverb1, kEffectItemReverb, 1}, {&CEffect_Data::m_nReverb2, kEffectItemReverb, 2},
    {&CEffect_Data::m_nReverb3, kEffectItemReverb, 3}, {&CEffect_Data::m_nReverb4, kEffectItemReverb, 4},
    {&CEffect_Data::m_nReverb7, kEffectItemReverb, 7},
};

// The handle is red and the curve uses the shared effect colour.
CEffect_Data::CEffect_Data() : m_crHandle(RGB(255, 0, 0)), m_clrCurve(g_clrEffectCurve)
{
    // The set is built with three bands, crossover item 8 and a 20000 Hz low-pass.
    m_EQ.BuildEffect(kEffectBandLast, kEffectXoverItemIndex, kEffectLpfHz);
}

ChangedFlag& CEffect_Data::PendingOf(int item)
{
    // Any item other than echo maps to the reverb flag. kValueSlots only holds echo and reverb
    // items.
    return item == kEffectItemEcho ? m_bEchoPending : m_bReverbPending;
}

void CEffect_Data::SetValue(Value v, int value, BOOL bUser)
{
    // The enum and kValueSlots must list values in the same order. Example: kEcho6 is index 4,
    // which is the slot for m_nEcho6 in echo byte 6.
    const ValueSlot& slot = kValueSlots[v];
    this->*slot.field = value;
    StampChanged(PendingOf(slot.item), bUser);
}

int CEffect_Data::GetValue(Value v) const
{
    return this->*kValueSlots[v].field;
}

void CEffect_Data::SetName(const QString& text, BOOL bUser)
{
    m_strName = text;
    StampChanged(m_bNamePending, bUser);
}

void CEffect_Data::ClearDirty(int a)
{
    // Setting all three flags to a lets the caller either clear them or re-mark them as pending.
    for (ChangedFlag* flag : {&m_bNamePending, &m_bEchoPending, &m_bReverbPending})
        flag->store(a);
    // Passes the whole set, so the crossover halves finish their walks as well as the bands.
    StepSentFreqAll(m_EQ, m_EQ.GetSize(), a);
}

// Returns the same pointer it filled, so the call can be used inside an expression.
QColor* CEffect_Data::GetCurveColor(QColor* out) const
{
    *out = m_clrCurve;
    return out;
}

void CEffect_Data::SetAllBypass(BOOL bOn)
{
    SetBypassAll(m_EQ, m_EQ.GetSize(), bOn);
}

BOOL CEffect_Data::IsAllBypassed()
{
    // The result is cached in m_bAllBypassed, which the archive saves. It tests flatness of every
    // filter, not their bypass flags.
    m_bAllBypassed = IsFlatAll(m_EQ, m_EQ.GetSize());
    return m_bAllBypassed;
}

BOOL CEffect_Data::StepCrossover()
{
    return StepCrossoverHalves(*GetHPF(), *GetLPF());
}

// Const, but it returns a writable pointer into the global image. Example: item 8 sits at
// kEffectBlockOffset + 8 * kItemSize.
BYTE* CEffect_Data::ImageItem(int item) const
{
    return g_PresetImage + kEffectBlockOffset + item * kItemSize;
}

std::optional<FrameRequest> CEffect_Data::FrameIf(BOOL bMakeFrame, int item) const
{
    if (!bMakeFrame)
        return std::nullopt;
    // The effect block is always addressed as channel 0.
    return FrameRequest::Block(kBlockTypeEffect, kChannel, item);
}

// Reads the block it is given, not g_PresetImage. Each value byte widens to int. Band i is read
// from item i.
void CEffect_Data::LoadFromImage(const BYTE* block)
{
    m_strName = BytesToString(block + kEffectItemName * kItemSize, kItemSize);
    for (const ValueSlot& slot : kValueSlots)
        this->*slot.field = block[slot.item * kItemSize + slot.byte];
    LoadCrossoverItem(block + kEffectItemCrossover * kItemSize, *GetHPF(), *GetLPF());
    for (int i = 0; i < BandCount(m_EQ); ++i)
        m_EQ.SetBandItem(block + i * kItemSize, i);
}

void CEffect_Data::StoreToImage()
{
    // FALSE throughout, so filling the image names no frames; the band requests are dropped.
    StoreNameBlock(FALSE);
    StoreEchoBlock(FALSE);
    StoreReverbBlock(FALSE);
    for (int i = 0; i < BandCount(m_EQ); ++i)
        StoreBandBlock(i);
    StoreCrossoverBlock(FALSE);
}

std::optional<FrameRequest> CEffect_Data::StoreNameBlock(BOOL bMakeFrame)
{
    StringToBytes(ImageItem(kEffectItemName), kItemSize, m_strName);
    return FrameIf(bMakeFrame, kEffectItemName);
}

std::optional<FrameRequest> CEffect_Data::StoreValues(int item, BOOL bMakeFrame)
{
    // Only the listed bytes: the others of the item are the device's.
    for (const ValueSlot& slot : kValueSlots)
        if (slot.item == item)
            ImageItem(item)[slot.byte] = BYTE(this->*slot.field);
    return FrameIf(bMakeFrame, item);
}

std::optional<FrameRequest> CEffect_Data::StoreEchoBlock(BOOL bMakeFrame)
{
    return StoreValues(kEffectItemEcho, bMakeFrame);
}

std::optional<FrameRequest> CEffect_Data::StoreReverbBlock(BOOL bMakeFrame)
{
    return StoreValues(kEffectItemReverb, bMakeFrame);
}

std::optional<FrameRequest> CEffect_Data::StoreCrossoverBlock(BOOL bMakeFrame)
{
    WriteCrossoverItem(ImageItem(kEffectItemCrossover), *GetHPF(), *GetLPF());
    return FrameIf(bMakeFrame, kEffectItemCrossover);
}

FrameRequest CEffect_Data::StoreBandBlock(int band)
{
    std::memcpy(ImageItem(band), m_EQ.GetBandItem(band), kItemSize);
    // Returns a request whether or not a frame is wanted.
    return FrameRequest::Block(kBlockTypeEffect, kChannel, band);
}

void CEffect_Data::SetCurveRect(const CRect& rc)
{
    // Points are placed before the band set gets the rect, and UpdateCurve then takes y values
    // from the set's sum curve.
    m_nPlotHeight = rc.Height();
    m_nPlotWidth = rc.Width();
    PlaceCurvePoints(m_ptEqCurve, m_ptEqCurveF, m_nPlotWidth, m_nPlotHeight);
    for (QPointF& p : m_ptEqCurveF)
        p.setY(m_nPlotHeight / 2);
    m_EQ.SetCurveRect(rc);
    UpdateCurve();
}

void CEffect_Data::UpdateCurve()
{
    m_EQ.UpdateSumCurve();
    // Only y is copied, and x stays where SetCurveRect put it. The set's sum arrays must hold at
    // least as many points as these.
    for (std::size_t i = 0; i < m_ptEqCurve.size(); ++i) {
        m_ptEqCurve[i].y = m_EQ.m_ptSum[i].y;
        m_ptEqCurveF[i].setY(m_EQ.m_ptSumF[i].y());
    }
}

void CEffect_Data::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

void CEffect_Data::AddToArchive(ArchiveTable& table)
{
    // Everything but m_nReverb4, which keeps its value across a load.
    table.Add({ArField(m_strName), ArField(m_nEcho0), ArField(m_nEcho1), ArField(m_nEcho2), ArField(m_nEcho3),
               ArField(m_nEcho6), ArField(m_nReverb0), ArField(m_nReverb1), ArField(m_nReverb2), ArField(m_nReverb3),
               ArField(m_nReverb7), ArField(m_bAllBypassed)});
    m_EQ.AddToArchive(table);
}

QString CEffect_Data::GetEchoLRText() const
{
    const int v = m_nEcho0;
    // Example: 20 gives "R_80%", 100 gives "OFF", 130 gives "L_30%", and anything above 195 gives
    // an empty string.
    if (v <= 99)
        return QString::asprintf("R_%d", kEchoBalanceOff - v) + QLatin1Char('%');
    if (v == kEchoBalanceOff)
        return QStringLiteral("OFF");
    if (v <= kEchoBalanceLeftMax)
        return QString::asprintf("L_%d", v - kEchoBalanceOff) + QLatin1Char('%');
    return {};
}

QString CEffect_Data::GetEchoTimeText() const
{
    // The stored value counts 2 ms steps, so the default 84 shows "168ms".
    return QString::asprintf("%dms", 2 * m_nEcho1);
}

QString CEffect_Data::GetEchoParam2Text() const
{
    return PercentText(m_nEcho2);
}

QString CEffect_Data::GetEchoParam3Text() const
{
    return PercentText(m_nEcho3);
}

QString CEffect_Data::GetEchoParam6Text() const
{
    return QString::number(m_nEcho6);
}

QString CEffect_Data::GetReverbTimeText() const
{
    // Tenths of a second: the default 18 shows "1.8s".
    return FixedText(0.1 * m_nReverb0, 1) + QLatin1Char('s');
}

QString CEffect_Data::GetReverbParam1Text() const
{
    return PercentText(m_nReverb1);
}

QString CEffect_Data::GetReverbParam2Text() const
{
    return QString::number(m_nReverb2);
}

QString CEffect_Data::GetReverbParam3Text() const
{
    return PercentText(m_nReverb3);
}

QString CEffect_Data::GetReverbParam4Text() const
{
    return PercentText(m_nReverb4);
}

QString CEffect_Data::GetReverbDelayText() const
{
    return QString::asprintf("%dms", m_nReverb7);
}
