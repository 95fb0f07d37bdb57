#pragma once
// The preprocessor's view of the later stages: the platform's mnemonics, the
// pass's built-in symbols, the debug file table, and the file's analyzer,
// which is handed each assembler-directive line and keeps nothing of it.

#include "preprocessor/preprocessor_services.h"

class AsmPlatform;
class CodeAnalyzer;
struct ObjectFile;

class PassServices : public PreprocessorServices {
public:
    PassServices(ObjectFile& objectFile, CodeAnalyzer* analyzer, AsmPlatform* platform)
        : objectFile(objectFile), analyzer(analyzer), platform(platform) {}

    bool isMnemonic(const std::string& name) const override;
    bool isBuiltinSymbolName(const std::string& name) const override;
    void addSourceFileEntry(const std::string& directory, const std::string& name) override;
    void addAnalyzerDirective(std::string_view text, std::string_view fileName, uint32_t line) override;

private:
    // The object model of the file: the debug file table is part of it.
    ObjectFile& objectFile;
    // The file's analyzer; null with "-a".
    CodeAnalyzer* analyzer;
    AsmPlatform* platform;
};
