#pragma once
// The start screen: a form with two buttons that would open the editor in editor mode 1 or 2, by sending the
// commands 8000 and 8001 to the main window. Only the main frame's start-screen command shows it, and nothing
// sends that command.
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

class CxSkinButton;

class CCaptionView final : public platform::ui::SkinnedDialog {
public:
    explicit CCaptionView(QWidget* parent = nullptr);

    CxSkinButton* Editor1Button() const { return m_pEditor1; }
    CxSkinButton* Editor2Button() const { return m_pEditor2; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    void paintEvent(QPaintEvent* event) override;
    // Copies the background picture at (0, 0); nothing loads one.
    virtual void OnPaint(QPainter& painter);

private:
    CxSkinButton* m_pEditor1 = nullptr;
    CxSkinButton* m_pEditor2 = nullptr;
    QPixmap m_bmpBack;
};
