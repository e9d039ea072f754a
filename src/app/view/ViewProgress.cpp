// The transfer progress dialog as the link's sequences drive it through the view, and the teardown of the two
// hosted link dialogs.
#include "app/view/HMT512View.h"

#include "app/view/ViewGlobals.h"
#include "device/link/DataProgress.h"

void CHMT512View::SetDataProgressRange(int upper)
{
    if (m_pages.progress)
        m_pages.progress->SetProgressRange(upper);
}

void CHMT512View::SetProgressFactoryMode()
{
    if (m_pages.progress)
        m_pages.progress->SetFactoryMode();
}

void CHMT512View::ShowProgress(int fromDialog)
{
    if (m_pages.progress)
        m_pages.progress->ShowProgress(fromDialog);
}

void CHMT512View::DeleteTransferDialogs()
{
    if (m_pages.progress && g_pDataProgress.load() == m_pages.progress->ProgressBar())
        g_pDataProgress = nullptr;
    if (g_pLockDataDlg == m_pages.dataMonitor.get())
        g_pLockDataDlg = nullptr;
    if (g_pDisplayDlg == m_pages.progress.get())
        g_pDisplayDlg = nullptr;
    m_pages.dataMonitor.reset();
    m_pages.progress.reset();
}
