/*
 * Drives a field table through the archive in three steps. Store writes each field by its kind,
 * Read fills one Staged slot per field, and Commit copies the slots into their targets.
 * SerializeFields commits only when the archive has not failed. ArchiveTable::Serialize then runs
 * the settle callbacks, and only on loads.
 */
#include "model/document/ArchiveFields.h"

#include "model/document/Archive.h"
#include "model/text/LocalText.h"

#include <vector>

namespace {

using Kind = ArchiveField::Kind;

// The target is cast by kind, so it must point at the type that the matching ArField overload
// recorded.
void Store(CArchive& ar, const ArchiveField& f)
{
    switch (f.kind) {
    case Kind::I32: ar.WriteI32(*static_cast<const int*>(f.target)); break;
    case Kind::U16: ar.WriteU16(*static_cast<const std::uint16_t*>(f.target)); break;
    case Kind::U8: ar.WriteU8(*static_cast<const std::uint8_t*>(f.target)); break;
    case Kind::F64: ar.WriteDouble(*static_cast<const double*>(f.target)); break;
    case Kind::Bytes: ar.WriteString(*static_cast<const std::string*>(f.target)); break;
    case Kind::GbkText: ar.WriteString(WideToGbk(*static_cast<const QString*>(f.target))); break;
    }
}

// One field as read, before it is committed.
struct Staged {
    std::int32_t i32 = 0;
    std::uint16_t u16 = 0;
    std::uint8_t u8 = 0;
    double f64 = 0.0;
    std::string bytes;
};

void Read(CArchive& ar, Kind kind, Staged& s)
{
    switch (kind) {
    case Kind::I32: ar.ReadI32(s.i32); break;
    case Kind::U16: ar.ReadU16(s.u16); break;
    case Kind::U8: ar.ReadU8(s.u8); break;
    case Kind::F64: ar.ReadDouble(s.f64); break;
    case Kind::Bytes:
    // Both string kinds share one form on disk, and the GBK decoding waits until Commit.
    case Kind::GbkText: ar.ReadString(s.bytes); break;
    }
}

void Commit(const ArchiveField& f, Staged& s)
{
    switch (f.kind) {
    case Kind::I32: *static_cast<int*>(f.target) = s.i32; break;
    case Kind::U16: *static_cast<std::uint16_t*>(f.target) = s.u16; break;
    case Kind::U8: *static_cast<std::uint8_t*>(f.target) = s.u8; break;
    case Kind::F64: *static_cast<double*>(f.target) = s.f64; break;
    case Kind::Bytes: *static_cast<std::string*>(f.target) = std::move(s.bytes); break;
    case Kind::GbkText: *static_cast<QString*>(f.target) = GbkToWide(s.bytes); break;
    }
}

} // namespace

bool SerializeFields(CArchive& ar, std::span<const ArchiveField> fields)
{
    if (ar.IsStoring()) {
        for (const ArchiveField& f : fields)
            Store(ar, f);
        return true;
    }
    std::vector<Staged> staged(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        Read(ar, fields[i].kind, staged[i]);
    // One check covers every field, because after the first short read each later read also fails
    // and leaves its slot at the default.
    if (ar.Failed())
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        Commit(fields[i], staged[i]);
    return true;
}

bool ArchiveTable::Serialize(CArchive& ar)
{
    // The settle callbacks run only after a load has committed every field, never after a store or
    // a failed load.
    if (!SerializeFields(ar, m_fields))
        return false;
    if (ar.IsLoading())
        for (const auto& settle : m_settle)
            settle();
    return true;
}
