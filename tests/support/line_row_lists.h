#pragma once
// The "-g" rows as plain lists, for tests that build rows by hand or read
// back what was kept.

#include <vector>

#include "objfile/debug_line_rows.h"

// Every row kept, in order.
inline std::vector<LineRow> rowListOf(const DebugLineRows& rows) {
    std::vector<LineRow> list;
    list.reserve(rows.size());
    DebugLineRows::Reader from = rows.reader();
    LineRow row;
    while (from.next(row)) list.push_back(row);
    return list;
}

// Rows kept from a list; only address, section, file and line are kept.
inline DebugLineRows debugLineRowsOf(const std::vector<LineRow>& list) {
    DebugLineRows rows;
    for (const LineRow& row : list) rows.append(row.address, row.section, row.file, row.line);
    return rows;
}
