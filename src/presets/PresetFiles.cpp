/*
 * Runs the preset-file commands the main view forwards. Each command picks a file through
 * ChooseFile, which opens the dialog of that kind in the folder the view remembers, and then reads
 * or writes it through the JSON codec or a document archive. A successful load rebuilds the
 * records from the working image, brings the view up to date, sends the loaded data to the device
 * through the sync object and posts a lock-state message to the view. A failed codec or file call
 * shows a message box in the current language, and the command returns FALSE.
 */
#include "presets/PresetFiles.h"

#include "device/sync/DeviceSync.h"
#include "model/document/Archive.h"
#include "model/document/FileTypes.h"
#include "model/document/HMT512Doc.h"
#include "model/document/SessionState.h"
#include "model/document/WorkingPresetName.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/image/StoredBytes.h"
#include "model/records/KTV_Data.h"
#include "model/records/OutputMarks.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/text/LocalText.h"
#include "model/text/ProgramTexts.h"
#include "platform/AppTitle.h"
#include "platform/FileDialogService.h"
#include "platform/Language.h"
#include "platform/MessageBoxService.h"
#include "platform/Messages.h"
#include "presets/DefaultDataResources.h"
#include "presets/FileBytes.h"
#include "presets/JsonPresetFile.h"
#include "presets/PresetFileView.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The file title: the name without folder and last extension.
QString FileTitle(const QString& path)
{
    // completeBaseName drops only the last suffix, so "C:/presets/room.v2.json" gives "room.v2".
    return QFileInfo(path).completeBaseName();
}

} // namespace

CPresetFiles::CPresetFiles(IPresetFileView& view, CJsonPresetFile& codec, CHMT512Doc& doc, CDeviceSync& sync)
    : m_view(view), m_codec(codec), m_doc(doc), m_sync(sync)
{
}

std::optional<CPresetFiles::Choice> CPresetFiles::ChooseFile(PcFileKind kind, bool open)
{
    // Any kind other than single or all gets the map extension and filter.
    const QString& extension = kind == kPcFileSingle ? g_strExtSingle : kind == kPcFileAll ? g_strExtAll : g_strExtMap;
    const QString& filter =
        kind == kPcFileSingle ? g_strFilterSingle : kind == kPcFileAll ? g_strFilterAll : g_strFilterMap;
    platform::FileDialogRequest request;
    request.open = open;
    request.confirmOverwrite = !open;
    request.exactExtension = !open; // so the dialog asks about the file that will be written
    request.defaultExtension = extension;
    request.filter = filter;
    request.folder = m_view.PcFileFolder(kind);
    const std::optional<QString> chosen = platform::RequestFileDialog(request);
    // An empty path is handled like a cancelled dialog.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // The folder is taken from the path as chosen, so adding an extension to a save path below
    // leaves it unchanged.
    Choice choice{*chosen, QFileInfo(*chosen).absolutePath()};
    if (!open)
        choice.path = platform::WithExactExtension(choice.path, extension);
    return choice;
}

void CPresetFiles::ShowError(const char* zh, const char* en)
{
    const bool chinese = g_nLanguage != 0;
    platform::RequestMessageBox(chinese ? GetLocalText(zh) : QString::fromUtf8(en),
                                chinese ? GetLocalText(g_strPromptZh) : g_strPromptEn, platform::MB_OK);
}

void CPresetFiles::LoadRecordsFromImage()
{
    m_doc.GetKTVData().LoadFromImage(g_PresetImage, -1);
}

void CPresetFiles::PostLockState()
{
    // The message is posted to the notify window rather than handled at once, so the view shows
    // the lock state after the current command has finished.
    platform::PostMessage(g_pNotifyWnd.load(), WM_SHOW_LOCK_STATE, 0, 0);
}

// ---- One-preset files ----

BOOL CPresetFiles::DoSavePresetFile()
{
    const auto choice = ChooseFile(kPcFileSingle, false);
    if (!choice)
        return FALSE;
    // The records are packed into the working image first, so the file holds the values now in the
    // records.
    m_doc.GetKTVData().StoreAllToImage();
    if (!m_codec.WriteSingleFile(choice->path)) {
        ShowError("保存场景文件错误!", "Save presets file error!");
        return FALSE;
    }
    // The file keeps the name the preset had; from now on the preset is named after the file.
    m_view.SetPresetName(FileTitle(choice->path));
    // The edited flag is cleared only after a successful write; a failed write leaves the preset
    // marked edited.
    g_bPresetEdited = 0;
    return TRUE;
}

BOOL CPresetFiles::DoLoadPresetFile()
{
    const auto choice = ChooseFile(kPcFileSingle, true);
    if (!choice)
        return FALSE;
    // The folder is remembered before the read, so it is kept even when the file cannot be read.
    m_view.RememberPcFileFolder(kPcFileSingle, choice->folder);
    if (!m_codec.ReadSingleFile(choice->path)) {
        ShowError("读场景文件错误!", "Read presets file  error!");
        return FALSE;
    }
    m_view.StartBusyTimer();
    LoadRecordsFromImage();
    m_view.ApplyLRLinkState();
    m_view.ApplyLoadedSpeakerTypes(FALSE);
    m_view.UpdateAfterLoad();
    // The input source is the system byte the file just put in the image; send is FALSE because
    // the whole preset goes to the device below.
    m_view.SelectInputSource(StoredSystemByte(kSysItem2), FALSE);
    m_view.SetPresetName(FileTitle(choice->path));
    {
        // The current preset's transfer leaves the lock to its caller; the change pump writes the same system bytes.
        std::scoped_lock lock(g_csQueue);
        m_sync.SendPreset(0, FALSE);
    }
    m_view.CheckLRLink();
    g_OutputMarks.Reset();
    PostLockState();
    return TRUE;
}

// ---- All-presets files ----

BOOL CPresetFiles::DoChooseAllPresetsFile()
{
    const auto choice = ChooseFile(kPcFileAll, false);
    if (!choice)
        return FALSE;
    m_view.RememberPcFileFolder(kPcFileAll, choice->folder);
    // Only the path is stored here, for WriteAllPresetsFile to use later; a cancelled dialog
    // leaves g_strAllPresetsPath as it was.
    g_strAllPresetsPath = choice->path;
    return TRUE;
}

BOOL CPresetFiles::WriteAllPresetsFile()
{
    // The working image goes in as it stands: the records are not packed first.
    if (!m_codec.WriteCompleteFile(g_strAllPresetsPath)) {
        ShowError("保存整机场景文件错误!", "Save all presets file error!");
        return FALSE;
    }
    return TRUE;
}

BOOL CPresetFiles::DoLoadAllPresetsFile()
{
    const auto choice = ChooseFile(kPcFileAll, true);
    if (!choice)
        return FALSE;
    m_view.RememberPcFileFolder(kPcFileAll, choice->folder);
    if (!m_codec.ReadCompleteFile(choice->path)) {
        ShowError("读整机场景文件错误!", "Read all presets file error!");
        return FALSE;
    }
    // The input code is read once and used for both the global channel and the view, so the two
    // agree.
    const int input = StoredSystemByte(kSysItem2);
    g_nInputChannel = input;
    m_view.StartBusyTimer();
    LoadRecordsFromImage();
    m_view.SelectInputSource(input, FALSE);
    m_view.UpdateSwitchControls();
    m_view.ApplyLRLinkState();
    m_view.ApplyLoadedSpeakerTypes(FALSE);
    m_view.UpdateAfterLoad();
    // All slots go to the device, not just the working preset, and no queue lock is taken here.
    m_sync.SendAllPresets();
    m_view.RefreshPages();
    m_view.CheckLRLink();
    g_OutputMarks.Reset();
    ShowLoadedPresetName();
    PostLockState();
    return TRUE;
}

void CPresetFiles::ShowLoadedPresetName()
{
    // The button is checked only for a non-empty name; in Chinese the custom name is shown as the
    // local text of "自定义", in English as it is.
    const QString name = WorkingPresetNameText();
    QString shown = name;
    if (name == g_strCustomName)
        shown = g_nLanguage != 0 ? GetLocalText("自定义") : g_strCustomName;
    m_view.ShowPresetNameButton(shown, name.isEmpty() ? FALSE : TRUE);
    g_bPresetSelectPending = 1;
}

// ---- Built-in default data ----

void CPresetFiles::LoadDefaultData()
{
    // path refers to the member itself, so when WriteDefaultDataFile sets that member below, the
    // read sees the new path.
    const QString& path = g_nDeviceVariant == 1 ? m_strDefaultDataFileBmix : m_strDefaultDataFile;
    // A path that was never set, or whose file is gone, is first written from the built-in
    // resource.
    if (path.isEmpty() || !QFileInfo::exists(path))
        WriteDefaultDataFile();
    m_view.StartBusyTimer();
    // A failed read returns without a message, and this load neither shows a preset name nor
    // resets the output marks.
    if (!m_codec.ReadCompleteFile(path))
        return;
    const int input = StoredSystemByte(kSysItem2);
    g_nInputChannel = input;
    m_view.StartBusyTimer();
    LoadRecordsFromImage();
    m_view.SelectInputSource(input, FALSE);
    m_view.ApplyLRLinkState();
    m_view.ApplyLoadedSpeakerTypes(FALSE);
    m_view.UpdateAfterLoad();
    m_sync.SendAllPresets();
    m_view.RefreshPages();
    m_view.CheckLRLink();
    m_view.UpdateSwitchControls();
    PostLockState();
}

void CPresetFiles::WriteDefaultDataFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a usable documents folder, the path member keeps its old value and nothing is
    // written.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const bool bmix = g_nDeviceVariant == 1;
    // Only the current variant's member is set, the same one LoadDefaultData reads.
    QString& path = bmix ? m_strDefaultDataFileBmix : m_strDefaultDataFile;
    path = QDir(folder).filePath(bmix ? kDefaultDataNameBmix : kDefaultDataName);
    // When no resource is found, the path is still set but no file is written.
    if (const auto resource = FindJsonResource(bmix ? kDefaultDataResourceBmix : kDefaultDataResource))
        SaveFileBytes(path, *resource);
}

// ---- Output map ----

BOOL CPresetFiles::SaveOutputMapFile()
{
    const auto choice = ChooseFile(kPcFileMap, false);
    if (!choice)
        return FALSE;
    m_view.RememberPcFileFolder(kPcFileMap, choice->folder);
    CArchive archive;
    // The map is serialized into an archive built without bytes, and the bytes it leaves there are
    // saved as the file.
    m_doc.SerializeMap(archive);
    const auto& bytes = archive.Data();
    if (!SaveFileBytes(choice->path, QByteArrayView(bytes.data(), qsizetype(bytes.size())))) {
        ShowError("保存输出配置错误!", "Save output map error!");
        return FALSE;
    }
    return TRUE;
}

BOOL CPresetFiles::LoadOutputMapFile()
{
    const auto choice = ChooseFile(kPcFileMap, true);
    if (!choice)
        return FALSE;
    m_view.RememberPcFileFolder(kPcFileMap, choice->folder);
    bool loaded = false;
    // When ReadFileBytes returns nothing under the codec's size limit, the load counts as failed.
    if (const auto bytes = ReadFileBytes(choice->path, CJsonPresetFile::kMaxFileSize)) {
        CArchive archive({reinterpret_cast<const std::uint8_t*>(bytes->constData()), std::size_t(bytes->size())});
        // A zero from SerializeMap is also a failure and gets the same message as an unreadable
        // file.
        loaded = m_doc.SerializeMap(archive) != 0;
    }
    if (!loaded) {
        ShowError("读输出配置错误!", "Read output map error!");
        return FALSE;
    }
    return TRUE;
}
