#pragma once
// The firmware update dialog (modal): the user picks the update file and the device (one of the USB devices, or
// the network device); the dialog reopens the link in firmware-update mode through the main view, and the I/O
// worker then runs the exchange, whose tips and progress reach the status line and the bar through hand-overs.
// When the link cannot be reopened at once, the pacing thread retries it and reports with WM_UPGRADE_STEP.
//
// The pacing thread lives exactly as long as the dialog is open: every way of closing it ends and joins it.
#include "device/firmware/UpData_Thread.h"
#include "device/ui/ProgressHandOver.h"
#include "device/ui/StatusHandOver.h"
#include "platform/ui/SkinnedDialog.h"

#include <QMenu>
#include <QString>

#include <memory>

class CGradientProgressCtrl;
class CTransparentStatic;
class IUpgradeView;
class QComboBox;

class CUpgradeDlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kWidth = 397;
    // Below the Update and Quit buttons; the hidden controls further down stay outside the window.
    static constexpr int kBottomMargin = 10;
    static constexpr unsigned kPacingMs = 500;

    explicit CUpgradeDlg(IUpgradeView& view, QWidget* parent = nullptr);
    ~CUpgradeDlg() override;

    void OnBrowse();
    void OnUpdate();
    void StartUsbUpdate(const QString& path);
    void StartNetUpdate();
    void OnUsbDeviceItem(UINT id);
    void OnUpgradeStep(LPARAM result);
    void OnCancelButton();
    void FillPortList();

    // The period of the pacing thread's retries (shortened by tests).
    void SetPacingPeriod(unsigned ms) { m_nPacingMs = ms; }
    CUpData_Thread* Pacing() const { return m_pPacing.get(); }
    CStatusHandOver& Status() { return m_status; }
    CProgressHandOver& Progress() { return m_progress; }
    CGradientProgressCtrl* ProgressBar() const { return m_pBar; }
    CTransparentStatic* StatusLine() const { return m_pStatus; }
    // The popup of the last Update press, while it shows; the menu of resource 114 otherwise.
    QMenu* LinkMenu() const { return m_pMenu.get(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    // The close box: handled as the Cancel button.
    void OnCancel() override;
    void done(int result) override;

private:
    void ShowPopup(int devices, bool withNetwork);
    void Start(int linkType, const QString& path);
    void EndPacing();
    void Withdraw();

    IUpgradeView& m_view;
    QString m_strPort;
    std::unique_ptr<QMenu> m_pMenu;
    std::unique_ptr<CUpData_Thread> m_pPacing;
    int m_nLastResult = 0;
    unsigned m_nPacingMs = kPacingMs;

    CGradientProgressCtrl* m_pBar = nullptr;
    CTransparentStatic* m_pStatus = nullptr;
    CProgressHandOver m_progress;
    CStatusHandOver m_status;
};
