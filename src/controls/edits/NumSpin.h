#pragma once
// The up-down control bound to a numeric edit (its buddy). It holds the edit's value and range, and its arrows
// step the value: by one, by the compression ratio's steps, along the display-frequency table, or by whole shown
// centimetres or inches of a delay. Each step shows in the buddy at once; the parent hears WM_COMMAND (code 0)
// for a single step, at most every 400 ms while an arrow is held and once more on release, and in distance mode
// also WM_SPIN_DISTANCE_STEP. A held arrow repeats, at the range ends too.
#include "platform/ui/SkinnedWindow.h"
#include "res/SkinTable.h"

#include <QTimer>

class CNumEdit;

class CNumSpin : public platform::ui::SkinnedWindow {
public:
    static constexpr std::uintptr_t kNotifyTimer = 550;
    static constexpr unsigned kNotifyMs = 400;
    // The arrows' own repeat: the first after kRepeatDelayMs, then every kRepeatMs.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatMs = 100;

    // Step modes beyond the plain step; any other mode steps by the arrow's delta.
    static constexpr int kDistanceMode = 2;
    static constexpr int kRatioMode = 40;
    static bool IsFrequencyMode(int mode) { return mode == 4 || mode == 8 || mode == 9; }

    explicit CNumSpin(QWidget* parent = nullptr, UINT id = 0);

    // Buddy and range.
    QWidget* SetBuddy(QWidget* buddy); // returns the previous buddy
    QWidget* GetBuddy() const { return m_pBuddy; }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    void SetStepMode(int nMode) { m_nStepMode = nMode; }
    int GetStepMode() const { return m_nStepMode; }
    int GetBuddyType() const;

    // Value.
    int ReadBuddyValue();
    BOOL IsBuddyModified() const;
    // A value outside the range is held to it, after the data-exception question when that is due (RangeQuestion.h);
    // FALSE when the user answered it with Yes.
    BOOL SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    void StepBy(int nDelta); // a step of the arrow bar
    void SetUserData(int nData) { m_nUserData = nData; }
    int GetUserData() const { return m_nUserData; }

    // One arrow step of d as the control makes it (up +1, down -1).
    void OnDeltaPos(int d);
    bool IsPressed() const { return m_bPressed; }

    enum Arrow { kNoArrow, kUpArrow, kDownArrow };
    res::SkinState ArrowState(Arrow arrow) const;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CNumEdit* Buddy() const;
    Arrow ArrowAt(const QPoint& point) const;
    int NextValue(int current, int d) const;
    void SnapToDisplayFrequency(CNumEdit& buddy);
    void ShowDistanceStep(CNumEdit& buddy, int previous, int d);
    // Shows a step that no held button delays and tells the parent.
    void FinishStep(CNumEdit& buddy, int previous, int d);
    void NotifyParent();
    void RepeatArrow();

    // Value.
    QWidget* m_pBuddy = nullptr;
    int m_nPos = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nStepMode = 0;
    int m_nUserData = -1;

    // Arrow state.
    bool m_bPressed = false;
    bool m_bChanged = false;
    Arrow m_pressedArrow = kNoArrow;
    Arrow m_hoverArrow = kNoArrow;
    QTimer m_repeat;
};
