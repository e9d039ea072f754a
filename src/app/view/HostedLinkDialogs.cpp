/*
 * Wraps the display dialog and the lock-data dialog as hosted windows. Each wrapper makes its
 * dialog on the first Create, keeps it, and passes showing, moving and progress calls on to it.
 * Before that first Create, these calls do nothing and ProgressBar gives null.
 */
#include "app/view/HostedLinkDialogs.h"

#include "device/ui/DisplayDlg.h"
#include "device/ui/LockDataDlg.h"

namespace {

void Show(QWidget* window, int showState)
{
    // Any show state other than SW_HIDE makes the window visible.
    if (window)
        window->setVisible(showState != SW_HIDE);
}

void Move(QWidget* window, const QRect& rect)
{
    if (window)
        window->setGeometry(rect);
}

} // namespace

CHostedDisplayDlg::CHostedDisplayDlg() = default;
CHostedDisplayDlg::~CHostedDisplayDlg() = default;

BOOL CHostedDisplayDlg::Create(QWidget* owner)
{
    // A second Create keeps the existing dialog and only runs its Create again.
    if (!m_pDlg)
        m_pDlg = std::make_unique<CDisplayDlg>(owner);
    return m_pDlg->Create();
}

void CHostedDisplayDlg::ShowWindow(int showState)
{
    Show(m_pDlg.get(), showState);
}

void CHostedDisplayDlg::MoveWindow(const QRect& rect)
{
    Move(m_pDlg.get(), rect);
}

void CHostedDisplayDlg::ShowProgress(BOOL fromDialog)
{
    if (m_pDlg)
        m_pDlg->ShowProgress(fromDialog);
}

void CHostedDisplayDlg::HideProgress()
{
    if (m_pDlg)
        m_pDlg->HideProgress();
}

void CHostedDisplayDlg::SetFactoryMode()
{
    if (m_pDlg)
        m_pDlg->SetFactoryMode();
}

void CHostedDisplayDlg::SetProgressRange(int upper)
{
    // The lower bound is always 0, so `upper` is the number of steps the bar counts.
    if (m_pDlg)
        m_pDlg->DataProgress().SetRange(0, upper);
}

void CHostedDisplayDlg::SetCoveredWindows(QWidget* advanced, QWidget* program)
{
    if (m_pDlg)
        m_pDlg->SetCoveredWindows(advanced, program);
}

IDataProgress* CHostedDisplayDlg::ProgressBar()
{
    // Null until Create has made the dialog; callers must check.
    return m_pDlg ? &m_pDlg->DataProgress() : nullptr;
}

CHostedLockDataDlg::CHostedLockDataDlg() = default;
CHostedLockDataDlg::~CHostedLockDataDlg() = default;

BOOL CHostedLockDataDlg::Create(QWidget* parent)
{
    if (!m_pDlg)
        m_pDlg = std::make_unique<CLockDataDlg>(parent);
    return m_pDlg->Create();
}

void CHostedLockDataDlg::ShowWindow(int showState)
{
    Show(m_pDlg.get(), showState);
}

void CHostedLockDataDlg::MoveWindow(const QRect& rect)
{
    Move(m_pDlg.get(), rect);
}
