#include "driver/suggest_switch.h"

#include "analyzer/code_analyzer.h"

namespace {
// The suggestion flag of the analyzer's flag word; nothing printed depends on it.
constexpr uint32_t analyzerSuggestionsFlag = 1;
}  // namespace

void requestAnalyzerSuggestions() { CodeAnalyzer::instance().setFlags(analyzerSuggestionsFlag); }
