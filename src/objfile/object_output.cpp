/*
 * Ties one output stream to an object model: opening it reseeds the tables and records the path
 * and a cleared failure flag, which the small accessors below then read or overwrite.
 */
#include "objfile/object_output.h"

#include "objfile/object_file.h"

// The model is reset before the stream is examined, so a call that returns -1 has still reseeded
// the tables and replaced the path.
int openObjectOutput(ObjectFile& objectFile, const std::string& path, std::ofstream& stream) {
    resetObjectTables(objectFile);
    ObjectFile& state = objectFile;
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

const std::string& objectOutputPath(ObjectFile& objectFile) { return objectFile.outputPath; }

void showObjectOutputAs(ObjectFile& objectFile, const std::string& shownPath) { objectFile.outputPath = shownPath; }

bool objectOutputFailed(ObjectFile& objectFile) { return objectFile.outputFailed; }

void markObjectOutputFailed(ObjectFile& objectFile) { objectFile.outputFailed = true; }
