/*
 * Checks that SerializeFields walks a table of ArField bindings in both directions. A storing
 * CArchive writes each bound member, and a loading one reads into the same members of another
 * object. The second test feeds every proper prefix of a stored record and requires the load to
 * fail with the target untouched.
 */
#include "model/document/Archive.h"
#include "model/document/ArchiveFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Fields {
    QString text;
    int i32 = 0;
    std::uint16_t u16 = 0;
    std::uint8_t u8 = 0;
    double f64 = 0.0;
    std::string bytes;

    // The table is built afresh on each call. Loading through back.Table() fills back, so each
    // entry refers to the member itself rather than to a copy of its value.
    std::vector<ArchiveField> Table()
    {
        return {ArField(text), ArField(i32), ArField(u16), ArField(u8), ArField(f64), ArField(bytes)};
    }
};

Fields Sample()
{
    Fields f;
    f.text = QString::fromUtf8("前置左");
    f.i32 = -70000;
    f.u16 = 0xBEEF;
    f.u8 = 0xA5;
    f.f64 = -12.5;
    // The explicit length keeps the leading zero byte, where a constructor taking a plain C string
    // would stop.
    f.bytes = std::string("\x00\xFFraw", 5);
    return f;
}

std::vector<std::uint8_t> Stored(Fields f)
{
    CArchive out;
    EXPECT_TRUE(SerializeFields(out, f.Table()));
    return out.Data();
}

} // namespace

TEST(ArchiveFields, EveryKindRoundTrips)
{
    const std::vector<std::uint8_t> data = Stored(Sample());
    Fields back;
    CArchive in(data);
    EXPECT_TRUE(SerializeFields(in, back.Table()));
    EXPECT_EQ(in.Remaining(), 0u);
    const Fields expected = Sample();
    EXPECT_EQ(back.text, expected.text);
    EXPECT_EQ(back.i32, expected.i32);
    EXPECT_EQ(back.u16, expected.u16);
    EXPECT_EQ(back.u8, expected.u8);
    EXPECT_EQ(back.f64, expected.f64);
    EXPECT_EQ(back.bytes, expected.bytes);
}

// Cut anywhere, even inside the last field, a load commits nothing: the fields read before the cut stay too.
TEST(ArchiveFields, ALoadThatRunsShortAnywhereChangesNothing)
{
    const std::vector<std::uint8_t> data = Stored(Sample());
    // Cut 0 leaves no bytes at all, and the last cut drops only the final byte.
    for (std::size_t cut = 0; cut < data.size(); ++cut) {
        SCOPED_TRACE(cut);
        Fields target;
        target.text = QStringLiteral("keep");
        target.i32 = 7;
        target.bytes = "keep";
        CArchive in(std::span(data.data(), cut));
        EXPECT_FALSE(SerializeFields(in, target.Table()));
        EXPECT_EQ(target.text, QStringLiteral("keep"));
        EXPECT_EQ(target.i32, 7);
        EXPECT_EQ(target.u16, 0);
        EXPECT_EQ(target.u8, 0);
        EXPECT_EQ(target.f64, 0.0);
        EXPECT_EQ(target.bytes, "keep");
    }
}
