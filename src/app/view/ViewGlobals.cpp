/*
 * Defines the view, command and dialog pointers, all null until set, and the start-up paths.
 */
#include "app/view/ViewGlobals.h"

CHMT512View* g_pView = nullptr;
CKTVCommand* g_pKTVCommand = nullptr;
IDataMonitorDialog* g_pLockDataDlg = nullptr;
IProgressDialog* g_pDisplayDlg = nullptr;
QString g_szStartDir;
QString g_szHelpFileZh;
QString g_szHelpFileEn;
