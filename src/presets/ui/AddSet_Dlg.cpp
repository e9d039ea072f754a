/*
 * Drives the compact preset panel. OnInitDialog binds the button objects to the template's
 * controls, skins them for the current language and shows the current view's set, and OnCommand
 * sends each click through a table to its handler. m_bPresetView decides which buttons
 * ShowPanelControls shows and which picture Background returns, so each view switch calls both it
 * and update. Recalls go through the main view, whose preset-received and link-lost messages keep
 * the marked preset and the connect button in step.
 */
#include "presets/ui/AddSet_Dlg.h"

#include "device/link/LinkMessages.h"
#include "device/protocol/DeviceMessages.h"
#include "editors/view/MainView.h"
#include "model/document/SessionState.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/PresetImage.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SkinService.h"
#include "presets/ui/Add_PW_Dlg.h"
#include "presets/ui/PanelWindow.h"
#include "presets/ui/PopupKeys.h"
#include "res/LockPanelDialogTemplates.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Pictures of one button: normal, hover, down, then the checked three (0: the unchecked one).
using Faces = std::array<UINT, 6>;

struct LanguageFaces {
    Faces chinese;
    Faces english;
};

// Pictures of preset n (1-6): the resting one, and one for every other state, the current mark among them.
// English has pictures of its own for presets 1-4 only.
LanguageFaces PresetFaces(UINT n)
{
    // For example, preset 2 gets Chinese pictures 897 at rest and 907 for the other states, and
    // English 917 and 921; presets 5 and 6 use the Chinese pictures in both languages.
    const Faces chinese{895 + n, 905 + n, 905 + n, 905 + n, 905 + n, 905 + n};
    if (n > 4)
        return {chinese, chinese};
    return {chinese, Faces{915 + n, 919 + n, 919 + n, 919 + n, 919 + n, 919 + n}};
}

void Skin(CBitButton& button, const Faces& faces)
{
    button.SetBitmaps(faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]);
}

} // namespace

CAddSet_Dlg::CAddSet_Dlg(IMainView& view, QWidget* parent) : SkinnedDialog(res::kDlgPresetPanel, parent), m_view(view)
{
}

bool CAddSet_Dlg::OnInitDialog()
{
    m_bPassed = FALSE;
    m_nCurPreset = 0;
    // The panel's size comes from the Chinese preset-view picture, whatever the view or language.
    setFixedSize(platform::ui::SkinSize(res::kBmpPanelPresetsChinese));
    for (int n = 1; n <= kPresetButtons; ++n)
        PresetButton(n).SubclassDlgItem(res::kIdPanelPresetFirst - 1 + UINT(n), this);
    const std::pair<CBitButton*, UINT> others[] = {
        {&m_btnConnect, res::kIdPanelConnect},   {&m_btnMinimize, res::kIdPanelMinimize},
        {&m_btnClose, res::kIdPanelClose},       {&m_btnPassword, res::kIdPanelPassword},
        {&m_btnPresetView, res::kIdPanelPresetView}, {&m_btnBack, res::kIdPanelBack},
        {&m_btnLanguage, res::kIdPanelLanguage},
    };
    for (const auto& [button, id] : others)
        button->SubclassDlgItem(id, this);
    // Presets 7-10 have no pictures and recall nothing; shown, they would lie blank over the start view's
    // buttons.
    for (int n = kPresetSlots + 1; n <= kPresetButtons; ++n)
        PresetButton(n).ShowWindow(SW_HIDE);
    SetupButtons();
    MakePanelWindow(*this);
    // ShowPanelControls runs after the buttons are bound and skinned, so it only sets their
    // visibility and the language check.
    ShowPanelControls();
    FilterPopupKeys(*this, PopupTabKey::Ignored);
    return true;
}

void CAddSet_Dlg::SetupButtons()
{
    Skin(m_btnLanguage, {878, 879, 880, 881, 882, 883});
    Skin(m_btnMinimize, {934, 935, 935, 0, 0, 0});
    Skin(m_btnClose, {936, 937, 937, 0, 0, 0});
    SkinLanguageButtons();
    for (CBitButton* button : {&m_btnLanguage, &m_btnMinimize, &m_btnClose, &m_btnConnect, &m_btnBack,
                               &m_btnPassword, &m_btnPresetView})
        button->SetCheck(FALSE);
    for (CBitButton& button : m_btnPresets)
        button.SetCheck(FALSE);
}

void CAddSet_Dlg::SkinLanguageButtons()
{
    const bool chinese = g_nLanguage != 0;
    const auto pick = [chinese](const LanguageFaces& faces) { return chinese ? faces.chinese : faces.english; };
    const std::pair<CBitButton*, LanguageFaces> table[] = {
        {&m_btnConnect, {{884, 885, 885, 886, 887, 887}, {890, 891, 891, 892, 893, 893}}},
        {&m_btnBack, {{888, 889, 889, 0, 0, 0}, {894, 895, 895, 0, 0, 0}}},
        {&m_btnPassword, {{924, 925, 926, 0, 0, 0}, {927, 928, 929, 0, 0, 0}}},
        {&m_btnPresetView, {{930, 931, 931, 0, 0, 0}, {932, 933, 933, 0, 0, 0}}},
    };
    for (const auto& [button, faces] : table)
        Skin(*button, pick(faces));
    // Only presets 1-6 are skinned; 7-10 get no pictures and stay hidden.
    for (int n = 1; n <= kPresetSlots; ++n)
        Skin(PresetButton(n), pick(PresetFaces(UINT(n))));
}

void CAddSet_Dlg::ShowPanelControls()
{
    // Connect, Minimize and Close are in neither set, so they show in both views.
    const int presetView = m_bPresetView ? SW_SHOW : SW_HIDE;
    const int startView = m_bPresetView ? SW_HIDE : SW_SHOW;
    for (int n = 1; n <= kPresetSlots; ++n)
        PresetButton(n).ShowWindow(presetView);
    m_btnBack.ShowWindow(presetView);
    for (CBitButton* button : {&m_btnPassword, &m_btnPresetView, &m_btnLanguage})
        button->ShowWindow(startView);
    m_btnLanguage.SetCheck(g_nLanguage != 0);
}

void CAddSet_Dlg::MarkCurrentPreset(int n)
{
    // The old mark is cleared through m_nCurPreset before it is replaced: with index 0 and n 3,
    // button 1 is unchecked, button 3 checked, and the index becomes 2.
    PresetButton(m_nCurPreset + 1).SetCheck(FALSE);
    m_nCurPreset = n - 1;
    PresetButton(n).SetCheck(TRUE);
}

void CAddSet_Dlg::RecallPreset(int n)
{
    // The device has six slots: a higher number would read past them.
    if (n < 1 || n > kPresetSlots)
        return;
    if (!m_view.IsConnected()) {
        platform::RequestMessageBox(LocalPick("连接失败  请检查USB线缆是否插好或重启计算机和设备后再尝试连接!",
                                              "Connection failure!"));
        return;
    }
    // The recalled preset goes by its slot's name, as it does when recalled from the main window.
    NameWorkingPreset(PresetBankSlot(n));
    m_view.ReadPreset(n);
    // The button is marked at once rather than when the device answers; OnPresetReceived marks it
    // again when the preset arrives.
    MarkCurrentPreset(n);
}

void CAddSet_Dlg::OnPresetReceived(WPARAM n)
{
    // Numbers 1-10 are accepted here, though the panel recalls only 1-6; any other value is
    // ignored.
    if (n >= 1 && n <= WPARAM(kPresetButtons))
        MarkCurrentPreset(int(n));
}

void CAddSet_Dlg::OnLinkLost()
{
    m_btnConnect.SetCheck(FALSE);
    // m_nCurPreset keeps its value, so the next mark still unchecks this same button first.
    PresetButton(m_nCurPreset + 1).SetCheck(FALSE);
}

void CAddSet_Dlg::OnConnect()
{
    // A FALSE result is handled the same as a lost link.
    if (m_view.ToggleConnection()) {
        m_btnConnect.SetCheck(TRUE);
        return;
    }
    OnLinkLost();
}

void CAddSet_Dlg::OnMinimize()
{
    showMinimized();
}

void CAddSet_Dlg::OnBtnClose()
{
    // Close does nothing while g_bTransferring is set.
    if (g_bTransferring)
        return;
    // The progress dialog is the view's: it is only hidden here.
    m_view.HideProgress();
    OnCancel();
}

void CAddSet_Dlg::OnPassword()
{
    CAdd_PW_Dlg prompt(this);
    prompt.DoModal();
    // DoModal returns when the prompt ends; a wrong or cancelled prompt leaves the panel open and
    // m_bPassed unchanged.
    if (!prompt.m_bPassed)
        return;
    m_bPassed = TRUE;
    EndDialog(platform::IDOK);
}

void CAddSet_Dlg::OnPresetView()
{
    m_bPresetView = TRUE;
    ShowPanelControls();
    // update repaints because the background depends on m_bPresetView.
    update();
}

void CAddSet_Dlg::OnBack()
{
    m_bPresetView = FALSE;
    ShowPanelControls();
    update();
}

void CAddSet_Dlg::OnLanguage()
{
    g_nLanguage = g_nLanguage == 0 ? 1 : 0;
    m_btnLanguage.SetCheck(g_nLanguage != 0);
    // The pictures change before the main view applies the language, and update redraws the
    // background, which also depends on it.
    SkinLanguageButtons();
    m_view.ApplyLanguage();
    update();
}

bool CAddSet_Dlg::OnCommand(UINT id, WORD code)
{
    // Only clicks are handled; any other notification returns false.
    if (code != BN_CLICKED)
        return false;
    if (id >= res::kIdPanelPresetFirst && id < res::kIdPanelPresetFirst + kPresetButtons) {
        // For example, id kIdPanelPresetFirst + 4 recalls preset 5; ids for buttons 7-10 reach
        // RecallPreset, which ignores them.
        RecallPreset(int(id - res::kIdPanelPresetFirst) + 1);
        return true;
    }
    using Handler = void (CAddSet_Dlg::*)();
    static constexpr std::pair<UINT, Handler> kHandlers[] = {
        {res::kIdPanelConnect, &CAddSet_Dlg::OnConnect},   {res::kIdPanelMinimize, &CAddSet_Dlg::OnMinimize},
        {res::kIdPanelClose, &CAddSet_Dlg::OnBtnClose},    {res::kIdPanelPassword, &CAddSet_Dlg::OnPassword},
        {res::kIdPanelPresetView, &CAddSet_Dlg::OnPresetView}, {res::kIdPanelBack, &CAddSet_Dlg::OnBack},
        {res::kIdPanelLanguage, &CAddSet_Dlg::OnLanguage},
    };
    for (const auto& [handlerId, handler] : kHandlers)
        if (handlerId == id) {
            (this->*handler)();
            return true;
        }
    return false;
}

LRESULT CAddSet_Dlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DEV_PRESET_RECEIVED) {
        OnPresetReceived(wParam);
        return 0;
    }
    if (message == WM_LINK_LOST) {
        OnLinkLost();
        return 0;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

UINT CAddSet_Dlg::Background() const
{
    // The start view has one background for both languages; the preset view has one per language.
    if (!m_bPresetView)
        return res::kBmpPanelStart;
    return g_nLanguage != 0 ? res::kBmpPanelPresetsChinese : res::kBmpPanelPresetsEnglish;
}

void CAddSet_Dlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, platform::ui::LoadSkin(Background()));
}

void CAddSet_Dlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        SkinnedDialog::mousePressEvent(event);
        return;
    }
    // The window manager moves the panel as by its caption; where it cannot, the panel follows the pointer.
    if (QWindow* window = windowHandle(); window && window->startSystemMove())
        return;
    // For example, a press at global (300, 200) with the frame corner at (250, 180) stores (50,
    // 20); moving to (320, 210) then puts the corner at (270, 190).
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void CAddSet_Dlg::mouseMoveEvent(QMouseEvent* event)
{
    // The panel moves only while its own drag is recorded and the left button is held; after a
    // system move m_dragOffset stays empty.
    if (m_dragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_dragOffset);
    SkinnedDialog::mouseMoveEvent(event);
}

void CAddSet_Dlg::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of any button ends the drag.
    m_dragOffset.reset();
    SkinnedDialog::mouseReleaseEvent(event);
}
