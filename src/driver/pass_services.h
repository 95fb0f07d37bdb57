#pragma once
// The preprocessor's view of the later stages: the platform's mnemonics, the
// pass's built-in symbols, the debug file table and the analyzer's feed.

#include "preprocessor/preprocessor_services.h"

class AsmPlatform;
struct ObjectFile;

class PassServices : public PreprocessorServices {
public:
    PassServices(ObjectFile& objectFile, AsmPlatform* platform) : objectFile(objectFile), platform(platform) {}

    bool isMnemonic(const std::string& name) const override;
    bool isBuiltinSymbolName(const std::string& name) const override;
    void addSourceFileEntry(const std::string& directory, const std::string& name) override;
    void addAnalyzerDirective(const std::string& text, const std::string& fileName, uint32_t line) override;

private:
    // The object model of the file: the debug file table is part of it.
    ObjectFile& objectFile;
    AsmPlatform* platform;
};
