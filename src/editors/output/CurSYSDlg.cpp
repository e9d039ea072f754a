/*
 * Runs the limiter and compressor dialog for kGroups outputs, plus one noise gate. Each of seven
 * values has, per group, an edit with a buddy spin, and group g's control id is the value's base
 * id plus g. OnInitDialog binds the controls, sets up the labels and the gate, configures each
 * pair from kValues, then loads the spins from the records. A command with code 0 goes to
 * OnValueChanged or OnNoiseGateChanged. These read the entered value, keep a working copy, write
 * the record under g_csQueue, refresh the graph and update the spins of linked groups.
 */
#include "editors/output/CurSYSDlg.h"

#include "controls/common/DlgItemPlace.h"
#include "controls/edits/HeldValue.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/LinkGroups.h"
#include "platform/Language.h"
#include "platform/LocalText.h"

#include <QComboBox>
#include <QKeyEvent>

#include <mutex>

namespace {

// Release is shown 50 above what the record stores, so the spin range 50-5000 stores 0-4950. For
// example, a shown 200 stores 150.
constexpr int kReleaseOffset = 50;
constexpr int kLabelHeight = 15;

// The edit and spin ids are group 0's, and group g adds g to each.
struct ValueSpec {
    UINT edit, spin;
    int min, max, type;
    const char* unit;
    double scale, offset;
};
// Indexed by CCurSYSDlg::Value.
constexpr ValueSpec kValues[CCurSYSDlg::kValueCount] = {
    {res::kIdLimitLevelEdit, res::kIdLimitLevelSpin, 0, 420, 24, "", 0.1, 30},
    {res::kIdLimitAttackEdit, res::kIdLimitAttackSpin, 0, 206, 5, "", 1, 0},
    {res::kIdLimitReleaseEdit, res::kIdLimitReleaseSpin, 50, 5000, 6, "ms", 1, 0},
    {res::kIdCompLevelEdit, res::kIdCompLevelSpin, 0, 360, 24, "", 0.1, 30},
    {res::kIdCompRatioEdit, res::kIdCompRatioSpin, 1, 191, 40, "", 1, 0},
    {res::kIdCompAttackEdit, res::kIdCompAttackSpin, 0, 206, 5, "", 1, 0},
    {res::kIdCompReleaseEdit, res::kIdCompReleaseSpin, 50, 5000, 6, "ms", 1, 0},
};

// Only these values reshape the graph, so only they trigger Graph refreshes.
bool IsLevelOrRatio(CCurSYSDlg::Value v)
{
    return v == CCurSYSDlg::kLimitLevel || v == CCurSYSDlg::kCompLevel || v == CCurSYSDlg::kCompRatio;
}

} // namespace

CCurSYSDlg::CCurSYSDlg(QWidget* parent) : SkinnedDialog(res::kDlgLimiter, parent) {}

QComboBox* CCurSYSDlg::ModeList(int i) const
{
    // nullptr when the item is missing or is not a combo box.
    return qobject_cast<QComboBox*>(GetDlgItem(res::kIdLimiterModeList + UINT(i)));
}

bool CCurSYSDlg::OnInitDialog()
{
    BindControls();
    for (CFontStatic& label : m_labels)
        label.SetFontSize(kLabelHeight);
    // Only the labels from kIdLimiterLabels are left-aligned. The source and noise-gate labels
    // keep the default alignment.
    for (std::size_t i = 0; i < std::size(res::kIdLimiterLabels); ++i)
        m_labels[i].SetAlignLeft(TRUE);
    setWindowTitle(g_nLanguage == 0 ? QStringLiteral("System") : GetLocalText("系统"));

    m_spinGate.SetBuddy(&m_editGate);
    m_editGate.SetScale(1.0);
    // The gate edit shows its spin position 0-100 through offset 120 and scale 1.
    m_editGate.SetOffset(120.0);
    m_editGate.SetValueType(23, {});
    m_spinGate.SetRange32(0, 100);
    m_editGate.LimitText(8);

    // The pairs get their ranges here before LoadValues sets any position.
    InitControls();
    LoadValues();
    return true;
}

void CCurSYSDlg::BindControls()
{
    for (int v = 0; v < kValueCount; ++v)
        for (int g = 0; g < kGroups; ++g) {
            TakeDlgItemPlace(&m_edit[v][std::size_t(g)], this, kValues[v].edit + UINT(g));
            TakeDlgItemPlace(&m_spin[v][std::size_t(g)], this, kValues[v].spin + UINT(g));
        }
    for (int g = 0; g < kGroups; ++g)
        TakeDlgItemPlace(&m_graph[std::size_t(g)], this, res::kIdLimiterGraph + UINT(g));
    TakeDlgItemPlace(&m_editGate, this, res::kIdNoiseGateEdit);
    TakeDlgItemPlace(&m_spinGate, this, res::kIdNoiseGateSpin);
    for (std::size_t i = 0; i < std::size(res::kIdLimiterLabels); ++i)
        m_labels[i].SubclassDlgItem(res::kIdLimiterLabels[i], this);
    // m_labels needs at least two more entries than kIdLimiterLabels: its last two take the source
    // and noise-gate labels.
    m_labels[m_labels.size() - 2].SubclassDlgItem(res::kIdLimiterSourceLabel, this);
    m_labels[m_labels.size() - 1].SubclassDlgItem(res::kIdNoiseGateLabel, this);

    // The lists tell their selections as the dialog's commands would; the source list's does nothing.
    for (int i = 0; i < res::kLimiterHiddenLists; ++i) {
        if (auto* list = qobject_cast<QComboBox*>(GetDlgItem(res::kIdLimiterReleaseList + UINT(i))))
            connect(list, &QComboBox::currentIndexChanged, this, [this, i] { OnValueChanged(kLimitRelease, i); });
        if (QComboBox* list = ModeList(i))
            connect(list, &QComboBox::currentIndexChanged, this, [this, i] { OnSourceModeChanged(i); });
    }
}

void CCurSYSDlg::InitControls()
{
    for (int v = 0; v < kValueCount; ++v)
        for (int g = 0; g < kGroups; ++g) {
            const ValueSpec& spec = kValues[v];
            // The value type is set before the range, as the comment below requires.
            CNumEdit& edit = Edit(Value(v), g);
            CNumSpin& spin = Spin(Value(v), g);
            spin.SetBuddy(&edit);
            edit.SetScale(spec.scale);
            edit.SetOffset(spec.offset);
            edit.SetValueType(spec.type, QString::fromLatin1(spec.unit));
            spin.SetRange32(spec.min, spec.max); // after the type: the ratio's steps follow it
        }
    for (CCOM_EXT_LIMStatic& graph : m_graph) {
        graph.InitLayout();
        // Every graph gets its layout and the level scale mode before LoadValues attaches data to
        // it.
        graph.SetScaleMode(CCOM_EXT_LIMStatic::kLevelScaleMode);
    }
}

void CCurSYSDlg::LoadValues()
{
    // Without a record tree nothing is loaded, and m_pMusic1 stays as it was.
    if (!m_pData)
        return;
    m_pMusic1 = m_pData->GetMusicInData(0);
    // The noise gate is music input 0's threshold, one value for the whole dialog.
    m_nNoiseGate = m_pMusic1->GetThreshold();
    m_spinGate.SetPos(m_nNoiseGate);
    for (int g = 0; g < kGroups; ++g) {
        const CKTV_OutData& out = *m_pData->GetOutData(g);
        for (int v = 0; v < kValueCount; ++v)
            Spin(Value(v), g).SetPos(ShownValue(Value(v), out));
        // Each graph is attached to the record tree and selects output g, the same group as its
        // column of spins.
        Graph(g).AttachData(m_pData);
        Graph(g).SelectOutput(g);
    }
}

int& CCurSYSDlg::WorkingCopy(Value v)
{
    // One working copy per value, shared by all groups, so it holds the last value entered in any
    // group. The array order must follow the Value enumerators.
    int* copies[kValueCount] = {&m_nLimitLevel, &m_nLimitAttack, &m_nLimitRelease, &m_nCompLevel,
                                &m_nCompRatio,  &m_nCompAttack,  &m_nCompRelease};
    return *copies[v];
}

// What the value's spin shows of the record; the compressor ratio is not stored and shows the working copy.
int CCurSYSDlg::ShownValue(Value v, const CKTV_OutData& out) const
{
    switch (v) {
    case kLimitLevel: return out.GetLimitThreshold();
    case kLimitAttack: return out.GetLimitAttack();
    case kLimitRelease: return out.GetLimitRelease() + kReleaseOffset;
    case kCompLevel: return out.GetCompThreshold();
    case kCompRatio: return m_nCompRatio;
    case kCompAttack: return out.GetCompAttack();
    case kCompRelease: return out.GetCompRelease() + kReleaseOffset;
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

void CCurSYSDlg::StoreValue(Value v, CKTV_OutData& out, int value)
{
    std::scoped_lock lock(g_csQueue); // the change pump reads the records
    switch (v) {
    case kLimitLevel: out.SetLimitThreshold(value); break;
    case kLimitAttack: out.SetLimitAttack(WORD(value)); break;
    // The shown value has the offset taken off again, so 200 is stored as 150.
    case kLimitRelease: out.SetLimitRelease(WORD(value - kReleaseOffset)); break;
    case kCompLevel: out.SetCompThreshold(value); break;
    case kCompRatio: out.SetCompRatio(value); break;
    case kCompAttack: out.SetCompAttack(value); break;
    case kCompRelease: out.SetCompRelease(value - kReleaseOffset); break;
    }
}

void CCurSYSDlg::OnValueChanged(Value v, int g)
{
    // A group index outside 0 to kGroups-1 is ignored, like a missing record tree.
    if (!m_pData || g < 0 || g >= kGroups)
        return;
    // m_pOut is re-fetched for the edited group on every change.
    m_pOut = m_pData->GetOutData(g);
    CNumSpin& spin = Spin(v, g);
    // A click into the edit, or a step at the range end, leaves a value shown held to the range: nothing to write.
    const std::optional<int> given = ReadUserValue(spin, ShownValue(v, *m_pOut));
    if (!given)
        return;
    int& value = WorkingCopy(v);
    value = *given;
    // The limiter may not sit below the compressor, nor the compressor above the limiter.
    const int bound = v == kLimitLevel ? m_pOut->GetCompThreshold() : m_pOut->GetLimitThreshold();
    // For example, with the compressor threshold at 200 a limiter level of 150 becomes 200 and the
    // spin is reset, so the record never gets 150. The bound is checked only for the two levels.
    if ((v == kLimitLevel && value < bound) || (v == kCompLevel && value > bound)) {
        value = bound;
        spin.SetPos(value);
    }
    // Storing after the clamp means the record only ever holds the clamped value.
    StoreValue(v, *m_pOut, value);
    if (IsLevelOrRatio(v))
        Graph(g).Refresh();
    // Linked groups are updated on screen only after this group's record is written.
    ShowLinked(v, g, value);
}

void CCurSYSDlg::ShowLinked(Value v, int g, int value)
{
    // Groups with the same g_LinkGroupTable entry as g are linked. For example, with entries {0,
    // 0, 1}, a change to group 0 updates group 1's spin.
    for (int j = 0; j < kGroups; ++j) {
        if (j == g || g_LinkGroupTable[j] != g_LinkGroupTable[g])
            continue;
        // Each linked spin shows that group's own record. The exception is the ratio, which has no
        // stored value and shows the new value.
        Spin(v, j).SetPos(v == kCompRatio ? value : ShownValue(v, *m_pData->GetOutData(j)));
        if (IsLevelOrRatio(v))
            Graph(j).Refresh();
    }
}

void CCurSYSDlg::OnNoiseGateChanged()
{
    if (!m_pData)
        return;
    m_pMusic1 = m_pData->GetMusicInData(0);
    // The gate reads music input 0's record again each time, then compares the entry with its
    // stored threshold.
    const std::optional<int> given = ReadUserValue(m_spinGate, m_pMusic1->GetThreshold());
    if (!given)
        return;
    m_nNoiseGate = *given;
    // The lock covers only the write, not the read of the entered value.
    std::scoped_lock lock(g_csQueue);
    m_pMusic1->SetThreshold(m_nNoiseGate);
}

void CCurSYSDlg::OnSourceModeChanged(int g)
{
    const QComboBox* list = ModeList(g);
    if (!m_pData || !list)
        return;
    // Selection 0: left only, 1: right only, 2: both.
    static constexpr BOOL kMutes[3][2] = {{FALSE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}};
    const int selection = list->currentIndex();
    // No selection (-1) or an index past 2 changes nothing.
    if (selection < 0 || selection > 2)
        return;
    CKTV_OutData& out = *m_pData->GetOutData(g);
    std::scoped_lock lock(g_csQueue);
    out.SetInLMute(kMutes[selection][0]);
    out.SetInRMute(kMutes[selection][1]);
}

bool CCurSYSDlg::OnCommand(UINT id, WORD code)
{
    // Only code 0 is handled here. Every other notification goes to the base class.
    if (code != 0)
        return SkinnedDialog::OnCommand(id, code);
    if (id == res::kIdNoiseGateEdit || id == res::kIdNoiseGateSpin) {
        OnNoiseGateChanged();
        return true;
    }
    for (int v = 0; v < kValueCount; ++v)
        for (UINT base : {kValues[v].edit, kValues[v].spin})
            if (id >= base && id < base + UINT(kGroups)) {
                OnValueChanged(Value(v), int(id - base));
                return true;
            }
    return SkinnedDialog::OnCommand(id, code);
}

void CCurSYSDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        setFocus(); // the edit that loses the focus commits its text
        event->accept();
        return;
    default: SkinnedDialog::keyPressEvent(event);
    }
}
