#pragma once
// What a preset file read puts into device memory, gathered before anything changes: the bytes the file carries
// for the working image, the bank, the system bytes and the mode table, each with the mark of the bytes it
// stores, and whether the lock step is due. Commit applies all of it at once under g_csQueue.
#include <cstdint>
#include <vector>

struct cJSON;

class CStagedBytes {
public:
    explicit CStagedBytes(int size) : m_value(std::size_t(size)), m_present(std::size_t(size)) {}

    // Entry j of the array goes to byte offset + j as the low 8 bits of cJSON's integer value; only the entries
    // present, at most `bound` of them, are taken. False, with the stage no longer fit to commit, when the item
    // is no array or an entry taken is no number: a damaged file.
    bool Store(int offset, const cJSON* array, int bound);
    void ApplyTo(std::uint8_t* target) const;
    // Whether the file carried the byte at offset.
    bool Carries(int offset) const { return m_present[std::size_t(offset)] != 0; }

private:
    std::vector<std::uint8_t> m_value;
    std::vector<std::uint8_t> m_present;
};

struct CPresetFileStage {
    CPresetFileStage();

    CStagedBytes image;
    CStagedBytes bank;
    CStagedBytes system;
    CStagedBytes mode;
    bool lockStep = false; // the working image's output arrays were stored

    // Under g_csQueue: the staged bytes into the arrays, then the lock step on the working image: marker 0x20
    // clears g_bDataLocked; any other marker sets it, unscrambles the output blocks and takes the lock code. A
    // working image staged also names the working preset (WorkingPresetName.h). Last, each value the file carried
    // for the working image, the bank or the system bytes that lies outside its range takes the default data's
    // value of the same output, band and byte (ImageRanges.h): nothing out of range is left to be shown, questioned
    // or sent to the device, and the values in range stay as the file has them.
    void Commit() const;
};
