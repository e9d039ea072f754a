#pragma once
// The delay unit selector: three exclusive choices (milliseconds, centimetres, inches) reported to the parent
// with WM_SUBDLG_CHOICE, and three skinned buttons whose clicks do nothing. The output page creates it hidden.
#include "controls/buttons/BitButton.h"
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

#include <array>

class CDelayDlg : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    explicit CDelayDlg(QWidget* parent = nullptr);

    // Each setter keeps the flag and shows the choice chosen or not; nothing else changes.
    void SetChoice1(BOOL bOn) { SetChoice(0, bOn); }
    void SetChoice2(BOOL bOn) { SetChoice(1, bOn); }
    void SetChoice3(BOOL bOn) { SetChoice(2, bOn); }
    // The three setters in order, then the three buttons' faces in the current language.
    void SetChoices(BOOL b1, BOOL b2, BOOL b3);
    BOOL Choice(int n) const { return m_bChoice[std::size_t(n - 1)]; }
    // Places the panel in its parent at a fixed size.
    void MoveWindow(int x, int y, int cx, int cy);

    CBitButton& ChoiceButton(int n) { return m_btnChoice[std::size_t(n - 1)]; }
    // The L/R link button, checked by the output page's left/right link handling.
    CBitButton& LRLinkButton() { return m_btnLRLink; }

    QWidget* m_pOwner = nullptr; // set by the output page; the selector does not read it

    // Enter and Escape pressed on any of its buttons give the focus to the selector and go no further.
    BOOL PreTranslateMessage(QKeyEvent* event) override;

protected:
    bool OnInitDialog() override;
    // Enter and Escape give the focus to the selector and go no further.
    void OnOK() override { setFocus(); }
    void OnCancel() override { setFocus(); }
    bool OnCommand(UINT id, WORD code) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetChoice(int index, BOOL bOn);
    void OnChoice(int n);
    void ApplyButtonSkins();

    CBitButton m_btnReset, m_btnLRLink, m_btnLink;
    std::array<CBitButton, 3> m_btnChoice;
    std::array<BOOL, 3> m_bChoice{};
    QPixmap m_bmpBackZh, m_bmpBackEn;
};
