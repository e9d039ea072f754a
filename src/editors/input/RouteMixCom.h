#pragma once
// The mixing page's strip of one output. The page holds twelve, built without a parent, and nothing gives them a
// window; they take part in the language switch and in a change of the current output, which they ignore. Given
// a window, a strip paints its picture for the current or another output and keeps the keys to itself.
#include "platform/ui/PreTranslate.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>

class CRouteMixCom : public platform::ui::SkinnedDialog, public platform::ui::IPreTranslate {
public:
    explicit CRouteMixCom(QWidget* parent = nullptr);

    void ApplyLanguage() {}
    // Around a change of the current output.
    void BeginChannelChange() {}
    void EndChannelChange() {}

    BOOL PreTranslateMessage(QKeyEvent* event) override;

    int m_nChannel = 0;
    QPixmap m_bmpNormal;
    QPixmap m_bmpCurrent;
    BOOL m_bSelected = FALSE;

protected:
    // Enter and Escape neither close nor hide the strip.
    void OnOK() override {}
    void OnCancel() override {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnLButtonDown();
};
