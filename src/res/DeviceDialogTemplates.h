#pragma once
// Resource ids of the device link's dialogs: the transfer progress, the About box, the traffic monitor, the
// firmware update and the link choice, with their controls, the About picture and the link menu.
#include "res/MenuTables.h"
#include "platform/WinTypes.h"

namespace res {

// Progress dialog "Data transmission".
constexpr UINT kDlgDisplay = 104;
constexpr UINT kIdDisplayCaption = 1433;  // font static
constexpr UINT kIdDisplayProgress = 2777; // gradient progress bar

// Traffic monitor "Lock".
constexpr UINT kDlgLockData = 109;
constexpr UINT kIdLockSent = 1221;     // multi-line edit
constexpr UINT kIdLockReceived = 1024; // multi-line edit
constexpr UINT kIdLockClear = 1222;
constexpr UINT kIdLockSmall1 = 1884;
constexpr UINT kIdLockSmall2 = 1885;

// Link choice "Link".
constexpr UINT kDlgConnect = 144;
constexpr UINT kIdConnectUsb = 1798; // radio buttons
constexpr UINT kIdConnectWifi = 1799;
constexpr UINT kIdConnectCom = 1888;
constexpr UINT kIdConnectPort = 1896; // combo box
constexpr UINT kIdConnectLink = 1;    // OK

// About box.
constexpr UINT kDlgVersion = 269;
constexpr UINT kBmpVersion = 275;
constexpr UINT kIdVersionPicture = 2065;
constexpr UINT kIdVersionLink = 1895;   // hyperlink static (hidden)
constexpr UINT kIdVersionModel = 1894;  // transparent static
constexpr UINT kIdVersionHelp = 8802;   // button (hidden)
constexpr UINT kIdVersionSoftware = 1875;
constexpr UINT kIdVersionDevice = 1877;
constexpr UINT kIdVersionNote = 1876;
constexpr UINT kIdVersionQuit = 1874;

// Firmware update.
constexpr UINT kDlgUpgrade = 270;
constexpr UINT kIdUpgradePorts = 1898;      // combo box (hidden)
constexpr UINT kIdUpgradeCancel = 1891;
constexpr UINT kIdUpgradeFileGroup = 1889;  // group box
constexpr UINT kIdUpgradeLinkGroup = 1890;  // group box (hidden)
constexpr UINT kIdUpgradeTool = 1887;       // transparent static (hidden)
constexpr UINT kIdUpgradeStatus = 1886;     // transparent static
constexpr UINT kIdUpgradeProgress = 1414;   // gradient progress bar
constexpr UINT kIdUpgradeFileLabel = 1878;  // static (hidden)
constexpr UINT kIdUpgradeFile = 1882;       // edit
constexpr UINT kIdUpgradeStart = 1881;
constexpr UINT kIdUpgradeBrowse = 1883;
constexpr UINT kIdUpgradeUsb = 1798;        // radio buttons (hidden)
constexpr UINT kIdUpgradeWifi = 1880;
constexpr UINT kIdUpgradeCom = 1888;

// The link popup: "USB" and "Network"; the numbered device entries USB1, USB2, ... take ids from 6600 on.
constexpr UINT kCmdLinkUsb = 732;
constexpr UINT kCmdLinkNetwork = 733;
constexpr UINT kCmdUsbDeviceFirst = 6600;
constexpr UINT kCmdUsbDeviceLast = 6700;

} // namespace res
