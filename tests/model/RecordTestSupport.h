#pragma once
// Shared by the channel record tests: a preset image that each test fills as it likes and that is restored
// afterwards, random block contents, and records built the way the record tree builds them.
#include "model/image/PresetImage.h"
#include "model/records/RecordFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace record_test {

using Image = std::array<std::uint8_t, kPresetImageSize>;

// One setter of a record and the changed flag it stamps.
template <class Record>
struct SetterCase {
    const char* what;
    std::function<void(Record&, int value, BOOL bUser)> set;
    std::function<int(const Record&)> flag;
};

// A setter stamps its flag only for a user edit while mirroring a device, and an offline edit lowers it.
template <class Record, class Build>
void ExpectStampRule(const SetterCase<Record>& c, Build build)
{
    Record record;
    build(record);
    g_bRecordChanges = 1;
    c.set(record, 1, FALSE);
    EXPECT_EQ(c.flag(record), 0) << c.what << ": data-driven";
    c.set(record, 2, TRUE);
    EXPECT_EQ(c.flag(record), 1) << c.what << ": user edit while mirroring";
    g_bRecordChanges = 0;
    c.set(record, 3, TRUE);
    EXPECT_EQ(c.flag(record), 0) << c.what << ": an offline edit lowers the flag";
}

inline Image RandomImage(unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Image image;
    for (auto& b : image)
        b = std::uint8_t(byte(rng));
    return image;
}

inline Image CurrentImage()
{
    Image image;
    std::memcpy(image.data(), g_PresetImage, image.size());
    return image;
}

inline void SetCurrentImage(const Image& image)
{
    std::memcpy(g_PresetImage, image.data(), image.size());
}

// Offsets in [from, to) whose bytes differ between the two images.
inline std::vector<int> DiffOffsets(const Image& a, const Image& b, int from = 0, int to = kPresetImageSize)
{
    std::vector<int> offsets;
    for (int i = from; i < to; ++i)
        if (a[std::size_t(i)] != b[std::size_t(i)])
            offsets.push_back(i);
    return offsets;
}

// Every byte outside [from, to) is unchanged.
inline void ExpectUnchangedOutside(const Image& before, const Image& after, int from, int to)
{
    EXPECT_EQ(DiffOffsets(before, after, 0, from), std::vector<int>{});
    EXPECT_EQ(DiffOffsets(before, after, to, kPresetImageSize), std::vector<int>{});
}

// Keeps the working image and the record-change switch as the test found them.
class RecordTest : public ::testing::Test {
protected:
    RecordTest() : m_saved(CurrentImage()) { g_bRecordChanges = 0; }
    ~RecordTest() override
    {
        SetCurrentImage(m_saved);
        g_bRecordChanges = 0;
    }

private:
    Image m_saved;
};

} // namespace record_test
