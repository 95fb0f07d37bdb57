/*
 * Renders a message by the rule in its MessageForm. renderMessageText() picks the rule:
 * formatted() feeds Boost.Format, joined() replaces numbered braces, and registerEntry() names a
 * register from its number. Strings arrive as pointers, so the caller must keep them alive until
 * the call returns.
 */
#include "diag/message_text.h"

#include <boost/algorithm/string/trim.hpp>
#include <boost/format.hpp>

namespace Log {

namespace {

std::string argumentAsText(const MessageArg& arg) {
    return std::visit(
        [](auto value) -> std::string {
            if constexpr (std::is_pointer_v<decltype(value)>) return *value;
            else return std::to_string(value);
        },
        arg);
}

// Arguments are fed to the formatter, never parsed, so a '%' inside one is
// printed as is; a count mismatch must not throw either.
std::string formatted(const char* pattern, const std::vector<MessageArg>& args) {
    boost::format format;
    format.exceptions(boost::io::no_error_bits);  // before parsing, so a stray '%' cannot throw either
    format.parse(pattern);
    for (const MessageArg& arg : args) {
        std::visit(
            [&format](auto value) {
                if constexpr (std::is_pointer_v<decltype(value)>) format % *value;
                else format % value;
            },
            arg);
    }
    return format.str();
}

std::string joined(const char* pattern, const std::vector<MessageArg>& args) {
    std::string result;
    for (const char* p = pattern; *p != '\0'; ++p) {
        // The tests run left to right and stop at the terminator, so a '{' at the end reads
        // nothing past it. One digit is recognised, {0} to {9}, and an index without an argument
        // prints nothing.
        if (p[0] == '{' && p[1] >= '0' && p[1] <= '9' && p[2] == '}') {
            const size_t index = static_cast<size_t>(p[1] - '0');
            if (index < args.size()) result += argumentAsText(args[index]);
            // Together with the loop's own step this skips all three characters.
            p += 2;
            continue;
        }
        result += *p;
    }
    return result;
}

std::string registerEntry(const std::vector<MessageArg>& args) {
    int32_t number = 0;
    if (!args.empty()) {
        if (const auto* value = std::get_if<int32_t>(&args.front())) number = *value;
    }
    // 0 to 31 print as I, 32 to 63 as S and 64 upwards as V, each counted from 0: 40 gives S8 and
    // 70 gives V6.
    if (number < 32) return "I" + std::to_string(number) + "\n";
    if (number < 64) return "S" + std::to_string(number - 32) + "\n";
    return "V" + std::to_string(static_cast<int64_t>(number) - 64) + "\n";
}

}  // namespace

std::string renderMessageText(const MessageForm& form, const std::vector<MessageArg>& args) {
    switch (form.rule) {
    case TextRule::Literal:
        return form.pattern;
    case TextRule::Formatted:
        return formatted(form.pattern, args);
    case TextRule::Trimmed:
        return boost::algorithm::trim_right_copy(formatted(form.pattern, args));
    case TextRule::Joined:
        return joined(form.pattern, args);
    case TextRule::Stored:
        return args.empty() ? std::string() : argumentAsText(args.front());
    case TextRule::RegisterEntry:
        return registerEntry(args);
    }
    return form.pattern;
}

}  // namespace Log
