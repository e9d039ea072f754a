/*
 * Keeps the state of one output channel and hands the change pump what it needs. Each setter
 * stores a value and, through StampChanged, marks the changed flag of the device item that value
 * travels in. Mix-level sources map to three fields and three flags through MixLevelField and
 * MixLevelFlag. Filter work is passed on to m_EQ, whose last two filters are the crossover halves.
 * The rest covers the response graph, the archive table and the texts shown in the parameter
 * table.
 */
#include "model/records/KTV_OutData.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterHandles.h"
#include "model/speakers/OutputSpeakerPresets.h"
#include "model/text/FixedText.h"
#include "model/text/LocalText.h"

#include <QtGlobal>


namespace {

// Sources 0-7 mark item 33's flag, 8-15 item 34's, and 16 and up the limiter item 35's. For
// example, source 9 marks m_bMixBlock2Dirty and source 17 marks m_bLimiterDirty.
constexpr int kMixItemSources = 8;
constexpr int kFirstLimiterSource = 16;

// Indexed by m_wRelease; GetLimitReleaseText returns an empty text for any index past the sixth
// entry.
const char* const kReleaseTexts[] = {"Atk * 2", "Atk * 4", "Atk * 6", "Atk * 8", "Atk * 16", "Atk * 32"};

// A muted switch shows 0% whatever level is stored.
QString PercentText(BYTE level, int muted)
{
    return muted ? QStringLiteral("0%") : QString::asprintf("%d%%", level);
}

} // namespace

CKTV_OutData::CKTV_OutData() = default;

void CKTV_OutData::InitEQ(int nLast, int nXoverItem, int nHpfDragKind, int nHpfHz, int nLpfHz)
{
    m_EQ.BuildOutput(nLast, nXoverItem, nHpfDragKind, nHpfHz, nLpfHz);
}

void CKTV_OutData::SetChannelIndex(int n)
{
    // Only channels 0-5 change their input defaults. Even channels open the left input and odd
    // channels the right, each at level 1. Other channels keep both inputs muted.
    m_byChannel = BYTE(n);
    // The first three left/right pairs take their own side of the input.
    if (n == 0 || n == 2 || n == 4) {
        m_bInLMute = 0;
        m_byInL = 1;
    } else if (n == 1 || n == 3 || n == 5) {
        m_bInRMute = 0;
        m_byInR = 1;
    }
}

void CKTV_OutData::SetName(const QString& text, BOOL bUser)
{
    m_strName = text;
    StampChanged(m_bNameDirty, bUser);
}

void CKTV_OutData::SetGain(WORD v, BOOL bUser)
{
    m_wGain = v;
    // A gain of 0 is the mute. GetGain then reports 0 and GetGainText reports -60.0dB.
    m_bMuted = v == 0;
    StampChanged(m_bBasicDirty, bUser);
}

void CKTV_OutData::SetDelay(WORD v, BOOL bUser)
{
    m_wDelay = v;
    StampChanged(m_bBasicDirty, bUser);
}

void CKTV_OutData::SetOnOff(BYTE v, BOOL bUser)
{
    m_byOnOff = v;
    StampChanged(m_bBasicDirty, bUser);
}

void CKTV_OutData::SetPolarity(BYTE v, BOOL bUser)
{
    m_byPolarity = v;
    StampChanged(m_bBasicDirty, bUser);
}

void CKTV_OutData::SetEQMode(BYTE v, BOOL bUser)
{
    m_byEQMode = v;
    // The band labels follow the mode, so a mode change relabels every band at once.
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), v);
    StampChanged(m_bBasicDirty, bUser);
}

void CKTV_OutData::SetSpeakerType(BYTE code, BOOL bUser)
{
    // The code itself reaches the device in system items 10 and 11 and with the next settings write.
    m_bySpeakerType = code;
    ApplySpeakerTypePreset(code, bUser);
}

void CKTV_OutData::SetSpeakerTypeNoPreset(BYTE code)
{
    m_bySpeakerType = code;
    // Only the high-pass drag kind follows the code. No frequency, family or slope is touched
    // here.
    GetHPF()->SetDragKind(IsTweeterCode(code) ? kDragKindTweeter : kDragKindCrossover);
}

void CKTV_OutData::ApplySpeakerTypePreset(int code, BOOL bUser)
{
    const auto preset = FindSpeakerCrossoverPreset(code);
    if (!preset)
        return; // no position: the crossover stays as it is
    CFilter* hpf = GetHPF();
    CFilter* lpf = GetLPF();
    hpf->SetDragKind(preset->hpfDragKind);
    // Both halves get the same family and slope, but only the high-pass half gets the drag kind.
    // With bUser, each setter leaves its half pending for the pump's crossover step.
    for (auto [half, hz] : {std::pair{hpf, preset->hpfHz}, std::pair{lpf, preset->lpfHz}}) {
        half->SetFreq(hz, bUser);
        half->SetFamily(kSpeakerPresetFamily, bUser);
        half->SetSlope(kSpeakerPresetSlope, bUser);
    }
}

BYTE* CKTV_OutData::MixLevelField(int source)
{
    if (source < kFirstLimiterSource)
        return &m_byMixLevel[source];
    // Any source above 16 lands in m_byMix17. The range is asserted only in SetMixLevel.
    return source == kFirstLimiterSource ? &m_byMix16 : &m_byMix17;
}

ChangedFlag* CKTV_OutData::MixLevelFlag(int source)
{
    if (source < kMixItemSources)
        return &m_bMixBlock1Dirty;
    return source < kFirstLimiterSource ? &m_bMixBlock2Dirty : &m_bLimiterDirty;
}

void CKTV_OutData::SetMixLevel(int source, BYTE v, BOOL bUser)
{
    Q_ASSERT(source >= 0 && source < kMixSourceCount);
    BYTE* field = MixLevelField(source);
    // Returning before StampChanged keeps an unchanged level from making the pump send a frame.
    if (*field == v)
        return;
    *field = v;
    StampChanged(*MixLevelFlag(source), bUser);
}

BYTE CKTV_OutData::GetMixLevel(int source) const
{
    // Same mapping as MixLevelField, but with no range check.
    if (source < kFirstLimiterSource)
        return m_byMixLevel[source];
    return source == kFirstLimiterSource ? m_byMix16 : m_byMix17;
}

void CKTV_OutData::SetLimitAttack(WORD v, BOOL bUser)
{
    // As with mix levels, an unchanged value marks nothing.
    if (m_wAttack == v)
        return;
    m_wAttack = v;
    StampChanged(m_bLimiterDirty, bUser);
}

void CKTV_OutData::SetLimitRelease(WORD v, BOOL bUser)
{
    if (m_wRelease == v)
        return;
    m_wRelease = v;
    StampChanged(m_bLimiterDirty, bUser);
}

void CKTV_OutData::SetInLMute(BOOL bMute, BOOL bUser)
{
    m_bInLMute = bMute;
    // The level becomes 0 or 1, not the earlier level. The flag it marks is not one the pump's
    // checks read.
    m_byInL = !bMute;
    StampChanged(m_bInputDirty, bUser);
}

void CKTV_OutData::SetInRMute(BOOL bMute, BOOL bUser)
{
    m_bInRMute = bMute;
    m_byInR = !bMute;
    StampChanged(m_bInputDirty, bUser);
}

void CKTV_OutData::SetAllBypass(BOOL bOn)
{
    SetBypassAll(m_EQ, m_EQ.GetSize(), bOn);
}

int CKTV_OutData::GetHPFIndex() const
{
    // The crossover sits at the end of m_EQ: high-pass second to last, low-pass last. The assert
    // catches an EQ built in another layout.
    const int i = m_EQ.GetSize() - 2;
    Q_ASSERT(m_EQ.GetAt(i)->GetType() == CFilter::kHighPass);
    return i;
}

int CKTV_OutData::GetLPFIndex() const
{
    const int i = m_EQ.GetSize() - 1;
    Q_ASSERT(m_EQ.GetAt(i)->GetType() == CFilter::kLowPass);
    return i;
}

BOOL CKTV_OutData::IsAllBypassed()
{
    // Recomputed from the filters on each call. The cached value is the one the archive saves.
    m_bAllBypassed = IsFlatAll(m_EQ, m_EQ.GetSize());
    return m_bAllBypassed;
}

void CKTV_OutData::SetAllDirty(int v)
{
    // The name flag is left out. A name is sent only after SetName or SetNameDirty.
    for (ChangedFlag* flag : {&m_bInputDirty, &m_bBasicDirty, &m_bLimiterDirty, &m_bMixBlock2Dirty,
                              &m_bMixBlock1Dirty})
        flag->store(v);
    StepSentFreqAll(m_EQ, m_EQ.GetSize(), v);
}

BOOL CKTV_OutData::StepCrossover()
{
    return StepCrossoverHalves(*GetHPF(), *GetLPF());
}

void CKTV_OutData::CopyEQFrom(const CKTV_OutData* other)
{
    m_EQ.CopyFrom(&other->m_EQ);
    // Copies the filters and EQ mode but not gain, so the mute is rederived from this record's own
    // gain.
    m_bMuted = m_wGain == 0;
    m_byEQMode = other->m_byEQMode;
    SetCompactLabelAll(m_EQ, BandCount(m_EQ), m_byEQMode);
    UpdateCurve();
}

void CKTV_OutData::SetCurveRect(const CRect& rc)
{
    // The plot size must be set before the points are placed and the curve is rebuilt, which both
    // read it.
    m_nPlotHeight = rc.Height();
    m_nPlotWidth = rc.Width();
    PlaceCurvePoints(m_ptEqCurve, m_ptEqCurveF, m_nPlotWidth, m_nPlotHeight);
    m_EQ.SetCurveRect(rc);
    UpdateCurve();
}

void CKTV_OutData::UpdateCurve()
{
    m_nZeroLineY = GainToPos(0.0, m_nPlotHeight) + kPlotTop;
    m_EQ.UpdateSumCurveF();
    // Takes only the y values of the EQ's summed curve. The x positions placed by SetCurveRect
    // stay, and m_ptSumF must hold at least as many points.
    for (std::size_t i = 0; i < m_ptEqCurveF.size(); ++i)
        m_ptEqCurveF[i].setY(m_EQ.m_ptSumF[i].y());
}

void CKTV_OutData::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}

void CKTV_OutData::AddToArchive(ArchiveTable& table)
{
    // The mute flags are not archived. AfterLoad rederives each one from its level or gain being
    // 0.
    table.Add({ArField(m_strName), ArField(m_byOnOff), ArField(m_byPolarity), ArField(m_wGain), ArField(m_wDelay),
               ArField(m_bySpeakerType), ArField(m_byInL), ArField(m_byInR), ArField(m_byIn3), ArField(m_byInRatio),
               ArField(m_wAttack), ArField(m_wRelease), ArField(m_bAllBypassed)});
    table.AfterLoad([this] {
        m_bMuted = m_wGain == 0;
        m_bInLMute = m_byInL == 0;
        m_bInRMute = m_byInR == 0;
        m_bIn3Mute = m_byIn3 == 0;
    });
    m_EQ.AddToArchive(table);
}

QString CKTV_OutData::GetGainText() const
{
    // Gain counts in 0.1 dB steps from -60 dB. For example, 600 gives 0.0dB and 450 gives -15.0dB.
    return m_bMuted ? QStringLiteral("-60.0dB") : FixedText(m_wGain * 0.1 - 60, 1) + QStringLiteral("dB");
}

QString CKTV_OutData::GetPolarityText() const
{
    return m_byPolarity ? LocalPick("反相", "Pol-") : LocalPick("正相", "Pol+");
}

QString CKTV_OutData::GetOnOffText() const
{
    return OnOffText(m_byOnOff);
}

QString CKTV_OutData::GetDelayText() const
{
    // Below 100 the steps are 0.1 ms; from 100 on they are 1 ms, starting at 10 ms. So 99 gives
    // 9.9ms, 100 gives 10.0ms and 150 gives 60.0ms.
    const double ms = m_wDelay < 100 ? m_wDelay * 0.1 : m_wDelay - 100 + 10;
    return FixedText(ms, 1) + QStringLiteral("ms");
}

QString CKTV_OutData::GetLimitAttackText() const
{
    // Values 0-6 give 0.3-0.9 ms in 0.1 ms steps, and larger values give whole milliseconds. So 7
    // gives 1ms and the default 20 gives 14ms.
    if (m_wAttack > 6)
        return QString::asprintf("%dms", m_wAttack - 6);
    return FixedText((m_wAttack + 3) * 0.1, 1) + QStringLiteral("ms");
}

QString CKTV_OutData::GetLimitReleaseText() const
{
    return m_wRelease < std::size(kReleaseTexts) ? QString::fromLatin1(kReleaseTexts[m_wRelease]) : QString();
}

QString CKTV_OutData::GetInLText() const
{
    return PercentText(m_byInL, m_bInLMute);
}

QString CKTV_OutData::GetInRText() const
{
    return PercentText(m_byInR, m_bInRMute);
}

QString CKTV_OutData::GetIn3Text() const
{
    return PercentText(m_byIn3, m_bIn3Mute);
}
