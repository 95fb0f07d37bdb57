#include "driver/output_guard.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/driver.h"

namespace {

// A comparable form of a path that need not exist yet; empty for a path
// that names no file at all (an empty argument), which no output can equal.
// Nothing here throws: a name the file system refuses is a missing input,
// reported when that input is read.
std::string comparablePath(const std::string& path) {
    if (path.empty()) return "";
    const std::string normalized = normalizeSeparators(path);
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(normalized, failure);
    if (failure) return std::filesystem::path(normalized).lexically_normal().string();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, failure);
    if (failure) return absolute.lexically_normal().string();
    return resolved.string();
}

// One file of the run, known by its name and, when it exists, its identity.
struct KnownFile {
    std::string comparable;
    std::optional<FileIdentity> identity;

    explicit KnownFile(const std::string& path)
        : comparable(comparablePath(path)), identity(identityOfPath(normalizeSeparators(path))) {}

    bool sameAs(const KnownFile& other) const {
        if (!comparable.empty() && comparable == other.comparable) return true;
        return identity && other.identity && *identity == *other.identity;
    }
};

std::vector<KnownFile> knownInputs(const AsmOptions& options) {
    std::vector<KnownFile> inputs;
    for (const std::string& input : options.inputFiles) {
        if (input != "-" && !input.empty()) inputs.emplace_back(input);
    }
    return inputs;
}

bool namesAnInput(const std::vector<KnownFile>& inputs, const KnownFile& output) {
    for (const KnownFile& input : inputs) {
        if (input.sameAs(output)) return true;
    }
    return false;
}

void reportOverwrite(const std::string& output) {
    Logger::instance().log(
        Log::MSG_ASM_ERR_GENERAL_STRING("Output file <" + output + "> would overwrite an input file"));
}

const std::string& outputSwitchValueOf(const AsmOptions& options, size_t input) {
    static const std::string noOutputSwitch;
    return options.outputFiles.empty() ? noOutputSwitch : options.outputFiles[input];
}

std::vector<std::string> outputsOf(const AsmOptions& options, const std::string& objectPath) {
    std::vector<std::string> outputs{objectPath};
    if (options.debug) outputs.push_back(replaceExtension(objectPath, "log"));
    if (options.dumpPreprocessed) outputs.push_back(replaceExtension(objectPath, "pp"));
    return outputs;
}

}  // namespace

bool outputSparesInputs(const AsmOptions& options, const std::string& output) {
    if (!namesAnInput(knownInputs(options), KnownFile(output))) return true;
    reportOverwrite(output);
    return false;
}

bool checkOutputsSpareInputs(const AsmOptions& options) {
    const std::vector<KnownFile> inputs = knownInputs(options);
    std::vector<KnownFile> objects;
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        const std::string objectPath = outputObjectPath(options.inputFiles[i], outputSwitchValueOf(options, i));
        for (const std::string& output : outputsOf(options, objectPath)) {
            if (!namesAnInput(inputs, KnownFile(output))) continue;
            reportOverwrite(output);
            return false;
        }
        // Each object is written whole after its own input: a second input
        // with the same object would silently replace the first one's.
        KnownFile object(objectPath);
        for (size_t earlier = 0; earlier < objects.size(); ++earlier) {
            if (!objects[earlier].sameAs(object)) continue;
            Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(
                "Input files <" + options.inputFiles[earlier] + "> and <" + options.inputFiles[i] +
                "> would both be assembled into <" + objectPath + ">"));
            return false;
        }
        objects.push_back(std::move(object));
    }
    return true;
}
