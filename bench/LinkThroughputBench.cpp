// Live edits over the Wi-Fi link, measured against the device emulator on loopback TCP: how long a setter call
// takes to reach the device's memory, and how many item writes per second the change pump gets through.
#include "device/link/ChangePumpSource.h"
#include "device/link/DeviceLink.h"
#include "device/link/LinkFlags.h"
#include "model/image/ByteOrder.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/RecordFlags.h"
#include "support/RecordingReceiver.h"
#include "support/emulator/TcpEmulatorServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <mutex>
#include <thread>

namespace {

// A connected link to the emulator with the record tree's pump behind it.
class LinkRig {
public:
    LinkRig()
    {
        SetDeviceAddress("127.0.0.1", server.Port());
        link.m_NetSocket.SetProbes(
            {[] { return std::vector<std::pair<QString, QString>>{{"127.0.0.1", "255.0.0.0"}}; },
             [](const QString&) { return true; }});
        link.m_NetSocket.StartPing();
        // The loop waits in 10 ms sleeps and has no other exit.
        while (!link.m_NetSocket.IsReachable())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        link.m_NetSocket.StopPing(TRUE);
        link.m_NetSocket.Connect();
        link.SetChangeSource(MakeChangePumpSource(tree));
        g_nLinkType = 2;
        g_bNetConnected = 1;
        g_bRecordChanges = 1;
        link.StartIoThread();
    }
    ~LinkRig()
    {
        // Teardown runs in reverse: the IO thread stops first, then the ping, then the flags are
        // cleared.
        link.StopIoThread(TRUE);
        link.m_NetSocket.StopPing(FALSE);
        g_bRecordChanges = 0;
        g_nLinkType = 0;
    }

    // The byte offset of an output's main gain in the device image: the output's block offset,
    // plus the main item's offset in that block, plus the gain field.
    static int GainOffset(int output) { return kItemOffset(kOutputBlockOffset(output), kOutItemMain) + kOutMainGain; }

    void SetGain(int output, WORD gain)
    {
        // The whole setter call runs under g_csQueue.
        std::lock_guard lock(g_csQueue);
        tree.GetOutData(output)->SetGain(gain, TRUE);
    }

    // Polls the emulator's image 0 every 100 µs until the gain words of outputs 0 to outputs-1,
    // read as 16-bit values at GainOffset, all equal gain. The loop has no timeout.
    void WaitForGains(int outputs, WORD gain)
    {
        for (;;) {
            const emulator::Bytes image = device.Image(0);
            int arrived = 0;
            for (int k = 0; k < outputs; ++k)
                arrived += GetU16(image.data() + GainOffset(k)) == gain;
            if (arrived == outputs)
                return;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    testing_support::RecordingReceiver view;
    emulator::DeviceEmulator device;
    emulator::TcpEmulatorServer server{device};
    CKTV_Data tree;
    CDeviceLink link{view.GetSafeHwnd()};
};

void BM_SetterToDevice(benchmark::State& state)
{
    LinkRig rig;
    WORD gain = 300;
    for (auto _ : state) {
        // The gain alternates between 300 and 301, so each iteration is a real change and the wait
        // cannot pass on the previous value.
        gain = gain == 300 ? 301 : 300;
        rig.SetGain(0, gain);
        rig.WaitForGains(1, gain);
    }
}
// Real time is used because each iteration mostly waits on the IO thread and the socket. Each run
// lasts at least 2 seconds.
BENCHMARK(BM_SetterToDevice)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ItemWritesPerSecond(benchmark::State& state)
{
    LinkRig rig;
    WORD gain = 300;
    for (auto _ : state) {
        gain = gain == 300 ? 301 : 300;
        for (int k = 0; k < kOutputCount; ++k)
            rig.SetGain(k, gain);
        rig.WaitForGains(kOutputCount, gain);
    }
    // kOutputCount items per iteration divided by time gives a rate: for example, 12 items in 3 ms
    // reads as 4000 items/s.
    state.counters["items/s"] = benchmark::Counter(double(kOutputCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ItemWritesPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // posted link messages need an application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
