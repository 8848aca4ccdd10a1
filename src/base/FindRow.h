#pragma once

// The first row of a table whose column holds key, or null: the one search
// every id table uses, e.g. findRow(BULLET_KINDS, &BulletKind::kind, 41).
template <class Table, class Row, class Field, class Key>
constexpr const Row* findRow(const Table& table, Field Row::*column, const Key& key) {
    for (const Row& row : table)
        if (row.*column == key) return &row;
    return nullptr;
}
