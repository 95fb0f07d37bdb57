#pragma once
// What the preprocessor asks of the later stages: whether a name is an
// instruction mnemonic of the platform or a built-in symbol of the assembly
// pass, the debug file table entry of each included file, and the code
// analyzer's directive feed. The defaults know nothing and do nothing, so the
// preprocessor runs on its own; the driver passes the real services.

#include <cstdint>
#include <string>
#include <string_view>

class PreprocessorServices {
public:
    virtual ~PreprocessorServices() = default;

    // Exact, case-sensitive look-up in the platform's encoding table.
    virtual bool isMnemonic(const std::string& name) const {
        (void)name;
        return false;
    }
    // One of the names whose value the assembly pass produces itself.
    virtual bool isBuiltinSymbolName(const std::string& name) const {
        (void)name;
        return false;
    }
    // An included file enters the debug file table (directory without a
    // leading "./", file name part).
    virtual void addSourceFileEntry(const std::string& directory, const std::string& name) {
        (void)directory;
        (void)name;
    }
    // Every assembler-directive line as written, unless the analyzer is off.
    // The views live only for the call.
    virtual void addAnalyzerDirective(std::string_view text, std::string_view fileName, uint32_t line) {
        (void)text;
        (void)fileName;
        (void)line;
    }

    // The do-nothing services used when none are given. They hold nothing,
    // so one object serves every caller of the process.
    static PreprocessorServices& none() {
        static PreprocessorServices services;
        return services;
    }
};
