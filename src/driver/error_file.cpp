#include "driver/error_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/output_guard.h"
#include "driver/temporary_file.h"

namespace {

struct ErrorFileState {
    bool attempted = false;
    bool writtenInPlace = false;
    std::string temporaryPath;
};

ErrorFileState& state() {
    static ErrorFileState errorFile;
    return errorFile;
}

void reportError(const std::string& text) { Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(text)); }

}  // namespace

bool openRequestedErrorFile(const AsmOptions& options) {
    Logger& logger = Logger::instance();
    ErrorFileState& errorFile = state();
    if (errorFile.attempted || !logger.errorFileRequested()) return true;
    errorFile.attempted = true;
    const std::string& path = logger.requestedErrorFileName();
    if (!outputSparesInputs(options, path)) return false;
    // A device or a FIFO (the terminal, /dev/null) is written as it is: a
    // rename would put a plain file in its place.
    if (namesSpecialFile(path)) {
        errorFile.writtenInPlace = true;
        logger.openErrorFile(path);
        return true;
    }
    errorFile.temporaryPath = createTemporaryBeside(path);
    if (errorFile.temporaryPath.empty()) {
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(path));
        return true;
    }
    logger.openErrorFile(errorFile.temporaryPath);
    return true;
}

int32_t finishErrorFile(const AsmOptions& options, int32_t status) {
    Logger& logger = Logger::instance();
    ErrorFileState& errorFile = state();
    if (!logger.errorFileRequested()) return status;
    if (!errorFile.attempted && !openRequestedErrorFile(options) && status == 0) status = 1;
    const bool written = logger.closeErrorFile();
    const std::string& path = logger.requestedErrorFileName();
    bool failed = false;
    if (errorFile.writtenInPlace) {
        if (!written) {
            reportError("Cannot write the <" + path + "> file");
            failed = true;
        }
    } else if (!errorFile.temporaryPath.empty()) {
        const std::optional<FileIdentity> target = identityOfPath(path);
        if (target && filesReadThisRun().holds(*target)) {
            reportError("Error file <" + path + "> is a file that the run reads; it is left as it was");
            failed = true;
        } else if (!written) {
            reportError("Cannot write the <" + path + "> file");
            failed = true;
        } else if (std::rename(errorFile.temporaryPath.c_str(), path.c_str()) != 0) {
            reportError("Cannot replace the <" + path + "> file by <" + errorFile.temporaryPath + ">");
            failed = true;
        }
        if (failed) std::remove(errorFile.temporaryPath.c_str());
    }
    errorFile = ErrorFileState{};
    if (failed && status == 0) status = 1;
    return status;
}
