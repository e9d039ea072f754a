/*
 * Tests three controls by sending events straight to them and reading back text, pixels or
 * recorded parent notices. CChEnEdit is checked against its even-byte rule, first through the pure
 * EvenOffsetInsertion function and then through key and input-method events, including turning
 * double-byte input off and replacing a selection. CButtonRadio is checked for drawing without a
 * background and for reporting clicks to its parent page. CColorMenu is checked for item size,
 * item painting and loading from a menu table.
 */
#include "ControlTestSupport.h"

#include "controls/buttons/ButtonRadio.h"
#include "controls/edits/ChEnEdit.h"
#include "controls/menus/ColorMenu.h"
#include "platform/CodePage.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/Menus.h"
#include "res/MenuTables.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

using namespace controls_test;

namespace {

// Key code 0 with the text set, so the edit can act only on the text carried by the event.
void Type(QWidget& w, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
}

// The input-method path: the same characters arrive as a commit string instead of a key press.
void Commit(QWidget& w, const QString& text)
{
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(&w, &e);
}

const QString kZhong = QString::fromUtf8("中");

} // namespace

// Each case gives the existing text, the typed text, whether double-byte input is on, and what is
// expected to be inserted. Example: "a" is 1 byte, so "中" needs a space first to start on byte 2.
// In "中b文" the b makes the count odd again, so 文 gets its own space.
TEST(ChEnEdit, DoubleByteCharactersStartOnEvenBytes)
{
    struct Case {
        const char* before;
        const char* typed;
        bool allowed;
        const char* inserted;
    };
    const Case cases[] = {
        {"a", "中", true, " 中"},       {"ab", "中", true, "中"},       {"", "中", true, "中"},
        {"a", "中文", true, " 中文"},   {"a", "b中", true, "b中"},     {"a", "中b文", true, " 中b 文"},
        {"a", "中", false, ""},         {"a", "b中c", false, "bc"},    {"中", "x", true, "x"},
    };
    // The current length is measured in bytes by TextByteLength, the same count the edit uses; "A
    // 中" measures 4 below.
    for (const Case& c : cases) {
        const int bytes = platform::TextByteLength(QString::fromUtf8(c.before));
        EXPECT_EQ(EvenOffsetInsertion(bytes, QString::fromUtf8(c.typed), c.allowed), QString::fromUtf8(c.inserted))
            << c.before << " + " << c.typed;
    }
}

TEST(ChEnEdit, KeysAndInputMethodCommitsFollowTheRule)
{
    RecordingPage page;
    CChEnEdit edit(&page);
    Type(edit, "A");
    Type(edit, kZhong);
    EXPECT_EQ(edit.text(), "A " + kZhong) << "bytes 1 + 1 + 2";
    EXPECT_EQ(platform::TextByteLength(edit.text()), 4);
    Type(edit, "b");
    Type(edit, "c");
    // The commit follows "bc", which brings the count to 4 + 2 = 6 bytes. That is even, so the
    // committed character needs no space.
    Commit(edit, kZhong);
    EXPECT_EQ(edit.text(), "A " + kZhong + "bc" + kZhong) << "after two letters no space";

    // With double-byte input off, the committed "中d" keeps only the d, and the typed 中 is dropped
    // entirely.
    edit.EnableDbcsInput(FALSE);
    Commit(edit, kZhong + "d");
    Type(edit, kZhong);
    EXPECT_EQ(edit.text(), "A " + kZhong + "bc" + kZhong + "d") << "double-byte input off drops them";

    // A selection about to be replaced does not count.
    edit.EnableDbcsInput(TRUE);
    edit.setText("xyz");
    // Selects "yz". Only "x" (1 byte) counts before the insertion point, so a space comes before
    // 中.
    edit.setSelection(1, 2);
    Type(edit, kZhong);
    EXPECT_EQ(edit.text(), "x " + kZhong);
}

TEST(ButtonRadio, CaptionOverThePageInItsColourAndClicksReachTheParent)
{
    class GreenPage : public RecordingPage {
    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x20, 0x90, 0x20)); }
    } page;
    // A QCheckBox template item, so SubclassDlgItem reports Kind::CheckBox.
    auto* item = new QCheckBox("Link L/R", &page);
    platform::ui::SetControlId(item, 1201);
    item->setGeometry(5, 5, 120, 20);
    CButtonRadio radio;
    ASSERT_TRUE(radio.SubclassDlgItem(1201, &page));
    EXPECT_EQ(radio.GetKind(), CButtonRadio::Kind::CheckBox);
    EXPECT_EQ(radio.GetTextColor(), 0u) << "black unless set";
    page.show();
    const QImage black = page.grab(radio.geometry()).toImage();
    // Skips the leftmost 20 pixels, where the indicator sits. The rest must be mostly page green,
    // which proves no background is filled.
    EXPECT_GT(ShareOf(black, black.rect().adjusted(20, 0, 0, 0), QColor(0x20, 0x90, 0x20)), 0.6) << "no background";
    EXPECT_GT(ShareOf(black, black.rect(), Qt::black, 90), 0.01);
    radio.SetTextColor(RGB(0xFF, 0xFF, 0xFF));
    const QImage white = page.grab(radio.geometry()).toImage();
    EXPECT_GT(ShareOf(white, white.rect().adjusted(20, 0, 0, 0), Qt::white, 90), 0.01);

    // The click checks the box and sends exactly one WM_COMMAND whose wParam is the control id.
    Click(radio, {40, 10});
    EXPECT_TRUE(radio.isChecked());
    ASSERT_EQ(page.Count(WM_COMMAND), 1);
    EXPECT_EQ(page.notices[0].wParam, WPARAM(1201));
}

TEST(ColorMenu, OwnerDrawnItemsAreMenuBarHighAndFramedWhenSelected)
{
    MEASUREITEMSTRUCT measure;
    // Width is fixed at 150; the height is only required to exceed 10.
    CColorMenu::MeasureItem(measure);
    EXPECT_EQ(measure.itemWidth, 150);
    EXPECT_GT(measure.itemHeight, 10);

    QImage image(150, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Selected: the corner pixel gets the frame colour and the centre gets the selected
        // colour.
        CColorMenu::DrawItem({&painter, QRect(0, 0, 150, 20), 7, ODS_SELECTED});
    }
    EXPECT_EQ(image.pixelColor(0, 0), res::SkinColors::MenuItemFrame());
    EXPECT_EQ(image.pixelColor(75, 10), res::SkinColors::MenuItemSelected());
    {
        QPainter painter(&image);
        // Unselected, drawn over the same image: face colour at both pixels, so the earlier frame
        // has to be painted over.
        CColorMenu::DrawItem({&painter, QRect(0, 0, 150, 20), 7, 0});
    }
    EXPECT_EQ(image.pixelColor(0, 0), res::SkinColors::Face());
    EXPECT_EQ(image.pixelColor(75, 10), res::SkinColors::Face());
}

TEST(ColorMenu, TakesTheItemsOfAMenuTable)
{
    CColorMenu menu;
    // An id missing from the menu tables makes LoadMenu return false.
    EXPECT_FALSE(menu.LoadMenu(987654));
    ASSERT_TRUE(menu.LoadMenu(res::kMenuSpeakerTypeEn));
    const auto reference = platform::ui::LoadMenu(res::kMenuSpeakerTypeEn);
    ASSERT_EQ(menu.actions().size(), reference->actions().size());
    EXPECT_EQ(menu.actions().back()->text(), reference->actions().back()->text());
    EXPECT_EQ(platform::ui::CommandOf(menu.actions().back()), platform::ui::CommandOf(reference->actions().back()));
}
