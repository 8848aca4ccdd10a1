#pragma once

// The first row of a table whose column holds key, or null: the one search
// every id table uses, e.g. findRow(BULLET_KINDS, &BulletKind::kind, 41).
template <class Table, class Row, class Field, class Key>
constexpr const Row* findRow(const Table& table, Field Row::*column, const Key& key) {
    for (const Row& row : table)
        if (row.*column == key) return &row;
    return nullptr;
}

// Whether any row's column holds key. Written without pointers so that it stays a
// constant expression under GCC's UndefinedBehaviorSanitizer, which will not
// compare an element's address with null at compile time.
template <class Table, class Row, class Field, class Key>
constexpr bool hasRow(const Table& table, Field Row::*column, const Key& key) {
    for (const Row& row : table)
        if (row.*column == key) return true;
    return false;
}
