#pragma once
// The push button of dialog templates, drawn with the skin's button face: lighter under the pointer, accent
// when checked or pressed, dimmed when disabled, and an accent ring on the default button.
#include "res/SkinTable.h"

#include <QPushButton>

namespace platform::ui {

class SkinPushButton : public QPushButton {
public:
    explicit SkinPushButton(const QString& text, QWidget* parent = nullptr);

    res::SkinState CurrentState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::ui
