/*
 * Implements the filter's setters, text and label builders, response dispatch and archive fields.
 * A setter changes parameters, re-places the graph handle and recomputes m_dResponse. A user edit
 * also copies g_bRecordChanges into the pending flag. The frequency sent to the device trails
 * m_nFreq: moves of less than an octave are taken at once, and larger ones are walked one octave
 * per StepSentFreq call. UpdateResponse chooses a section or cascade from the response code by
 * type, then writes the curve's y values.
 */
#include "model/filters/Filter.h"

#include "model/document/ArchiveFields.h"
#include "model/filters/FilterSlider.h"
#include "model/records/RecordFlags.h"
#include "model/text/FixedText.h"
#include "model/text/LocalText.h"
#include "platform/Language.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Bandwidth in octaves that ResetBand gives every band.
constexpr double kResetBw = 0.1905;
// A low-pass at this frequency counts as parked: SetType puts its sent frequency here, and
// UpdateResponse draws it flat.
constexpr int kLowPassParkedHz = 40000;
// When the kind changes, low shelves are kept at or below this corner and high shelves at or above
// it.
constexpr int kShelfCornerHz = 2000;
// Replaces a sent frequency of 0 before the octave arithmetic divides by it.
constexpr int kMinSentHz = 20;

// Truncation toward zero that saturates instead of overflowing (values from files may be anything).
int TruncToInt(double v)
{
    // NaN compares false both ways, so clamp would return it unchanged; it maps to 0 instead.
    if (std::isnan(v))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Example: 3e10 clamps to the int maximum, and -2.7 truncates to -2.
    return int(std::clamp(v, lo, hi));
}

// A double read from a file that no code could have produced falls back to the field's default.
double Plausible(double v, double fallback)
{
    // Example: NaN, infinity and 2e6 all give the fallback, while 1e6 itself passes.
    return std::isfinite(v) && std::fabs(v) <= 1e6 ? v : fallback;
}

// The Chinese literals of these lists are shown as written, without the traditional-character conversion.
QString Pick(const char* zh, const char* en)
{
    // Any nonzero g_nLanguage picks the Chinese text; the English text is read as Latin-1.
    return g_nLanguage ? QString::fromUtf8(zh) : QString::fromLatin1(en);
}

// Indexed by m_nSlope: 0 to 7 rise in 6 dB steps, and 8 (kSlopeOff) is off. The shelf text uses
// only 0 and 1.
const char* const kSlopeTexts[] = {"6dB/Oct",  "12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                   "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF"};

} // namespace

CFilter::CFilter() = default;

void CFilter::MarkPending()
{
    // A user edit made while g_bRecordChanges is 0 also clears any send that was still pending.
    m_bPending = g_bRecordChanges.load();
}

void CFilter::PlaceHandle()
{
    if (m_bBand)
        PlaceBandHandle();
    else
        PlaceCrossoverHandle();
}

void CFilter::SetFreq(int hz, BOOL bUser)
{
    // A non-user set counts the frequency as already on the device and leaves the pending flag
    // alone.
    if (!bUser) {
        m_nFreq = m_nSentFreq = hz;
    } else if (m_bBand) {
        m_nFreq = hz;
        // With changes not recorded nothing will be sent, so the sent frequency follows at once.
        if (!g_bRecordChanges)
            m_nSentFreq = hz;
        if (m_nSentFreq == 0)
            m_nSentFreq = kMinSentHz;
        // Example: sent 1000 and new 1900 give 1900/1000 = 1 in integer division, so 1900 is
        // taken. New 2000 gives 2, so 1000 stays and StepSentFreq walks up. Downward, 600 (ratio
        // 0.6) is taken, but 400 is not.
        if (m_nFreq >= m_nSentFreq) {
            if (m_nFreq / m_nSentFreq < 2)
                m_nSentFreq = m_nFreq;
        } else if (double(m_nFreq) / m_nSentFreq >= 0.5) {
            m_nSentFreq = m_nFreq;
        }
    } else {
        m_nFreq = hz;
        // Only crossover halves pass the new frequency to their slider here.
        if (m_pSlider)
            m_pSlider->SetFrequency(hz);
        if (m_nSentFreq == 0)
            m_nSentFreq = kMinSentHz;
        // A downward move is left to the octave step.
        if (m_nFreq >= m_nSentFreq && m_nFreq / m_nSentFreq < 2)
            m_nSentFreq = m_nFreq;
        // Coming last, this overrides the upward-only rule just above.
        if (!g_bRecordChanges)
            m_nSentFreq = m_nFreq;
    }
    PlaceHandle();
    UpdateResponse();
    // Only user changes mark a pending send.
    if (bUser)
        MarkPending();
}

void CFilter::SetSentFreq(int hz)
{
    // Sets the sent frequency alone: no geometry, response or pending change.
    m_nSentFreq = hz;
}

void CFilter::StepSentFreq(int nPendingWhenDone)
{
    // Once caught up, the pending flag takes the caller's value instead of 1.
    if (m_nFreq == m_nSentFreq) {
        m_bPending = nPendingWhenDone;
        return;
    }
    // The step divides by the sent frequency: one that never reached the device counts as 20 Hz, as in SetFreq.
    if (m_nSentFreq <= 0)
        m_nSentFreq = kMinSentHz;
    // Example: freq 5000 and sent 1000 double to 2000, then 4000; then 5000/4000 = 1.25 takes
    // 5000. Downward, freq 200 halves 1000 to 500, then 250; then 0.8 takes 200.
    if (m_nFreq / m_nSentFreq >= 2)
        m_nSentFreq *= 2;
    else if (double(m_nFreq) / m_nSentFreq > 0.5)
        m_nSentFreq = m_nFreq;
    else
        m_nSentFreq /= 2;
    // Every step that moved leaves a send pending.
    m_bPending = 1;
}

void CFilter::SetGainIndex(int i)
{
    // Steps are 0.1 dB, with index 200 at 0 dB: index 0 is -20 dB and 250 is +5 dB.
    m_dGain = i * 0.1 - 20;
    // A nonzero gain switches the band on and ends a bypass, while 0 dB switches it off.
    if (m_dGain != 0.0) {
        m_bOff = 0;
        m_bBypass = 0;
    } else {
        m_bOff = 1;
    }
    if (m_bBand)
        PlaceBandHandle();
    UpdateResponse();
    MarkPending();
}

void CFilter::SetBwIndex(int i)
{
    // Steps are 0.01 octave from 0.05: index 52 gives the default 0.57 octave.
    m_dBw = i * 0.01 + 0.05;
    // Only bands have bandwidth markers to move.
    if (m_bBand)
        PlaceBwMarkers();
    UpdateResponse();
    MarkPending();
}

void CFilter::SetSlope(int slope, BOOL bUser)
{
    m_nSlope = slope;
    UpdateResponse();
    if (bUser)
        MarkPending();
}

void CFilter::SetFamily(int family, BOOL bUser)
{
    m_nFamily = family;
    UpdateResponse();
    if (bUser)
        MarkPending();
}

void CFilter::SetType(int type)
{
    m_nType = type;
    // Only the sent frequency is parked; m_nFreq keeps its value, so stepping walks down from
    // 40000 Hz toward it.
    if (type == kLowPass)
        m_nSentFreq = kLowPassParkedHz;
    UpdateResponse();
    MarkPending();
}

void CFilter::SetBandOff(BOOL bOff)
{
    // Leaving bypass always happens, but a 0 dB band is never switched on here. Both early returns
    // skip the redraw and the pending mark.
    if (m_bBypass) {
        m_bBypass = 0;
        if (m_dGain == 0.0)
            return;
    } else if (m_bOff == bOff || m_dGain == 0.0) {
        return;
    }
    m_bOff = bOff;
    if (!bOff)
        m_bBypass = 0;
    PlaceHandle();
    UpdateResponse();
    MarkPending();
}

void CFilter::SetBypass(BOOL bOn)
{
    // Switching on saves the previous bypass so that switching off restores it rather than
    // clearing it. An off band skips the redraw since its curve is flat either way.
    if (bOn) {
        m_bSavedBypass = m_bBypass;
        m_bBypass = bOn;
    } else {
        m_bBypass = m_bSavedBypass;
    }
    if (m_bOff)
        return;
    PlaceHandle();
    UpdateResponse();
}

void CFilter::ResetBand(int hz)
{
    // No pending mark: the band ends off at 0 dB with both frequencies at hz.
    m_nFreq = m_nSentFreq = hz;
    m_dBw = kResetBw;
    m_dGain = 0.0;
    m_bOff = 1;
    PlaceHandle();
    UpdateResponse();
}

void CFilter::SetCompactLabel(BOOL bCompact)
{
    m_bCompactLabel = bCompact;
    PlaceBandHandle();
}

void CFilter::CopyFrom(const CFilter* src)
{
    m_nType = src->m_nType;
    m_nFreq = src->m_nFreq;
    // Taking the source's wanted frequency as sent leaves nothing for StepSentFreq to walk.
    m_nSentFreq = src->m_nFreq;
    m_dGain = src->m_dGain;
    m_bOff = src->m_bOff;
    m_bBypass = src->m_bBypass;
    m_dBw = src->m_dBw;
    m_nFamily = src->m_nFamily;
    m_nSlope = src->m_nSlope;
    PlaceHandle();
    UpdateResponse();
}

void CFilter::SetBandKind(int kind)
{
    // Example: kind 2 gives a low shelf of slope 1 with the frequency cut to at most 2000 Hz.
    // Unknown kinds change nothing but still redraw and mark pending.
    if (kind == 0) {
        m_nType = kPeq;
    } else if (kind == 1 || kind == 2) {
        m_nType = kLowShelf;
        m_nSlope = kind - 1;
        m_nFreq = std::min(m_nFreq, kShelfCornerHz);
    } else if (kind == 3 || kind == 4) {
        m_nType = kHighShelf;
        m_nSlope = kind - 3;
        m_nFreq = std::max(m_nFreq, kShelfCornerHz);
    }
    PlaceHandle();
    UpdateResponse();
    MarkPending();
}

int CFilter::GetBandKind() const
{
    // Inverse of SetBandKind; a shelf slope outside 0 to 1 yields a kind beyond 4.
    if (m_nType == kLowShelf)
        return 1 + m_nSlope;
    if (m_nType == kHighShelf)
        return 3 + m_nSlope;
    return 0;
}

void CFilter::SetLowShelf(int slope)
{
    SetBandKind(1 + std::clamp(slope, 0, 1));
}

void CFilter::SetHighShelf(int slope)
{
    SetBandKind(3 + std::clamp(slope, 0, 1));
}

void CFilter::SetBw(double octaves)
{
    m_dBw = octaves;
    PlaceHandle();
    UpdateResponse();
    MarkPending();
}

void CFilter::SetGain(double db)
{
    m_dGain = db;
    PlaceHandle();
    UpdateResponse();
    MarkPending();
}

int CFilter::GetGainIndex() const
{
    // A flat band reports index 200 whatever gain it holds. Otherwise, for example, -20.06 dB
    // gives floor(-0.6 + 0.5) = -1.
    if (IsFlat())
        return 200;
    // Rounded to the nearest step, also below -20 dB (a cast would round those toward zero, one step high).
    return TruncToInt(std::floor((m_dGain + 20) * 100 / 10 + 0.5));
}

int CFilter::GetBwIndex() const
{
    // A twentieth of a step is added before truncation to absorb floating error: 0.57 octave gives
    // 52.05, so index 52.
    return TruncToInt((m_dBw - 0.05) / 0.01 + 0.05);
}

double CFilter::TableQ() const
{
    return g_dBandwidthQ[std::size_t(std::clamp(GetBwIndex(), 0, kBandwidthCount - 1))];
}

QString CFilter::GetFreqText() const
{
    return QString::asprintf("%dHz", m_nFreq);
}

QString CFilter::GetGainText() const
{
    return IsFlat() ? QStringLiteral("0.0dB") : FixedText(m_dGain, 1) + QStringLiteral("dB");
}

QString CFilter::GetBwText() const
{
    return FixedText(m_dBw, 2) + QStringLiteral("Oct");
}

QString CFilter::GetQText() const
{
    const double q = TableQ();
    // A Q above 10 shows two decimals; a smaller Q shows three.
    return QString::asprintf(q > 10 ? "%0.2f" : "%0.3f", q);
}

QString CFilter::GetFamilyText() const
{
    switch (m_nFamily) {
    case 0: return Pick("宁克-锐", "Link-Ril");
    case 1: return Pick("巴特沃斯", "Butter-W");
    case 2: return Pick("贝塞尔", "Bessel");
    default: return {};
    }
}

QString CFilter::GetShelfSlopeText() const
{
    // Only slopes 0 and 1 have a shelf text; any other slope gives an empty string.
    return m_nSlope == 0 || m_nSlope == 1 ? QString::fromLatin1(kSlopeTexts[m_nSlope]) : QString();
}

QString CFilter::GetSlopeText() const
{
    // Limited-slope halves know only slopes 1 and 2; every other slope gives no text.
    if (m_bLimitedSlope) {
        if (m_nSlope == 1)
            return QStringLiteral("12dB/Oct");
        if (m_nSlope == 2)
            return QStringLiteral("24dB/Oct");
        return {};
    }
    return m_nSlope >= 0 && m_nSlope <= kSlopeOff ? QString::fromLatin1(kSlopeTexts[m_nSlope]) : QString();
}

QString CFilter::GetTypeText() const
{
    switch (m_nType) {
    case kPeq: return Pick("参量均衡", "PEQ");
    case kLowShelf: return Pick("低架", "Lo_Shf");
    case kHighShelf: return Pick("高架", "Hi_Shf");
    default: return {};
    }
}

QString CFilter::GainLabel() const
{
    return (IsFlat() ? QStringLiteral("0.0") : FixedText(m_dGain, 1)) + QStringLiteral("dB");
}

QString CFilter::GetLabelText()
{
    switch (m_nType) {
    case kPeq:
        // Compact labels show the gain only.
        if (m_bCompactLabel) {
            m_strLabel = GainLabel();
        } else {
            const double q = TableQ();
            m_strLabel = QString::asprintf("%dHz ", m_nFreq) + QString::asprintf(q > 10 ? "%.2f" : "%.3f", q) +
                         QStringLiteral("Q ") + GainLabel();
        }
        break;
    case kLowShelf:
    case kHighShelf:
        m_strLabel = QString::asprintf(m_nType == kLowShelf ? "Lo %dHz " : "Hi %dHz ", m_nFreq) +
                     GetShelfSlopeText() + QStringLiteral(" ") + GainLabel();
        break;
    case kHighPass:
    case kLowPass:
        // A crossover half at slope kSlopeOff is labelled off; otherwise only its frequency shows.
        m_strLabel = m_nSlope == kSlopeOff ? LocalPick("关闭", "OFF") : QString::asprintf("%dHz ", m_nFreq);
        break;
    // Unknown types keep the previous label.
    default:
        break;
    }
    return m_strLabel;
}

void CFilter::UpdateResponse()
{
    switch (m_nType) {
    case kPeq:
    case kLowShelf:
    case kHighShelf:
        // A bypassed or off band draws a flat curve.
        if (m_bBypass || m_bOff)
            m_dResponse.fill(0.0);
        else if (m_nType == kPeq)
            CalcPeakResponse();
        else
            CalcShelfResponse();
        break;
    case kHighPass:
        // A high-pass at 20 Hz, like a low-pass parked at 40000 Hz, draws flat, as does the off
        // slope.
        if (m_nFreq == 20 || m_nSlope == kSlopeOff)
            m_dResponse.fill(0.0);
        else
            CalcHighPassResponse();
        break;
    case kLowPass:
        if (m_nFreq == kLowPassParkedHz || m_nSlope == kSlopeOff)
            m_dResponse.fill(0.0);
        else
            CalcLowPassResponse();
        break;
    default:
        break;
    }
    // The first and last polyline points are the zero-line ends, so only points 1 to
    // kDisplayFreqCount take the response.
    for (int i = 0; i < kDisplayFreqCount; ++i)
        m_ptCurve[std::size_t(i + 1)].y = GainToPos(m_dResponse[std::size_t(i)], m_nHeight) + 10;
}

void CFilter::CalcPeakResponse()
{
    m_dResponse.fill(0.0);
    // An index outside the Q table leaves the band flat, unlike TableQ, which reads the nearest
    // end.
    const int bw = GetBwIndex();
    if (bw < 0 || bw >= kBandwidthCount)
        return;
    // The peak centres on the display frequency nearest m_nFreq, not on m_nFreq itself.
    const double centre = g_dDisplayFreq[std::size_t(NearestFreqIndex(m_nFreq))];
    response::AddSection(response::PeakSection(centre, m_dGain, g_dBandwidthQ[std::size_t(bw)]), m_dResponse);
}

void CFilter::CalcShelfResponse()
{
    m_dResponse.fill(0.0);
    // A shelf for which ShelfSection returns nothing stays flat.
    if (const auto section = response::ShelfSection(m_nType == kLowShelf, m_nSlope, m_nFreq, m_dGain))
        response::AddSection(*section, m_dResponse);
}

void CFilter::CalcHighPassResponse()
{
    m_dResponse.fill(0.0);
    // Without a state from CrossoverState, the half stays flat.
    if (const auto state = response::CrossoverState(true, m_nFamily, m_nSlope, m_bLimitedSlope))
        response::AddCascade(response::HighPassCascade(m_nFamily, *state, m_nFreq), m_dResponse);
}

void CFilter::CalcLowPassResponse()
{
    m_dResponse.fill(0.0);
    if (const auto state = response::CrossoverState(false, m_nFamily, m_nSlope, m_bLimitedSlope))
        response::AddCascade(response::LowPassCascade(m_nFamily, *state, m_nFreq), m_dResponse);
}

void CFilter::AddToArchive(ArchiveTable& table)
{
    // This order is the stored layout; adding, removing or reordering fields changes what loads.
    table.Add({ArField(m_nType), ArField(m_nFreq), ArField(m_nSentFreq), ArField(m_dGain), ArField(m_bBypass),
               ArField(m_bOff), ArField(m_dBw), ArField(m_nFamily), ArField(m_nSlope), ArField(m_nItem)});
    // Runs after the whole table has loaded, so implausible doubles fall back to defaults before
    // the geometry and response are rebuilt for the loaded type.
    table.AfterLoad([this] {
        m_dGain = Plausible(m_dGain, 0.0);
        m_dBw = Plausible(m_dBw, 0.57);
        if (m_bBand)
            PlaceBandHandle();
        else
            PlaceCrossoverHandle();
        UpdateResponse();
    });
}

void CFilter::Serialize(CArchive& ar)
{
    SerializeWhole(ar, *this);
}
