#pragma once
// Dialog templates: each is a table of controls in dialog units, laid out with the template's own font.
#include "platform/WinTypes.h"

#include <vector>

namespace res {

enum class DlgItemKind {
    DefPushButton,
    PushButton,
    Static,
    Edit,
    GroupBox,
    CheckBox,
    RadioButton,
    ComboBox,
    // Custom controls: a placeholder window of the registered window class of that name, which the control's
    // library replaces by its own widget (platform/ui/WindowClasses.h).
    CellGridWindow,
};

// Item style bits.
constexpr unsigned kItemCentre = 0x1;   // centred text
constexpr unsigned kItemRight = 0x2;    // right-aligned text
constexpr unsigned kItemTabStop = 0x4;
constexpr unsigned kItemHidden = 0x8;   // created hidden
constexpr unsigned kItemReadOnly = 0x10;
constexpr unsigned kItemBorder = 0x20;   // thin border round the control
constexpr unsigned kItemMultiLine = 0x40; // an edit of several lines that scrolls
constexpr unsigned kItemDisabled = 0x80;  // created disabled

struct DialogItem {
    UINT id;
    DlgItemKind kind;
    const char* text; // UTF-8
    int x, y, cx, cy; // dialog units
    unsigned style;
};

// Dialog style bits.
constexpr unsigned kDlgPopup = 0x1;
constexpr unsigned kDlgCaption = 0x2;
constexpr unsigned kDlgSysMenu = 0x4;
constexpr unsigned kDlgModalFrame = 0x8;
constexpr unsigned kDlgChild = 0x10;
// A modal popup with a caption and system menu: the style of every prompt and settings dialog.
constexpr unsigned kDlgPopupCaption = kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame;

struct DialogTemplate {
    UINT id;
    const char* caption;
    const char* fontFace;
    int pointSize;
    int cx, cy; // dialog units
    unsigned style;
    std::vector<DialogItem> items;
};

const DialogTemplate* FindDialogTemplate(UINT id);

// Tables kept in files of their own, which the lookup gathers.
const std::vector<DialogTemplate>& DeviceDialogTemplates();
const std::vector<DialogTemplate>& GraphDialogTemplates();
const std::vector<DialogTemplate>& LockPanelDialogTemplates();
const std::vector<DialogTemplate>& AppDialogTemplates();
const std::vector<DialogTemplate>& InputDialogTemplates();
const std::vector<DialogTemplate>& InputPageTemplates();
const std::vector<DialogTemplate>& InputSettingsTemplates();
const std::vector<DialogTemplate>& OutputStripTemplates();
const std::vector<DialogTemplate>& PresetSlotDialogTemplates();
const std::vector<DialogTemplate>& OutputPageTemplates();
const std::vector<DialogTemplate>& OutputDialogTemplates();
const std::vector<DialogTemplate>& ReportDialogTemplates();
const std::vector<DialogTemplate>& LinkPromptTemplates();
const std::vector<DialogTemplate>& LevelDelayTemplates();

constexpr UINT kDlgMessageBox = 115;
constexpr UINT kDlgMainView = 101;
constexpr UINT kDlgCurveToggles = 967;
constexpr UINT kDlgOutputStrip = 110;
constexpr UINT kDlgPhaseSettings = 1137;
constexpr UINT kDlgOutputPage = 136;
constexpr UINT kDlgDelayUnit = 103;
constexpr UINT kDlgLevelDelay = 522;

} // namespace res
