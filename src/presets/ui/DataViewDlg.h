#pragma once
// The parameter table: every parameter of the record tree as a row, one column per channel record, with commands
// to print the table and to export it as a spreadsheet workbook. Its initialisation leaves the list empty (the
// fill routine is for callers that want the table), so as opened the two commands do nothing.
#include "platform/ui/SkinnedDialog.h"
#include "presets/ui/DataViewTitles.h"

#include <QString>

#include <array>

class CKTV_Data;
class CListCtrl;

class CDataViewDlg final : public platform::ui::SkinnedDialog {
public:
    explicit CDataViewDlg(QWidget* parent = nullptr);

    CKTV_Data* m_pData = nullptr; // the record tree, set by the opener; not owned
    QString m_strStartDir;        // the folder the program started in, set by the opener

    // Lays the record tree out in the list: columns, one item per row title, the records' texts.
    void FillList();
    // Writes the list as the sheet strTable of a new workbook the user picks; an empty list writes nothing, and a
    // workbook that cannot be written is reported.
    void ExportListToExcel(CListCtrl* pList, const QString& strTable);
    // The writer of the workbooks; never empty.
    static QString GetExcelDriver();
    // Asks for the workbook's file; true with strFile set when the user chose one, its folders made.
    bool ChooseExportFile(QString& strFile);
    // Creates every folder along path (up to its last separator when bIsFile); true when path exists.
    static bool MakePath(const QString& path, bool bIsFile);

    CListCtrl* List() const { return m_list; }

    QString m_strPrint, m_strClose, m_strExcel;
    std::array<QString, data_view::kColumnTitleCount> m_strColTitle;
    std::array<QString, data_view::kRowCount> m_strRowText;
    std::array<QString, data_view::kRowCount> m_strRowTitle;

protected:
    bool OnInitDialog() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Refuses the header's requests to drag a column divider.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
    void OnPrint();
    void OnExportExcel();
    void RefreshList();
    void ShowData();

    CListCtrl* m_list = nullptr;
    QWidget* m_btnPrint = nullptr;
    QWidget* m_btnExcel = nullptr;
};
