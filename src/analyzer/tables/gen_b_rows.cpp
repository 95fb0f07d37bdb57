// The generation-B resource table as its builder hands it over: every row in
// block order, before the table sorts them.

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/tables/gen_b_blocks.h"

ResourceRecords makeResourceRecordsGenB() {
    static constexpr std::size_t kRowCount = 2675;
    ResourceRecords rows;
    rows.reserve(kRowCount);
    appendNopBruResourceRowsGenB(rows);
    appendCmuResourceRowsGenB(rows);
    appendIauResourceRowsGenB(rows);
    appendLsuResourceRowsGenB(rows);
    appendPeuResourceRowsGenB(rows);
    appendSauResourceRowsGenB(rows);
    appendVauResourceRowsGenB(rows);
    return rows;
}
