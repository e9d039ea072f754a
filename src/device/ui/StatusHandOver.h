#pragma once
// The update dialog's status line as the firmware exchange reaches it from the I/O thread: the text is kept here
// under a lock and only the GUI thread passes it on to the static. Hand-overs collapse to the latest text.
//
// Destroy it only while no worker can call it; hand-overs still queued then are dropped.
#include "device/firmware/FirmwareProgress.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <mutex>

class CTransparentStatic;

class CStatusHandOver final : public IUpgradeStatus {
public:
    CStatusHandOver() = default;

    // GUI thread: the static the text goes to, which takes it at once; nullptr lets go of it.
    void Bind(CTransparentStatic* status);
    // Any thread; the same text again changes nothing.
    void SetText(const QString& text) override;
    QString Text() const;

private:
    void Deliver(); // GUI thread

    QObject m_context; // lives on the GUI thread; queued hand-overs die with it
    QPointer<CTransparentStatic> m_status;
    mutable std::mutex m_mutex;
    QString m_strText;      // guarded by m_mutex
    bool m_bQueued = false; // guarded by m_mutex
};
