#pragma once
// A parameter table on a default record tree, created and, unless asked otherwise, filled.
#include "model/records/KTV_Data.h"
#include "presets/ui/DataViewDlg.h"

#include <gtest/gtest.h>

namespace data_view_test {

struct Table {
    explicit Table(bool fill = true, const QString& startDir = {})
    {
        dlg.m_pData = &tree;
        dlg.m_strStartDir = startDir;
        EXPECT_TRUE(dlg.Create());
        if (fill)
            dlg.FillList();
    }

    CKTV_Data tree;
    CDataViewDlg dlg;
};

} // namespace data_view_test
