/*
 * Copies the emulator's memory into a MemoryDump, writes it as a text file with one line per part,
 * and parses such a file back. Writing goes to path.partial, which is renamed over path only after
 * a successful flush. Reading keys each line by its first word and fails the whole read on any
 * line it cannot parse.
 */
#include "support/emulator/MemoryDump.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace emulator {

MemoryDump TakeMemoryDump(const DeviceEmulator& device)
{
    MemoryDump dump;
    dump.identity = device.Identity();
    dump.currentPreset = device.CurrentPreset();
    // The bound is inclusive: it covers slots 0 through kSlots, which fills all kSlots + 1 entries
    // of images.
    for (int slot = 0; slot <= DeviceEmulator::kSlots; ++slot)
        dump.images[std::size_t(slot)] = device.Image(slot);
    for (int sub : DeviceEmulator::kSystemItems)
        dump.system[sub] = device.SystemItem(sub);
    dump.modeTable = device.ModeTable();
    dump.rejectedFrames = device.RejectedFrames();
    return dump;
}

bool WriteMemoryDump(const MemoryDump& dump, const std::string& path)
{
    const std::string partial = path + ".partial";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(partial, std::ios::trunc);
        out << "identity " << dump.identity << '\n' << "preset " << dump.currentPreset << '\n';
        for (std::size_t slot = 0; slot < dump.images.size(); ++slot)
            out << "image " << slot << ' ' << ToHex(dump.images[slot]) << '\n';
        for (const auto& [sub, bytes] : dump.system)
            out << "system " << sub << ' ' << ToHex(bytes) << '\n';
        out << "mode " << ToHex(dump.modeTable) << '\n' << "rejected " << dump.rejectedFrames << '\n';
        if (!out.flush())
            return false;
    }
    // On failure the .partial file stays behind and path keeps its previous contents.
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

std::optional<MemoryDump> ReadMemoryDump(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    MemoryDump dump;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key, hex;
        fields >> key;
        int number = 0;
        if (key == "identity") {
            // The identity is the rest of the line after the key, so it may contain spaces.
            std::getline(fields >> std::ws, dump.identity);
            continue;
        }
        if (key == "mode") {
            fields >> hex;
            const std::optional<Bytes> bytes = FromHex(hex);
            if (!bytes)
                return std::nullopt;
            dump.modeTable = *bytes;
            continue;
        }
        // Every remaining key needs an integer next, and so does a blank line. Without one, the
        // read fails.
        if (!(fields >> number))
            return std::nullopt;
        if (key == "preset") {
            dump.currentPreset = number;
            continue;
        }
        if (key == "rejected") {
            dump.rejectedFrames = number;
            continue;
        }
        fields >> hex;
        const std::optional<Bytes> bytes = FromHex(hex);
        if (!bytes)
            return std::nullopt;
        // Image numbers outside 0 to kSlots fail the read, as do unknown keys. System lines accept
        // any number.
        if (key == "image" && number >= 0 && number <= DeviceEmulator::kSlots)
            dump.images[std::size_t(number)] = *bytes;
        else if (key == "system")
            dump.system[number] = *bytes;
        else
            return std::nullopt;
    }
    return dump;
}

} // namespace emulator
