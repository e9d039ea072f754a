#pragma once
// The values a record mirrors in one item of its image block, as a table: an item's load and its store read the
// same table, so the two cannot disagree on where a value sits or how wide it is.
#include "model/image/ByteOrder.h"
#include "platform/WinTypes.h"

#include <type_traits>
#include <variant>

template <class Record>
struct ItemField {
    std::variant<int Record::*, BYTE Record::*, WORD Record::*> member;
    int offset;                       // byte of the item
    int width = 1;                    // 1, or 2 for a 16-bit value
    int Record::*mutedBy = nullptr;   // while this flag is set the item holds 0
};

template <class Record, class Fields>
void LoadItemFields(Record& record, const BYTE* item, const Fields& fields)
{
    for (const ItemField<Record>& f : fields) {
        const int value = f.width == 2 ? GetU16(item + f.offset) : item[f.offset];
        std::visit(
            [&](auto member) {
                auto& field = record.*member;
                field = std::remove_reference_t<decltype(field)>(value);
            },
            f.member);
    }
}

template <class Record, class Fields>
void StoreItemFields(const Record& record, BYTE* item, const Fields& fields)
{
    for (const ItemField<Record>& f : fields) {
        const int value =
            f.mutedBy && record.*f.mutedBy ? 0 : std::visit([&](auto member) { return int(record.*member); }, f.member);
        if (f.width == 2)
            SetU16(item + f.offset, WORD(value));
        else
            item[f.offset] = BYTE(value);
    }
}
