#pragma once
// The data progress bar as the parser sees it. The user-interface layer implements it over its progress control;
// tests use a recorder. SetPos is called on whichever thread delivers the device's bytes, so an implementation
// hands the value to the GUI thread and never blocks on it.
#include <atomic>

class IDataProgress {
public:
    virtual ~IDataProgress() = default;
    virtual void SetPos(int pos) = 0;
};

// Published by the main view once its progress bar exists; null before and after.
extern std::atomic<IDataProgress*> g_pDataProgress;
