/*
 * Builds the parameter-table dialog. OnInitDialog binds the template's buttons and list, picks
 * every caption by g_nLanguage, styles the list and calls RefreshList, which runs ShowData;
 * ShowData adds nothing, so the list gets no columns or rows here. OnCommand sends Print to a
 * CListCtrlPrint job, Export to OnExportExcel, and Close ends the dialog with IDOK. Each WM_NOTIFY
 * passes through OnNotify before the base class sees it.
 */
#include "presets/ui/DataViewDlg.h"

#include "controls/lists/ListCtrl.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "presets/ui/ListCtrlPrint.h"
#include "res/ReportDialogTemplates.h"

namespace {

constexpr COLORREF kListBack = RGB(247, 247, 255);
constexpr COLORREF kListText = RGB(0, 0, 255);

} // namespace

CDataViewDlg::CDataViewDlg(QWidget* parent) : SkinnedDialog(res::kDlgDataView, parent) {}

bool CDataViewDlg::OnInitDialog()
{
    SkinnedDialog::OnInitDialog();
    m_btnPrint = GetDlgItem(res::kIdDataViewPrint);
    m_btnExcel = GetDlgItem(res::kIdDataViewExport);
    m_list = new CListCtrl(this);
    m_list->SubclassDlgItem(res::kIdDataViewList, this);

    // Any nonzero g_nLanguage selects the Chinese texts, not only a value of 1.
    const bool chinese = g_nLanguage != 0;
    m_strPrint = chinese ? GetLocalText("打印") : QStringLiteral("Print");
    m_strClose = chinese ? GetLocalText("关闭") : QStringLiteral("Close");
    m_strExcel = chinese ? GetLocalText("导出Excel") : QStringLiteral("Export Excel");
    m_strColTitle = data_view::ColumnTitles(chinese);
    m_strRowText = data_view::RowTitles(chinese);
    setWindowTitle(chinese ? GetLocalText("参数值显示") : QStringLiteral("Report"));

    SetDlgItemText(res::kIdDataViewPrint, m_strPrint);
    SetDlgItemText(res::kIdDataViewExport, m_strExcel);
    m_list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list->SetBkColor(kListBack);
    m_list->SetTextBkColor(kListBack);
    m_list->SetTextColor(kListText);
    // FillList labels its items from m_strRowTitle, so these rows start as the language's row
    // texts.
    m_strRowTitle = m_strRowText;
    RefreshList();
    return true;
}

void CDataViewDlg::RefreshList()
{
    ShowData();
}

// The table opens empty: the fill routine is left to callers that ask for it.
void CDataViewDlg::ShowData() {}

bool CDataViewDlg::OnCommand(UINT id, WORD code)
{
    switch (id) {
    case res::kIdDataViewPrint: OnPrint(); return true;
    case res::kIdDataViewExport: OnExportExcel(); return true;
    // Close ends the dialog with IDOK, so an opener cannot tell closing apart from any other
    // ending.
    case res::kIdDataViewClose: EndDialog(platform::IDOK); return true;
    default: return SkinnedDialog::OnCommand(id, code);
    }
}

LRESULT CDataViewDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == platform::WM_NOTIFY) {
        LRESULT result = 0;
        // When OnNotify handles the notification, its result is the message's answer and the base
        // class never sees it.
        if (OnNotify(wParam, lParam, &result))
            return result;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

BOOL CDataViewDlg::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    if (!IsHeaderBeginTrack(lParam))
        return FALSE;
    *result = 1;
    return TRUE;
}

void CDataViewDlg::OnPrint()
{
    // The job reads m_list as it is when printing starts; an empty list makes OnPreparePrinting
    // refuse, so nothing prints.
    CListCtrlPrint job;
    job.m_strHeader = QStringLiteral("This is the report of the file\r\nMultiline!\r\n");
    job.m_strFooter = QStringLiteral("Just a huar for the footers\r\neventually multiline too ..");
    job.m_strPageFmt = QStringLiteral("Page %d of %d");
    job.m_pList = m_list;
    job.OnFilePrint();
}
