#include "driver/output_guard.h"

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/paths.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/asm_options.h"
#include "driver/driver.h"

namespace {

// A comparable form of a path that need not exist yet; empty for a path
// that names no file at all (an empty argument), which no output can equal.
// Nothing here throws: a name the file system refuses is a missing input,
// reported when that input is read.
std::string comparablePath(const std::string& path) {
    if (path.empty()) return {};
    std::error_code failure;
    const std::filesystem::path absolutePath = std::filesystem::absolute(path, failure);
    if (failure) return std::filesystem::path(path).lexically_normal().string();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolutePath, failure);
    if (failure) return absolutePath.lexically_normal().string();
    return resolved.string();
}

std::vector<std::string> outputsOf(const AsmOptions& options, const std::string& input, const std::string& switchValue) {
    const std::string objectPath = outputObjectPath(input, switchValue);
    std::vector<std::string> outputs{objectPath};
    if (options.debug) outputs.push_back(replaceExtension(objectPath, "log"));
    if (options.dumpPreprocessed) outputs.push_back(replaceExtension(objectPath, "pp"));
    return outputs;
}

}  // namespace

bool checkOutputsSpareInputs(const AsmOptions& options) {
    std::unordered_set<std::string> inputs;
    for (const std::string& input : options.inputFiles) {
        if (input == "-") continue;
        const std::string comparable = comparablePath(normalizeSeparators(input));
        if (!comparable.empty()) inputs.insert(comparable);
    }
    static const std::string noOutputSwitch;
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        const std::string& switchValue = options.outputFiles.empty() ? noOutputSwitch : options.outputFiles[i];
        for (const std::string& output : outputsOf(options, options.inputFiles[i], switchValue)) {
            if (inputs.count(comparablePath(normalizeSeparators(output))) == 0) continue;
            Logger::instance().log(
                Log::MSG_ASM_ERR_GENERAL_STRING("Output file <" + output + "> would overwrite an input file"));
            return false;
        }
    }
    return true;
}
