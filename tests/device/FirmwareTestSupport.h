#pragma once
// Shared pieces of the firmware-update tests: update files made on the spot, a recording stand-in for the main
// view's part in the update, and the update dialog's progress bar and status line as recorders.
#include "device/firmware/FirmwareFile.h"
#include "device/firmware/FirmwareFrames.h"
#include "device/firmware/FirmwareProgress.h"
#include "device/firmware/FirmwareUpdate.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <vector>

namespace firmware_test {

// Image bytes that differ from position to position and never end in the MCU fill value 0xFF.
inline QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((seed + i * 13 + i / 256) & 0xFF);
    if (size > 0 && std::uint8_t(bytes[size - 1]) == 0xFF)
        bytes[size - 1] = 0x01;
    return bytes;
}

inline QByteArray DspImage() { return Pattern(update::kDspImageSize, 3); }

// "WDSP", the DSP image, the unused byte, then "WMCU" and the MCU image when one is given.
inline QByteArray LongFile(const QByteArray* mcu)
{
    QByteArray file = "WDSP" + DspImage() + QByteArray(1, '\x5A');
    if (mcu)
        file += "WMCU" + *mcu;
    return file;
}

inline QByteArray McuFile(const QByteArray& mcu) { return "WMCU" + mcu; }

// The exchange's waits shortened for tests: a reply is waited for 600 ms, pauses are a few milliseconds.
inline FirmwareTiming FastTiming()
{
    using namespace std::chrono_literals;
    FirmwareTiming t;
    t.usbBootWindow = t.netBootWindow = 40ms;
    t.loaderRestart = 20ms;
    t.emptyQueuePause = 5ms;
    t.netSendFailPause = t.netReconnectPause = 20ms;
    for (auto& w : t.replyWaits) {
        w.usb = 600ms;
        if (w.net.count() > 0)
            w.net = 600ms;
    }
    return t;
}

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

inline std::uint8_t XorChecksum(const QByteArray& mcu)
{
    std::uint8_t x = update::kEmptyMcuChecksum;
    for (int i = update::kMcuHeaderSize; i < mcu.size(); ++i)
        x ^= std::uint8_t(mcu[i]);
    return x;
}

class RecordingFirmwareView : public IFirmwareView {
public:
    QString FirmwareFolder() const override { return folder; }
    void SetFirmwareFolder(const QString& f) override { folder = f; }
    int SaveDspMcuSettings() override
    {
        ++saves;
        return 1;
    }
    void SetViewProgressRange(int upper) override { ranges.push_back(upper); }

    QString folder = QStringLiteral("/firmware");
    int saves = 0;
    std::vector<int> ranges;
};

class RecordingUpgradeProgress : public IUpgradeProgress {
public:
    explicit RecordingUpgradeProgress(int upperBound) : upper(upperBound) {}
    int GetPos() const override { return pos; }
    int GetUpper() const override { return upper; }
    void SetPos(int p) override
    {
        pos = p;
        ++moves;
    }
    std::atomic<int> pos{0};
    std::atomic<int> upper;
    std::atomic<int> moves{0};
};

class RecordingUpgradeStatus : public IUpgradeStatus {
public:
    void SetText(const QString& text) override
    {
        std::lock_guard lock(m_mutex);
        if (m_texts.isEmpty() || m_texts.back() != text)
            m_texts << text;
    }
    QStringList Texts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_texts.clear();
    }
    QString Last() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts.isEmpty() ? QString() : m_texts.back();
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_texts;
};

// Publishes the recorders as the update dialog's controls for the life of a test.
struct PublishedDialog {
    explicit PublishedDialog(int upper) : progress(upper)
    {
        g_pUpgradeProgress = &progress;
        g_pUpgradeStatus = &status;
    }
    ~PublishedDialog()
    {
        g_pUpgradeProgress = nullptr;
        g_pUpgradeStatus = nullptr;
    }
    RecordingUpgradeProgress progress;
    RecordingUpgradeStatus status;
};

} // namespace firmware_test
