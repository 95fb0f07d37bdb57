// Prints a chip's tables for inspection:
//   tabledump enc <chip>   every encoding row, in table order as built,
//                          one row per line: MNEMONIC KIND:ARG:WIDTH ...
//                          (decimal numbers);
//   tabledump res <chip>   every analyzer resource row, in build order
//                          (the order its builder made it), one row per line:
//                          MNEMONIC "SIG" 0xFLAGS FIRST,LAST,ACCESS,FROM,TO ...

#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/instr_resource_table.h"
#include "analyzer/tables/resource_row_format.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/instr_resource_record.h"

static void printUsage() {
    std::cerr << "usage: tabledump enc|res <chip>[-<variant>]\n";
}

// The platform a chip keyword (and optional core variant) selects, as the
// driver chooses it; null when it selects none.
static std::unique_ptr<AsmPlatform> platformFor(const std::string& chipText) {
    std::string keyword = chipText;
    int32_t variant = chipVariantClassic;
    size_t dash = chipText.find('-');
    if (dash != std::string::npos) {
        keyword = chipText.substr(0, dash);
        ChipVariant parsed = parseChipVariant(chipText.substr(dash + 1));
        if (!parsed.found) {
            return nullptr;
        }
        variant = parsed.value;
    }
    ChipDescriptor chip = ChipDescriptor::fromString(keyword);
    if (chip.matches(chipCV6322) || chip.matches(chipCV6x9x)) {
        return variant == chipVariantClassic ? std::make_unique<Zenthra2Platform>() : nullptr;
    }
    if (chip.matches(chipCV6x1x)) {
        return variant == chipVariantClassic ? std::make_unique<CV6312Platform>() : nullptr;
    }
    if (chip.matches(chipCV6x5x)) {
        if (variant == chipVariantNN) {
            return std::make_unique<CV6x5x_NNPlatform>();
        }
        return variant == chipVariantClassic ? std::make_unique<CV6x5xPlatform>() : nullptr;
    }
    return nullptr;
}

static void dumpEncodings(const AsmPlatform& platform) {
    for (const EncodingRow& entry : platform.rowsAsBuilt()) {
        std::cout << entry.mnemonic;
        for (const RowField& field : entry.fields) {
            std::cout << ' ' << fieldKindText(field.kind) << ':' << field.arg << ':' << field.width;
        }
        std::cout << '\n';
    }
}

// The analyzer picks its rows by the chip keyword alone, whatever the core
// variant; so does this dump.
static bool dumpResourceRows(const std::string& chipText) {
    const ChipDescriptor chip = ChipDescriptor::fromString(chipText.substr(0, chipText.find('-')));
    if (!isGenerationB(chip) && !chip.matches(chipCV6xxx)) {
        return false;
    }
    const InstrResourceTable table(chip.value, ForceLoadDelay{});
    std::vector<uint32_t> sortedOfBuilt(table.buildOrder().begin(), table.buildOrder().end());
    for (const uint32_t position : sortedOfBuilt) {
        const ResourceRow& row = table.rows()[position];
        std::cout << formatResourceRow(row.mnemonic, row.signature, row.flags, row.usages) << '\n';
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        printUsage();
        return 2;
    }
    std::string table = argv[1];
    if (table == "res") {
        if (!dumpResourceRows(argv[2])) {
            std::cerr << "tabledump: no analyzer table for chip " << argv[2] << '\n';
            return 1;
        }
        return 0;
    }
    std::unique_ptr<AsmPlatform> platform = platformFor(argv[2]);
    if (!platform) {
        std::cerr << "tabledump: no platform for chip " << argv[2] << '\n';
        return 1;
    }
    if (table == "enc") {
        dumpEncodings(*platform);
        return 0;
    }
    printUsage();
    return 2;
}
