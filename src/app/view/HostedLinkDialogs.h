#pragma once
// The link's two modeless dialogs as the main view hosts them: the transfer progress dialog and the traffic
// monitor, each created when the view sets itself up and deleted by its teardown.
#include "editors/view/DataMonitorDialog.h"
#include "editors/view/ProgressDialog.h"

#include <memory>

class CDisplayDlg;
class CLockDataDlg;

class CHostedDisplayDlg final : public IProgressDialog {
public:
    CHostedDisplayDlg();
    ~CHostedDisplayDlg() override;

    // The dialog, owned by the view (it disables the view while it shows), is made here.
    BOOL Create(QWidget* owner) override;
    void ShowWindow(int showState) override;
    void MoveWindow(const QRect& rect) override;

    void ShowProgress(BOOL fromDialog) override;
    void HideProgress() override;
    void SetFactoryMode() override;
    void SetProgressRange(int upper) override;
    void SetCoveredWindows(QWidget* advanced, QWidget* program) override;
    IDataProgress* ProgressBar() override;

    CDisplayDlg* Dialog() const { return m_pDlg.get(); }

private:
    std::unique_ptr<CDisplayDlg> m_pDlg;
};

class CHostedLockDataDlg final : public IDataMonitorDialog {
public:
    CHostedLockDataDlg();
    ~CHostedLockDataDlg() override;

    BOOL Create(QWidget* parent) override;
    void ShowWindow(int showState) override;
    void MoveWindow(const QRect& rect) override;

    CLockDataDlg* Dialog() const { return m_pDlg.get(); }

private:
    std::unique_ptr<CLockDataDlg> m_pDlg;
};
