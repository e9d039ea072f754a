#pragma once
// The preset-file commands hosted without a main view: a recording view, recording file dialogs and message
// boxes, the document's record tree, and a device link that counts as connected without a transport, so that
// the frames a command sends wait in its queue.
#include "PresetTestSupport.h"

#include "device/DeviceSyncTestFixture.h"
#include "device/sync/TreeSyncRecords.h"
#include "model/document/FileTypes.h"
#include "model/document/HMT512Doc.h"
#include "model/document/SessionState.h"
#include "model/image/InitData.h"
#include "model/records/KTV_Data.h"
#include "model/records/OutputMarks.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/text/TextFields.h"
#include "platform/Language.h"
#include "presets/JsonPresetFile.h"
#include "presets/PresetFileView.h"
#include "presets/PresetFiles.h"
#include "support/RecordingFileDialog.h"
#include "support/RecordingMessageBox.h"
#include "support/RecordingReceiver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace preset_test {

// Logs the view calls in order. Probes name steps that the view does not see (a record reload, frames queued):
// each is logged once, before the first call after which it holds.
class RecordingPresetView : public IPresetFileView {
public:
    struct Probe {
        std::string name;
        std::function<bool()> holds;
        bool logged = false;
    };

    QString PcFileFolder(int kind) override { return folders[kind]; }
    void RememberPcFileFolder(int kind, const QString& folder) override
    {
        remembered.emplace_back(kind, folder);
        folders[kind] = folder;
    }
    void StartBusyTimer() override { Call("StartBusyTimer"); }
    void ApplyLRLinkState() override { Call("ApplyLRLinkState"); }
    void ApplyLoadedSpeakerTypes(BOOL keepLink) override { Call("ApplyLoadedSpeakerTypes " + std::to_string(keepLink)); }
    void UpdateAfterLoad() override { Call("UpdateAfterLoad"); }
    void SelectInputSource(int code, BOOL send) override
    {
        Call("SelectInputSource " + std::to_string(code) + " " + std::to_string(send));
    }
    void SetPresetName(const QString& name) override
    {
        Call("SetPresetName " + name.toStdString());
        StringToBytes(g_PresetImage + kPresetNameOffset, kPresetNameSize, name);
    }
    void RefreshPages() override { Call("RefreshPages"); }
    void UpdateSwitchControls() override { Call("UpdateSwitchControls"); }
    void CheckLRLink() override { Call("CheckLRLink"); }
    void ShowPresetNameButton(const QString& text, BOOL checked) override
    {
        Call("ShowPresetNameButton");
        buttonText = text;
        buttonChecked = checked;
    }

    // Logs the probes that hold once the command has returned and posted messages have arrived.
    void Flush()
    {
        QCoreApplication::processEvents();
        LogProbes();
    }

    std::vector<std::string> log;
    std::vector<Probe> probes;
    std::map<int, QString> folders;
    std::vector<std::pair<int, QString>> remembered;
    QString buttonText;
    BOOL buttonChecked = -1;

private:
    void Call(const std::string& name)
    {
        LogProbes();
        log.push_back(name);
    }
    void LogProbes()
    {
        for (Probe& p : probes)
            if (!p.logged && p.holds()) {
                p.logged = true;
                log.push_back(p.name);
            }
    }
};

// The view's answer to the all-presets read: the preset-file command chooses the file.
class PresetSyncView : public sync_test::RecordingSyncView {
public:
    int ChooseAllPresetsFile() override
    {
        RecordingSyncView::ChooseAllPresetsFile();
        return files ? files->DoChooseAllPresetsFile() : 0;
    }
    CPresetFiles* files = nullptr;
};

class PresetFilesTest : public DeviceMemoryTest {
protected:
    PresetFilesTest()
    {
        InitData();
        doc.GetKTVData().LoadFromImage(g_PresetImage, -1);
        link.SetConnected(1);
        syncView.files = &files;
        g_pNotifyWnd = notify.GetSafeHwnd();
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        for (int kind : {kPcFileSingle, kPcFileAll, kPcFileMap})
            view.folders[kind] = dir.filePath("folder" + QString::number(kind));
    }
    ~PresetFilesTest() override
    {
        while (link.m_Command.GetHead())
            link.m_Command.PopCommand();
        g_pNotifyWnd = m_notify;
        g_nLanguage = m_language;
        g_nDeviceVariant = m_variant;
        g_bTransferring = 0;
        g_bPresetEdited = 0;
        g_bPresetSelectPending = 0;
        g_strAllPresetsPath = m_allPresetsPath;
        if (m_home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", m_home);
        if (m_configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_configHome);
    }

    int Queued() { return link.m_Command.GetCount(); }

    // Writes a file of the current memory with a codec of its own.
    QString WriteFile(const QString& name, bool complete)
    {
        const QString path = dir.filePath(name);
        CJsonPresetFile writer;
        EXPECT_TRUE(complete ? writer.WriteCompleteFile(path) : writer.WriteSingleFile(path));
        return path;
    }

    QTemporaryDir dir;
    testing_support::RecordingFileDialog dialog;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingReceiver notify;
    testing_support::RecordingReceiver owner;
    CHMT512Doc doc;
    CDeviceLink link{owner.GetSafeHwnd()};
    PresetSyncView syncView;
    TreeSyncRecords records{doc.GetKTVData()};
    CDeviceSync sync{link, syncView, records};
    CJsonPresetFile codec;
    RecordingPresetView view;
    CPresetFiles files{view, codec, doc, sync};

private:
    platform::Hwnd m_notify = g_pNotifyWnd;
    int m_language = g_nLanguage;
    int m_variant = g_nDeviceVariant;
    QString m_allPresetsPath = g_strAllPresetsPath;
    QByteArray m_home = qgetenv("HOME");
    QByteArray m_configHome = qgetenv("XDG_CONFIG_HOME");
};

} // namespace preset_test
