#include "platform/ui/ControlId.h"

#include <QWidget>

#include <unordered_map>

namespace platform::ui {

namespace {

// Ids are kept in a table beside the widgets, not in a dynamic property: reading a property by name searches the
// class's meta-object first, and a page looks up every item of its template by id while it is created.
struct IdTable {
    std::unordered_map<const QWidget*, UINT> idOf;
    std::unordered_multimap<UINT, QWidget*> withId;

    void Forget(const QWidget* widget)
    {
        const auto known = idOf.find(widget);
        if (known == idOf.end())
            return;
        const auto [first, last] = withId.equal_range(known->second);
        for (auto it = first; it != last; ++it)
            if (it->second == widget) {
                withId.erase(it);
                break;
            }
        idOf.erase(known);
    }
};

IdTable& Table()
{
    // Never destroyed: a widget may outlive the statics of this file.
    static auto* table = new IdTable;
    return *table;
}

bool IsDescendant(const QObject* object, const QObject* ancestor)
{
    for (const QObject* o = object->parent(); o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

void SetControlId(QWidget* widget, UINT id)
{
    IdTable& table = Table();
    const bool known = table.idOf.count(widget) != 0;
    table.Forget(widget);
    table.idOf.emplace(widget, id);
    if (id != 0)
        table.withId.emplace(id, widget);
    if (!known)
        QObject::connect(widget, &QObject::destroyed, [widget] { Table().Forget(widget); });
}

UINT GetControlId(const QWidget* widget)
{
    if (!widget)
        return 0;
    const IdTable& table = Table();
    const auto it = table.idOf.find(widget);
    return it == table.idOf.end() ? 0 : it->second;
}

QWidget* FindControl(const QWidget* parent, UINT id)
{
    if (!parent || id == 0)
        return nullptr;
    QWidget* found = nullptr;
    const auto [first, last] = Table().withId.equal_range(id);
    for (auto it = first; it != last; ++it) {
        if (!IsDescendant(it->second, parent))
            continue;
        if (found) {
            // Two descendants share the id: the first in the order of the children, as a walk would meet them.
            for (QWidget* child : parent->findChildren<QWidget*>())
                if (GetControlId(child) == id)
                    return child;
        }
        found = it->second;
    }
    return found;
}

} // namespace platform::ui
