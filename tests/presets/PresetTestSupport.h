#pragma once
// Shared by the preset-file tests: device memory saved before a test and put back after it, patterns, and the
// stored form of a file taken apart and put together by the tests' own loops, independent of the codec.
#include "model/image/DeviceLock.h"
#include "model/image/ImageRanges.h"
#include "model/image/PresetImage.h"

#include <QByteArray>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace preset_test {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Everything a preset file read or write may touch, as one comparable value.
struct DeviceMemory {
    std::vector<std::uint8_t> image, bank, system, mode;
    int locked = 0;
    QString lockCode;

    static DeviceMemory Take()
    {
        DeviceMemory m;
        m.image.assign(g_PresetImage, g_PresetImage + kPresetImageSize);
        m.bank.assign(g_PresetBank, g_PresetBank + kPresetBankSize);
        m.system.assign(g_SystemBlock, g_SystemBlock + kSystemBlockSize);
        m.mode.assign(g_ModeTable, g_ModeTable + kModeTableSize);
        m.locked = g_bDataLocked;
        m.lockCode = g_strLockCode;
        return m;
    }
    void Restore() const
    {
        std::memcpy(g_PresetImage, image.data(), image.size());
        std::memcpy(g_PresetBank, bank.data(), bank.size());
        std::memcpy(g_SystemBlock, system.data(), system.size());
        std::memcpy(g_ModeTable, mode.data(), mode.size());
        g_bDataLocked = locked;
        g_strLockCode = lockCode;
    }
    bool operator==(const DeviceMemory&) const = default;
};

// "" when equal, else where they first differ.
inline std::string FirstDifference(const DeviceMemory& a, const DeviceMemory& b)
{
    const struct {
        const char* name;
        const std::vector<std::uint8_t>& x;
        const std::vector<std::uint8_t>& y;
    } arrays[] = {{"image", a.image, b.image}, {"bank", a.bank, b.bank}, {"system", a.system, b.system},
                  {"mode", a.mode, b.mode}};
    for (const auto& arr : arrays)
        for (std::size_t i = 0; i < arr.x.size(); ++i)
            if (arr.x[i] != arr.y[i])
                return std::string(arr.name) + " byte " + std::to_string(i) + ": " + std::to_string(arr.x[i]) +
                       " vs " + std::to_string(arr.y[i]);
    if (a.locked != b.locked)
        return "g_bDataLocked " + std::to_string(a.locked) + " vs " + std::to_string(b.locked);
    if (a.lockCode != b.lockCode)
        return "lock code " + a.lockCode.toStdString() + " vs " + b.lockCode.toStdString();
    return {};
}

inline void FillPattern(std::uint8_t* p, int n, int seed)
{
    for (int i = 0; i < n; ++i)
        p[i] = std::uint8_t(seed + i * 7 + (i >> 8));
}

// Every array filled with a pattern of its own, its ranged values (image and system bytes) held to their ranges
// as a file read holds them; the device unlocked.
inline void FillDeviceMemory(int seed)
{
    FillPattern(g_PresetImage, kPresetImageSize, seed);
    FillPattern(g_PresetBank, kPresetBankSize, seed + 1);
    HoldImageToRanges(g_PresetImage);
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        HoldImageToRanges(g_PresetBank + kPresetBankSlotOffset(slot));
    FillPattern(g_SystemBlock, kSystemBlockSize, seed + 2);
    HoldSystemToRanges(g_SystemBlock);
    FillPattern(g_ModeTable, kModeTableSize, seed + 3);
    g_bDataLocked = 0;
    g_strLockCode.clear();
}

class DeviceMemoryTest : public ::testing::Test {
protected:
    ~DeviceMemoryTest() override { m_saved.Restore(); }

private:
    DeviceMemory m_saved = DeviceMemory::Take();
};

// Stored bytes <-> text, by the rule of the format: byte i XOR (i & 0xFF).
inline QByteArray XorByOffset(const QByteArray& bytes)
{
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(std::uint8_t(out[i]) ^ std::uint8_t(i % 256));
    return out;
}

inline Json ParseStored(const QByteArray& stored)
{
    return Json(cJSON_Parse(XorByOffset(stored).constData()), cJSON_Delete);
}

inline QByteArray StoreTree(const cJSON* root)
{
    char* text = cJSON_Print(root);
    QByteArray stored = XorByOffset(QByteArray(text));
    cJSON_free(text);
    return stored;
}

// The member at a path of keys and array indexes ("3"), or null.
inline cJSON* At(cJSON* node, std::initializer_list<std::string> path)
{
    for (const std::string& step : path) {
        if (!node)
            return nullptr;
        node = cJSON_IsArray(node) ? cJSON_GetArrayItem(node, std::stoi(step))
                                   : cJSON_GetObjectItemCaseSensitive(node, step.c_str());
    }
    return node;
}

inline std::vector<std::string> Keys(const cJSON* object)
{
    std::vector<std::string> keys;
    for (const cJSON* item = object ? object->child : nullptr; item; item = item->next)
        keys.emplace_back(item->string);
    return keys;
}

inline std::vector<int> Numbers(const cJSON* array)
{
    std::vector<int> values;
    for (const cJSON* item = array ? array->child : nullptr; item; item = item->next)
        values.push_back(item->valueint);
    return values;
}

inline std::vector<int> Entries(const std::uint8_t* p, int n)
{
    return std::vector<int>(p, p + n);
}

} // namespace preset_test
