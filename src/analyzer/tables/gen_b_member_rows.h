#pragma once
// The table shape of the generation-B unit blocks whose rows follow one
// template: a member line gives brace forms of mnemonics and a list of
// signatures, and the block's template makes the usages of each row from
// the line's parameters.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/tables/resource_row_template.h"

// Appends one row for every mnemonic the brace forms spell out and, for each
// mnemonic, every signature of the blank-separated list, in that order. The
// usages of a row are usagesOf(mnemonic, signature).
template <typename UsagesOf>
void appendMemberRows(ResourceRecords& rows, std::string_view forms, std::string_view signatures, InstrFlags flags,
                      UsagesOf&& usagesOf) {
    std::vector<const char*> signatureList;
    forEachBraceForm(signatures, [&](std::string_view signature) { signatureList.push_back(internRowText(signature)); });
    forEachBraceForm(forms, [&](std::string_view mnemonic) {
        const char* mnemonicText = internRowText(mnemonic);
        for (const char* signature : signatureList)
            rows.emplace_back(mnemonicText, flags, signature, usagesOf(mnemonic, std::string_view(signature)));
    });
}

// A shared resource a row occupies for one cycle.
struct SharedUsage {
    int32_t id;
    int32_t cycle;
};

// The shared resources that go with one kind of datapath.
template <typename Kind>
struct SharedSet {
    Kind kind;
    std::initializer_list<SharedUsage> usages;
};

// Appends the occupations of the set of `kind`, in the set's order.
template <typename Sets, typename Kind>
void appendSharedUsages(std::vector<ResourceUsage>& usages, const Sets& sets, Kind kind) {
    for (const auto& set : sets) {
        if (set.kind != kind) continue;
        for (const SharedUsage& shared : set.usages)
            usages.emplace_back(shared.id, shared.id, OCCUPY, shared.cycle, shared.cycle);
    }
}
