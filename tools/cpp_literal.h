#pragma once
// How the table generator writes a text into the C++ it emits.

#include <string>
#include <string_view>

// A C++ string literal of the text (the row and resource names are plain
// ASCII).
inline std::string quoted(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + '"';
}
