#pragma once
// Process-wide pointers and paths the main view publishes at start-up for the code that has no view at hand.
#include <QString>

class CHMT512View;
class CKTVCommand;
class IDataMonitorDialog;
class IProgressDialog;

extern CHMT512View* g_pView;
extern CKTVCommand* g_pKTVCommand;
extern IDataMonitorDialog* g_pLockDataDlg;
extern IProgressDialog* g_pDisplayDlg;
extern QString g_szStartDir;   // the working directory at start-up
extern QString g_szHelpFileZh; // the help files beside it, opened by the settings menu
extern QString g_szHelpFileEn;
