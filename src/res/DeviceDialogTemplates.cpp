// Templates of the device link's dialogs. The skinned controls (progress bars, font and transparent statics, the
// group box, the link static) take the places of the plain items named here.
#include "res/DeviceDialogTemplates.h"
#include "res/DialogTemplates.h"

namespace res {

namespace {
constexpr UINT kNoId = 0xFFFF;
} // namespace

// Built once on the first call as a function-local static and returned by reference. The pointers
// that FindDialogTemplate hands out into this vector therefore stay valid for the rest of the
// program.
const std::vector<DialogTemplate>& DeviceDialogTemplates()
{
    // The Lock dialog's two labels use the literal ids 1223 and 1225, which the header does not
    // name, and carry fixed Chinese texts. The link choice's Link button has id 1. In the About
    // box, Help and the link static start hidden and Quit is the default button. The firmware
    // update's USB and COM radio ids, 1798 and 1888, are the same numbers as the link choice's
    // radios; each set lives in its own dialog.
    static const std::vector<DialogTemplate> templates = {
        {kDlgDisplay, "Data transmission", "Arial", 8, 200, 50, kDlgPopupCaption,
         {
             {kIdDisplayCaption, DlgItemKind::Static, "", 10, 8, 180, 13, kItemCentre},
             {kIdDisplayProgress, DlgItemKind::Static, "", 10, 28, 180, 12, 0},
         }},
        {kDlgLockData, "Lock", "Arial", 8, 300, 200, kDlgPopupCaption,
         {
             {1223, DlgItemKind::Static, "写数据", 7, 5, 120, 10, 0},
             {kIdLockSent, DlgItemKind::Edit, "", 7, 16, 140, 152, kItemMultiLine | kItemReadOnly | kItemTabStop},
             {1225, DlgItemKind::Static, "读数据", 153, 5, 120, 10, 0},
             {kIdLockReceived, DlgItemKind::Edit, "", 153, 16, 140, 152, kItemMultiLine | kItemReadOnly | kItemTabStop},
             {kIdLockSmall1, DlgItemKind::Edit, "", 7, 178, 50, 13, kItemTabStop},
             {kIdLockSmall2, DlgItemKind::Edit, "", 63, 178, 50, 13, kItemTabStop},
             {kIdLockClear, DlgItemKind::PushButton, "Clear", 243, 177, 50, 15, kItemTabStop},
         }},
        {kDlgConnect, "Link", "Arial", 8, 180, 92, kDlgPopupCaption,
         {
             {kIdConnectUsb, DlgItemKind::RadioButton, "Use the USB connect to the device", 10, 8, 160, 12, kItemTabStop},
             {kIdConnectWifi, DlgItemKind::RadioButton, "Use the WIFI connect to the device", 10, 23, 160, 12, kItemTabStop},
             {kIdConnectCom, DlgItemKind::RadioButton, "Use the COM connect to the device", 10, 38, 160, 12, kItemTabStop},
             {kIdConnectPort, DlgItemKind::ComboBox, "", 22, 53, 90, 14, kItemTabStop},
             {kIdConnectLink, DlgItemKind::DefPushButton, "Link", 120, 71, 50, 15, kItemTabStop},
         }},
        {kDlgVersion, "About", "Arial", 8, 220, 84, kDlgPopupCaption,
         {
             {kIdVersionPicture, DlgItemKind::Static, "", 8, 8, 43, 43, 0},
             {kIdVersionModel, DlgItemKind::Static, "VRQA730", 58, 8, 154, 12, 0},
             {kIdVersionDevice, DlgItemKind::Static, "", 58, 24, 154, 11, 0},
             {kIdVersionSoftware, DlgItemKind::Static, "", 58, 38, 154, 11, 0},
             {kIdVersionNote, DlgItemKind::Static, "", 58, 52, 154, 11, 0},
             {kIdVersionLink, DlgItemKind::Static, "", 8, 66, 90, 11, kItemHidden},
             {kIdVersionHelp, DlgItemKind::PushButton, "Help", 104, 64, 50, 15, kItemHidden | kItemTabStop},
             {kIdVersionQuit, DlgItemKind::DefPushButton, "Quit", 162, 64, 50, 15, kItemTabStop},
         }},
        // The dialog shrinks itself to its upper part; the hidden controls below it stay out of sight.
        {kDlgUpgrade, "Device Firmware Update", "Arial", 8, 265, 170, kDlgPopupCaption,
         {
             {kIdUpgradeFileGroup, DlgItemKind::GroupBox, "Hex File", 6, 4, 253, 34, 0},
             {kIdUpgradeFile, DlgItemKind::Edit, "", 14, 17, 176, 13, kItemTabStop},
             {kIdUpgradeBrowse, DlgItemKind::PushButton, "Browse file", 196, 16, 56, 15, kItemTabStop},
             {kIdUpgradeStatus, DlgItemKind::Static, "", 6, 43, 253, 12, 0},
             {kIdUpgradeProgress, DlgItemKind::Static, "", 6, 57, 253, 13, 0},
             {kIdUpgradeStart, DlgItemKind::DefPushButton, "Update", 134, 80, 58, 17, kItemTabStop},
             {kIdUpgradeCancel, DlgItemKind::PushButton, "Cancel", 198, 80, 58, 17, kItemTabStop},
             {kIdUpgradeLinkGroup, DlgItemKind::GroupBox, "Communication interface", 6, 112, 253, 50, kItemHidden},
             {kIdUpgradeTool, DlgItemKind::Static, "Update Tool", 14, 124, 80, 10, kItemHidden},
             {kIdUpgradeFileLabel, DlgItemKind::Static, "Hex File", 100, 124, 60, 10, kItemHidden},
             {kIdUpgradeUsb, DlgItemKind::RadioButton, "USB", 14, 140, 40, 12, kItemHidden},
             {kIdUpgradeWifi, DlgItemKind::RadioButton, "WIFI", 60, 140, 40, 12, kItemHidden},
             {kIdUpgradeCom, DlgItemKind::RadioButton, "COM", 106, 140, 40, 12, kItemHidden},
             {kIdUpgradePorts, DlgItemKind::ComboBox, "", 152, 139, 100, 14, kItemHidden},
         }},
    };
    // Every call returns the same vector.
    return templates;
}

} // namespace res
