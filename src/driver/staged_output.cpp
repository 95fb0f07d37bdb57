#include "driver/staged_output.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "common/file_identity.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"
#include "driver/output_guard.h"

namespace {

bool copyFileInto(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    if (!in || !out) return false;
    out << in.rdbuf();
    out.close();
    return !out.fail();
}

void reportError(const std::string& text) { Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(text)); }

}  // namespace

StagedOutput::StagedOutput(std::string outputPath)
    : output(std::move(outputPath)) {}

const std::string& StagedOutput::writtenPath() const {
    if (intoNode && !temporary.exists() && created) return output;
    return temporary.path();
}

bool StagedOutput::create(Writer writer) {
    failed = false;
    created = false;
    // Asked here, not when the output is named: a listing or dump that is
    // not asked for is never looked up.
    intoNode = isWrittenThroughItsName(output);
    std::error_code ignored;
    if (writer == Writer::Streaming && std::filesystem::is_directory(output, ignored)) return false;
    if (!intoNode) {
        created = temporary.createBeside(output);
    } else if (!std::filesystem::exists(output, ignored)) {
        // Written through its name, it would be created there: in /dev or /proc.
        created = false;
    } else if (writer == Writer::Streaming) {
        created = true;
    } else {
        std::error_code failure;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
        created = !failure && temporary.createBeside((folder / "corvAsm_object").string());
    }
    return created;
}

bool StagedOutput::putInPlace() {
    if (!created || failed) {
        discard();
        return false;
    }
    created = false;
    if (intoNode) {
        if (!temporary.exists()) return true;
        const bool copied = copyFileInto(temporary.path(), output);
        discard();
        if (!copied) Logger::instance().log(Log::writeFailure(output));
        return copied;
    }
    if (!outputSparesFilesRead(output)) {
        discard();
        return false;
    }
    errno = 0;
    if (temporary.moveOnto(output)) return true;
    const int reason = errno;
    discard();
    reportError("Cannot replace the <" + output + "> file by <" + shownTemporary() + ">" +
                (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()));
    return false;
}
