#include "driver/staged_output.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "common/file_identity.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"

namespace {

void reportError(const std::string& text) { Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(text)); }

// The reason of a failed system call, as a suffix of a message.
std::string failureReason(int errorNumber) {
    return errorNumber != 0 ? std::string(": ") + std::strerror(errorNumber) : std::string();
}

// The system's temporary folder: the first of these variables that is set
// and not empty (an empty one is as good as unset), else "/tmp".
std::string temporaryFolderName() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char* value = ::secure_getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "/tmp";
}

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
    unusableFolder.clear();
    // Asked here, not when the output is named: a listing or dump that is
    // not asked for is never looked up.
    target = resolveOutputTarget(output);
    if (writer == Writer::Streaming && S_ISDIR(target.existingType)) return false;
    switch (target.road) {
        case OutputTarget::Road::STAGED:
            created = temporary.createIn(target.folder.get(), target.folderName, target.last);
            break;
        case OutputTarget::Road::DESCRIPTOR:
        case OutputTarget::Road::NODE: {
            // Written whole first: the object's writer seeks, which a pipe
            // cannot, and nothing reaches the output before its guards.
            std::string folderName = temporaryFolderName();
            const OwnedDescriptor folder(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            created = folder.valid() && temporary.createIn(folder.get(), folderName, RUN_TEMPORARY_NAME);
            if (!created) unusableFolder = std::move(folderName);
            break;
        }
        case OutputTarget::Road::NO_FOLDER:
        case OutputTarget::Road::REFUSED:
            break;
    }
    return created;
}

void reportOutputRefused(const std::string& output, int reason) {
    reportError("Cannot write the <" + output + "> file" + failureReason(reason));
}

bool StagedOutput::refused() const { return target.road == OutputTarget::Road::REFUSED && target.refusal != 0; }

void StagedOutput::reportNotCreated(const std::string& shown) const {
    Logger& logger = Logger::instance();
    if (refused()) {
        reportOutputRefused(output, target.refusal);
    } else if (!unusableFolder.empty()) {
        const size_t end = unusableFolder.find_last_not_of('/');
        const std::string folder = end == std::string::npos ? "" : unusableFolder.substr(0, end + 1);
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(folder + "/" + RUN_TEMPORARY_NAME + "_tmp"));
    } else {
        logger.log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(shown));
    }
}

void StagedOutput::reportFileRead() const {
    reportError((role == Role::ERROR_FILE ? "Error file <" : "Output file <") + output +
                "> is a file that the run reads; it is left as it was");
}

bool StagedOutput::placeSparesFilesRead() const {
    struct stat status {};
    if (::fstatat(target.folder.get(), target.last.c_str(), &status, 0) != 0 ||
        !filesReadThisRun().holds(identityOfStatus(status)))
        return true;
    reportFileRead();
    return false;
}

void StagedOutput::removeStale() const {
    if (target.road != OutputTarget::Road::STAGED || !placeSparesFilesRead()) return;
    const int folder = target.folder.get();
    struct stat status {};
    if (::fstatat(folder, target.last.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return;
    int reason = 0;
    if (S_ISDIR(status.st_mode)) reason = EISDIR;
    else if (::unlinkat(folder, target.last.c_str(), 0) != 0) reason = errno;
    if (reason != 0) reportError("Cannot remove the <" + output + "> file" + failureReason(reason));
}

// Writes the finished file through what the output's name led to: the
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
    const std::optional<FileIdentity> receiver = receivingFile(status);
    if (receiver && filesReadThisRun().holds(*receiver)) {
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
    if (temporary.moveOnto(target.last)) return true;
    const int reason = errno;
    discard();
    reportError("Cannot replace the <" + output + "> file by <" + shownTemporary() + ">" + failureReason(reason));
    return false;
}
