#pragma once
// The main view with the device emulator served over loopback TCP at the device's address and a watchdog whose
// probes find it: the view connects by itself when the watchdog reports the device, as in the program. Message
// boxes are recorded. The link and the globals it touches are put back when the test ends.
#include "ViewFixture.h"

#include "app/view/ViewIds.h"
#include "device/firmware/UpgradeRunning.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "device/net/Net_Socket.h"
#include "model/document/SessionState.h"
#include "model/image/DeviceLock.h"
#include "model/records/LinkStateFlags.h"
#include "support/IdleLink.h"
#include "support/RecordingMessageBox.h"
#include "support/WaitUntil.h"
#include "support/emulator/DeviceEmulator.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace view_test {

using namespace std::chrono_literals;
using testing_support::WaitUntil;

inline void ResetLinkGlobals()
{
    g_nLinkType = 0;
    g_bFirmwareMode = 0;
    g_bUpgradeRunning = 0;
    g_bNetConnected = 0;
    g_bUiBusy = 0;
    g_bDataLocked = 0;
    g_bTransferring = 0;
    g_nNetReconnects = 0;
    g_bUpdateDone = 0;
    g_arrFreeHidPaths.clear();
}

class LinkedViewFixture : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ResetLinkGlobals();
    }
    void TearDown() override
    {
        settingsDialog.reset();
        if (view) {
            // The worker first, never under g_csQueue; then what it used.
            view->Link().StopIoThread(TRUE);
            view->Link().m_NetSocket.StopPing(TRUE);
            view->Link().m_NetSocket.Close();
            view->Usb().CloseHidDevice();
        }
        ResetLinkGlobals();
        ViewFixture::TearDown();
    }

    // Started, without its first USB attempt, the device's address at the emulator's server.
    void StartView(int locale = platform::kLocaleEnglishUS)
    {
        Start(locale);
        view->KillTimer(kFirstUsbTimer);
        ASSERT_TRUE(server.Listening());
        SetDeviceAddress(QString::fromStdString(server.Host()), server.Port());
        CNet_Socket& net = view->Link().m_NetSocket;
        net.SetTimeoutsForTesting(1000, 300);
        net.SetProbes({[] { return std::vector<std::pair<QString, QString>>{{"127.0.0.1", "255.0.0.0"}}; },
                       [](const QString&) { return true; }});
    }

    // The watchdog reports the device and the view connects over TCP: handshake, identity, full read, preset. It
    // is ready for the user once the read has ended and its bar, on a later tick of its timer, has given the window
    // back: until then the window it covers takes no click.
    bool ConnectThroughWatchdog()
    {
        g_bySys98Value = 0x77;
        view->Link().m_NetSocket.StartPing();
        return WaitUntil([&] { return view->Link().IsConnected() && g_bRecordChanges && g_bySys98Value == 0; }, 20s)
            && Quiet() && WaitUntil([&] { return g_bTransferring == 0 && view->isEnabled(); });
    }

    // The watchdog finds the device while a link type is set, so the view does not connect; then it is stopped.
    bool MakeReachableWithoutConnecting()
    {
        CNet_Socket& net = view->Link().m_NetSocket;
        g_nLinkType = 3;
        net.StartPing();
        const bool reachable = WaitUntil([&] { return net.IsReachable() != 0; }, 10s);
        net.StopPing(TRUE);
        QCoreApplication::processEvents(); // the report reaches the view while the link type is still set
        g_nLinkType = 0;
        return reachable;
    }

    // Every edit made before the call has reached the device and been answered (or, without a link, nothing is
    // left queued).
    bool Quiet(std::chrono::milliseconds limit = 30s) { return QuietAt(device, limit); }
    // The same for the link to another device.
    bool QuietAt(const emulator::DeviceEmulator& linked, std::chrono::milliseconds limit = 30s)
    {
        return testing_support::WaitUntilSentEverything(view->Link(), ChangePumpPending(), linked,
                                                        [] { QCoreApplication::processEvents(); }, limit);
    }

    // The device's six slots named and filled with outputs of their own (unlocked, not left/right linked).
    void GiveTheDeviceNamedSlots(const char* const (&names)[kPresetSlotCount])
    {
        constexpr int begin = kOutputBlockOffset(0), end = kOutputBlockOffset(kOutputCount);
        for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
            emulator::Bytes outputs(end - begin);
            for (std::size_t i = 0; i < outputs.size(); ++i)
                outputs[i] = std::uint8_t((i * 11 + std::size_t(slot) * 37) & 0xFF);
            outputs[kLockRecordOffset - begin + kLockMarker] = kLockMarkerUnlocked;
            outputs[kLockRecordOffset - begin + kLockLRLinkFlag] = 0;
            device.SetImageBytes(slot, begin, outputs);
            emulator::Bytes name(kPresetNameSize, 0);
            std::copy_n(names[slot - 1], std::strlen(names[slot - 1]), name.begin());
            device.SetImageBytes(slot, kPresetNameOffset, name);
        }
    }

    // The write frames the device received after its first `from` frames; of one block type only, when given.
    int WritesSince(std::size_t from, int type = -1) const
    {
        const auto frames = device.ReceivedFrames();
        int writes = 0;
        for (std::size_t i = from; i < frames.size(); ++i)
            writes += frames[i].command == 0xA1 && (type < 0 || frames[i].type == type);
        return writes;
    }

    // The real mixing page and master-level strip, where a fixture asks for them (realInputPages).
    CMixInPutCom& MixingPage() { return *static_cast<CMixInPutCom*>(view->m_pages.mixing.get()); }
    CGainDlg& GainStrip() { return *static_cast<CGainDlg*>(view->m_pages.gain.get()); }

    // A settings dialog set up as the settings menu runs it and shown as the active window; closed when the test
    // ends.
    template <class Dialog>
    Dialog& ShowSettingsDialog(std::unique_ptr<Dialog> created)
    {
        Dialog& shown = *created;
        settingsDialog = std::move(created);
        shown.m_pView = view.get();
        EXPECT_TRUE(shown.Create());
        shown.show();
        shown.activateWindow();
        QApplication::setActiveWindow(&shown);
        EXPECT_TRUE(WaitUntil([&] { return shown.isActiveWindow(); }));
        return shown;
    }

    testing_support::RecordingMessageBox boxes;
    std::unique_ptr<QWidget> settingsDialog;
    emulator::DeviceEmulator device;
    emulator::TcpEmulatorServer server{device};
};

// With the real mixing page and master-level strip in place of their recorders.
class InputPagesViewFixture : public LinkedViewFixture {
protected:
    void SetUp() override
    {
        realInputPages = true;
        LinkedViewFixture::SetUp();
    }
};

} // namespace view_test
