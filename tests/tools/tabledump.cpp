// Prints a platform's tables for inspection:
//   tabledump enc <chip>   every encoding row, in table order as built
// one row per line: MNEMONIC KIND:ARG:WIDTH ... (decimal numbers).

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "assembler/platforms.h"
#include "common/chip.h"
#include "driver/asm_options.h"

static void printUsage() {
    std::cerr << "usage: tabledump enc <chip>[-<variant>]\n";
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
    for (const EncodingEntry& entry : platform.encodings) {
        std::cout << entry.mnemonic;
        for (const EncodingField& field : entry.fields) {
            std::cout << ' ' << field.kind << ':' << field.arg << ':' << field.width;
        }
        std::cout << '\n';
    }
}

int main(int argc, char** argv) {
    if (argc != 3) {
        printUsage();
        return 2;
    }
    std::string table = argv[1];
    std::unique_ptr<AsmPlatform> platform = platformFor(argv[2]);
    if (!platform) {
        std::cerr << "tabledump: no platform for chip " << argv[2] << '\n';
        return 1;
    }
    if (table == "enc") {
        dumpEncodings(*platform);
        return 0;
    }
    // "res" (the analyzer's resource rows) is added with the analyzer.
    printUsage();
    return 2;
}
