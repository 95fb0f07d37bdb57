#pragma once
// The whole configuration of a run. It lives below every folder that reads
// it; only the driver fills it, once, from the command line.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/chip.h"

struct ForceDelaySlots {
    bool set = false;
    int32_t count = 0;
};

struct ForceLoadDelay {
    bool set = false;
    uint32_t cycles = 0;
};

// Keys of AsmOptions::werror.
inline constexpr int32_t WERROR_ASSEMBLER = 0;
inline constexpr int32_t WERROR_ANALYZER = 1;

struct AsmOptions {
    std::vector<std::string> outputFiles;
    std::vector<std::string> inputFiles;
    bool debug = false;
    bool listing = false;
    bool analyzerDisabled = false;
    bool optimizeLabels = false;
    bool ccWarnings = false;
    ChipDescriptor chip = chipCV6392;
    int32_t chipVariant = 0;
    bool dumpPreprocessed = false;
    bool verbose = false;
    bool showVersion = false;
    bool keepOutput = false;
    bool noSlotAllPromo = false;
    bool noSPrefixing = false;
    uint32_t alignment = 16;  // label-alignment value carried by the assembly pass
    bool noCompressedNops = false;
    bool noFinalSlotCompression = false;
    bool debugLines = false;
    std::array<bool, 2> werror{};  // by WERROR_ASSEMBLER and WERROR_ANALYZER
    std::vector<std::pair<std::string, std::string>> defines;
    uint32_t relocBase = 200;
    bool arm = false;
    ForceDelaySlots forceDelaySlots;
    ForceLoadDelay forceLoadDelay;
    bool analyzerSuggestions = false;  // "-suggest"
};

// The process-wide options object. Built at compile time (constinit), so
// no start-up code can see it unbuilt, and read without the first-use test
// of a local static: the pass reads it several times per instruction.
inline constinit AsmOptions processAsmOptions{};

inline AsmOptions& asmOptions() { return processAsmOptions; }
