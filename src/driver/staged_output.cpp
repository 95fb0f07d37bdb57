#include "driver/staged_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "common/file_identity.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"
#include "driver/output_guard.h"

namespace {

void reportError(const std::string& text) { Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(text)); }

bool writeAll(int descriptor, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(descriptor, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the whole file into the descriptor from where the descriptor
// stands: appended to what a redirection left there, never over it.
bool copyInto(const std::string& from, int descriptor) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    char buffer[1 << 16];
    bool copied = true;
    for (;;) {
        const ssize_t read = ::read(source, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) {
            copied = read == 0;
            break;
        }
        if (!writeAll(descriptor, buffer, static_cast<size_t>(read))) {
            copied = false;
            break;
        }
    }
    ::close(source);
    return copied;
}

}  // namespace

StagedOutput::StagedOutput(std::string outputPath, Role outputRole)
    : output(std::move(outputPath)), role(outputRole) {}

std::string StagedOutput::shownTemporary() const {
    const bool beside = target.road == OutputTarget::Road::STAGED || target.road == OutputTarget::Road::NO_FOLDER;
    return beside ? output + "_tmp" : output;
}

bool StagedOutput::create(Writer writer) {
    failed = false;
    created = false;
    // Asked here, not when the output is named: a listing or dump that is
    // not asked for is never looked up.
    target = resolveOutputTarget(output);
    if (writer == Writer::Streaming && S_ISDIR(target.existingType)) return false;
    switch (target.road) {
        case OutputTarget::Road::STAGED:
            created = temporary.createBeside(target.placedPath);
            break;
        case OutputTarget::Road::DESCRIPTOR:
        case OutputTarget::Road::NODE: {
            // Written whole first: the object's writer seeks, which a pipe
            // cannot, and nothing reaches the output before its guards.
            std::error_code failure;
            const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
            created = !failure && temporary.createBeside((folder / "corvAsm_output").string());
            break;
        }
        case OutputTarget::Road::NO_FOLDER:
        case OutputTarget::Road::REFUSED:
            break;
    }
    return created;
}

void StagedOutput::reportFileRead() const {
    reportError((role == Role::ERROR_FILE ? "Error file <" : "Output file <") + output +
                "> is a file that the run reads; it is left as it was");
}

bool StagedOutput::placeSparesFilesRead() const {
    if (!isFileReadByTheRun(target.placedPath)) return true;
    reportFileRead();
    return false;
}

// Writes the finished file through what the output's name opened: the
// descriptor the run was given, or the node opened again by its name. What
// is written is checked first, by what it is, against the files the run read.
bool StagedOutput::writeThrough() {
    int descriptor = -1;
    if (target.road == OutputTarget::Road::DESCRIPTOR) {
        descriptor = ::fcntl(target.descriptor, F_DUPFD_CLOEXEC, 0);
    } else {
        descriptor = ::open(output.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) ::close(descriptor);
        discard();
        Logger::instance().log(Log::writeFailure(output));
        return false;
    }
    // A terminal or the null device takes what is written and keeps no file.
    const FileIdentity identity = identityOfStatus(status);
    if (!S_ISCHR(status.st_mode) && filesReadThisRun().holds(identity)) {
        ::close(descriptor);
        discard();
        reportFileRead();
        return false;
    }
    // A node opened again by its name that is now a file would be written
    // over from its start.
    const bool opensWhatWasFound = target.road == OutputTarget::Road::DESCRIPTOR || !S_ISREG(status.st_mode);
    const bool copied = opensWhatWasFound && copyInto(temporary.path(), descriptor);
    const bool closed = ::close(descriptor) == 0 || errno == EINTR;
    discard();
    if (copied && closed) return true;
    Logger::instance().log(Log::writeFailure(output));
    return false;
}

bool StagedOutput::putInPlace() {
    if (!created || failed) {
        discard();
        return false;
    }
    created = false;
    if (inPlace()) return writeThrough();
    if (!placeSparesFilesRead()) {
        discard();
        return false;
    }
    errno = 0;
    if (temporary.moveOnto(target.placedPath)) return true;
    const int reason = errno;
    discard();
    reportError("Cannot replace the <" + output + "> file by <" + shownTemporary() + ">" +
                (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()));
    return false;
}
