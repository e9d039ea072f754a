#pragma once
// The records' archive fields as a table: a store writes them in order; a load reads every field into
// temporaries first and commits them only when the archive did not run short, so a short record changes nothing.
#include <QString>

#include <cstdint>
#include <span>
#include <string>

class CArchive;

struct ArchiveField {
    enum class Kind { I32, U16, U8, F64, Bytes, GbkText };
    Kind kind;
    void* target;
};

inline ArchiveField ArField(int& v) { return {ArchiveField::Kind::I32, &v}; }
inline ArchiveField ArField(std::uint16_t& v) { return {ArchiveField::Kind::U16, &v}; }
inline ArchiveField ArField(std::uint8_t& v) { return {ArchiveField::Kind::U8, &v}; }
inline ArchiveField ArField(double& v) { return {ArchiveField::Kind::F64, &v}; }
// An archive string taken as raw bytes.
inline ArchiveField ArField(std::string& v) { return {ArchiveField::Kind::Bytes, &v}; }
// An archive string holding the text in GBK.
inline ArchiveField ArField(QString& v) { return {ArchiveField::Kind::GbkText, &v}; }

// Stores the fields, or loads them all or none. True when they were stored or loaded: the caller goes on with
// what follows them; false when a load ran short and nothing changed.
bool SerializeFields(CArchive& ar, std::span<const ArchiveField> fields);
