/*
 * Forwards the preprocessor's queries and records to the platform, the built-in symbol check, the
 * object file and the analyzer.
 */
#include "driver/pass_services.h"

#include "analyzer/code_analyzer.h"
#include "assembler/asm_platform.h"
#include "assembler/line_processor.h"
#include "common/asm_options.h"
#include "objfile/object_file.h"

// Without a platform, no name counts as a mnemonic.
bool PassServices::isMnemonic(const std::string& name) const {
    return platform != nullptr && platform->hasMnemonic(name);
}

// The leading `::` reaches the free function; without it this method would call itself endlessly.
bool PassServices::isBuiltinSymbolName(const std::string& name) const { return ::isBuiltinSymbolName(name); }

void PassServices::addSourceFileEntry(const std::string& directory, const std::string& name) {
    ObjectFile& object = objectFile;
    object.debugFiles.addSource(directory, name);
}

// Without an analyzer the directive is dropped silently.
void PassServices::addAnalyzerDirective(std::string_view text, std::string_view fileName, uint32_t line) {
    if (analyzer == nullptr) return;
    analyzer->addDirective(text, fileName, line);
}
