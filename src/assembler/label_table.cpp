#include "assembler/label_table.h"

#include <algorithm>
#include <climits>

void LabelTable::insert(LabelRecord record) {
    uint32_t position = static_cast<uint32_t>(records.size());
    records.push_back(std::move(record));
    const std::string& name = records.back().name;
    auto after = std::upper_bound(index.begin(), index.end(), name,
                                  [this](const std::string& key, uint32_t other) { return key < records[other].name; });
    index.insert(after, position);
    if (records.back().countdown >= 0) {
        active.push_back(position);
    }
}

LabelTable::const_iterator LabelTable::find(const std::string& name) const {
    auto first = std::lower_bound(index.begin(), index.end(), name,
                                  [this](uint32_t other, const std::string& key) { return records[other].name < key; });
    if (first == index.end() || records[*first].name != name) {
        return records.end();
    }
    return records.begin() + *first;
}

// The label's own bundle only moves the countdown from the delay-slot count
// down by one; the bundles after it add their bytes until it runs out.
void LabelTable::countBundle(uint32_t bundleBytes, uint32_t delaySlots, uint32_t cycles) {
    std::erase_if(active, [&](uint32_t position) {
        LabelRecord& label = records[position];
        if (static_cast<int64_t>(label.countdown) < static_cast<int64_t>(delaySlots)) {
            label.delaySlotBytes += bundleBytes;
            int64_t remaining = static_cast<int64_t>(label.countdown) - cycles;
            label.countdown = static_cast<int32_t>(std::max<int64_t>(remaining, INT32_MIN));
        } else {
            label.countdown -= 1;
        }
        return label.countdown < 0;
    });
}

void LabelTable::clear() {
    records.clear();
    index.clear();
    active.clear();
}
