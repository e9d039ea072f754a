#pragma once
// The transfer progress dialog: a modeless window that the main view creates once and keeps hidden. The bulk
// transfers show it while frames travel; its timer (8, every 200 ms) blinks the caption and hides the dialog when
// g_bTransferring clears. In factory mode (the restore-factory-settings wait) the bar creeps on by itself to the
// upper bound minus 2 and the dialog lingers about 2 s after the transfer before it shows the success caption.
// While shown it disables the window it covers.
#include "device/ui/ProgressHandOver.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPointer>

class CFontStatic;
class CGradientProgressCtrl;

class CDisplayDlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr UINT kTimerId = 8;
    static constexpr unsigned kTimerMs = 200;

    explicit CDisplayDlg(QWidget* owner);
    ~CDisplayDlg() override;

    // The windows it covers instead of the owner: the advanced-settings dialog in factory mode, the preset
    // dialog when shown on a dialog's behalf. Null (the default) while they do not exist: nothing is disabled.
    void SetCoveredWindows(QWidget* advanced, QWidget* program);

    void ShowProgress(BOOL fromDialog);
    void SetFactoryMode();
    void HideProgress();
    void Destroy();
    BOOL IsFromDialog() const { return m_bFromDialog; }

    // The bar as the parser drives it (g_pDataProgress); any thread.
    CProgressHandOver& DataProgress() { return m_progress; }
    CGradientProgressCtrl* ProgressBar() const { return m_pBar; }
    CFontStatic* Caption() const { return m_pCaption; }
    BOOL IsFactoryMode() const { return m_bFactoryMode; }
    BOOL IsBlink() const { return m_bBlink; }
    int ShownPos() const { return m_nShownPos; }

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    void OnOK() override {}
    void OnCancel() override {} // the close box does nothing

private:
    void SetCaption(const char* zh, const char* en);

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_advanced;
    QPointer<QWidget> m_program;
    QPointer<QWidget> m_disabled; // the window showing disabled, enabled again on hiding

    CGradientProgressCtrl* m_pBar = nullptr;
    CFontStatic* m_pCaption = nullptr;
    CProgressHandOver m_progress;

    QString m_strCaptionZh;
    QString m_strCaptionEn;
    BOOL m_bBlink = FALSE;
    BOOL m_bFromDialog = FALSE;
    BOOL m_bFactoryMode = FALSE;
    int m_nShownPos = 0;
};
