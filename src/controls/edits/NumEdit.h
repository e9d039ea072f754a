#pragma once
// The numeric edit of every editor page: an integer value with a range and a value type that decides how it is
// shown and how a typed text is read back (the model's value formats). It commits a typed text when it loses the
// focus and tells its parent with WM_COMMAND (code 0); a left click tells the parent too. The click that gives it
// the focus leaves its whole text selected, so that typing replaces it, whatever the page shows again while it
// hears of the click; so does the first click after the program gave it the focus (its fader's press, Enter's
// move), while nothing has been typed. While it has the focus it is highlighted, together with its buddy fader; a
// read-only edit can carry an arrow bar that steps its spin.
#include "controls/edits/SpinBtn.h"
#include "model/text/ValueFormat.h"
#include "platform/Messages.h"
#include "platform/WinTypes.h"

#include <QLineEdit>

class CBitmapSlider;
class CNumSpin;

class CNumEdit : public QLineEdit, public platform::MessageTarget {
public:
    explicit CNumEdit(QWidget* parent = nullptr, UINT id = 0);

    UINT GetDlgCtrlID() const;

    // Set-up.
    void SetValueType(int nType, const QString& strUnit = {});
    int GetValueType() const { return m_state.nType; }
    void SetRange(int nMin, int nMax); // the value becomes nMin; the text stays until the next ShowValue
    int GetRangeMin() const { return m_state.nMin; }
    int GetRangeMax() const { return m_state.nMax; }
    void SetScale(double dScale) { m_state.dScale = dScale; }
    void SetOffset(double dOffset) { m_state.dOffset = dOffset; }
    void SetTemperature(int nCode);
    void SetBuddySlider(CBitmapSlider* slider) { m_pBuddySlider = slider; }
    void CreateSpinBtn(UINT nID);
    void BindSpinBtn(UINT nID, CNumSpin* spin);
    // The most characters the user may type. A value the edit shows itself may be longer ("-19.0dB" in a
    // six-character gain edit): it is never cut, as QLineEdit's own limit would cut it.
    void LimitText(int chars) { m_nTextLimit = chars; }
    CSpinBtn& SpinBtn() { return m_SpinBtn; }
    bool HasSpinBtn() const { return m_bSpinBtnCreated; }

    // Value.
    void SetValue(int nValue); // ignored outside the range
    int GetValue();            // reads a typed text first
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL bModified) { m_bModified = bModified != 0; }
    BOOL ShowValue();
    void StepBy(int nDelta);

    // Look and window.
    void SetHighlight(BOOL bOn);
    BOOL IsHighlighted() const { return m_bHighlight; }
    void RefreshLanguage();
    void ShowWindow(int nCmdShow);
    BOOL IsShowChanged() const { return m_bShowChanged; }
    void EnableWindow(BOOL bEnable) { setEnabled(bEnable != 0); }
    void SetReadOnly(BOOL bReadOnly);
    res::SkinState CurrentState() const;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnFocusGained();
    void SelectAllForTyping();
    bool WholeTextAwaitsTyping() const;
    void ShowText(const QString& shown);
    void ClickNotice();
    void NotifyCommitted();
    void InvalidateUnder();
    void RefreshLook();

    // Value.
    NumEditState m_state;
    bool m_bModified = false;
    // From the press of the click that gave the edit the focus to its release.
    bool m_bFocusingClick = false;
    // From a focus the program gave (not the user's click, nor Tab) to the first click, which then counts as the
    // focusing click.
    bool m_bFocusFromProgram = false;
    int m_nTextLimit = 32767;

    // Companions.
    CBitmapSlider* m_pBuddySlider = nullptr;
    CSpinBtn m_SpinBtn;
    bool m_bSpinBtnCreated = false;

    // Look and visibility.
    bool m_bHighlight = false;
    bool m_bHovered = false;
    bool m_bShown = true;
    bool m_bShowChanged = false;
    res::SkinState m_lookState = res::SkinState::Normal;
};
