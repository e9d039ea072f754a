/*
 * Defines and initialises the objects declared in Globals.h. The fonts and the dialog brush stay
 * default-constructed until CreateSharedDrawingObjects rebuilds them from a table of Windows-style
 * heights and weights, so it must run before anything draws with them. FontCellHeightToPixelSize
 * turns each height into a Qt pixel size. ClearSerialState zeroes the fourteen serial-state bytes.
 * The texts, colours and filters are fixed at static initialisation, and the flags are atomics
 * with fixed start values.
 */
#include "model/Globals.h"

#include <chrono>
#include <cmath>

// Default-constructed until CreateSharedDrawingObjects assigns each one, so drawing with them
// before that uses Qt's default font.
QFont g_fontArial14;
QFont g_fontArial16;
QFont g_fontArial108;
QFont g_fontArial14B;
QFont g_fontArial12;
QFont g_fontArial15;
QFont g_fontArial16Bold;
QFont g_fontArial24;
QFont g_fontArial16B;
QFont g_fontArial16Heavy;

QBrush g_brushDlgBk;

// Every colour here and below is fully opaque (alpha 255), except g_clrEffectCurve, which is
// partly transparent at alpha 220.
const QColor g_clrOut[12] = {
    QColor(0, 170, 246, 255),  QColor(161, 221, 255, 255), QColor(0, 190, 78, 255),   QColor(156, 180, 19, 255),
    QColor(255, 151, 28, 255), QColor(255, 194, 162, 255), QColor(234, 47, 148, 255), QColor(250, 158, 76, 255),
    QColor(0, 211, 179, 255),  QColor(0, 112, 237, 255),   QColor(162, 42, 220, 255), QColor(238, 109, 166, 255),
};
const QColor g_clrEffectCurve(255, 0, 0, 220);
const QColor g_clrMic1(255, 128, 51, 255);
const QColor g_clrMic2(204, 153, 51, 255);
const QColor g_clrMusic[7] = {
    QColor(0, 255, 255, 255), QColor(223, 18, 123, 255),  QColor(2, 123, 192, 255), QColor(255, 255, 0, 255),
    QColor(255, 102, 102, 255), QColor(153, 0, 153, 255), QColor(153, 255, 0, 255),
};
const QColor g_clrMusicCurve(234, 120, 0, 255);

// Recursive, so a sequence that already holds it can call helpers that take it again on the same
// thread without deadlocking.
platform::RecursiveLock g_csQueue;

std::atomic<int> g_nLanguage{0};
QString g_strLanguage;
int g_nEditMode = 1;

const QString g_strAppTitle = QStringLiteral("VRQA730");
const QString g_strMachineType = QStringLiteral("VRQA730");
const QString g_strModelName = QStringLiteral("VRQA730");
const QString g_strPanelPassword = QStringLiteral("mh4072");
const QString g_strPromptZh = QString::fromUtf8("提示");
const QString g_strPromptEn = QStringLiteral("Prompting");
const QString g_strWarningZh = QString::fromUtf8("警告");
const QString g_strWarningEn = QStringLiteral("Warning");
const QString g_strNotConnectedZh = QString::fromUtf8("未连接设备");
const QString g_strNotConnectedEn = QStringLiteral("Not connected devices");
const QString g_strConnectedZh = QString::fromUtf8("已连接设备");
const QString g_strConnectedEn = QStringLiteral("Connected device");
const QString g_strUsbFailZh = QString::fromUtf8("连接失败  请检查USB线缆是否插好或\n该设备已经连接上了另一软件!");
const QString g_strUsbFailEn = QStringLiteral("Connection failure!");
const QString g_strWifiFailZh = QString::fromUtf8("连接失败  请检查WIFI是否已连接到设备或\n该设备已经连接上了另一软件!");
const QString g_strWifiFailEn = QStringLiteral("Connection failure!");
const QString g_strWifiResetOkZh = QString::fromUtf8("恢复WIFI出厂设置成功");
const QString g_strWifiResetOkEn = QStringLiteral("Load WIFI factory default success");
const QString g_strWifiResetFailZh = QString::fromUtf8("恢复WIFI出厂设置失败");
const QString g_strWifiResetFailEn = QStringLiteral("Load WIFI factory default failure");
const QString g_strAskRestoreEqZh = QString::fromUtf8("是否恢复所有均衡?");
const QString g_strAskRestoreEqEn = QStringLiteral("Whether Restore All EQ?");
const QString g_strAskBypassEqZh = QString::fromUtf8("是否直通所有均衡?");
const QString g_strAskBypassEqEn = QStringLiteral("Whether ByPass All EQ?");
const QString g_strAskResetEqZh = QString::fromUtf8("是否重置所有均衡?");
const QString g_strAskResetEqEn = QStringLiteral("Whether the reset All EQ?");
const QString g_strAskPeqToGeqZh = QString::fromUtf8("是否把参量均衡模式转换为图示均衡模式?");
const QString g_strAskPeqToGeqEn = QStringLiteral("Whether the P.EQ Mode convert to G.EQ Mode?");
const QString g_strAskGeqToPeqZh = QString::fromUtf8("是否把图示均衡模式转换为参量均衡模式?");
const QString g_strAskGeqToPeqEn = QStringLiteral("Whether the G.EQ Mode convert to P.EQ Mode?");
const QString g_strWifiText = QStringLiteral("WIFI");
const QString g_strSoftwareVersion1 = QStringLiteral("DURE-ZU1.02");
const QString g_strSoftwareVersion2 = QStringLiteral("DURE-ZU1.02");
const QString g_strCustomName = QStringLiteral("Custom");
QString g_strPresetName;
QString g_strLockCode;
QString g_strEnteredCode = QStringLiteral("000000");
// The device's own access point; tests and tools override it with VRQA730_DEVICE_ADDRESS.
const QString g_strDefaultDeviceIP = QStringLiteral("10.10.100.254");
// Initialised from g_strDefaultDeviceIP, which is defined just above in this file; objects in one
// translation unit are initialised in order, so the default already exists when it is copied.
QString g_strDeviceIP = g_strDefaultDeviceIP;
QString g_strComPort = QStringLiteral("NULL");
QString g_strHidPath;
QString g_strUpgradeFile;
QString g_strAllPresetsPath;
QStringList g_arrHidPaths;
QStringList g_arrFreeHidPaths;

const QString g_strExtSingle = QStringLiteral("qejs");
const QString g_strFilterSingle = QStringLiteral(".qejs|*.qejs||");
const QString g_strExtAll = QStringLiteral("qeja");
const QString g_strFilterAll = QStringLiteral(".qeja|*.qeja||");
const QString g_strExtMap = QStringLiteral("jssh");
const QString g_strFilterMap = QStringLiteral(".jssh|*.jssh||");
const QString g_strExtUpdate = QStringLiteral("bin");
const QString g_strFilterUpdate = QStringLiteral(".bin|*.bin||");

std::atomic<int> g_bRecordChanges{0};
std::atomic<int> g_nDeviceVariant{2};
std::atomic<int> g_bDataLocked{0};
std::atomic<int> g_bLockMarkerPlain{0};
std::atomic<int> g_bLockButtonUsed{0};
std::atomic<int> g_bPresetEdited{0};
std::atomic<int> g_bTransferring{0};
std::atomic<int> g_bUiBusy{0};
std::atomic<int> g_bSameSource{0};
std::atomic<int> g_bSlotRightClick{0};
std::atomic<int> g_bOutScanOrder{0};
std::atomic<int> g_bSendSys5Pending{0};
std::atomic<int> g_bSendSys8Pending{0};
std::atomic<int> g_bSendSys2Pending{0};
std::atomic<int> g_bPresetSelectPending{0};
std::atomic<std::uint8_t> g_bySys98Value{0};

// Ticks per second, as the clock period's denominator over its numerator in integer arithmetic: a
// nanosecond period of 1/1000000000 gives 1000000000. FormatElapsed divides tick counts by it.
std::int64_t g_liPerfFreq = std::int64_t(std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num);
std::atomic<std::uint8_t> g_SerialState[14] = {};

void ClearSerialState()
{
    // Each byte gets its own atomic store, so the fourteen bytes are not cleared as a single step.
    for (auto& byte : g_SerialState)
        byte = 0;
}

// Scales by 2048/2355 and rounds to nearest. Height 16 gives 13.91, so pixel size 14, and height
// 108 gives 93.92, so 94. Zero and negative heights come out as 1 through std::max.
int FontCellHeightToPixelSize(int cellHeight)
{
    // A positive Windows height is the cell height (ascent + descent); Qt's pixel size is the em height.
    // Arial and Liberation Sans share the metrics: 2048 units per em, ascent + descent 2355 units.
    return std::max(1, int(std::lround(cellHeight * 2048.0 / 2355.0)));
}

void CreateSharedDrawingObjects()
{
    struct FontSpec {
        QFont* font;
        int height;
        int weight;
    };
    // Pairs each global font with its Windows height and weight. Some rows are alike, such as 14
    // and 14B (both 14 at 400) or 16 and 16B, so those fonts end up identical.
    const FontSpec specs[] = {
        {&g_fontArial14, 14, 400},     {&g_fontArial16, 16, 400},   {&g_fontArial108, 108, 400},
        {&g_fontArial14B, 14, 400},    {&g_fontArial12, 12, 400},   {&g_fontArial15, 15, 400},
        {&g_fontArial16Bold, 16, 700}, {&g_fontArial24, 24, 400},   {&g_fontArial16B, 16, 400},
        {&g_fontArial16Heavy, 16, 1200},
    };
    // Each font is built afresh from the family name, so a second call discards any later changes
    // to the globals.
    for (const FontSpec& s : specs) {
        QFont font(QStringLiteral("Arial"));
        font.setStyleHint(QFont::SansSerif); // pitch-and-family 0x20: variable pitch, Swiss
        // The weight is clamped just below: 1200 for the heavy font becomes 900, while 400 and 700
        // pass unchanged as Qt's normal and bold.
        font.setPixelSize(FontCellHeightToPixelSize(s.height));
        // Windows weights run to 1000 and beyond; Qt's stop at 900 (Black).
        font.setWeight(QFont::Weight(std::clamp(s.weight, 100, 900)));
        *s.font = font;
    }
    // Must stay in step with kDlgBkColor in Globals.h, which holds the same three components as a
    // COLORREF.
    g_brushDlgBk = QBrush(QColor(0xE3, 0xE4, 0xEE));
}
