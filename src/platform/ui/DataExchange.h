#pragma once
// Dialog data exchange: what a DDX_ routine is told about the pass it runs in.
#include "platform/WinTypes.h"

class QWidget;

struct CDataExchange {
    QWidget* m_pDlgWnd = nullptr;   // the dialog whose controls are exchanged
    BOOL m_bSaveAndValidate = FALSE; // TRUE: controls to members; FALSE: members to controls
};
