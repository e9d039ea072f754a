// Presets: the current settings stored into a device slot under a typed name, a stored preset called back into
// the current settings, and the current settings kept in a file and brought back from it after an edit; a file
// holding values no page can show brought in. After each, the device's slots and its current settings hold what
// the user chose, and nothing outside the pages' ranges.
#include "DeviceMemory.h"
#include "EndToEnd.h"

#include <QFile>
#include <QFileInfo>

using namespace e2e;
using emulator::Bytes;

namespace {

// The device's image layout: a preset is its name and its twelve output records.
constexpr int kNameBytes = 16;
constexpr int kOutputsStart = 1448, kOutputBytes = 12 * 296;
constexpr int kItemBytes = 8;
constexpr int kBand10 = kOutputsStart + 9 * kItemBytes, kBand11 = kOutputsStart + 10 * kItemBytes; // of output 1

Bytes NameField(const std::string& name)
{
    Bytes field(kNameBytes, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}

Bytes NameOf(const Bytes& image) { return Bytes(image.begin(), image.begin() + kNameBytes); }
Bytes OutputsOf(const Bytes& image)
{
    return Bytes(image.begin() + kOutputsStart, image.begin() + kOutputsStart + kOutputBytes);
}
Bytes PresetOf(const Bytes& image)
{
    Bytes preset = NameOf(image);
    const Bytes outputs = OutputsOf(image);
    preset.insert(preset.end(), outputs.begin(), outputs.end());
    return preset;
}

// "" when the two images hold the same preset, else where they first differ.
std::string Difference(const Bytes& a, const Bytes& b)
{
    const Bytes pa = PresetOf(a), pb = PresetOf(b);
    const auto [ia, ib] = std::mismatch(pa.begin(), pa.end(), pb.begin());
    if (ia == pa.end())
        return {};
    const auto at = ia - pa.begin();
    const auto offset = at < kNameBytes ? at : at - kNameBytes + kOutputsStart;
    return "image byte " + std::to_string(offset) + ": " + std::to_string(*ia) + " vs " + std::to_string(*ib);
}

// The stored form of a preset file and its text, both ways: byte i XOR (i & 0xFF).
QByteArray XorByOffset(QByteArray bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(std::uint8_t(bytes[i]) ^ std::uint8_t(i & 0xFF));
    return bytes;
}

// Entry `entry` of output `output`'s array in a one-preset file's text set to `value`: the file's arrays are
// printed one per line as "[n, n, ...]".
bool SetOutputEntry(std::string& text, int output, int entry, int value)
{
    std::size_t at = text.find("\"output\"");
    at = text.find("\"output\"", at + 1); // the array inside the object of the same name
    at = text.find('[', at);                // the arrays of the twelve outputs
    for (int k = 0; k <= output && at != std::string::npos; ++k)
        at = text.find('[', at + 1);
    for (int j = 0; j < entry && at != std::string::npos; ++j)
        at = text.find(',', at + 1);
    if (at == std::string::npos)
        return false;
    const std::size_t end = text.find_first_of(",]", at + 1);
    text.replace(at + 1, end - at - 1, (entry ? " " : "") + std::to_string(value));
    return true;
}

} // namespace

class Presets : public EndToEnd {
protected:
    // The device's memory once `holds` is true of it.
    emulator::MemoryDump DeviceOnce(const std::function<bool(const emulator::MemoryDump&)>& holds)
    {
        WaitForDevice(holds);
        return Memory();
    }

    // Opens the slot dialog by its top-bar button and clicks a slot; the dialog stays open.
    std::optional<Window> ClickSlot(QPoint button, int slot, const std::string& shotName)
    {
        ClickAt(button);
        const std::optional<Window> dialog = WaitForWindow(places::kSlotDialog);
        if (dialog) {
            Shot(shotName);
            ClickIn(dialog->place, places::kSlotButtons[slot - 1]);
        }
        return dialog;
    }

    void CloseSlotDialog(const Window& dialog)
    {
        ClickIn(dialog.place, places::kSlotDialogClose);
        ASSERT_TRUE(WaitUntilClosed(dialog));
    }
};

TEST_F(Presets, StoredInASlotCalledBackAndKeptInAFileTheDeviceHoldsWhatTheUserChose)
{
    // Stored presets that differ from the current settings: slot 2 in one byte, slot 4 in a band and its name of
    // the longest length the program keeps.
    std::optional<emulator::MemoryDump> factory = device->Dump();
    ASSERT_TRUE(factory);
    device->SetImageBytes(2, kOutputsStart + 1, {Bytes{0x01}});
    const Bytes band11(factory->images[4].begin() + kBand11, factory->images[4].begin() + kBand11 + kItemBytes);
    device->SetImageBytes(4, kBand10, band11);
    device->SetImageBytes(4, 0, NameField("Slot 4 called"));
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const emulator::MemoryDump start = DeviceOnce([](const auto&) { return true; });

    // Into slot 2 under a typed name.
    const std::optional<Window> store = ClickSlot(places::kMemorySaveButton, 2, "store-dialog");
    ASSERT_TRUE(store) << "no slot dialog";
    const std::optional<Window> naming = WaitForWindow(places::kNameDialog);
    ASSERT_TRUE(naming) << "no name entry";
    Type("Road Trip");
    Shot("name-typed");
    Key("Return");
    const emulator::MemoryDump stored = DeviceOnce([](const emulator::MemoryDump& d) {
        return NameOf(d.images[2]) == NameField("Road Trip") && PresetOf(d.images[2]) == PresetOf(d.images[0]);
    });
    EXPECT_EQ(NameOf(stored.images[2]), NameField("Road Trip"));
    EXPECT_EQ(Difference(stored.images[2], stored.images[0]), "") << "slot 2 holds the current settings";
    EXPECT_TRUE(OutputsOf(stored.images[0]) == OutputsOf(start.images[0])) << "the current settings stay";
    EXPECT_EQ(stored.currentPreset, 2);
    for (int slot : {1, 3, 4, 5, 6})
        EXPECT_EQ(stored.images[std::size_t(slot)], start.images[std::size_t(slot)]) << "slot " << slot;
    Shot("stored");
    ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(*store));

    // Slot 4 called back.
    const std::optional<Window> call = ClickSlot(places::kMemoryCallButton, 4, "call-dialog");
    ASSERT_TRUE(call) << "no slot dialog";
    const emulator::MemoryDump called = DeviceOnce([](const emulator::MemoryDump& d) {
        return d.currentPreset == 4 && PresetOf(d.images[0]) == PresetOf(d.images[4]);
    });
    EXPECT_EQ(Difference(called.images[0], called.images[4]), "") << "the current settings are slot 4's";
    EXPECT_EQ(called.images[4], start.images[4]) << "slot 4 unchanged";
    Shot("called");
    ASSERT_NO_FATAL_FAILURE(CloseSlotDialog(*call));
    Shot("called-page");

    // Kept in a file, edited, and brought back from the file.
    const std::string file = work.filePath(QStringLiteral("road.qejs")).toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kSavePresetFileItem, "preset-menu"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(file));
    ASSERT_TRUE(Eventually([&] { return QFileInfo(QString::fromStdString(file)).size() > 0; })) << "no file";
    // The current settings take the file's name.
    const emulator::MemoryDump kept =
        DeviceOnce([](const emulator::MemoryDump& d) { return NameOf(d.images[0]) == NameField("road"); });
    ASSERT_EQ(NameOf(kept.images[0]), NameField("road"));

    DragIn(places::BandFaderAt0dB(10), places::BandFaderAt0dB(10) - QPoint(0, 40));
    Shot("band-10-raised");
    const emulator::MemoryDump edited = DeviceOnce([&](const emulator::MemoryDump& d) {
        return !std::equal(d.images[0].begin() + kBand10, d.images[0].begin() + kBand10 + kItemBytes,
                           kept.images[0].begin() + kBand10);
    });
    ASSERT_NE(Difference(edited.images[0], kept.images[0]), "") << "the band edit did not reach the device";

    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kLoadPresetFileItem, "preset-menu"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(file));
    const emulator::MemoryDump loaded = DeviceOnce([&](const emulator::MemoryDump& d) {
        return PresetOf(d.images[0]) == PresetOf(kept.images[0]);
    });
    EXPECT_EQ(Difference(loaded.images[0], kept.images[0]), "") << "the file brought back the kept settings";
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(loaded.images[std::size_t(slot)], called.images[std::size_t(slot)]) << "slot " << slot;
    Shot("loaded-from-file");
}

TEST_F(Presets, AFileHoldingValuesNoPageCanShowReachesTheDeviceWithTheDefaultDataInTheirPlace)
{
    ASSERT_NO_FATAL_FAILURE(StartConnected());
    const std::string kept = work.filePath(QStringLiteral("kept.qejs")).toStdString();
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kSavePresetFileItem, "preset-menu"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(kept));
    ASSERT_TRUE(Eventually([&] { return QFileInfo(QString::fromStdString(kept)).size() > 0; })) << "no file";

    // The kept file with levels of sources 16 and 17 (output item 35) from 107 to 223 on six outputs, a band gain
    // above +12 dB and an output gain above 0 dB, as a damaged or foreign file carries them; each with the value the
    // default data has there (the emulator's outputs hold it, and so does the kept file).
    QFile keptFile(QString::fromStdString(kept));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    std::string text = XorByOffset(keptFile.readAll()).toStdString();
    const int kMix16 = kOutItemMixLimiter * kItemSize + kOutLimiterSource16;
    const int kMix17 = kOutItemMixLimiter * kItemSize + kOutLimiterSource17;
    const int kGain = kOutItemMain * kItemSize + kOutMainGain;
    const int kBand4Gain = 3 * kItemSize + kBandGain;
    const struct {
        int output, entry, value, restored;
    } bad[] = {{0, kMix16, 107, 0},   {0, kMix17, 223, 0},   {1, kMix16, 130, 0},
               {1, kMix17, 200, 100}, {2, kMix16, 150, 100}, {3, kMix17, 255, 100},
               {4, kMix16, 101, 100}, {5, kMix17, 180, 0},   {0, kBand4Gain, 900 & 0xFF, 600 & 0xFF},
               {0, kBand4Gain + 1, 900 >> 8, 600 >> 8},      {2, kGain, 700 & 0xFF, 600 & 0xFF},
               {2, kGain + 1, 700 >> 8, 600 >> 8}};
    for (const auto& b : bad)
        ASSERT_TRUE(SetOutputEntry(text, b.output, b.entry, b.value)) << "output " << b.output << " entry " << b.entry;
    const QString foreign = work.filePath(QStringLiteral("foreign.qejs"));
    QFile foreignFile(foreign);
    ASSERT_TRUE(foreignFile.open(QIODevice::WriteOnly));
    foreignFile.write(XorByOffset(QByteArray::fromStdString(text)));
    foreignFile.close();

    // The transfer's begin and end markers frame the outputs.
    const std::string bracket = R"(^pc>dev write slot=0 type=9 sub=97 )";
    const int brackets = CountLog(bracket);
    ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(places::kPresetMenuButton, places::kLoadPresetFileItem, "preset-menu"));
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(foreign.toStdString()));
    ASSERT_TRUE(WaitForLog(bracket, brackets + 2)) << "the file did not reach the device";
    const emulator::MemoryDump device = Memory();
    EXPECT_EQ(NameOf(device.images[0]), NameField("foreign"));
    for (const auto& b : bad) {
        const int item = b.entry / kItemSize, byte = b.entry % kItemSize;
        EXPECT_EQ(Byte(OutputItem(device, b.output, item), byte), b.restored)
            << "output " << b.output << " item " << item << " byte " << byte;
    }

    // Looking through the outputs asks nothing: no page meets a value outside its range.
    for (int output : {0, 1, 2, 3})
        ASSERT_NO_FATAL_FAILURE(SelectOutput(output));
    Shot("outputs-looked-through");
    EXPECT_EQ(ProgramWindows().size(), 1u) << "a question or another window is open";
}
