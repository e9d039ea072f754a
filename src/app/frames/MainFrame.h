#pragma once
// The program's one top-level window: no caption, border or menu, a fixed 1283 x 732 pixels whose outer 2
// pixels are cut away, holding the one child frame. The main view draws and handles all window chrome.
#include <QWidget>

class CChildFrame;
class QScreen;

class CMainFrame : public QWidget {
public:
    static constexpr int kWidth = 1283;
    static constexpr int kHeight = 732;
    static constexpr int kClip = 2; // pixels cut from every side

    // Created hidden and centred on the screen.
    CMainFrame();

    // Creates the child frame (once); it holds the view.
    CChildFrame* CreateChildFrame();
    // The active child frame: the only one, or null before it exists.
    CChildFrame* GetActiveFrame() const { return m_pChildFrame; }

    // The screen's resolution changed: back to the top-left corner with the fixed size, shown.
    void OnDisplayChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CenterWindow();
    void OnSize();
    void WatchScreen(QScreen* screen);

    CChildFrame* m_pChildFrame = nullptr;
};
