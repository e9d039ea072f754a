#pragma once
// Program-wide objects shared by every subsystem: fonts, brush and curve colours, the queue lock, the language,
// texts, file filters and the program-wide flags. Each is defined once, in Globals.cpp.
#include "platform/Lock.h"
#include "platform/WinTypes.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

// Fonts: created by CreateSharedDrawingObjects at start-up.
extern QFont g_fontArial14;
extern QFont g_fontArial16;
extern QFont g_fontArial108;
extern QFont g_fontArial14B;
extern QFont g_fontArial12;
extern QFont g_fontArial15;
extern QFont g_fontArial16Bold;
extern QFont g_fontArial24;
extern QFont g_fontArial16B;
extern QFont g_fontArial16Heavy;

extern QBrush g_brushDlgBk;
constexpr COLORREF kDlgBkColor = RGB(0xE3, 0xE4, 0xEE);

// Curve colours (alpha first, as the curves are drawn antialiased with transparency).
extern const QColor g_clrOut[12];
extern const QColor g_clrEffectCurve;
extern const QColor g_clrMic1, g_clrMic2;
extern const QColor g_clrMusic[7];
extern const QColor g_clrMusicCurve;

// Held by the sequences that copy parameters into the image and queue frames, from first build to last append.
extern platform::RecursiveLock g_csQueue;

// Language and mode.
extern std::atomic<int> g_nLanguage; // 0 English, 1 simplified Chinese, 2 traditional Chinese
extern QString g_strLanguage;        // "Chinese", "TradChinese" or "English" as stored; empty at start
extern int g_nEditMode;

// Texts.
extern const QString g_strAppTitle;
extern const QString g_strMachineType;
extern const QString g_strModelName;
extern const QString g_strPanelPassword;
extern const QString g_strPromptZh, g_strPromptEn;
extern const QString g_strWarningZh, g_strWarningEn;
extern const QString g_strNotConnectedZh, g_strNotConnectedEn;
extern const QString g_strConnectedZh, g_strConnectedEn;
extern const QString g_strUsbFailZh, g_strUsbFailEn;
extern const QString g_strWifiFailZh, g_strWifiFailEn;
extern const QString g_strWifiResetOkZh, g_strWifiResetOkEn;
extern const QString g_strWifiResetFailZh, g_strWifiResetFailEn;
extern const QString g_strAskRestoreEqZh, g_strAskRestoreEqEn;
extern const QString g_strAskBypassEqZh, g_strAskBypassEqEn;
extern const QString g_strAskResetEqZh, g_strAskResetEqEn;
extern const QString g_strAskPeqToGeqZh, g_strAskPeqToGeqEn;
extern const QString g_strAskGeqToPeqZh, g_strAskGeqToPeqEn;
extern const QString g_strWifiText;
extern const QString g_strSoftwareVersion1, g_strSoftwareVersion2;
extern const QString g_strCustomName;
extern QString g_strPresetName;
extern QString g_strLockCode;
extern QString g_strEnteredCode;
extern const QString g_strDefaultDeviceIP; // the device's own access point
extern QString g_strDeviceIP;
extern QString g_strComPort;
extern QString g_strHidPath;
extern QString g_strUpgradeFile;
extern QString g_strAllPresetsPath;
extern QStringList g_arrHidPaths;
extern QStringList g_arrFreeHidPaths;

// File extensions and file-dialog filters ("description|pattern||").
extern const QString g_strExtSingle, g_strFilterSingle;
extern const QString g_strExtAll, g_strFilterAll;
extern const QString g_strExtMap, g_strFilterMap;
extern const QString g_strExtUpdate, g_strFilterUpdate;

// Program-wide flags. Atomic because the I/O worker reads or writes most of them while the GUI thread edits.
extern std::atomic<int> g_bRecordChanges;     // setters stamp changed flags with it; 1 while mirroring a device
extern std::atomic<int> g_nDeviceVariant;     // 2 at start; the identity check may set 1
extern std::atomic<int> g_bDataLocked;        // device data locked: output data travels scrambled
extern std::atomic<int> g_bLockMarkerPlain;   // whole-record output writes carry the unlocked marker
extern std::atomic<int> g_bLockButtonUsed;    // the lock button was clicked at least once
extern std::atomic<int> g_bPresetEdited;      // the shown preset was edited
extern std::atomic<int> g_bTransferring;      // a bulk transfer is running
extern std::atomic<int> g_bUiBusy;            // busy guard: received system data does not overwrite controls
extern std::atomic<int> g_bSameSource;        // the two input-source selectors name the same source
extern std::atomic<int> g_bSlotRightClick;    // the six-slot dialog wants right clicks of its slot buttons
extern std::atomic<int> g_bOutScanOrder;      // order of the change pump's output item scan
extern std::atomic<int> g_bSendSys5Pending;   // change pump requests for system items 5, 8 and 2
extern std::atomic<int> g_bSendSys8Pending;
extern std::atomic<int> g_bSendSys2Pending;
extern std::atomic<int> g_bPresetSelectPending; // send the selection of preset 0 at the next pump call
extern std::atomic<std::uint8_t> g_bySys98Value; // number of the preset whose data arrived last

// Performance-counter frequency (ticks per second of the steady clock) and the serial exchange state.
extern std::int64_t g_liPerfFreq;
extern std::atomic<std::uint8_t> g_SerialState[14]; // the serial monitor and the queue share it
void ClearSerialState();

// Creates the ten fonts and the dialog brush (start-up).
void CreateSharedDrawingObjects();
// A Windows font height (positive: cell height) as a Qt pixel size for Arial's metrics.
int FontCellHeightToPixelSize(int cellHeight);
