// The file dialog wrapper over a scripted file-dialog service: the names of a selection walked in both list
// styles, the parts of a path, what the dialog is asked, results that do not fit, and the folder choice.
#include "presets/ui/FileDialogST.h"

#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Answers every dialog with the paths given (none: cancelled) and keeps the requests.
class ScriptedFileDialog final : public platform::FileDialogService {
public:
    // Installs itself as the file dialog service and keeps the one it replaced; the destructor
    // puts that one back, so scripting lasts as long as the object.
    ScriptedFileDialog() { m_previous = platform::SetFileDialogService(this); }
    ~ScriptedFileDialog() override { platform::SetFileDialogService(m_previous); }

    // A single-path request goes through ShowPaths, so it is recorded too, and yields the first
    // path; value(0) gives an empty string for an empty list.
    std::optional<QString> Show(const platform::FileDialogRequest& request) override
    {
        const std::optional<QStringList> paths = ShowPaths(request);
        return paths ? std::optional<QString>(paths->value(0)) : std::nullopt;
    }
    std::optional<QStringList> ShowPaths(const platform::FileDialogRequest& request) override
    {
        // Each request is recorded before the answer is given, so requests.back() is the latest
        // request even when it was cancelled.
        requests.push_back(request);
        return answer;
    }

    // nullopt stands for a cancelled dialog.
    std::optional<QStringList> answer;
    std::vector<platform::FileDialogRequest> requests;

private:
    platform::FileDialogService* m_previous = nullptr;
};

// Every name GetNextPathName gives, from the start position to the end.
QStringList Walk(const CFileDialogST& dlg)
{
    // Stops after ten names, so a position that never runs out cannot loop forever; no case
    // expects more than three.
    QStringList names;
    CFileDialogST::POSITION pos = dlg.GetStartPosition();
    while (pos && names.size() < 10)
        names << dlg.GetNextPathName(pos);
    return names;
}

void Fill(CFileDialogST& dlg, const std::string& bytes)
{
    // The whole buffer is zeroed first, so the copied bytes are followed by zeros that end the
    // list. The bytes must fit within nMaxFile.
    std::memset(dlg.m_ofn.lpstrFile, 0, dlg.m_ofn.nMaxFile);
    std::memcpy(dlg.m_ofn.lpstrFile, bytes.data(), bytes.size());
}

} // namespace

// In the explorer style the buffer holds the folder, then each name, each ending in a NUL, with an
// extra NUL at the end; in the old style they are separated by spaces. Example:
// "/home/u\0a.qejs\0b.qeja\0\0" walks to "/home/u/a.qejs" and "/home/u/b.qeja", and a folder that
// already ends in "/" gets no second one.
TEST(FileDialogST, TheNamesOfASelectionInEitherListStyle)
{
    using namespace std::string_literals;
    const struct {
        const char* what;
        DWORD flags; // the explorer style is added by the constructor unless `oldStyle`
        bool oldStyle;
        // A std::string built from an s-literal keeps its embedded NULs; a const char* would end
        // at the first.
        std::string buffer;
        QStringList paths;
    } cases[] = {
        {"single, one name asked for", 0, false, "/home/u/a.qejs", {"/home/u/a.qejs"}},
        {"single of a multiple selection", OFN_ALLOWMULTISELECT, false, "/home/u/a.qejs\0\0"s, {"/home/u/a.qejs"}},
        {"two names", OFN_ALLOWMULTISELECT, false, "/home/u\0a.qejs\0b.qeja\0\0"s,
         {"/home/u/a.qejs", "/home/u/b.qeja"}},
        {"a folder ending in its separator", OFN_ALLOWMULTISELECT, false, "/\0a.qejs\0b.qejs\0\0"s,
         {"/a.qejs", "/b.qejs"}},
        {"a folder with a trailing separator", OFN_ALLOWMULTISELECT, false, "/home/u/\0x\0\0"s, {"/home/u/x"}},
        {"old style, three names", OFN_ALLOWMULTISELECT, true, "/home/u a.qejs b c",
         {"/home/u/a.qejs", "/home/u/b", "/home/u/c"}},
        {"old style, a single path", OFN_ALLOWMULTISELECT, true, "/home/u/a.qejs", {"/home/u/a.qejs"}},
        {"old style, a trailing space", OFN_ALLOWMULTISELECT, true, "/home/u a ", {"/home/u/a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFileDialogST dlg(TRUE, {}, {}, c.flags, {});
        // Clearing OFN_EXPLORER after construction switches the walk to the space-separated style.
        if (c.oldStyle)
            dlg.m_ofn.Flags &= ~OFN_EXPLORER;
        Fill(dlg, c.buffer);
        EXPECT_EQ(Walk(dlg), c.paths);
    }
}

// The directory keeps its trailing separator, and only the last dot starts the extension
// ("archive.tar.gz" gives "archive.tar" and ".gz"). A dot in a folder name is not an extension, a
// bare name has an empty directory, and "/" is all directory.
TEST(FileDialogST, ThePartsOfThePath)
{
    const struct {
        const char* path;
        const char *dir, *title, *ext;
    } cases[] = {
        {"/home/u/presets/car.qejs", "/home/u/presets/", "car", ".qejs"},
        {"/home/u/archive.tar.gz", "/home/u/", "archive.tar", ".gz"},
        {"/home/u.d/noext", "/home/u.d/", "noext", ""},
        {"bare.qeja", "", "bare", ".qeja"},
        {"/", "/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CFileDialogST dlg(TRUE, {}, QString::fromUtf8(c.path), 0, {});
        EXPECT_EQ(dlg.GetPathName(), QString::fromUtf8(c.path));
        EXPECT_EQ(dlg.GetFileDir(), QString::fromUtf8(c.dir));
        EXPECT_EQ(dlg.GetFileTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.GetFileExt(), QString::fromUtf8(c.ext));
        EXPECT_TRUE(dlg.GetFileDrive().isEmpty());
    }
}

// The filter is passed in NUL-separated form, built by replacing each '|' and adding a final NUL.
// The service must receive it in '|' form ending in "||", with the start name split into folder
// and file name.
TEST(FileDialogST, AskedForSeveralFilesItReturnsThemAsOneList)
{
    ScriptedFileDialog service;
    const QString name = QStringLiteral("/home/u/presets/start.qejs");
    CFileDialogST dlg(TRUE, QStringLiteral("qejs"), name, OFN_ALLOWMULTISELECT,
                      QStringLiteral("Preset|*.qejs|All|*.*|").replace(QLatin1Char('|'), QChar(u'\0')) + QChar(u'\0'));
    service.answer = QStringList{"/home/u/presets/a.qejs", "/home/u/presets/b c.qejs"};
    ASSERT_EQ(dlg.DoModal(), platform::IDOK);
    ASSERT_EQ(service.requests.size(), 1u);
    const platform::FileDialogRequest& asked = service.requests[0];
    EXPECT_TRUE(asked.open);
    EXPECT_TRUE(asked.multiple);
    EXPECT_EQ(asked.filter, QStringLiteral("Preset|*.qejs|All|*.*||"));
    EXPECT_EQ(asked.defaultExtension, QStringLiteral("qejs"));
    EXPECT_EQ(asked.folder, QStringLiteral("/home/u/presets"));
    EXPECT_EQ(asked.fileName, QStringLiteral("start.qejs"));
    // The caller's QString must be unchanged after DoModal.
    EXPECT_EQ(name, QStringLiteral("/home/u/presets/start.qejs")) << "the caller's name is only copied";
    EXPECT_EQ(Walk(dlg), (QStringList{"/home/u/presets/a.qejs", "/home/u/presets/b c.qejs"}));
    // GetFileName gives the name part of the first selected path.
    EXPECT_EQ(dlg.GetFileName(), QStringLiteral("a.qejs"));
}

// Each case is a save dialog on "old.qeja" with an overwrite prompt. A cancel and a 305-character
// path both give IDCANCEL and keep the constructed path; only the short answer replaces it.
TEST(FileDialogST, ACancelOrAnAnswerTooLongForTheBufferIsACancel)
{
    ScriptedFileDialog service;
    const QString longName = QStringLiteral("/tmp/") + QString(300, QLatin1Char('x'));
    const struct {
        std::optional<QStringList> answer;
        int result;
    } cases[] = {
        {std::nullopt, platform::IDCANCEL},
        {QStringList{longName}, platform::IDCANCEL},
        {QStringList{"/tmp/saved.qeja"}, platform::IDOK},
    };
    for (const auto& c : cases) {
        CFileDialogST dlg(FALSE, QStringLiteral("qeja"), QStringLiteral("old.qeja"), OFN_OVERWRITEPROMPT, {});
        service.answer = c.answer;
        EXPECT_EQ(dlg.DoModal(), c.result);
        // requests.back() is the request just made, since one service spans all cases.
        EXPECT_FALSE(service.requests.back().open);
        EXPECT_TRUE(service.requests.back().confirmOverwrite);
        EXPECT_EQ(dlg.GetPathName(), c.result == platform::IDOK ? QStringLiteral("/tmp/saved.qeja")
                                                                 : QStringLiteral("old.qeja"));
    }
}

// The folder is asked for with chooseFolder, the start path and the title. Only an existing folder
// gives IDOK and becomes the selection; a missing folder or a cancel leaves the selection empty.
TEST(FileDialogST, SelectFolderStartsAtThePathAndTakesOnlyAnExistingFolder)
{
    QTemporaryDir start;
    ScriptedFileDialog service;
    const struct {
        std::optional<QStringList> answer;
        int result;
    } cases[] = {
        {QStringList{start.path()}, platform::IDOK},
        {QStringList{start.path() + "/missing"}, platform::IDCANCEL},
        {std::nullopt, platform::IDCANCEL},
    };
    for (const auto& c : cases) {
        // A new dialog in each case keeps an earlier selection from carrying over.
        CFileDialogST dlg;
        service.answer = c.answer;
        EXPECT_EQ(dlg.SelectFolder(QStringLiteral("Choose"), start.path()), c.result);
        const platform::FileDialogRequest& asked = service.requests.back();
        EXPECT_TRUE(asked.chooseFolder);
        EXPECT_EQ(asked.folder, start.path());
        EXPECT_EQ(asked.title, QStringLiteral("Choose"));
        EXPECT_EQ(dlg.GetSelectedFolder(), c.result == platform::IDOK ? start.path() : QString());
    }
}
