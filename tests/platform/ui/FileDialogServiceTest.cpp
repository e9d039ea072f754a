// The program's file dialog driven as a user would: a name typed into the dialog and Enter pressed, offscreen.
#include "platform/ui/QtFileDialogService.h"
#include "support/LanguageScope.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"
#include "support/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

using platform::FileDialogRequest;
using platform::ui::NameFiltersFromFilterString;
using platform::ui::QtFileDialogService;

namespace {

using Step = std::function<void(QFileDialog&)>;

// Types into the dialog's name field and presses Enter.
Step Type(const QString& name)
{
    // The step captures the name by value because it runs later, inside the dialog's loop, after
    // Type has returned.
    return [name](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Selecting all and deleting clears any proposed name first, so the typed name replaces it
        // rather than joining it. Return then accepts the dialog as Enter would.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

Step Press(Qt::Key key)
{
    // The key goes to the widget that has focus, as a user's key would, or to the dialog itself
    // when nothing inside it has focus.
    return [key](QFileDialog& dialog) { QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key); };
}

// Each test gets a fresh temporary folder and a QtFileDialogService installed for the fixture's
// lifetime. It also gets a RecordingMessageBox that records every box the service asks for and
// answers with its answer field.
class FileDialogServiceTest : public ::testing::Test {
protected:
    // Shows the request through the installed service and runs the steps, one per turn of the dialog's loop; a
    // dialog still open after the last step is cancelled (and counted).
    std::optional<QString> Run(const FileDialogRequest& request, std::vector<Step> steps)
    {
        return Drive(std::move(steps), [&] { return platform::RequestFileDialog(request); });
    }
    std::optional<QStringList> RunPaths(const FileDialogRequest& request, std::vector<Step> steps)
    {
        return Drive(std::move(steps), [&] { return platform::RequestFileDialogPaths(request); });
    }
    template <class ShowDialog>
    std::invoke_result_t<ShowDialog> Drive(std::vector<Step> steps, ShowDialog show)
    {
        // next counts the steps already run. It and steps live on this frame, which stays alive
        // because show blocks until the dialog closes.
        std::size_t next = 0;
        QTimer driver;
        // A zero interval fires on each turn of the event loop, including the modal loop the
        // dialog runs inside show. The callback therefore sees the dialog while it is open, and
        // the timer stops once driver is destroyed on return.
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // A tick with no file dialog on top just waits. Any other modal dialog was not
            // expected, so it fails the test and is rejected so the run can go on.
            if (!dialog) {
                if (auto* other = qobject_cast<QDialog*>(modal)) {
                    ADD_FAILURE() << "an unexpected box: " << other->windowTitle().toStdString();
                    other->reject();
                }
                return;
            }
            // The folder is read on the first tick only, before any step could move the dialog
            // elsewhere.
            if (next == 0)
                seenFolder = dialog->directory().absolutePath();
            // One step per tick gives the dialog a turn of its loop between steps. Once the steps
            // are used up, a dialog still open is counted and rejected so show returns instead of
            // waiting forever. leftOpen is never reset, so it adds up over all runs of one test.
            if (next < steps.size()) {
                steps[next++](*dialog);
            } else {
                ++leftOpen;
                dialog->reject();
            }
        });
        driver.start();
        // invoke_result_t makes Drive return whatever show returns: an optional path for Run and
        // an optional list for RunPaths.
        return show();
    }
    // Builds a save request for .qejs files in the temporary folder. The filter pairs a
    // description with a pattern and ends with "||", and confirm becomes confirmOverwrite.
    FileDialogRequest Save(bool confirm = true) const
    {
        FileDialogRequest request;
        request.open = false;
        request.confirmOverwrite = confirm;
        request.defaultExtension = QStringLiteral("qejs");
        request.filter = QStringLiteral(".qejs|*.qejs||");
        request.folder = dir.path();
        return request;
    }
    // Creates an empty file in the temporary folder, closed again when file goes out of scope, and
    // returns its full path to compare with what the dialog gives.
    QString Touch(const QString& name) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }

    QTemporaryDir dir;
    QtFileDialogService service;
    testing_support::RecordingMessageBox boxes;
    QString seenFolder;
    int leftOpen = 0;
};

} // namespace

TEST(NameFiltersFromFilterString, EachDescriptionAndPatternPairBecomesOneQtFilter)
{
    // Pairs are split at '|', and a pattern's ';' separators become spaces inside the parentheses.
    // A pair with an empty pattern is dropped, the closing "||" may be missing, and an empty
    // string gives no filters.
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {".qejs|*.qejs||", {QStringLiteral(".qejs (*.qejs)")}},
        {"Hex|*.hex;*.bin|All files|*.*||", {QStringLiteral("Hex (*.hex *.bin)"), QStringLiteral("All files (*.*)")}},
        {"No pattern||Bin|*.bin||", {QStringLiteral("Bin (*.bin)")}}, // a description without a pattern is dropped
        {"Bin|*.bin", {QStringLiteral("Bin (*.bin)")}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFiltersFromFilterString(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

TEST_F(FileDialogServiceTest, ASaveDialogStartsInItsFolderAndGivesATypedNameItsExtensionOnlyWhenItHasNone)
{
    const struct {
        const char* typed;
        const char* chosen;
    } cases[] = {{"evening", "evening.qejs"}, {"evening.txt", "evening.txt"}, {"x.QEJS", "x.QEJS"}};
    for (const auto& c : cases) {
        const auto chosen = Run(Save(), {Type(QString::fromUtf8(c.typed))});
        ASSERT_TRUE(chosen) << c.typed;
        EXPECT_EQ(*chosen, dir.filePath(QString::fromUtf8(c.chosen)));
        EXPECT_EQ(seenFolder, QDir(dir.path()).absolutePath());
        EXPECT_FALSE(QFile::exists(*chosen)) << "the dialog itself creates nothing";
    }
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(boxes.Requests().empty()) << "a new file needs no question";
}

TEST_F(FileDialogServiceTest, TheProposedNameIsTakenWithEnterAndEscapeCancels)
{
    FileDialogRequest request = Save();
    request.fileName = QStringLiteral("proposed");
    // Return takes the proposed name with the default extension added, and Escape gives nullopt.
    // Neither leaves a dialog for Drive to cancel.
    EXPECT_EQ(Run(request, {Press(Qt::Key_Return)}), dir.filePath(QStringLiteral("proposed.qejs")));
    EXPECT_EQ(Run(request, {Press(Qt::Key_Escape)}), std::nullopt);
    EXPECT_EQ(leftOpen, 0);
}

TEST_F(FileDialogServiceTest, ReplacingAFileIsConfirmedInTheUsersLanguageWhenAsked)
{
    const QString existing = Touch(QStringLiteral("old.qejs"));
    // Language 1 puts the replace question in Chinese until chinese goes out of scope.
    testing_support::LanguageScope chinese(1);

    // "No" keeps the dialog open; a second Enter answered "Yes" takes the file.
    boxes.answer = platform::IDNO;
    // The answer is switched between the two steps, so the first question gets No and the second
    // Yes; asked therefore holds two requests.
    EXPECT_EQ(Run(Save(), {Type(QStringLiteral("old")), [&](QFileDialog& d) {
                               EXPECT_TRUE(d.isVisible());
                               boxes.answer = platform::IDYES;
                               Type(QStringLiteral("old"))(d);
                           }}),
              existing);
    const auto asked = boxes.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("old.qejs 已存在。\n要替换它吗？"));
    // The mask keeps only the button-set bits of the box type.
    EXPECT_EQ(asked[0].type & platform::MB_TYPEMASK, platform::MB_YESNO);

    // Without the request's flag the file is taken without a question.
    EXPECT_EQ(Run(Save(false), {Type(QStringLiteral("old"))}), existing);
    EXPECT_EQ(boxes.Requests().size(), 2u);
}

TEST_F(FileDialogServiceTest, WithAnExactExtensionTheReplaceQuestionIsAboutTheFileThatWillBeWritten)
{
    FileDialogRequest request = Save();
    // With exactExtension the default extension is added even to a name that already has one, and
    // the replace question checks that longer name.
    request.exactExtension = true;
    Touch(QStringLiteral("x.txt")); // not touched by saving "x.txt": that writes x.txt.qejs
    EXPECT_EQ(Run(request, {Type(QStringLiteral("x.txt"))}), dir.filePath(QStringLiteral("x.txt.qejs")));
    EXPECT_TRUE(boxes.Requests().empty());

    const QString existing = Touch(QStringLiteral("x.QEJS.qejs"));
    boxes.answer = platform::IDNO;
    // No keeps the dialog open with no step left, so Drive cancels it, giving nullopt and the
    // first open dialog counted in this test. With no LanguageScope active, the question is in
    // English.
    EXPECT_EQ(Run(request, {Type(QStringLiteral("x.QEJS"))}), std::nullopt);
    EXPECT_EQ(leftOpen, 1) << "a No keeps the dialog open";
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text, QStringLiteral("x.QEJS.qejs already exists.\nDo you want to replace it?"));
    boxes.answer = platform::IDYES;
    EXPECT_EQ(Run(request, {Type(QStringLiteral("x.QEJS"))}), existing);
}

TEST_F(FileDialogServiceTest, AnOpenDialogTakesOnlyAnExistingFile)
{
    const QString existing = Touch(QStringLiteral("present.qejs"));
    FileDialogRequest request = Save();
    request.open = true;
    request.confirmOverwrite = false;
    // A missing name is told in the program's box and leaves the dialog open; it is cancelled after the steps.
    EXPECT_EQ(Run(request, {Type(QStringLiteral("missing"))}), std::nullopt);
    EXPECT_EQ(leftOpen, 1);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].text,
              QStringLiteral("missing.qejs\nFile not found.\nPlease verify the correct file name was given."));
    // The existing file is taken with no box, so the count stays at 1.
    EXPECT_EQ(Run(request, {Type(QStringLiteral("present"))}), existing);
    EXPECT_EQ(boxes.Requests().size(), 1u);
}

TEST_F(FileDialogServiceTest, TheDialogSpeaksTheUsersLanguage)
{
    Touch(QStringLiteral("evening.qejs"));
    QStringList captions;
    for (int language : {0, 1}) {
        testing_support::LanguageScope scope(language);
        FileDialogRequest request = Save();
        request.fileName = QStringLiteral("morning");
        // The single step resizes the dialog and lets it lay out. It then records the first
        // button's caption and saves a picture of the window, named by language, in the artifact
        // folder. Finally it rejects the dialog itself, so nothing is counted as left open.
        Run(request, {[&](QFileDialog& dialog) {
            dialog.resize(640, 400);
            QCoreApplication::processEvents();
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            captions << buttons->buttons().first()->text();
            const QImage shot = testing_support::WindowPicture(dialog);
            QDir().mkpath(VRQA_ARTIFACT_DIR);
            EXPECT_TRUE(shot.save(QStringLiteral(VRQA_ARTIFACT_DIR "/file-dialog-save-%1.png").arg(language ? "zh" : "en")));
            dialog.reject();
        }});
    }
    ASSERT_EQ(captions.size(), 2);
    EXPECT_NE(captions[0], captions[1]) << captions[0].toStdString();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As")) << "nothing is left installed";
}

TEST_F(FileDialogServiceTest, AnOpenDialogMayChooseSeveralFilesAndAFolderDialogAFolder)
{
    const QString first = Touch(QStringLiteral("a.qejs"));
    const QString second = Touch(QStringLiteral("b.qejs"));
    FileDialogRequest request = Save(false);
    request.open = true;
    request.multiple = true;
    // Both files selected in the list with Ctrl+A, then Open clicked.
    const Step selectAllAndOpen = [](QFileDialog& dialog) {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        // The list may fill after the dialog shows, so the step waits until both files are in it
        // before selecting.
        ASSERT_TRUE(testing_support::WaitUntil([&] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QPushButton* open = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        QTest::mouseClick(open, Qt::LeftButton);
    };
    std::optional<QStringList> chosen = RunPaths(request, {selectAllAndOpen});
    ASSERT_TRUE(chosen);
    chosen->sort(); // in the order the list selected them
    EXPECT_EQ(*chosen, (QStringList{first, second})) << chosen->join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(Run(request, {Type(QStringLiteral("b.qejs"))}), second) << "one path for a caller that takes one";

    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    // A folder request needs no filter or extension. Typing the subfolder's name and Enter chooses
    // that folder, and the request's title becomes the dialog's title.
    FileDialogRequest folder;
    folder.chooseFolder = true;
    folder.folder = dir.path();
    folder.title = QStringLiteral("Choose a folder");
    QString title;
    EXPECT_EQ(Run(folder, {[&](QFileDialog& dialog) {
                  title = dialog.windowTitle();
                  Type(QStringLiteral("sub"))(dialog);
              }}),
              dir.filePath(QStringLiteral("sub")));
    EXPECT_EQ(title, folder.title);
    EXPECT_EQ(seenFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST(FileDialogService, TheServiceIsInstalledForItsLifetime)
{
    testing_support::RecordingMessageBox boxes;
    // Null is installed first so the test starts with no service; before keeps the previous
    // service and is put back at the end.
    platform::FileDialogService* before = platform::SetFileDialogService(nullptr);
    {
        QtFileDialogService service;
        // Installing &service returns &service, so its constructor had already installed it. After
        // its destructor, restoring before returns nullptr, so the destructor removed it again.
        EXPECT_EQ(platform::SetFileDialogService(&service), &service);
    }
    EXPECT_EQ(platform::SetFileDialogService(before), nullptr);
}
