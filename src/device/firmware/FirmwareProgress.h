#pragma once
// The update dialog's progress bar and status line as the firmware exchange sees them. The dialog publishes its
// controls here while it is open. The exchange calls them from the I/O thread, so an implementation keeps the
// values where any thread may read them and hands the drawing to the GUI thread without waiting for it; the
// dialog withdraws them only after the worker has stopped.
#include <QString>

#include <atomic>

class IUpgradeProgress {
public:
    virtual ~IUpgradeProgress() = default;
    virtual int GetPos() const = 0;
    virtual int GetUpper() const = 0; // upper bound of the range
    virtual void SetPos(int pos) = 0;
};

class IUpgradeStatus {
public:
    virtual ~IUpgradeStatus() = default;
    // Shows the text; the same text again changes nothing.
    virtual void SetText(const QString& text) = 0;
};

// Null while no update dialog is open.
extern std::atomic<IUpgradeProgress*> g_pUpgradeProgress;
extern std::atomic<IUpgradeStatus*> g_pUpgradeStatus;
