#pragma once
// The program's one top-level window: no caption, border or menu, a fixed 1283 x 732 pixels whose outer 2
// pixels are cut away, holding the one child frame. The main view draws and handles all window chrome.
#include "platform/Messages.h"

#include <QWidget>

#include <functional>

class CChildFrame;
class QScreen;

class CMainFrame : public QWidget, public platform::MessageTarget {
public:
    // The start screen's commands (editor mode 1 and 2) and the command that shows the start screen.
    static constexpr UINT kCmdStartEditor1 = 8000;
    static constexpr UINT kCmdStartEditor2 = 8001;
    static constexpr UINT kCmdShowStartScreen = 32774;
    // Makes the editor's view for a new document in the given edit mode. The program registers none.
    using EditorTemplate = std::function<QWidget*(int editMode)>;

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

    void SetEditorTemplate(EditorTemplate editor) { m_editorTemplate = std::move(editor); }
    // The current document closed and the editor opened in edit mode 1 or 2, in English. Without an editor
    // template nothing happens: the current document stays.
    void OnStartEditor1();
    void OnStartEditor2();
    // The current document closed and the start screen shown in its place.
    void OnShowStartScreen();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CenterWindow();
    void OnSize();
    void WatchScreen(QScreen* screen);
    void StartEditor(int editMode);
    // The child frame's view goes, with the document it shows.
    void CloseDocument();

    CChildFrame* m_pChildFrame = nullptr;
    EditorTemplate m_editorTemplate;
    bool m_bClosing = false;
};
