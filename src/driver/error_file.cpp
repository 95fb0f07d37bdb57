#include "driver/error_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"
#include "driver/output_guard.h"
#include "driver/temporary_file.h"

namespace {

struct ErrorFileState {
    bool attempted = false;
    bool writtenInPlace = false;
    TemporaryFile temporary;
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
    if (!outputSparesInputs(options, path) || !errorFileSparesOutputs(options, path)) return false;
    // A device or a FIFO (the terminal, /dev/null), or a name leading into
    // /dev or /proc ("/dev/stderr"), is written as it is: a rename would put
    // a plain file in its place. Nothing is created there.
    if (isWrittenThroughItsName(path)) {
        errorFile.writtenInPlace = true;
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) {
            logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(path));
            return true;
        }
        logger.openErrorFile(path);
        return true;
    }
    if (!errorFile.temporary.createBeside(path)) {
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(path));
        return true;
    }
    logger.openErrorFile(errorFile.temporary.path());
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
            logger.log(Log::writeFailure(path));
            failed = true;
        }
    } else if (errorFile.temporary.exists()) {
        if (isFileReadByTheRun(path)) {
            reportError("Error file <" + path + "> is a file that the run reads; it is left as it was");
            failed = true;
        } else if (!written) {
            logger.log(Log::writeFailure(path));
            failed = true;
        } else if (!errorFile.temporary.moveOnto(path)) {
            reportError("Cannot replace the <" + path + "> file by <" + errorFile.temporary.path() + ">");
            failed = true;
        }
    }
    errorFile.temporary.remove();
    errorFile.attempted = false;
    errorFile.writtenInPlace = false;
    if (failed && status == 0) status = 1;
    return status;
}
