#pragma once
// The records' archive fields as a table: a store writes them in order; a load reads every field into
// temporaries first and commits them only when the archive did not run short, so a short record changes nothing.
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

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

// The fields of one or more records with what a load settles afterwards. A record adds its own fields and its
// filters' to the table, and a tree adds all its records, so that the whole of it loads or nothing does.
class ArchiveTable {
public:
    void Add(std::initializer_list<ArchiveField> fields) { m_fields.insert(m_fields.end(), fields); }
    // A byte string that lives as long as the table, for a field staged apart from its record.
    std::string& Scratch(std::string initial) { return m_scratch.emplace_back(std::move(initial)); }
    // Runs, in the order added, once a load has committed every field.
    void AfterLoad(std::function<void()> settle) { m_settle.push_back(std::move(settle)); }

    // Stores the fields, or loads them all or none and then settles. False when a load ran short.
    bool Serialize(CArchive& ar);

private:
    std::vector<ArchiveField> m_fields;
    std::deque<std::string> m_scratch; // a deque: references stay valid as it grows
    std::vector<std::function<void()>> m_settle;
};

// Stores or loads one object that adds itself to a table, all or none.
template <class Archived>
bool SerializeWhole(CArchive& ar, Archived& object)
{
    ArchiveTable table;
    object.AddToArchive(table);
    return table.Serialize(ar);
}
