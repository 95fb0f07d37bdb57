#include "objfile/object_output.h"

#include <cstdio>

#include "objfile/object_file.h"

namespace {

struct ObjectOutputState {
    std::string path;
    bool failed = false;
};

ObjectOutputState& outputState() {
    static ObjectOutputState state;
    return state;
}

}  // namespace

int openObjectOutput(const std::string& path, std::ofstream& stream) {
    resetObjectTables();
    ObjectOutputState& state = outputState();
    state.path = path;
    state.failed = false;
    if (stream.is_open()) {
        stream.setstate(std::ios::failbit);
        return -1;
    }
    stream.clear();
    stream.open(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!stream.is_open()) {
        stream.setstate(std::ios::failbit);
        state.failed = true;
        return -1;
    }
    return 0;
}

const std::string& objectOutputPath() { return outputState().path; }

void showObjectOutputAs(const std::string& shownPath) { outputState().path = shownPath; }

bool objectOutputFailed() { return outputState().failed; }

void markObjectOutputFailed() { outputState().failed = true; }

bool commitObjectOutput(const std::string& temporaryPath, const std::string& outputPath) {
    if (objectOutputFailed()) return false;
    return std::rename(temporaryPath.c_str(), outputPath.c_str()) == 0;
}
