#pragma once
// What the preset-file commands need of the main view and its pages. The main view implements it; tests use a
// recorder. Every call comes from the user-interface thread.
#include "platform/WinTypes.h"

#include <QString>

// Posted to the main view after a preset file was loaded: it shows the lock overlay or the pages by
// g_bDataLocked.
constexpr UINT WM_SHOW_LOCK_STATE = 1525;

// The remembered folders, one per file kind.
enum PcFileKind { kPcFileSingle = 1, kPcFileAll = 2, kPcFileMap = 3 };

class IPresetFileView {
public:
    virtual ~IPresetFileView() = default;

    // The remembered folder of a kind (the documents folder when none is remembered or it is gone), and
    // remembering a new one.
    virtual QString PcFileFolder(int kind) = 0;
    virtual void RememberPcFileFolder(int kind, const QString& folder) = 0;

    // Sets the busy guard and starts the timer that clears it.
    virtual void StartBusyTimer() = 0;
    // After a load: the left/right link mode from the lock record, the speaker codes, the empty load hook.
    virtual void ApplyLRLinkState() = 0;
    virtual void ApplyLoadedSpeakerTypes(BOOL keepLink) = 0;
    virtual void UpdateAfterLoad() = 0;
    // Selects the input source of the code; with send FALSE nothing goes to the device.
    virtual void SelectInputSource(int code, BOOL send) = 0;
    // Shows the name and stores it as the working preset's name.
    virtual void SetPresetName(const QString& name) = 0;
    virtual void RefreshPages() = 0;
    virtual void UpdateSwitchControls() = 0;
    // The output page's check of the left/right link.
    virtual void CheckLRLink() = 0;
    // The preset-name button: its text and check.
    virtual void ShowPresetNameButton(const QString& text, BOOL checked) = 0;
};
