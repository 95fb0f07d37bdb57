#pragma once
// The abstract message bases: every diagnostic is an object of a leaf class
// derived from one of these, built by the reporting site and handed to the
// Logger. A message is complete at construction and never changes.

#include <cstdint>
#include <ostream>
#include <string>

// Where a file-located diagnostic points: the file name as the source line
// carries it and its 1-based line number.
struct SourceLocation {
    std::string file;
    uint32_t line = 0;

    SourceLocation(std::string&& fileName, uint32_t lineNumber)
        : file(std::move(fileName)), line(lineNumber) {}
};

namespace Log {

// Kind codes, as the Logger's filter and counters see them.
enum MessageKind : int32_t {
    KIND_RAW = 0,
    KIND_INFO = 1,
    KIND_NOTE = 2,
    KIND_WARNING = 3,
    KIND_ERROR = 4,
};

// Level of every non-warning message; warnings are 0 (low risk) or 1.
inline constexpr int32_t LEVEL_ALWAYS = 2;
inline constexpr int32_t NO_WARNING_ID = -1;

class LogMessage {
public:
    virtual int32_t kind() const = 0;
    virtual int32_t level() const = 0;
    virtual std::string fullText() const = 0;
    virtual std::string text() const = 0;
    virtual int32_t warningId() const = 0;
    virtual ~LogMessage() = default;
};

// " in file <main.s> at line 12"
std::string locationSuffix(const SourceLocation& location);

class ErrorMessage : public LogMessage {
public:
    int32_t kind() const override { return KIND_ERROR; }
    int32_t level() const override { return LEVEL_ALWAYS; }
    std::string fullText() const override { return "corvAsm: ERROR: " + text(); }
    int32_t warningId() const override { return NO_WARNING_ID; }
};

class WarningMessage : public LogMessage {
public:
    int32_t kind() const override { return KIND_WARNING; }
    int32_t level() const override { return 0; }
    std::string fullText() const override {
        return "corvAsm: WARNING " + std::to_string(warningId()) + ": " + text();
    }
};

class InfoMessage : public LogMessage {
public:
    int32_t kind() const override { return KIND_INFO; }
    int32_t level() const override { return LEVEL_ALWAYS; }
    std::string fullText() const override { return "corvAsm: INFO: " + text(); }
    int32_t warningId() const override { return NO_WARNING_ID; }
};

class NoteMessage : public LogMessage {
public:
    int32_t kind() const override { return KIND_NOTE; }
    int32_t level() const override { return LEVEL_ALWAYS; }
    std::string fullText() const override { return "corvAsm: NOTE: " + text(); }
    int32_t warningId() const override { return NO_WARNING_ID; }
};

class RawMessage : public LogMessage {
public:
    int32_t kind() const override { return KIND_RAW; }
    int32_t level() const override { return LEVEL_ALWAYS; }
    std::string fullText() const override { return text(); }
    int32_t warningId() const override { return NO_WARNING_ID; }
};

class FileErrorMessage : public ErrorMessage {
public:
    FileErrorMessage(std::string file, uint32_t line) : location(std::move(file), line) {}
    std::string fullText() const override {
        return ErrorMessage::fullText() + locationSuffix(location);
    }
    SourceLocation location;
};

class FileWarningMessage : public WarningMessage {
public:
    FileWarningMessage(std::string file, uint32_t line) : location(std::move(file), line) {}
    std::string fullText() const override {
        return WarningMessage::fullText() + locationSuffix(location);
    }
    SourceLocation location;
};

class FileInfoMessage : public InfoMessage {
public:
    FileInfoMessage(std::string file, uint32_t line) : location(std::move(file), line) {}
    std::string fullText() const override {
        return InfoMessage::fullText() + locationSuffix(location);
    }
    SourceLocation location;
};

// Writes fullText() without a line end (raw listing texts carry their own).
std::ostream& operator<<(std::ostream& out, const LogMessage& message);

}  // namespace Log
