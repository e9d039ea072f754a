#pragma once
// The input page alone under a recording view: created, its view and the record tree set, and loaded by its first
// channel change as an owner would. The channel, mode, source and system bytes it touches are put back.
#include "InputTestSupport.h"

#include "editors/input/InPutDlg.h"
#include "model/image/PresetImage.h"
#include "model/image/SourceTable.h"
#include "model/records/KTV_Data.h"
#include "model/records/ViewState.h"

namespace input_test {

class InputPageFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        boxes.answer = platform::IDYES;
    }
    void Build()
    {
        page.SetView(&view);
        page.AttachData(view.tree);
        ASSERT_TRUE(page.Create(&view));
        page.move(0, 0);
        page.show();
        page.OnChannelPicked(g_nInputChannel);
        view.calls.clear();
        ShowHost();
    }
    CMusic_InData& Music(int n) { return *view.tree->GetMusicInData(n); }
    EqBandColumn& Column(int band) { return page.m_bands[std::size_t(band)]; }
    CBtnPng& Picture(UINT id) { return page.m_dlgSelector.Button(id); }
    // Typed into an edit and committed with a click elsewhere, as a user does.
    void TypeInto(CNumEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        Type(text);
        page.setFocus();
        Drain();
    }

    CInPutDlg page;
};

} // namespace input_test
