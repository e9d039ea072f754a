#pragma once
// The main view built offscreen over recorders of its pages, a temporary settings file and a fake HID stack,
// with the locale and language a test chooses; everything put back when the test ends.
#include "RecordingPages.h"

#include "app/view/HMT512View.h"
#include "app/view/HostedLinkDialogs.h"
#include "app/view/ViewGlobals.h"
#include "app/view/ViewIds.h"
#include "device/link/LinkFlags.h"
#include "device/usb/HidPaths.h"
#include "editors/input/GainDlg.h"
#include "editors/input/MixInPutCom.h"
#include "editors/output/OutRoute_Dlg.h"
#include "model/document/HMT512Doc.h"
#include "model/document/SessionState.h"
#include "model/filters/ValueTables.h"
#include "model/image/InitData.h"
#include "model/image/PresetImage.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "platform/Language.h"
#include "platform/Locale.h"
#include "platform/Settings.h"
#include "platform/ui/SharedDrawing.h"
#include "presets/ui/Encryption.h"
#include "support/FakeHidBackend.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace view_test {

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preset image as a new process has it: connecting reads back only the output records, so a test run
        // after another in the same process would otherwise start from that test's music and input blocks.
        std::memset(g_PresetImage, 0, sizeof g_PresetImage);
        InitData();
        CreateSharedDrawingObjects();
        ClearViewGlobals();
    }
    void TearDown() override
    {
        view.reset();
        platform::OverrideSystemLocaleId(std::nullopt);
        g_nLanguage = 0;
        ClearViewGlobals();
    }
    static void ClearViewGlobals()
    {
        g_bRecordChanges = 0;
        g_nLinkType = 0;
        g_strLanguage.clear();
        g_strHidPath.clear();
        g_arrHidPaths.clear();
    }

    // Builds the view with a recorder for every page, strip and dialog, on a system of the given locale whose
    // start-up language is the locale's.
    // Without pages the view is as the program builds it until its pages exist.
    void Build(int locale = platform::kLocaleEnglishUS, bool withPages = true)
    {
        platform::OverrideSystemLocaleId(locale);
        g_strLanguage.clear(); // as in a new process
        g_nLanguage = locale == platform::kLocaleChineseSimplified ? 1 : platform::IsTraditionalChineseLocale(locale) ? 2 : 0;
        CHMT512View::Services services;
        services.hid = &hid;
        services.settings = &store;
        view.reset();
        if (!withPages) {
            view = std::make_unique<CHMT512View>(document, std::move(services));
            return;
        }
        Install(services.pages.output, output);
        InstallRealOr<CEncryption>(realLockOverlay, services.pages.lockOverlay, overlay);
        InstallRealOr<CMixInPutCom>(realInputPages, services.pages.mixing, mixing);
        InstallRealOr<CGainDlg>(realInputPages, services.pages.gain, gain);
        InstallRealOr<CHostedDisplayDlg>(realLinkDialogs, services.pages.progress, progress);
        InstallRealOr<CHostedLockDataDlg>(realLinkDialogs, services.pages.dataMonitor, monitor);
        services.pages.dialogs = dialogs.Runners();
        for (int i = 0; i < kOutputCount; ++i) {
            if (realStrips)
                services.pages.strips[std::size_t(i)] = std::make_unique<COutRoute_Dlg>(i);
            else
                Install(services.pages.strips[std::size_t(i)], strips[std::size_t(i)]);
        }
        if (replacePages)
            replacePages(services.pages);
        view = std::make_unique<CHMT512View>(document, std::move(services));
    }

    // Each recorder is owned by the view; the fixture keeps a pointer to look at it.
    template <class Slot, class Recorder>
    static void Install(Slot& slot, Recorder*& recorder)
    {
        recorder = new Recorder;
        slot.reset(recorder);
    }
    // The program's own Real in the slot when asked for (the recorder's pointer then null), else a recorder.
    template <class Real, class Slot, class Recorder>
    static void InstallRealOr(bool real, Slot& slot, Recorder*& recorder)
    {
        recorder = nullptr;
        if (real)
            slot = std::make_unique<Real>();
        else
            Install(slot, recorder);
    }

    // Built, started and shown at its window size.
    void Start(int locale = platform::kLocaleEnglishUS, bool withPages = true)
    {
        Build(locale, withPages);
        view->setGeometry(0, 0, 1284, 732);
        view->OnInitialUpdate();
        view->show();
        view->activateWindow();
        QCoreApplication::processEvents();
    }

    // Started without its first USB attempt, with a watchdog that never reaches a device.
    void StartQuietly()
    {
        Start();
        view->KillTimer(kFirstUsbTimer);
        view->Link().m_NetSocket.SetProbes({nullptr, [](const QString&) { return false; }});
    }

    // Whether the view's change pump has a change to send, for waiting until the device has every edit.
    std::function<bool()> ChangePumpPending() const
    {
        return [tree = view->RecordTree()] { return tree->HasPendingChange(); };
    }

    // The worker first, never under g_csQueue; then the watchdog.
    void StopLinkThreads()
    {
        if (!view)
            return;
        view->Link().StopIoThread(TRUE);
        view->Link().m_NetSocket.StopPing(TRUE);
    }

    // Set by a test to put real pages in place of recorders (and to clear the replaced recorders' pointers).
    std::function<void(ViewPages&)> replacePages;
    QTemporaryDir dir;
    platform::SettingsStore store{dir.filePath(QStringLiteral("settings.ini"))};
    testing_support::FakeHidBackend hid;
    CHMT512Doc document;
    std::unique_ptr<CHMT512View> view;
    RecordingOutputPage* output = nullptr;
    RecordingMixingPage* mixing = nullptr;
    RecordingLockOverlay* overlay = nullptr;
    RecordingGainStrip* gain = nullptr;
    RecordingProgressDialog* progress = nullptr;
    RecordingDataMonitor* monitor = nullptr;
    std::array<RecordingStrip*, kOutputCount> strips{};
    RecordingDialogs dialogs;
    // The program's own progress and traffic-monitor dialogs in place of their recorders.
    bool realLinkDialogs = false;
    // The program's locked-data overlay in place of its recorder.
    bool realLockOverlay = false;
    // The real mixing page and master-level strip in place of their recorders (which then stay null).
    bool realInputPages = false;
    // The program's own output strips in place of their recorders (strips[] stays empty).
    bool realStrips = false;
};

} // namespace view_test
