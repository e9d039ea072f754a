#pragma once
// The channel-link prompts: the left/right copy direction asked before the view links every left/right pair, the
// channel of a fixed pair that supplies the data, and the link group to join.
#include "controls/buttons/ButtonRadio.h"
#include "controls/statics/TransparentStatic.h"
#include "platform/ui/SkinnedDialog.h"

#include <array>

// "L/R Link": m_nDirection 0 copies each left output onto its right partner, 1 the reverse.
class CAll_Link_Dlg final : public platform::ui::SkinnedDialog {
public:
    explicit CAll_Link_Dlg(QWidget* parent = nullptr);

    int m_nDirection = 0;

    CButtonRadio& Radio(int direction) { return m_radios[std::size_t(direction)]; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;

private:
    CTransparentStatic m_stPrompt;
    std::array<CButtonRadio, 2> m_radios;
};

// "Link": on entry m_nChoice names the pair (0 CH1/CH2, 1 CH3/CH4, 2 CH5/CH6), which the radios, bound to it,
// start from; after a radio click or OK it holds the channel chosen (0 the first, 1 the second, -1 none).
class CH_Link_Dlg final : public platform::ui::SkinnedDialog {
public:
    explicit CH_Link_Dlg(QWidget* parent = nullptr);

    int m_nChoice = 0;

    CButtonRadio& Radio(int channel) { return m_radios[std::size_t(channel)]; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void OnOK() override;

private:
    std::array<CButtonRadio, 2> m_radios;
};

// "Join Group": the caller enables groups 1-4 in m_bEnable; m_nResult is the group clicked, 0 when closed
// without a choice.
class ChangeGroupNum final : public platform::ui::SkinnedDialog {
public:
    explicit ChangeGroupNum(QWidget* parent = nullptr);

    int m_nResult = 0;
    std::array<int, 4> m_bEnable{};

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void OnOK() override;

private:
    CTransparentStatic m_stPrompt;
};
