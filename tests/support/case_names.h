#pragma once
// The name of a parameterised test's case, from the sentence that labels
// its row: a test's name takes letters and digits only, so "plain, absent"
// is PlainAbsent, and a failure names the row it comes from.

#include <cctype>
#include <string>

inline std::string caseNameOf(const std::string& label) {
    std::string name;
    bool wordStarts = true;
    for (const char c : label) {
        const auto letter = static_cast<unsigned char>(c);
        if (std::isalnum(letter) == 0) {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(letter)) : c;
        wordStarts = false;
    }
    return name;
}
