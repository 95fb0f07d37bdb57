#pragma once
// Turns a message class's template and stored arguments into its text.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Log {

// How a class makes its text from its template and arguments.
enum class TextRule {
    Literal,        // the template itself
    Formatted,      // a format string fed with the arguments
    Trimmed,        // formatted, then trailing white space removed
    Joined,         // "{n}" replaced by argument n, nothing else interpreted
    Stored,         // the one string argument, unchanged
    RegisterEntry,  // "I%d\n", "S%d\n" or "V%d\n" by register number
};

struct MessageForm {
    const char* pattern;
    TextRule rule;
    int32_t warningNumber;  // -1 for every kind but warnings
    int32_t level;
};

// An argument as the text builder sees it; strings are borrowed, not copied.
using MessageArg = std::variant<const std::string*, int32_t, uint32_t, uint64_t>;

std::string renderMessageText(const MessageForm& form, const std::vector<MessageArg>& args);

}  // namespace Log
