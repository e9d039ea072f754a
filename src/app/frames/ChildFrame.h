#pragma once
// The one child frame inside the main frame: captionless and borderless, 1284 x 732 at (0, 0), one pixel wider
// than the main frame. It holds the main view, which fills it.
#include <QPointer>
#include <QWidget>

class CMainFrame;

class CChildFrame : public QWidget {
public:
    static constexpr int kWidth = 1284;
    static constexpr int kHeight = 732;

    explicit CChildFrame(CMainFrame* parent);

    // Makes view a child of this frame filling its client area.
    void SetActiveView(QWidget* view);
    QWidget* GetActiveView() const { return m_pView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_pView;
};
