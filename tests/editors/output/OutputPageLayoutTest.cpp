// The page's controls stand where its template puts them, and the template's anchors hold: the graph's right edge
// at 1224 px and its height about 320 px beside the curve toggles, band column 30 inside the page frame.
#include "OutputPageFixture.h"

#include "platform/ui/ControlId.h"
#include "platform/ui/DialogUnits.h"
#include "res/DialogTemplates.h"

using namespace output_test;

namespace {

class OutputPageLayoutTest : public OutputPageFixture {
protected:
    // The page's own control of the id (the curve toggles and the delay selector reuse ids inside themselves).
    QWidget* PageControl(UINT id) const
    {
        for (QObject* child : page->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && platform::ui::GetControlId(w) == id)
                return w;
        return nullptr;
    }
};

} // namespace

TEST_F(OutputPageLayoutTest, EveryControlStandsAtItsTemplatePlace)
{
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(res::kDlgOutputPage);
    ASSERT_NE(tmpl, nullptr);
    const platform::ui::DialogBaseUnits units = platform::ui::TemplateBaseUnits(tmpl->fontFace, tmpl->pointSize);
    EXPECT_EQ(units.cx, 5);
    EXPECT_EQ(units.cy, 12);
    for (const res::DialogItem& item : tmpl->items) {
        SCOPED_TRACE(item.id);
        QWidget* control = PageControl(item.id);
        ASSERT_NE(control, nullptr);
        const QRect place = platform::ui::MapDialogRect(units, item.x, item.y, item.cx, item.cy);
        EXPECT_EQ(control->pos(), place.topLeft());
        // The speaker-position buttons show for the outputs' speaker codes.
        if (item.id < 4600 || item.id > 4623) {
            EXPECT_EQ(control->isHidden(), (item.style & res::kItemHidden) != 0);
        }
        // Edits keep the template's size; faders, buttons and lists take their faces' sizes.
        if (qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(control->size(), place.size());
        }
    }
}

TEST_F(OutputPageLayoutTest, TheGraphTheTogglesAndTheLastBandColumnFitThePageFrame)
{
    EXPECT_EQ(page->Graph().geometry(), QRect(234, 14, 990, 321));
    EXPECT_EQ(page->CurveToggles().geometry(), QRect(1225, 15, 40, 320));
    const QRect frame(QPoint(0, 0), kPageFrame);
    EqBandColumn& last = page->Band(30);
    for (QWidget* w : std::initializer_list<QWidget*>{&last.fader, &last.freq, &last.q, &last.gain, &last.bypass,
                                                      &last.number}) {
        SCOPED_TRACE(platform::ui::GetControlId(w));
        EXPECT_TRUE(frame.contains(w->geometry())) << "ends inside the frame";
    }
    // Neighbouring columns never overlap.
    for (int b = 0; b + 1 < COutputDlg::kBandCount; ++b) {
        EXPECT_LT(page->Band(b).fader.geometry().right(), page->Band(b + 1).fader.geometry().left());
        EXPECT_LT(page->Band(b).freq.geometry().right(), page->Band(b + 1).freq.geometry().left());
    }
}
