/*
 * Connects the family tables of the load/store units to the code that joins them into one row
 * list. Each function returns a view of one family's templates, and the joining code calls them
 * through a table of function pointers, so they must all keep the same signature without
 * parameters. The row order comes from that table and not from the declarations here; a new family
 * adds no rows until it is entered there.
 */
#pragma once
// The LSU0 runs of the load/store stretch, one per family, each a list of row
// templates in build order. The LSU1 runs are their mirror images.

#include <span>

#include "analyzer/tables/resource_row_template.h"

std::span<const ResRowTemplate> lsu0CopyRows();
std::span<const ResRowTemplate> lsu0MultiOperandCopyRows();
std::span<const ResRowTemplate> lsu0AbsoluteLoadRows();
std::span<const ResRowTemplate> lsu0ConfigLoadRows();
std::span<const ResRowTemplate> lsu0PlainLoadRows();
std::span<const ResRowTemplate> lsu0IncrementLoadRows();
std::span<const ResRowTemplate> lsu0MultiOperandLoadRows();
std::span<const ResRowTemplate> lsu0HighHalfRows();
std::span<const ResRowTemplate> lsu0LowHalfRows();
std::span<const ResRowTemplate> lsu0OffsetLoadRows();
std::span<const ResRowTemplate> lsu0ConvertingLoadRows();
std::span<const ResRowTemplate> lsu0ConvertingIncrementLoadRows();
std::span<const ResRowTemplate> lsu0IndexedLoadRows();
std::span<const ResRowTemplate> lsu0ConvertingIndexedLoadRows();
// Kept apart from the next run, which reuses these mnemonics with "im", so that the LSU1 "mm" rows
// come before the LSU0 "im" rows.
std::span<const ResRowTemplate> lsu0CacheRowsWithoutRegister();
std::span<const ResRowTemplate> lsu0CacheClockBypassRows();
std::span<const ResRowTemplate> lsu0AbsoluteStoreRows();
std::span<const ResRowTemplate> lsu0ConfigStoreRows();
std::span<const ResRowTemplate> lsu0PlainStoreRows();
std::span<const ResRowTemplate> lsu0IncrementStoreRows();
std::span<const ResRowTemplate> lsu0MultiOperandStoreRows();
std::span<const ResRowTemplate> lsu0OffsetStoreRows();
std::span<const ResRowTemplate> lsu0ConvertingStoreRows();
std::span<const ResRowTemplate> lsu0ConvertingIncrementStoreRows();
std::span<const ResRowTemplate> lsu0IndexedStoreRows();
std::span<const ResRowTemplate> lsu0ConvertingIndexedStoreRows();
// Three swizzle runs instead of one, because LSU1 rows follow each run; merging them would reorder
// the table.
std::span<const ResRowTemplate> lsu0SwizzleRows();
std::span<const ResRowTemplate> lsu0QuadSwizzleRows();
std::span<const ResRowTemplate> lsu0OctSwizzleRows();
