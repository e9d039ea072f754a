#pragma once
// A progress bar as the device link's worker reaches it: the parser's data progress and the firmware exchange's
// update progress. The values are kept here where any thread may read them; only the GUI thread passes them on to
// the bar. Hand-overs collapse: however often the worker writes, at most one is queued at a time.
//
// Destroy it only while no worker can call it; hand-overs still queued then are dropped.
#include "device/firmware/FirmwareProgress.h"
#include "device/link/DataProgress.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class CGradientProgressCtrl;

class CProgressHandOver final : public IUpgradeProgress, public IDataProgress {
public:
    CProgressHandOver() = default;

    // GUI thread: the bar the values go to, which takes them at once; nullptr lets go of it.
    void Bind(CGradientProgressCtrl* bar);

    // Any thread. Position := lower.
    void SetRange(int lower, int upper);
    int GetLower() const { return m_nLower; }
    int GetUpper() const override { return m_nUpper; }
    int GetPos() const override { return m_nPos; }
    // A position above the upper bound is kept as the upper bound.
    void SetPos(int pos) override;

private:
    void HandOver();
    void Deliver(); // GUI thread

    QObject m_context; // lives on the GUI thread; queued hand-overs die with it
    QPointer<CGradientProgressCtrl> m_bar;
    std::atomic<int> m_nLower{0};
    std::atomic<int> m_nUpper{100};
    std::atomic<int> m_nPos{0};
    std::atomic<bool> m_bQueued{false};
};
