#pragma once
// The channel curve toggle panel of the output page: one toggle per output that switches the output's curve on
// the page's EQ graph (g_bShowLine). After a toggle the owning page reloads, so the graph redraws with the new set.
#include "controls/buttons/BitButton.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

#include <array>

class CurvePanelOwner;

class CChangnal_Line : public platform::ui::SkinnedDialog {
public:
    static constexpr int kToggleCount = 12;

    explicit CChangnal_Line(QWidget* parent = nullptr);

    // Places the panel in its parent at a fixed size, as the platform moves a child window.
    void MoveWindow(int x, int y, int cx, int cy);
    CBitButton& Toggle(int output) { return m_btnLine[std::size_t(output)]; }

    CurvePanelOwner* m_pOwnerPage = nullptr;

protected:
    bool OnInitDialog() override;
    // Enter and Escape neither close nor change the panel.
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(UINT id, WORD code) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnToggle(int output);

    QPixmap m_bmpBack;
    std::array<CBitButton, kToggleCount> m_btnLine;
};
