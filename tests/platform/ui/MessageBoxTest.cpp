/*
 * Checks CMessageBox, the program's message box: its buttons and answers by type and its title
 * chosen by language and by the number passed after the caption. It also checks that number's
 * self-closing time and how the box grows for long text. MessageBoxHook, while alive, shows boxes
 * requested from other threads on the GUI thread without making the caller wait. CMsgBox is a
 * hidden child window that shows timed boxes.
 */
#include "BoxProbe.h"

#include "platform/AppTitle.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/AppMessageBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MsgBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

using platform::ui::CMessageBox;
using ui_test::Button;
using ui_test::LanguageScope;
using ui_test::PressKey;
using ui_test::RunBox;

namespace {

enum class Ending { FirstButton, SecondButton, Enter, Escape, CloseBox, Timeout };

struct EndingCase {
    UINT type;
    Ending ending;
    int result;
};

void End(CMessageBox& box, Ending ending)
{
    switch (ending) {
    case Ending::FirstButton: Button(box, 1)->click(); break;
    case Ending::SecondButton: Button(box, 2)->click(); break;
    case Ending::Enter: PressKey(box, Qt::Key_Return); break;
    case Ending::Escape: PressKey(box, Qt::Key_Escape); break;
    case Ending::CloseBox: box.close(); break;
    case Ending::Timeout: break; // the box closes itself
    }
}

} // namespace

TEST(CMessageBox, EachEndingAnswersTheButtonCodeOfItsType)
{
    // Type 0 answers 1 however it ends, and type 1 answers 2 for Escape and a timeout. Type 4
    // answers 6 for Yes or Enter and 7 otherwise, and type 6 answers 2 whichever way it ends.
    const EndingCase cases[] = {
        {0, Ending::FirstButton, 1}, {0, Ending::Escape, 1},       {0, Ending::CloseBox, 1}, {0, Ending::Timeout, 1},
        {0, Ending::Enter, 1},       {1, Ending::FirstButton, 1},  {1, Ending::SecondButton, 2},
        {1, Ending::Escape, 2},      {1, Ending::Timeout, 2},      {4, Ending::FirstButton, 6},
        {4, Ending::Enter, 6},       {4, Ending::SecondButton, 7}, {4, Ending::CloseBox, 7},
        {4, Ending::Timeout, 7},     {6, Ending::SecondButton, 2}, {6, Ending::Enter, 2},
        {6, Ending::Timeout, 2},
    };
    for (const EndingCase& c : cases) {
        // Only the timeout cases pass a time, 30 ms; the others pass 0 so that nothing but the
        // chosen ending closes the box.
        const int timeout = c.ending == Ending::Timeout ? 30 : 0;
        CMessageBox box("Text", c.type, "VRQA730", timeout);
        const int result = RunBox(box, [&c](CMessageBox& b) { End(b, c.ending); });
        EXPECT_EQ(result, c.result) << "type " << c.type << " ending " << int(c.ending);
        EXPECT_FALSE(box.isVisible());
    }
}

TEST(CMessageBox, ButtonSetsFollowTheTypeAndTheLanguage)
{
    struct Case {
        UINT type;
        int language;
        const char* first; // nullptr: hidden
        const char* second;
    };
    // Type 6 hides the first button and shows only the second, captioned Quit or 退出.
    const Case cases[] = {
        {0, 0, "OK", nullptr},        {0, 1, "确定", nullptr},
        {1, 0, "OK", "Cancel"},       {1, 1, "确定", "取消"},
        {4, 0, "YES", "NO"},          {4, 1, "是", "否"},
        {6, 0, nullptr, "Quit"},      {6, 1, nullptr, "退出"},
    };
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        CMessageBox box("Text", c.type, "VRQA730", 0);
        ASSERT_TRUE(box.Create());
        QPushButton* first = Button(box, 1);
        QPushButton* second = Button(box, 2);
        EXPECT_EQ(!first->isHidden(), c.first != nullptr) << c.type;
        EXPECT_EQ(!second->isHidden(), c.second != nullptr) << c.type;
        if (c.first) {
            EXPECT_EQ(first->text(), QString::fromUtf8(c.first));
        }
        if (c.second) {
            EXPECT_EQ(second->text(), QString::fromUtf8(c.second));
        }
        // A single button sits in the middle of the box.
        QPushButton* single = c.first && !c.second ? first : (!c.first ? second : nullptr);
        // x*2+width-boxWidth is the left gap minus the right gap, so a lone button must be centred
        // to within a pixel.
        if (single) {
            EXPECT_LE(std::abs(single->x() * 2 + single->width() - box.width()), 1) << c.type;
        }
    }
}

TEST(CMessageBox, TimeOutsAndCaptionCodesChooseTheTitle)
{
    struct Case {
        int code;
        int language;
        const char* title;
    };
    // 0 and unknown numbers such as -7 and 1500 keep the caller's caption. 2000 and 2001 give a
    // prompt or warning title in the current language. -2 and -4 give the Chinese titles, and -3
    // and -5 the English ones, whatever the language.
    const Case cases[] = {
        {0, 0, "Caller"},     {0, 1, "Caller"},   {2000, 0, "Prompting"}, {2000, 1, "提示"},
        {2001, 0, "Warning"}, {2001, 1, "警告"},  {-2, 0, "提示"},        {-2, 1, "提示"},
        {-3, 0, "Prompting"}, {-3, 1, "Prompting"}, {-4, 0, "警告"},      {-4, 1, "警告"},
        {-5, 0, "Warning"},   {-5, 1, "Warning"}, {-7, 0, "Caller"},      {1500, 0, "Caller"},
    };
    for (const Case& c : cases) {
        LanguageScope language(c.language);
        CMessageBox box("Text", 0, "Caller", c.code);
        ASSERT_TRUE(box.Create());
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.title)) << c.code << " language " << c.language;
    }
}

TEST(CMessageBox, PromptTimeOutClosesByItselfWithTheCancelSideAnswer)
{
    LanguageScope english(0);
    // 2000 is both a time and a title code: the box closes itself after that time and answers
    // IDOK, type 0's only answer.
    CMessageBox box("Saved", 0, "VRQA730", 2000);
    QString title;
    const int result = RunBox(box, [&title](CMessageBox& b) { title = b.windowTitle(); });
    EXPECT_EQ(title, "Prompting");
    EXPECT_EQ(result, platform::IDOK);
}

// The window's thread kept busy as a box comes up (closing a link, say) must not use up the box's time before
// anyone could read it: the time counts from when its words are first drawn.
TEST(CMessageBox, ATimedBoxStaysItsWholeTimeAfterItsWordsAreDrawn)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kTimeout = std::chrono::milliseconds(300);
    CMessageBox box("Update successfully", 0, "VRQA730", int(kTimeout.count()));
    std::optional<Clock::time_point> drawn;
    std::optional<ui_test::EventHook> words;
    // The Show hook keeps the GUI thread asleep for three timeouts and only then hooks the label's
    // first paint, so drawn marks when the words first appear. A timer counted from Show would
    // close the box right after the sleep, far short of 300 ms after that paint.
    const ui_test::EventHook busyWhenShown(box, QEvent::Show, [&] {
        QThread::msleep(3 * kTimeout.count());
        words.emplace(*box.GetDlgItem(CMessageBox::kTextId), QEvent::Paint, [&] {
            if (!drawn)
                drawn = Clock::now();
        });
    });
    RunBox(box, [](CMessageBox&) {});
    const Clock::time_point closed = Clock::now();
    ASSERT_TRUE(drawn.has_value()) << "closed before its words were drawn";
    // Coarse timers may fire a little early.
    EXPECT_GE(closed - *drawn, kTimeout * 9 / 10);
}

TEST(CMessageBox, ACaptionCodeNeverClosesTheBox)
{
    // -3 is a caption code, not a time, so after 150 ms the box is still up and only the click on
    // Yes ends it.
    CMessageBox box("Question?", 4, "VRQA730", -3);
    bool stillOpen = false;
    const int result = RunBox(box, [&stillOpen](CMessageBox& b) {
        QTimer::singleShot(150, &b, [&stillOpen, &b] {
            stillOpen = b.isVisible();
            Button(b, 1)->click();
        });
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, platform::IDYES);
}

TEST(CMessageBox, ATextLongerThanItsFieldIsWrappedAndTheBoxGrowsBelowIt)
{
    CMessageBox plain("Connection failure!", 1, "VRQA730", 0);
    ASSERT_TRUE(plain.Create());
    // The one-line message keeps the template size, giving the reference text field and the OK
    // button's place.
    const QSize templateSize = plain.size();
    const QRect field = plain.GetDlgItem(CMessageBox::kTextId)->geometry();
    const QRect okPlace = plain.GetDlgItem(1)->geometry();

    QString paragraphs = QStringLiteral("Connection failure!");
    for (int i = 0; i < 3; ++i)
        paragraphs += QStringLiteral("\n\nA paragraph of many words that no single line of the box could hold.");
    // For a long English text and for repeated Chinese lines alike, the width stays fixed while
    // the height grows, and the label keeps its corner. Each button stays below the text, as far
    // above the bottom edge as in the template.
    for (const QString& text : {paragraphs, QString::fromUtf8("连接失败\n\n").repeated(4)}) {
        CMessageBox box(text, 1, "VRQA730", 0);
        ASSERT_TRUE(box.Create());
        auto* label = qobject_cast<QLabel*>(box.GetDlgItem(CMessageBox::kTextId));
        ASSERT_NE(label, nullptr);
        const int needed = label->heightForWidth(label->width());
        EXPECT_EQ(box.width(), templateSize.width());
        EXPECT_GT(box.height(), templateSize.height());
        EXPECT_EQ(label->geometry().topLeft(), field.topLeft());
        EXPECT_GE(label->height(), needed) << "the whole text shows";
        for (UINT id : {1u, 2u}) {
            EXPECT_GE(box.GetDlgItem(id)->y(), label->geometry().bottom()) << "button " << id << " below the text";
            EXPECT_EQ(box.height() - box.GetDlgItem(id)->y(), templateSize.height() - okPlace.y()) << id;
        }
    }
}

TEST(CMessageBox, ParentOnlyBoxTakesTheApplicationTitle)
{
    QWidget parent;
    CMessageBox box(&parent);
    // A box made from a parent alone ignores the caption given to SetMessage and takes the
    // application title.
    box.SetMessage("Text", 4, "ignored", 0);
    ASSERT_TRUE(box.Create());
    EXPECT_EQ(box.windowTitle(), g_strAppTitle);
}

TEST(CMessageBox, KeepsItsOwnCopyOfTheText)
{
    QString text = QStringLiteral("Connection failure!");
    auto caller = std::make_unique<QString>(text);
    CMessageBox box(*caller, 0, "VRQA730", 0);
    // The caller's string is changed and freed before Create, so the label's text shows the box
    // copied it at construction.
    caller->replace("failure", "XXXXXXX");
    caller.reset();
    ASSERT_TRUE(box.Create());
    EXPECT_EQ(qobject_cast<QLabel*>(box.GetDlgItem(CMessageBox::kTextId))->text(), text);
}

TEST(MessageBoxHook, WorkerRequestIsShownOnTheGuiThreadWhileTheWorkerGoesOn)
{
    platform::ui::MessageBoxHook hook;
    std::atomic<bool> workerDone{false};
    int requestResult = -1;
    int boxResult = -1;
    std::thread worker([&] {
        // With the hook alive, both calls from the worker return 0 at once. The GUI thread is
        // blocked in join and processes no events, so a call that waited for its box would never
        // return.
        requestResult = platform::RequestMessageBox("Link lost", {}, platform::MB_OK);
        boxResult = platform::ui::DoMessageBox("Timed from worker", platform::MB_YESNO, 30);
        workerDone = true;
    });
    worker.join(); // neither call waited for a box
    EXPECT_TRUE(workerDone);
    EXPECT_EQ(requestResult, 0);
    EXPECT_EQ(boxResult, 0);

    struct Seen {
        QString text;
        QString title;
        bool onGuiThread = false;
    };
    std::vector<Seen> seen;
    QTimer watcher;
    // Polls every 5 ms for a visible CMessageBox on top and records each text once, noting whether
    // the box's thread and the polling thread are the GUI thread. It clicks OK on the untimed box.
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto* box = dynamic_cast<CMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QString text = qobject_cast<QLabel*>(box->GetDlgItem(CMessageBox::kTextId))->text();
        if (std::any_of(seen.begin(), seen.end(), [&text](const Seen& s) { return s.text == text; }))
            return;
        seen.push_back({text, box->windowTitle(),
                        box->thread() == QCoreApplication::instance()->thread() &&
                            QThread::currentThread() == QCoreApplication::instance()->thread()});
        if (text == "Link lost")
            Button(*box, 1)->click(); // the timed one closes by itself
    });
    watcher.start(5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The 10 s deadline bounds both loops in case a box never shows or never closes.
    while (seen.size() < 2 && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Let the timed box end.
    while (QApplication::activeModalWidget() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    watcher.stop();

    // The second box may open inside the first one's modal loop, so the order is not fixed.
    ASSERT_EQ(seen.size(), 2u);
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.text < b.text; });
    EXPECT_EQ(seen[0].text, "Link lost");
    // The request passed no caption, so its box shows the application title.
    EXPECT_EQ(seen[0].title, g_strAppTitle);
    EXPECT_TRUE(seen[0].onGuiThread);
    EXPECT_EQ(seen[1].text, "Timed from worker");
    EXPECT_TRUE(seen[1].onGuiThread);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MessageBoxHook, TimedMessageBoxPassesItsTimeOutAsTheCode)
{
    LanguageScope english(0);
    QString title;
    // The zero-delay shot runs once the box's modal loop has started, so it reads the title while
    // the box is showing.
    QTimer::singleShot(0, [&title] {
        if (QWidget* w = QApplication::activeModalWidget())
            title = w->windowTitle();
    });
    // The last argument reaches the box as its code: 2001 titles it Warning and closes it by
    // itself, answering IDNO as a timed type 4 box does.
    EXPECT_EQ(platform::ui::TimedMessageBox(nullptr, "Warning text", "ignored", 4, 0, 2001), platform::IDNO);
    EXPECT_EQ(title, "Warning");
}

TEST(MessageBoxHook, RequestCarriesACaptionCode)
{
    LanguageScope english(0);
    platform::ui::MessageBoxHook hook;
    QString title;
    QTimer::singleShot(0, [&title] {
        if (auto* box = dynamic_cast<CMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            Button(*box, 1)->click();
        }
    });
    // On the GUI thread the hooked request shows the box modally and returns the clicked answer,
    // unlike the worker's calls; -2 chooses the title.
    EXPECT_EQ(platform::RequestMessageBox("Question", {}, platform::MB_YESNO, -2), platform::IDYES);
    EXPECT_EQ(title, GetLocalText(g_strPromptZh)) << "the Chinese prompt title, whatever the language";
}

TEST(CMsgBox, CreatesOneHiddenWindowAndPressesEnterInItsTimedBox)
{
    QWidget view;
    platform::ui::CMsgBox msgBox;
    EXPECT_FALSE(msgBox.IsCreated());
    msgBox.CreateHidden(&view);
    msgBox.CreateHidden(nullptr); // a second call changes nothing
    EXPECT_TRUE(msgBox.IsCreated());
    // The parent given by the first call remains.
    EXPECT_EQ(msgBox.parentWidget(), &view);
    EXPECT_EQ(msgBox.GetDlgCtrlID(), platform::ui::CMsgBox::kControlId);
    EXPECT_TRUE(msgBox.isHidden());

    // Enter presses the default button "OK" of a yes-less box: answer 1.
    EXPECT_EQ(msgBox.ShowTimed("Closes itself"), platform::IDOK);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
