/*
 * Stores relocation records in one vector and finds them by name through a separate array of
 * positions sorted by symbol. Pushes and removals only mark that array stale, and the next
 * findByName rebuilds it. A count and a lower bound of the kind-6 records are kept up to date
 * alongside.
 */
#include "objfile/relocation_list.h"

#include <algorithm>

void RelocationList::pushBack(RelocationRecord record) {
    if (record.kind == RELOC_LABEL_FIELD) {
        // Records are appended at the end, so the first one counted is also the lowest.
        if (labelFieldCount == 0) labelFieldLowest = records.size();
        ++labelFieldCount;
    }
    records.push_back(std::move(record));
    sorted = false;
}

RelocationList::Position RelocationList::erase(Position position) {
    if (position >= records.size()) return position;
    if (records[position].kind == RELOC_LABEL_FIELD && labelFieldCount > 0) --labelFieldCount;
    // With the bound at 5, erasing record 3 makes it 4; erasing record 5 leaves it, as the next
    // kind-6 record is then at 5 or above.
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(position));
    // The records above moved down by one.
    if (position < labelFieldLowest) --labelFieldLowest;
    sorted = records.empty();
    return position;
}

void RelocationList::clear() {
    records.clear();
    index.clear();
    sorted = true;
    labelFieldCount = 0;
    labelFieldLowest = 0;
}

void RelocationList::rebuildIndex() {
    index.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i) index[i] = static_cast<uint32_t>(i);
    // Stability keeps records of one symbol in ascending position.
    std::stable_sort(index.begin(), index.end(),
                     [this](uint32_t a, uint32_t b) { return records[a].symbol < records[b].symbol; });
    sorted = true;
}

void RelocationList::recountLabelFields() {
    const auto from = records.begin() + static_cast<std::ptrdiff_t>(labelFieldFloor());
    labelFieldCount = static_cast<uint64_t>(
        std::count_if(from, records.end(), [](const RelocationRecord& r) { return r.kind == RELOC_LABEL_FIELD; }));
}

// The pointers lead into the record vector, so a later push or removal can invalidate them.
std::vector<RelocationRecord*> RelocationList::findByName(const std::string& name) {
    if (!sorted) rebuildIndex();
    struct BySymbol {
        const std::vector<RelocationRecord>& records;
        bool operator()(uint32_t a, const std::string& b) const { return records[a].symbol < b; }
        bool operator()(const std::string& a, uint32_t b) const { return a < records[b].symbol; }
    };
    auto range = std::equal_range(index.begin(), index.end(), name, BySymbol{records});
    std::vector<RelocationRecord*> found;
    for (auto it = range.first; it != range.second; ++it) found.push_back(&records[*it]);
    return found;
}

// Taken by value because the names are sorted here for the binary search.
void RelocationList::removeNamed(std::vector<std::string> names) {
    if (names.empty()) return;
    std::sort(names.begin(), names.end());
    removeIf([&names](const RelocationRecord& record) {
        return std::binary_search(names.begin(), names.end(), record.symbol);
    });
    sorted = records.empty();
}
