// The generation-A resource table as its builder hands it over: every row in
// block order, before the table sorts them.

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/tables/gen_a_blocks.h"

ResourceRecords makeResourceRecordsGenA() {
    static constexpr std::size_t kRowCount = 1460;
    ResourceRecords rows;
    rows.reserve(kRowCount);
    appendNopResourceRowsGenA(rows);
    appendPeuResourceRowsGenA(rows);
    appendBruResourceRowsGenA(rows);
    appendVauResourceRowsGenA(rows);
    appendSauResourceRowsGenA(rows);
    appendIauResourceRowsGenA(rows);
    appendLsu0ResourceRowsGenA(rows);
    appendLsu1ResourceRowsGenA(rows);
    appendCmuResourceRowsGenA(rows);
    return rows;
}
