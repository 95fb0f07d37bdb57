#include "objfile/object_output.h"

#include <cstdio>

#include "objfile/object_file.h"

int openObjectOutput(const std::string& path, std::ofstream& stream) {
    resetObjectTables();
    ObjectFile& state = objectFile();
    state.outputPath = path;
    state.outputFailed = false;
    if (stream.is_open()) {
        stream.setstate(std::ios::failbit);
        return -1;
    }
    stream.clear();
    stream.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!stream.is_open()) {
        stream.setstate(std::ios::failbit);
        state.outputFailed = true;
        return -1;
    }
    return 0;
}

const std::string& objectOutputPath() { return objectFile().outputPath; }

void showObjectOutputAs(const std::string& shownPath) { objectFile().outputPath = shownPath; }

bool objectOutputFailed() { return objectFile().outputFailed; }

void markObjectOutputFailed() { objectFile().outputFailed = true; }

bool commitObjectOutput(const std::string& temporaryPath, const std::string& outputPath) {
    if (objectOutputFailed()) return false;
    return std::rename(temporaryPath.c_str(), outputPath.c_str()) == 0;
}
