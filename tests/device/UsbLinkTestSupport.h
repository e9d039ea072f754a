/*
 * Builds each USB link test on a fresh set of objects: a settings file in a temporary folder, a
 * fake clock, a fake HID stack driven by that clock, a device link posting to a recording
 * receiver, and a CUsbLink wired to all of them. RecordingUsbOwner answers the link's calls to its
 * owner by counting them and returning fixed or settable values. ClearUsbGlobals resets the shared
 * link globals before and after each test, so no test sees the path list or flags left by another.
 */
#pragma once
// Shared set-up of the USB link tests: a link on a test clock, a fake HID stack, a settings file of its own and a
// recording stand-in for the view's connection management.
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/usb/HidPaths.h"
#include "device/usb/UsbLink.h"
#include "platform/Settings.h"
#include "support/FakeClock.h"
#include "support/FakeHidBackend.h"
#include "support/RecordingReceiver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

namespace usb_test {

// Every connect attempt succeeds and is recorded in order. updateRunning and updateCode let a test
// choose what the link is told about a running update.
class RecordingUsbOwner : public IUsbLinkOwner {
public:
    int ConnectUsbPath(const QString& path) override
    {
        connectedPaths << path;
        return 1;
    }
    void CloseLinkForRemoval() override { ++closes; }
    void ShowUsbLinkFailure() override { ++failuresShown; }
    bool UpdateRunning() const override { return updateRunning; }
    int CurrentUpdateCode() const override { return updateCode; }
    void ClearNetReconnects() override { ++netReconnectClears; }

    QStringList connectedPaths;
    int closes = 0;
    int failuresShown = 0;
    int netReconnectClears = 0;
    bool updateRunning = false;
    int updateCode = 0;
};

// The globals are shared by every link in the process, so they are cleared in SetUp and again in
// TearDown after the worker has stopped.
inline void ClearUsbGlobals()
{
    g_strHidPath.clear();
    g_arrHidPaths.clear();
    g_nLinkType = 0;
    g_bUsbOpen = 0;
    g_bFirmwareMode = 0;
    g_bEmptyReply = 0;
    g_bHandshakeWait = 0;
}

class UsbLinkFixture : public ::testing::Test {
protected:
    static constexpr const char* kFirst = "/dev/hidraw0";
    static constexpr const char* kSecond = "/dev/hidraw1";

    void SetUp() override { ClearUsbGlobals(); }
    void TearDown() override
    {
        // The I/O thread and the ping are stopped before the globals are cleared, so a late cycle
        // cannot write to them afterwards.
        link.StopIoThread(TRUE);
        link.m_NetSocket.StopPing(TRUE);
        ClearUsbGlobals();
    }
    QString SettingsFile() const { return dir.filePath(QStringLiteral("settings.ini")); }
    bool MarkedInUse(platform::SettingsStore& store, const QString& path) const
    {
        return store.GetString(CUsbLink::kUsbKey, path).has_value();
    }
    std::chrono::milliseconds Elapsed(platform::Clock::TimePoint since) const { return clock.ElapsedSince(since); }

    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before settings takes its file path,
    // and clock exists before hid and link use it. usb comes last because it refers to link, hid,
    // owner and settings.
    platform::SettingsStore settings{SettingsFile()};
    testing_support::FakeClock clock;
    testing_support::RecordingReceiver view;
    testing_support::FakeHidBackend hid{clock};
    CDeviceLink link{view.GetSafeHwnd(), clock};
    RecordingUsbOwner owner;
    CUsbLink usb{link, hid, owner, settings};
};

} // namespace usb_test
