#pragma once
// The locked-data overlay: a child of the view's page frame, shown in place of the output and mixing pages while
// the device data is locked. It paints the picture that says so, in the current language, at its own size.
#include "editors/view/HostedDialog.h"
#include "editors/view/LockOverlay.h"

class CEncryption final : public HostedDialog<ILockOverlay> {
public:
    explicit CEncryption(QWidget* parent = nullptr);

    // The picture the overlay shows now: Chinese when g_nLanguage is not 0, else English.
    static UINT CurrentPicture();

    // ILockOverlay
    using SkinnedDialog::Create;
    using HostedDialog::Create;
    void MoveWindow(const QRect& rect) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
