// The preset-file commands with a recording view and recording dialogs: each load's steps in order, cancelling,
// the dialogs' folders, extensions and flags, naming after a save, the error boxes, the loaded preset's name on
// its button, the built-in default data and the output map.
#include "PresetFilesFixture.h"

#include "model/document/FileTypes.h"
#include "model/image/ByteOrder.h"
#include "model/text/LocalText.h"
#include "platform/AppTitle.h"
#include "presets/DefaultDataResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace preset_test;

namespace {

// Offset of output 0's main gain in the preset image: the output block's start, plus the main
// item's index times the item size, plus the gain field's offset. The save test subtracts the
// block start from it to find the gain inside the "output/output/0" array of a written file.
constexpr int kGainOffset = kOutputBlockOffset(0) + kOutItemMain * kItemSize + kOutMainGain;

// Yields an empty array when the file cannot be opened, so a file that was never written compares
// unequal to a non-empty resource instead of stopping the test here.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One load command: prepare sets the dialog's answer and the memory, run calls the command and
// returns its result, and steps is the exact log of view calls and probes expected after Flush.
struct LoadCase {
    const char* name;
    std::function<void()> prepare;
    std::function<BOOL(CPresetFiles&)> run;
    std::vector<std::string> steps;
};

} // namespace

class PresetFileCommands : public PresetFilesTest {
protected:
    // A file named Evening whose input source is 3, then memory that differs from it.
    QString EveningFile(bool complete)
    {
        // The file is written while the input source is 3 and then memory is set back to 2, so a
        // load that applies the file has to show "SelectInputSource 3".
        g_SystemBlock[kSysItem2] = 3;
        StringToBytes(g_PresetImage, kPresetNameSize, "Evening");
        const QString path = WriteFile(complete ? "Evening.qeja" : "Evening.qejs", complete);
        g_SystemBlock[kSysItem2] = 2;
        return path;
    }
    // Sets values that a load overwrites (input channel 99, output-marks head 4, output 0's record
    // gain 5). Each probe holds once its value is gone, which places the steps the view cannot see
    // among its calls.
    void Probe()
    {
        g_nInputChannel = 99;
        g_OutputMarks.m_nHead = 4;
        // Only the record is set, not the image, so this probe holds only after the records are
        // reloaded from the image.
        doc.GetKTVData().GetOutData(0)->SetGain(5, FALSE);
        view.probes = {
            {"g_nInputChannel set", [] { return g_nInputChannel != 99; }},
            {"LoadFromImage", [this] { return doc.GetKTVData().GetOutData(0)->GetGain() != 5; }},
            {"frames queued", [this] { return Queued() > 0; }},
            {"COutputMarks::Reset", [] { return g_OutputMarks.m_nHead == -1; }},
            {"WM_SHOW_LOCK_STATE", [this] { return notify.Count(WM_SHOW_LOCK_STATE) == 1; }},
        };
    }
};

TEST_F(PresetFileCommands, EachLoadRunsItsStepsInOrder)
{
    // Each steps list is the whole expected log, in order. The default-data load logs
    // StartBusyTimer twice, with the input channel set between the two calls, and it selects
    // source 1 rather than the file's 3.
    const LoadCase cases[] = {
        {"one-preset file", [this] { dialog.answer = EveningFile(false); },
         [](CPresetFiles& f) { return f.DoLoadPresetFile(); },
         {"StartBusyTimer", "LoadFromImage", "ApplyLRLinkState", "ApplyLoadedSpeakerTypes 0", "UpdateAfterLoad",
          "SelectInputSource 3 0", "SetPresetName Evening", "frames queued", "CheckLRLink", "COutputMarks::Reset",
          "WM_SHOW_LOCK_STATE"}},
        {"all-presets file", [this] { dialog.answer = EveningFile(true); },
         [](CPresetFiles& f) { return f.DoLoadAllPresetsFile(); },
         {"g_nInputChannel set", "StartBusyTimer", "LoadFromImage", "SelectInputSource 3 0", "UpdateSwitchControls",
          "ApplyLRLinkState", "ApplyLoadedSpeakerTypes 0", "UpdateAfterLoad", "frames queued", "RefreshPages",
          "CheckLRLink", "COutputMarks::Reset", "ShowPresetNameButton", "WM_SHOW_LOCK_STATE"}},
        {"default data", [] { g_SystemBlock[kSysItem2] = 2; },
         [](CPresetFiles& f) {
             // The command's own result is not checked here; the lambda returns TRUE so that the
             // shared check on the run's result passes.
             f.LoadDefaultData();
             return TRUE;
         },
         {"StartBusyTimer", "g_nInputChannel set", "StartBusyTimer", "LoadFromImage", "SelectInputSource 1 0",
          "ApplyLRLinkState", "ApplyLoadedSpeakerTypes 0", "UpdateAfterLoad", "frames queued", "RefreshPages",
          "CheckLRLink", "UpdateSwitchControls", "WM_SHOW_LOCK_STATE"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset to start-up data so that one case's load cannot carry into the next.
        InitData();
        c.prepare();
        Probe();
        // Clears the calls made while the previous case was prepared or run, so the log holds only
        // this run.
        view.log.clear();
        notify.Clear();
        EXPECT_TRUE(c.run(files));
        // Processes posted messages so WM_SHOW_LOCK_STATE arrives and the probes that hold only
        // after the command has returned get logged.
        view.Flush();
        EXPECT_EQ(view.log, c.steps);
        EXPECT_TRUE(boxes.Requests().empty());
        // Empties the queue so that the "frames queued" probe of the next case counts only that
        // case's frames.
        while (link.m_Command.GetHead())
            link.m_Command.PopCommand();
    }
}

TEST_F(PresetFileCommands, CancellingADialogChangesNothing)
{
    const std::function<BOOL()> commands[] = {
        [this] { return files.DoSavePresetFile(); },       [this] { return files.DoLoadPresetFile(); },
        [this] { return files.DoChooseAllPresetsFile(); }, [this] { return files.DoLoadAllPresetsFile(); },
        [this] { return files.SaveOutputMapFile(); },      [this] { return files.LoadOutputMapFile(); },
    };
    g_strAllPresetsPath = "before";
    const DeviceMemory before = DeviceMemory::Take();
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        SCOPED_TRACE(i);
        // The dialog is given no answer, and each command must return FALSE.
        EXPECT_FALSE(commands[i]());
        // Each command opens exactly one dialog, so the count of requests grows by one per
        // command.
        EXPECT_EQ(dialog.Requests().size(), i + 1);
    }
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(view.remembered.empty());
    EXPECT_EQ(FirstDifference(DeviceMemory::Take(), before), "");
    EXPECT_EQ(g_strAllPresetsPath, "before");
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(boxes.Requests().empty());
    // No file may be created, including in the folders the dialogs open in.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(PresetFileCommands, DialogsOpenInTheFolderOfTheirKindAndLoadsRememberTheChosenOne)
{
    const struct {
        const char* name;
        std::function<BOOL()> run;
        int kind;
        bool open;
        QString extension, filter;
        bool remembers;
    } cases[] = {
        {"save one preset", [this] { return files.DoSavePresetFile(); }, 1, false, "qejs", ".qejs|*.qejs||", false},
        {"load one preset", [this] { return files.DoLoadPresetFile(); }, 1, true, "qejs", ".qejs|*.qejs||", true},
        {"choose all presets", [this] { return files.DoChooseAllPresetsFile(); }, 2, false, "qeja", ".qeja|*.qeja||",
         true},
        {"load all presets", [this] { return files.DoLoadAllPresetsFile(); }, 2, true, "qeja", ".qeja|*.qeja||", true},
        {"save map", [this] { return files.SaveOutputMapFile(); }, 3, false, "jssh", ".jssh|*.jssh||", true},
        {"load map", [this] { return files.LoadOutputMapFile(); }, 3, true, "jssh", ".jssh|*.jssh||", true},
    };
    // The folder of the answers must exist.
    ASSERT_TRUE(QDir(dir.path()).mkpath("chosen"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = view.folders[c.kind];
        view.remembered.clear();
        dialog.answer = dir.filePath("chosen/file." + c.extension);
        // The result is not checked; only the dialog request and the remembered folder are
        // compared.
        c.run();
        const platform::FileDialogRequest request = dialog.Requests().back();
        EXPECT_EQ(request.folder, folder);
        EXPECT_EQ(request.open, c.open);
        // Saves ask before overwriting and force the extension; opens do neither.
        EXPECT_EQ(request.confirmOverwrite, !c.open);
        EXPECT_EQ(request.exactExtension, !c.open);
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_EQ(request.filter, c.filter);
        using Remembered = std::vector<std::pair<int, QString>>;
        // Only the save of one preset remembers nothing. The others remember the folder of the
        // chosen file, not its path.
        EXPECT_EQ(view.remembered, (c.remembers ? Remembered{{c.kind, dir.filePath("chosen")}} : Remembered{}));
        // A remembering command also changes view.folders for its kind, so the folder is put back
        // before the next case of the same kind.
        view.folders[c.kind] = folder;
    }
}

// The extension is added unless the name already ends in a lowercase ".qejs", so "x.QEJS" becomes
// "x.QEJS.qejs". The preset takes the file name without that lowercase extension: "x.qejs" gives
// "x", but "x.qejs.bak" stays whole.
TEST_F(PresetFileCommands, ASavedFileGetsItsExtensionAndNamesThePreset)
{
    const struct {
        const char* typed;
        const char* written;
        const char* title;
    } cases[] = {
        {"x.QEJS", "x.QEJS.qejs", "x.QEJS"}, {"x.qejs", "x.qejs", "x"}, {"x.txt", "x.txt.qejs", "x.txt"},
        {"x", "x.qejs", "x"}, {"x.qejs.bak", "x.qejs.bak.qejs", "x.qejs.bak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.answer = dir.filePath(c.typed);
        // Set before each save so the check below shows that every save clears it.
        g_bPresetEdited = 1;
        ASSERT_TRUE(files.DoSavePresetFile());
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(c.written)));
        EXPECT_EQ(view.log.back(), std::string("SetPresetName ") + c.title);
        EXPECT_EQ(g_bPresetEdited, 0);
    }
    // The same case-sensitive rule applies to the all-presets path: "y.QEJA" is stored as
    // "y.QEJA.qeja".
    dialog.answer = dir.filePath("y.QEJA");
    ASSERT_TRUE(files.DoChooseAllPresetsFile());
    EXPECT_EQ(g_strAllPresetsPath, dir.filePath("y.QEJA.qeja"));
    dialog.answer = dir.filePath("m.JSSH");
    ASSERT_TRUE(files.SaveOutputMapFile());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("m.JSSH.jssh")));

    // The records are packed before writing; the file carries the name the preset had before.
    doc.GetKTVData().GetOutData(0)->SetGain(123, FALSE);
    // The save names the preset "first" only after writing its file. The second save therefore
    // writes "first" into group_name, which shows that the name is set after the write.
    dialog.answer = dir.filePath("first");
    ASSERT_TRUE(files.DoSavePresetFile());
    dialog.answer = dir.filePath("second");
    ASSERT_TRUE(files.DoSavePresetFile());
    Json second = ParseStored(ReadAll(dir.filePath("second.qejs")));
    const std::vector<int> name = Numbers(At(second.get(), {"data", "group_name"}));
    EXPECT_EQ(std::string(name.begin(), name.begin() + 5), "first");
    const std::vector<int> output0 = Numbers(At(second.get(), {"data", "output", "output", "0"}));
    // The gain's offset within output 0's array. The gain is stored low byte first, so 123 reads
    // as byte gainAt OR'd with byte gainAt+1 shifted left by 8.
    const int gainAt = kGainOffset - kOutputBlockOffset(0);
    EXPECT_EQ(output0[std::size_t(gainAt)] | output0[std::size_t(gainAt + 1)] << 8, 123);
}

TEST_F(PresetFileCommands, FailuresShowTheirTextInTheUsersLanguageAndLoadNothing)
{
    // A good one-preset file and a good all-presets file, each used as the wrong kind of file by a
    // load that must refuse it.
    const QString single = WriteFile("good.qejs", false);
    const QString complete = WriteFile("good.qeja", true);
    const QString missing = dir.filePath("no/such/folder/f");
    const struct {
        const char* en;
        const char* zh;
        QString answer;
        std::function<BOOL()> run;
    } cases[] = {
        {"Save presets file error!", "保存场景文件错误!", missing, [this] { return files.DoSavePresetFile(); }},
        {"Read presets file  error!", "读场景文件错误!", complete, [this] { return files.DoLoadPresetFile(); }},
        {"Save all presets file error!", "保存整机场景文件错误!", {},
         [&] {
             // This write takes its path from g_strAllPresetsPath, not from the dialog, so the
             // case's empty answer goes unused. The folder does not exist, so the write fails.
             g_strAllPresetsPath = missing + ".qeja";
             return files.WriteAllPresetsFile();
         }},
        {"Read all presets file error!", "读整机场景文件错误!", single, [this] { return files.DoLoadAllPresetsFile(); }},
        {"Save output map error!", "保存输出配置错误!", missing, [this] { return files.SaveOutputMapFile(); }},
        {"Read output map error!", "读输出配置错误!", single, [this] { return files.LoadOutputMapFile(); }},
    };
    // What the failing saves do before they fail: pack the records and mark the image unlocked.
    doc.GetKTVData().StoreAllToImage();
    // Applies beforehand what the failing saves change, so memory can be compared whole after
    // every case.
    g_PresetImage[kLockRecordOffset] = kLockMarkerUnlocked;
    const DeviceMemory before = DeviceMemory::Take();
    // Language 0 expects the English text, and 1 expects the Chinese text through GetLocalText.
    for (int language : {0, 1}) {
        g_nLanguage = language;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.en);
            // The count is taken before the case, so the assert below shows each failure adds
            // exactly one box.
            const std::size_t shown = boxes.Requests().size();
            dialog.answer = c.answer;
            EXPECT_FALSE(c.run());
            ASSERT_EQ(boxes.Requests().size(), shown + 1);
            const platform::MessageBoxRequest box = boxes.Requests().back();
            EXPECT_EQ(box.text, language ? GetLocalText(c.zh) : QString(c.en));
            EXPECT_EQ(box.caption, language ? GetLocalText("提示") : QString("Prompting"));
            EXPECT_EQ(box.type, platform::MB_OK);
        }
    }
    // Both languages run every case, so each load has been refused twice by now.
    EXPECT_TRUE(view.log.empty()) << "a refused load reloads nothing";
    EXPECT_EQ(Queued(), 0) << "and sends nothing";
    EXPECT_EQ(FirstDifference(DeviceMemory::Take(), before), "");
}

TEST_F(PresetFileCommands, TheLoadedNameShowsOnItsButtonAndCustomInTheUsersLanguage)
{
    const struct {
        const char* stored;
        int language;
        QString shown;
        BOOL checked;
    } cases[] = {
        {"Custom", 0, "Custom", TRUE},     {"Custom", 1, GetLocalText("自定义"), TRUE},
        {" Custom ", 1, GetLocalText("自定义"), TRUE},
        {"Evening", 1, "Evening", TRUE},   {"", 0, "", FALSE},
        {"   ", 1, "", FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        g_nLanguage = c.language;
        // Clears the whole name field first, since the copy below writes no terminator and would
        // leave the longer name's bytes behind.
        std::memset(g_PresetImage, 0, kPresetNameSize);
        std::memcpy(g_PresetImage, c.stored, std::strlen(c.stored));
        // Reset before every call so the check below shows that each call sets it to 1.
        g_bPresetSelectPending = 0;
        files.ShowLoadedPresetName();
        EXPECT_EQ(view.buttonText, c.shown);
        EXPECT_EQ(view.buttonChecked, c.checked);
        EXPECT_EQ(g_bPresetSelectPending, 1);
    }
}

TEST_F(PresetFileCommands, TheDefaultDataIsTheStartUpDataWrittenOnceIntoTheDocumentsFolder)
{
    // The resource is a complete file of the start-up data.
    InitData();
    const DeviceMemory startUp = DeviceMemory::Take();
    // Fills every array with other values, so each compared byte has to come from the resource.
    FillDeviceMemory(50);
    for (int id : {CPresetFiles::kDefaultDataResource, CPresetFiles::kDefaultDataResourceBmix}) {
        const auto resource = FindJsonResource(id);
        ASSERT_TRUE(resource);
        ASSERT_TRUE(CJsonPresetFile().ReadCompleteData(*resource));
        // Only the output blocks and the first 48 system bytes are compared with the start-up
        // data.
        EXPECT_EQ(Entries(g_PresetImage + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize),
                  Entries(startUp.image.data() + kOutputBlockOffset(0), kOutputCount * kOutputBlockSize));
        EXPECT_EQ(Entries(g_SystemBlock, 48), Entries(startUp.system.data(), 48));
    }
    // An unknown id finds no resource.
    EXPECT_FALSE(FindJsonResource(1342));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder must lie under the temporary folder the fixture set as HOME, so the
    // test never writes outside it.
    ASSERT_TRUE(documents.startsWith(dir.path())) << documents.toStdString();
    const struct {
        int variant;
        QString name;
        int resource;
    } variants[] = {{2, CPresetFiles::kDefaultDataName, CPresetFiles::kDefaultDataResource},
                    {1, CPresetFiles::kDefaultDataNameBmix, CPresetFiles::kDefaultDataResourceBmix}};
    for (const auto& v : variants) {
        SCOPED_TRACE(v.variant);
        // Variant 1 uses the Bmix name and resource; variant 2 uses the plain ones.
        g_nDeviceVariant = v.variant;
        const QString path = QDir(documents).filePath(v.name);
        files.LoadDefaultData();
        // The first load writes the resource's bytes unchanged into the documents folder.
        EXPECT_EQ(ReadAll(path), FindJsonResource(v.resource)->toByteArray());
        EXPECT_EQ(v.variant == 1 ? files.DefaultDataFileBmix() : files.DefaultDataFile(), path);
        EXPECT_EQ(g_SystemBlock[kSysItem2], startUp.system[0]);

        // A second load reads the file that is there, without writing it again.
        FillDeviceMemory(60);
        // The file is rewritten as a preset named "Replaced" and memory is then filled again. The
        // name returns only if the load reads the existing file instead of writing the resource
        // over it.
        StringToBytes(g_PresetImage, kPresetNameSize, "Replaced");
        CJsonPresetFile().WriteCompleteFile(path);
        FillDeviceMemory(61);
        files.LoadDefaultData();
        EXPECT_EQ(BytesToString(g_PresetImage, kPresetNameSize), "Replaced");
    }
    EXPECT_TRUE(boxes.Requests().empty()) << "the default data shows no message";
}

TEST_F(PresetFileCommands, TheOutputMapGoesThroughTheDocumentArchive)
{
    dialog.answer = dir.filePath("map.jssh");
    // A pattern with seed 40 in the 16 map bytes, which are zeroed after the save so that only the
    // load can bring them back.
    FillPattern(g_SystemBlock + kSysItem10, 16, 40);
    const std::vector<int> codes = Entries(g_SystemBlock + kSysItem10, 16);
    ASSERT_TRUE(files.SaveOutputMapFile());
    std::memset(g_SystemBlock + kSysItem10, 0, 16);
    ASSERT_TRUE(files.LoadOutputMapFile());
    EXPECT_EQ(Entries(g_SystemBlock + kSysItem10, 16), codes);
}
