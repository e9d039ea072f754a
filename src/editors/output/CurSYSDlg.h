#pragma once
// The limiter and compressor dialog: the dynamics of outputs 1-8 side by side, each group with a limiter column
// (level, attack, release), a compressor column (level, ratio, attack, release) and the output's dynamics plot,
// plus the noise gate of music input 1. Only the limiter attack and release and the noise gate are stored (and so
// reach the device through the change pump); the other values live on screen. It ends only by its close box.
#include "controls/edits/NumEdit.h"
#include "controls/edits/NumSpin.h"
#include "controls/graph/COM_EXT_LIMStatic.h"
#include "controls/statics/FontStatic.h"
#include "platform/ui/SkinnedDialog.h"
#include "res/OutputDialogTemplates.h"

#include <array>

class CKTV_Data;
class CKTV_OutData;
class CMusic_InData;
class QComboBox;

class CCurSYSDlg final : public platform::ui::SkinnedDialog {
public:
    // The values of a group, in the order of the dialog's value table.
    enum Value { kLimitLevel, kLimitAttack, kLimitRelease, kCompLevel, kCompRatio, kCompAttack, kCompRelease };
    static constexpr int kValueCount = 7;
    static constexpr int kGroups = res::kLimiterGroups;

    explicit CCurSYSDlg(QWidget* parent = nullptr);

    CKTV_Data* m_pData = nullptr; // set before the dialog runs; not owned
    CMusic_InData* m_pMusic1 = nullptr;
    CKTV_OutData* m_pOut = nullptr;

    int m_nLimitLevel = 0, m_nLimitAttack = 0, m_nLimitRelease = 0;
    int m_nCompLevel = 0, m_nCompAttack = 0, m_nCompRelease = 0, m_nCompRatio = 1;
    int m_nNoiseGate = 0;

    CNumEdit& Edit(Value v, int g) { return m_edit[v][std::size_t(g)]; }
    CNumSpin& Spin(Value v, int g) { return m_spin[v][std::size_t(g)]; }
    CCOM_EXT_LIMStatic& Graph(int g) { return m_graph[std::size_t(g)]; }
    CNumEdit& NoiseGateEdit() { return m_editGate; }
    CNumSpin& NoiseGateSpin() { return m_spinGate; }
    QComboBox* ModeList(int i) const;

    // A value of group g was committed by its edit or stepped by its spin.
    void OnValueChanged(Value v, int g);
    void OnNoiseGateChanged();
    // The hidden source-mode lists: the output's IN L / IN R mute flags.
    void OnSourceModeChanged(int g);

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    // Enter and Escape commit the focused edit and never close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BindControls();
    void InitControls();
    void LoadValues();
    int& WorkingCopy(Value v);
    int ShownValue(Value v, const CKTV_OutData& out) const;
    void StoreValue(Value v, CKTV_OutData& out, int value);
    // The linked outputs among 1-8 show their own records again (the ratio: the value just edited).
    void ShowLinked(Value v, int g, int value);

    std::array<std::array<CNumEdit, kGroups>, kValueCount> m_edit;
    std::array<std::array<CNumSpin, kGroups>, kValueCount> m_spin;
    std::array<CCOM_EXT_LIMStatic, kGroups> m_graph;
    CNumEdit m_editGate;
    CNumSpin m_spinGate;
    std::array<CFontStatic, std::size(res::kIdLimiterLabels) + 2> m_labels;
};
