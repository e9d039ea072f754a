// Presets: the current settings stored into a device slot under a typed name, a stored preset called back into
// the current settings, and the current settings kept in a file and brought back from it after an edit. After
// each, the device's slots and its current settings hold what the user chose.
#include "EndToEnd.h"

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
