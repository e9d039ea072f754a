#pragma once
// The descriptive header of a preset file: the maker block `wuv`, the `client` block and `data_info`, each a fixed
// list of keys written in order. Texts are the program's byte strings (code page 936) and travel as they are,
// never converted, so a header read from a file goes back out byte for byte.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct cJSON;

class CPresetFileHeader {
public:
    enum Block { kMaker, kClient, kDataInfo, kBlockCount };

    // The values at construction; data_machine_type from g_strMachineType.
    CPresetFileHeader();

    // The text, or the number of a flag or number field; empty or 0 for an unknown key.
    std::string Text(Block block, std::string_view key) const;
    int Number(Block block, std::string_view key) const;
    void SetText(Block block, std::string_view key, std::string text);

    // Appends the three blocks to the root object, in order. A flag is always written false.
    void AddTo(cJSON* root) const;
    // Takes the three blocks over from a parsed root; false when one of them is missing. A member that is
    // missing or not of its field's JSON type keeps its value.
    bool ReadFrom(const cJSON* root);

    bool operator==(const CPresetFileHeader&) const = default;

private:
    struct Value {
        std::string text;
        int number = 0;
        bool operator==(const Value&) const = default;
    };
    Value* Find(Block block, std::string_view key);
    const Value* Find(Block block, std::string_view key) const;

    std::array<std::vector<Value>, kBlockCount> m_blocks; // one value per key of the block's table
};
