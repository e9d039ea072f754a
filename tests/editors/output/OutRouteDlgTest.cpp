/*
 * Runs the output routing strip in a row of twelve under a plain host widget, with a recording
 * main view whose posts land on a receiver, so clicks, popup choices and keys are judged by the
 * messages they leave. Most state the strips read is global: the current output, the speaker type
 * table with each output's code and the states rebuilt from it, the shared speaker menu and the
 * link group table. SetUp resets each of these before building the strips, and TearDown drops the
 * menu and the current output. The speaker popup holds the click while it is open, so choices are
 * made from a timer that fires inside it.
 */
#include "editors/output/OutRoute_Dlg.h"

#include "editors/output/StripSpeakerPopup.h"
#include "editors/view/ViewMessages.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "platform/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SpeakerTypeMenu.h"
#include "res/MenuTables.h"
#include "res/SkinTable.h"
#include "support/LanguageScope.h"
#include "support/RecordingMainView.h"
#include "support/RecordingReceiver.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using testing_support::RecordingReceiver;

// Twelve strips in a row as the main view places them, output 0 current, the view a recorder posting to a
// receiver.
class StripRow : public ::testing::Test {
protected:
    // Shared drawing objects must exist before any strip paints. Every output's code is zeroed
    // before RebuildSpeakerTypeStates, so the states the popup shows start clean. view.hwnd sends
    // the recorder's posts to the receiver.
    void SetUp() override
    {
        CreateSharedDrawingObjects();
        g_nCurOutCh = 0;
        ResetSpeakerTypeTable();
        for (int i = 0; i < kOutputCount; ++i)
            SpeakerCodeOfOutput(i) = 0;
        RebuildSpeakerTypeStates();
        g_menuSpeakerType = platform::ui::LoadMenu(res::kMenuSpeakerTypeEn);
        view.hwnd = receiver.GetSafeHwnd();
        host.resize(1284, 130);
        // Strip i sits at x = 12 + 129i (strip 3 at x = 399) and takes bitmaps 818 + 3i, 817 + 3i
        // and 819 + 3i. Only the first ten are shown, and that is why the per-strip tests loop to
        // 10. view.strips holds raw pointers to strips that this fixture owns.
        for (int i = 0; i < kOutputCount; ++i) {
            auto& strip = strips[std::size_t(i)];
            strip = std::make_unique<COutRoute_Dlg>(i);
            strip->Create(&host);
            strip->SetBackground(1152);
            strip->SetChannelButtonBitmaps(818 + 3 * UINT(i), 817 + 3 * UINT(i), 819 + 3 * UINT(i));
            strip->MoveWindow(QRect(12 + 129 * i, 40, 99, 47));
            strip->ShowWindow(i < 10 ? SW_SHOW : SW_HIDE);
            strip->SetView(&view);
            strip->ShowSpeakerType();
            view.strips[std::size_t(i)] = strip.get();
        }
        // Output 0 starts checked and highlighted, to match the current output of 0 set above.
        strips[0]->SetChannelCheck(TRUE);
        strips[0]->SetHighlight(TRUE);
        host.show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        g_menuSpeakerType.reset();
        g_nCurOutCh = 0;
    }

    COutRoute_Dlg& Strip(int i) { return *strips[std::size_t(i)]; }

    // Opens output's speaker popup with a click, notes the states of the 25 items and chooses code (-1: none).
    struct ItemState {
        bool checked, enabled;
    };
    // The 50 ms timer fires while the click holds the popup open. It records the checked and
    // enabled state of every speaker command, then either closes the menu (code -1) or activates
    // the chosen item with Return. seen is captured by reference and is filled before mouseClick
    // returns, and the processEvents that follows delivers whatever the choice posted.
    std::array<ItemState, kSpeakerCodeCount> ClickSpeakerAndChoose(int output, int code)
    {
        std::array<ItemState, kSpeakerCodeCount> seen{};
        QTimer::singleShot(50, [&] {
            QMenu* menu = g_menuSpeakerType.get();
            for (int k = 0; k < kSpeakerCodeCount; ++k) {
                const QAction* item = platform::ui::FindCommand(*menu, res::kCmdSpeakerTypeBase + UINT(k));
                seen[std::size_t(k)] = {item->isChecked(), item->isEnabled()};
            }
            if (code < 0) {
                menu->close();
                return;
            }
            menu->setActiveAction(platform::ui::FindCommand(*menu, res::kCmdSpeakerTypeBase + UINT(code)));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        QTest::mouseClick(&Strip(output).SpeakerButton(), Qt::LeftButton);
        QCoreApplication::processEvents(); // what the choice posted arrives
        return seen;
    }

    QWidget host;
    RecordingReceiver receiver;
    testing_support::RecordingMainView view;
    std::array<std::unique_ptr<COutRoute_Dlg>, kOutputCount> strips;
};

TEST_F(StripRow, EachChannelButtonSelectsItsOutput)
{
    for (int k = 0; k < 10; ++k) {
        receiver.Clear();
        QTest::mouseClick(&Strip(k).ChannelButton(), Qt::LeftButton);
        ASSERT_TRUE(receiver.WaitFor(WM_SELECT_OUT_CHANNEL)) << k;
        EXPECT_EQ(receiver.Messages()[0].wParam, WPARAM(k));
        EXPECT_EQ(receiver.Messages()[0].lParam, 0);
    }
}

// A popup opened and closed without a choice must leave the table byte for byte and post nothing.
// The output's own code is offered checked and enabled, another output's code checked and
// disabled, and code 0 enabled. Every code from 2 upward follows the strip's state for it:
// excluded is unchecked and disabled, taken is checked and disabled, free is unchecked and
// enabled.
TEST_F(StripRow, SpeakerPopupOffersTheTableWithoutChangingIt)
{
    // Output 2 plays FL-Tweeter, output 5 FR-Full.
    SpeakerCodeOfOutput(2) = 1;
    SpeakerCodeOfOutput(5) = 12;
    RebuildSpeakerTypeStates();
    std::uint8_t before[kSpeakerTableSize];
    std::memcpy(before, g_SpeakerTypeTable, sizeof before);

    const auto seen = ClickSpeakerAndChoose(2, -1);

    EXPECT_EQ(std::memcmp(before, g_SpeakerTypeTable, sizeof before), 0);
    const SpeakerStates& states = Strip(2).SpeakerStates();
    EXPECT_EQ(states[kSpeakerOutputCodes + 2], 1);
    EXPECT_TRUE(seen[1].checked && seen[1].enabled) << "the output's own position, although the table has it taken";
    EXPECT_TRUE(seen[12].checked && !seen[12].enabled) << "taken by another output";
    EXPECT_TRUE(seen[0].enabled);
    for (int k = 2; k < kSpeakerCodeCount; ++k) {
        SCOPED_TRACE(k);
        const int state = states[std::size_t(k)];
        if (state == kSpeakerExcluded) {
            EXPECT_TRUE(!seen[std::size_t(k)].checked && !seen[std::size_t(k)].enabled);
        } else if (state == kSpeakerTaken) {
            EXPECT_TRUE(seen[std::size_t(k)].checked && !seen[std::size_t(k)].enabled);
        } else if (state == kSpeakerFree) {
            EXPECT_TRUE(!seen[std::size_t(k)].checked && seen[std::size_t(k)].enabled);
        }
    }
    EXPECT_EQ(receiver.Count(WM_SET_SPEAKER_TYPE), 0);
}

// Choosing the code an output already has (1 for output 2, 0 for the untouched output 4) posts
// nothing. A different code posts one WM_SET_SPEAKER_TYPE whose wParam is the output and whose
// lParam is the code.
TEST_F(StripRow, OnlyANewSpeakerCodeIsPosted)
{
    SpeakerCodeOfOutput(2) = 1;
    RebuildSpeakerTypeStates();
    const struct {
        int output, chosen;
        bool posts;
    } cases[] = {{2, 1, false}, {4, 0, false}, {2, 24, true}, {4, 7, true}, {2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output << " " << c.chosen);
        receiver.Clear();
        ClickSpeakerAndChoose(c.output, c.chosen);
        ASSERT_EQ(receiver.Count(WM_SET_SPEAKER_TYPE), c.posts ? 1 : 0);
        if (c.posts) {
            EXPECT_EQ(receiver.Messages()[0].wParam, WPARAM(c.output));
            EXPECT_EQ(receiver.Messages()[0].lParam, c.chosen);
        }
    }
}

// The disabled button is checked twice: by the absence of any popup for the timer to close and by
// its face. If a popup had opened, the click would return only after the timer fired, and opened
// would then be true.
TEST_F(StripRow, ADisabledSpeakerButtonOpensNoPopup)
{
    Strip(3).EnableSpeakerButton(FALSE);
    // An open popup would hold the click until this timer closes it.
    bool opened = false;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    closer.start(50);
    QTest::mouseClick(&Strip(3).SpeakerButton(), Qt::LeftButton);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Strip(3).SpeakerButton().CurrentLook().face, BitFace::Disabled);
}

// Strip 0 is still highlighted from SetUp, yet only strip 3 is framed, so the frame follows the
// current output and not the highlight. The frame shows on the right column 98, the bottom row 46
// and the left column 0 of the 99x47 grab, never at the interior point (50, 30).
TEST_F(StripRow, OnlyTheCurrentOutputsStripIsFramedJustOutsideItsBackground)
{
    g_nCurOutCh = 3;
    const QColor frame = res::SkinColors::CurrentStripFrame();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const QImage picture = Strip(i).grab().toImage();
        ASSERT_EQ(picture.size(), QSize(99, 47));
        const bool framed = i == 3;
        EXPECT_EQ(picture.pixelColor(98, 20) == frame, framed);
        EXPECT_EQ(picture.pixelColor(50, 46) == frame, framed);
        EXPECT_EQ(picture.pixelColor(0, 20) == frame, framed);
        EXPECT_NE(picture.pixelColor(50, 30), frame);
    }
}

// LanguageScope restores the language at the end of each pass. Code 0 is captioned "NULL", and
// code 30 lies past the names and leaves the button blank.
TEST_F(StripRow, SpeakerCaptionFollowsTheCodeAndTheLanguage)
{
    const struct {
        int code, language;
        const char* caption;
    } cases[] = {{1, 0, "FL-Tweeter"}, {1, 1, "前置左高频"}, {24, 0, "Subwoofer"}, {0, 0, "NULL"}, {30, 0, ""}};
    for (const auto& c : cases) {
        testing_support::LanguageScope language(c.language);
        SpeakerCodeOfOutput(6) = std::uint8_t(c.code);
        Strip(6).ShowSpeakerType();
        EXPECT_EQ(Strip(6).SpeakerButton().GetWindowText(), QString::fromUtf8(c.caption)) << c.code;
    }
}

// Highlighting puts one bitmap on both the Normal and Hover faces. Without it, Normal, Down and
// Disabled each take an id of their own.
TEST_F(StripRow, HighlightLightsTheSpeakerButtonAndItsPressedFaceFollows)
{
    Strip(1).SetHighlight(TRUE);
    EXPECT_EQ(Strip(1).SpeakerButton().FaceId(BitFace::Normal), 596u);
    EXPECT_EQ(Strip(1).SpeakerButton().FaceId(BitFace::Hover), 596u);
    Strip(1).SetHighlight(FALSE);
    EXPECT_EQ(Strip(1).SpeakerButton().FaceId(BitFace::Normal), 594u);
    EXPECT_EQ(Strip(1).SpeakerButton().FaceId(BitFace::Down), 595u);
    EXPECT_EQ(Strip(1).SpeakerButton().FaceId(BitFace::Disabled), 641u);
}

// Before each key the channel button takes the focus again. Afterwards the strip is still shown
// and holds the focus itself, so Return, Escape and Tab neither end the strip nor move on. Ctrl+C
// and Ctrl+V reach the receiver as nothing.
TEST_F(StripRow, EnterEscapeAndTabNeverEndTheStripAndCopyKeysChangeNothing)
{
    COutRoute_Dlg& strip = Strip(2);
    strip.ChannelButton().setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        strip.ChannelButton().setFocus();
        QTest::keyClick(&strip.ChannelButton(), Qt::Key(key));
        EXPECT_TRUE(strip.isVisible());
        EXPECT_TRUE(strip.hasFocus());
    }
    QTest::keyClick(&strip, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&strip, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(receiver.Messages().size(), 0u);
}

// SetRoute picks on or off faces for toggle k. In each case the off Normal face equals the on Down
// face, for example 1060 for k = 1, so both states draw from one table. The toggles and the link
// button stay hidden, and the toggles stay disabled.
TEST_F(StripRow, RoutingTogglesTakeTheirFacesFromOneTable)
{
    const struct {
        int k;
        UINT onNormal, onHover, onDown, offNormal, offHover;
    } cases[] = {{1, 1061, 1117, 1060, 1060, 1059}, {7, 1078, 1123, 1088, 1088, 1077}, {16, 1087, 1114, 1086, 1086, 1085}};
    for (const auto& c : cases) {
        CBitButton& toggle = Strip(4).RouteToggle(c.k);
        Strip(4).SetRoute(c.k, 1);
        EXPECT_EQ(Strip(4).GetRoute(c.k), 1);
        EXPECT_EQ(toggle.FaceId(BitFace::Normal), c.onNormal);
        EXPECT_EQ(toggle.FaceId(BitFace::Hover), c.onHover);
        EXPECT_EQ(toggle.FaceId(BitFace::Down), c.onDown);
        Strip(4).SetRoute(c.k, 0);
        EXPECT_EQ(toggle.FaceId(BitFace::Normal), c.offNormal);
        EXPECT_EQ(toggle.FaceId(BitFace::Hover), c.offHover);
        EXPECT_FALSE(toggle.isVisible());
        EXPECT_FALSE(toggle.isEnabled());
    }
    EXPECT_FALSE(Strip(4).LinkButton().isVisible());
}

// Built without Create, strip 7 starts with link mask 1 << 7 = 128, its own bit only, and its
// setters still store values with no window. GroupBitmap gives ids by group and state and gives 0
// for group 4095.
TEST_F(StripRow, AWindowlessStripStartsAsItsOutputAndKeepsWhatItIsGiven)
{
    COutRoute_Dlg alone(7);
    EXPECT_EQ(alone.GetChannel(), 7);
    EXPECT_EQ(alone.GetLinkMask(), 1 << 7);
    alone.SetRoute(3, 1);
    alone.SetLinkMask(0b111);
    alone.SetHighlight(TRUE);
    EXPECT_EQ(alone.GetRoute(3), 1);
    EXPECT_EQ(alone.GetLinkMask(), 0b111);
    EXPECT_EQ(alone.GroupBitmap(1, TRUE), 1020u);
    EXPECT_EQ(alone.GroupBitmap(12, FALSE), 1108u);
    EXPECT_EQ(alone.GroupBitmap(4095, FALSE), 0u);
}

// Each table fills only the first eight entries of g_LinkGroupTable, and the questions are asked
// of strip 0. AllLinkEntriesCleared holds only for the all-255 table, where strip 0 also reports a
// partner.
TEST_F(StripRow, LinkTableQuestionsLookAtTheFirstEightOutputs)
{
    const struct {
        std::array<int, 8> table;
        BOOL partner, outside, cleared;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}, FALSE, TRUE, FALSE},             // start values: output 3 holds bits 0 and 1
        {{0b101, 0, 0b101, 0, 0, 0, 0, 0}, TRUE, FALSE, FALSE},     // outputs 0 and 2 linked by mask
        {{0b101, 0, 0b101, 0, 0b11000, 0, 0, 0}, TRUE, TRUE, FALSE}, // and 3 with 4 elsewhere
        {{255, 255, 255, 255, 255, 255, 255, 255}, TRUE, FALSE, TRUE},
    };
    for (const auto& c : cases) {
        std::copy(c.table.begin(), c.table.end(), g_LinkGroupTable);
        EXPECT_EQ(Strip(0).HasLinkPartner(), c.partner);
        EXPECT_EQ(Strip(0).HasOutsideLinks(), c.outside);
        EXPECT_EQ(COutRoute_Dlg::AllLinkEntriesCleared(), c.cleared);
    }
    // Every entry goes back to its own index, the start values the first case used, so later tests
    // see an unlinked table.
    for (int i = 0; i < kOutputCount; ++i)
        g_LinkGroupTable[i] = i;
}

// Codes for outputs 0 to 3, a current output of 1 and a disabled speaker button on strip 5 give
// the row a varied look. Each language then swaps in its own background before the grab, and
// LanguageScope restores the language after it.
TEST_F(StripRow, ScreenshotsInEnglishAndChinese)
{
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    SpeakerCodeOfOutput(0) = 1;
    SpeakerCodeOfOutput(1) = 7;
    SpeakerCodeOfOutput(2) = 4;
    SpeakerCodeOfOutput(3) = 24;
    g_nCurOutCh = 1;
    Strip(0).SetChannelCheck(FALSE);
    Strip(0).SetHighlight(FALSE);
    Strip(1).SetChannelCheck(TRUE);
    Strip(1).SetHighlight(TRUE);
    Strip(5).EnableSpeakerButton(FALSE);
    for (const auto& [language, back, name] : {std::tuple{0, 1152u, "output_strips_en.png"},
                                               std::tuple{1, 1151u, "output_strips_zh.png"}}) {
        testing_support::LanguageScope scope(language);
        for (int i = 0; i < kOutputCount; ++i) {
            Strip(i).SetBackground(back);
            Strip(i).ShowSpeakerType();
        }
        QImage picture = host.grab().toImage();
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
    }
    // The popup of output 2 (FL-M & T) with its front-left submenu: its own position checked, positions that
    // overlap the front right's FR-Tweeter greyed.
    RebuildSpeakerTypeStates();
    // Inside the popup's run, the timer reaches the submenu of the root's second action and that
    // submenu's first child. It draws the root and the child side by side on white with a 4-pixel
    // gap, then closes the root menu so the click below returns.
    QTimer::singleShot(50, [] {
        QMenu* front = g_menuSpeakerType->actions()[1]->menu();
        QMenu* left = front->actions()[0]->menu();
        const QImage root = g_menuSpeakerType->grab().toImage();
        const QImage sub = left->grab().toImage();
        QImage picture(root.width() + sub.width() + 4, std::max(root.height(), sub.height()), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter p(&picture);
        p.drawImage(0, 0, root);
        p.drawImage(root.width() + 4, 0, sub);
        p.end();
        EXPECT_TRUE(picture.save(QString(VRQA_ARTIFACT_DIR) + "/speaker_popup_en.png"));
        g_menuSpeakerType->close();
    });
    QTest::mouseClick(&Strip(2).SpeakerButton(), Qt::LeftButton);
}

} // namespace
