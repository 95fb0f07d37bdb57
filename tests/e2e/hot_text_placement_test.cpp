// The release assembler is linked with a script that gathers the code a run
// executes at the start of the text. The script names each function by its
// section; a pattern that matches nothing is no error to the linker, so code
// that the script no longer reaches would lie scattered without notice.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace {

#ifdef CORVASM_HOT_TEXT_SCRIPT
// The functions the script names: "*(.text.hot.<name> ...".
std::vector<std::string> functionsNamedByScript(const std::string& script) {
    std::vector<std::string> names;
    const std::regex pattern(R"(\*\(\.text\.hot\.(\S+) )");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), pattern); it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1].str());
    }
    return names;
}

struct AddressRange {
    uint64_t first = 0;
    uint64_t end = 0;
};

// The output section the script makes, as readelf lists it.
AddressRange hotTextOf(const std::string& sectionListing) {
    const std::regex line(R"(\]\s+\.text\.hot\s+PROGBITS\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+))");
    std::smatch match;
    if (!std::regex_search(sectionListing, match, line)) return {};
    const uint64_t first = std::stoull(match[1].str(), nullptr, 16);
    return {first, first + std::stoull(match[2].str(), nullptr, 16)};
}

// The address of every code symbol that nm lists.
std::map<std::string, uint64_t> codeSymbolsOf(const std::string& symbolListing) {
    std::map<std::string, uint64_t> symbols;
    std::istringstream lines(symbolListing);
    std::string address, type, name;
    while (lines >> address >> type >> name) {
        if (type == "t" || type == "T" || type == "W" || type == "w") {
            symbols.emplace(name, std::stoull(address, nullptr, 16));
        }
    }
    return symbols;
}
#endif

}  // namespace

TEST(HotTextPlacement, FunctionsTheScriptNamesLieInTheHotText) {
#ifndef CORVASM_HOT_TEXT_SCRIPT
    GTEST_SKIP() << "corvAsm is linked without the hot-text script";
#else
    const std::vector<std::string> named = functionsNamedByScript(readWholeFile(CORVASM_HOT_TEXT_SCRIPT));
    ASSERT_GT(named.size(), 500u);
    const RunResult sections = runCommand("readelf -SW " + shellQuote(CORVASM_BINARY), ".");
    const RunResult symbols = runCommand("nm --defined-only " + shellQuote(CORVASM_BINARY), ".");
    ASSERT_EQ(sections.status, 0) << sections.errorOutput;
    ASSERT_EQ(symbols.status, 0) << symbols.errorOutput;
    const AddressRange hot = hotTextOf(sections.output);
    ASSERT_LT(hot.first, hot.end) << "no .text.hot section";
    const std::map<std::string, uint64_t> code = codeSymbolsOf(symbols.output);

    // A function can be inlined everywhere in one build and kept in another,
    // and constructors of static data lie with the start-up code: most, not
    // all, of the names are found and placed.
    size_t found = 0;
    size_t placed = 0;
    std::vector<std::string> strays;
    for (const std::string& name : named) {
        const auto symbol = code.find(name);
        if (symbol == code.end()) continue;
        ++found;
        if (hot.first <= symbol->second && symbol->second < hot.end) {
            ++placed;
        } else if (strays.size() < 5) {
            strays.push_back(name);
        }
    }
    ASSERT_GT(found, named.size() / 2);
    EXPECT_GE(placed * 100, found * 95) << placed << " of " << found << " functions in the hot text; outside, e.g. "
                                       << ::testing::PrintToString(strays);
#endif
}
