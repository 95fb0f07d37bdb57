#pragma once
// Reads an encoding case file: an assembly source whose instruction lines say,
// in trailing comments, what the assembler must make of them.
//
//   // cv6392                          first line: the chip keyword; further
//                                      words: "analyzer" (run the code analyzer,
//                                      which is off by default) or switches
//                                      beginning with "-", passed on as written
//   .code
//   IAU.ADD I1, I2, I3   // 0x018440C6
//   BRU.BRA 8192         // error: Invalid operand(exceeds(-8192)- 8191): 8192
//
// Every "//" after the instruction starts one expectation:
//   0x<hex>            the unit word of an instruction; a line with "||" lists
//                      one word per instruction, in the order written; "_"
//                      may group digits. The line makes one bundle.
//   form <f>[.<s>]     the line's bundle has header form f (1 to 15), and
//                      for a four-unit form (14) the sub-form s
//   nop <n>            one compressed NOP bundle of n cycles
//   none               the line makes no bundle and no message
//   error: <text>      an error with exactly this text at this line
//   warning <n>: <text> warning number n with exactly this text at this line
//   reloc <type> <symbol> [+<addend>] [@<byte>]
//                      a relocation of this ELF type naming the symbol (a
//                      section symbol by its section's name), inside this
//                      line's bundle; @ gives its offset from the bundle start
// A line whose expectations are messages only makes no bundle. Labels,
// directives and comment lines carry no expectations.

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CaseExpectation {
    enum Kind { WORD, FORM, NOP, NONE, ERROR, WARNING, RELOC };
    Kind kind = NONE;
    uint64_t word = 0;
    uint32_t number = 0;  // header form, NOP cycles, warning number, relocation type
    std::optional<uint32_t> subForm;
    std::string text;     // message text, relocation symbol
    std::optional<int64_t> addend;
    std::optional<uint32_t> byteInBundle;
};

struct CaseLine {
    uint32_t lineNumber = 0;
    std::vector<std::string> instructions;  // the pieces between "||", trimmed
    std::vector<CaseExpectation> expectations;

    size_t count(CaseExpectation::Kind kind) const {
        size_t n = 0;
        for (const CaseExpectation& e : expectations) n += e.kind == kind;
        return n;
    }
};

struct CaseFile {
    std::string chip;
    bool analyzer = false;
    std::vector<std::string> switches;
    std::vector<CaseLine> lines;
    std::vector<std::string> problems;  // malformed lines, each with its number
};

inline std::string trimCaseText(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

inline std::vector<std::string> splitCaseText(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

inline bool parseCaseNumber(const std::string& text, uint64_t& value, int base = 10) {
    if (text.empty()) return false;
    value = 0;
    bool digits = false;
    for (char c : text) {
        if (c == '_' && base == 16) continue;
        const int digit = std::isdigit(static_cast<unsigned char>(c))   ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                         : 99;
        if (digit >= base) return false;
        value = value * base + digit;
        digits = true;
    }
    return digits;
}

// One "reloc" expectation: "<type> <symbol> [+<addend>] [@<byte>]".
inline bool parseRelocExpectation(const std::string& rest, CaseExpectation& expectation) {
    expectation.kind = CaseExpectation::RELOC;
    std::vector<std::string> words;
    for (const std::string& word : splitCaseText(rest, " "))
        if (!word.empty()) words.push_back(word);
    uint64_t value = 0;
    if (words.size() < 2 || !parseCaseNumber(words[0], value)) return false;
    expectation.number = static_cast<uint32_t>(value);
    expectation.text = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        const bool negative = words[i][0] == '-';
        if ((words[i][0] == '+' || negative) && parseCaseNumber(words[i].substr(1), value)) {
            expectation.addend = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
        } else if (words[i][0] == '@' && parseCaseNumber(words[i].substr(1), value)) {
            expectation.byteInBundle = static_cast<uint32_t>(value);
        } else {
            return false;
        }
    }
    return true;
}

// One expectation text (already trimmed); false when it is none of the forms.
inline bool parseCaseExpectation(const std::string& item, CaseExpectation& expectation) {
    uint64_t value = 0;
    if (item.rfind("0x", 0) == 0 || item.rfind("0X", 0) == 0) {
        expectation.kind = CaseExpectation::WORD;
        if (!parseCaseNumber(item.substr(2), value, 16)) return false;
        expectation.word = value;
        return true;
    }
    if (item == "none") {
        expectation.kind = CaseExpectation::NONE;
        return true;
    }
    if (item.rfind("form ", 0) == 0) {
        expectation.kind = CaseExpectation::FORM;
        const std::vector<std::string> numbers = splitCaseText(trimCaseText(item.substr(5)), ".");
        if (numbers.size() > 2 || !parseCaseNumber(numbers[0], value)) return false;
        expectation.number = static_cast<uint32_t>(value);
        if (numbers.size() == 2) {
            if (!parseCaseNumber(numbers[1], value)) return false;
            expectation.subForm = static_cast<uint32_t>(value);
        }
        return true;
    }
    if (item.rfind("nop ", 0) == 0) {
        expectation.kind = CaseExpectation::NOP;
        if (!parseCaseNumber(trimCaseText(item.substr(4)), value)) return false;
        expectation.number = static_cast<uint32_t>(value);
        return true;
    }
    if (item.rfind("error: ", 0) == 0) {
        expectation.kind = CaseExpectation::ERROR;
        expectation.text = item.substr(7);
        return true;
    }
    if (item.rfind("warning ", 0) == 0) {
        const size_t colon = item.find(": ");
        expectation.kind = CaseExpectation::WARNING;
        if (colon == std::string::npos || !parseCaseNumber(item.substr(8, colon - 8), value)) return false;
        expectation.number = static_cast<uint32_t>(value);
        expectation.text = item.substr(colon + 2);
        return true;
    }
    if (item.rfind("reloc ", 0) == 0) return parseRelocExpectation(item.substr(6), expectation);
    return false;
}

// The chip line: "// <chip> [analyzer] [-switch ...]".
inline void parseCaseHeader(const std::string& line, CaseFile& file) {
    const std::string text = trimCaseText(line);
    if (text.rfind("//", 0) != 0) {
        file.problems.push_back("line 1: the first line must be a comment naming the chip keyword");
        return;
    }
    for (const std::string& word : splitCaseText(trimCaseText(text.substr(2)), " ")) {
        if (word.empty()) continue;
        if (file.chip.empty()) file.chip = word;
        else if (word == "analyzer") file.analyzer = true;
        else if (word[0] == '-') file.switches.push_back(word);
        else file.problems.push_back("line 1: unknown word \"" + word + "\"");
    }
    if (file.chip.empty()) file.problems.push_back("line 1: no chip keyword");
}

// Checks that the words of a line match its instructions and that a line
// says what it makes.
inline void checkCaseLine(const CaseLine& line, std::vector<std::string>& problems) {
    const std::string where = "line " + std::to_string(line.lineNumber) + ": ";
    if (line.expectations.empty()) {
        problems.push_back(where + "instruction without an expected word or message");
    }
    const size_t words = line.count(CaseExpectation::WORD);
    if (words != 0 && words != line.instructions.size()) {
        problems.push_back(where + "one expected word per instruction is needed");
    }
    if (words != 0 && line.count(CaseExpectation::NOP) != 0) {
        problems.push_back(where + "expects unit words and NOP bundles at once");
    }
    if ((line.count(CaseExpectation::RELOC) != 0 || line.count(CaseExpectation::FORM) != 0) && words == 0) {
        problems.push_back(where + "a relocation or header form needs the line's bundle (an expected word)");
    }
}

inline CaseFile parseCaseFile(const std::string& text) {
    CaseFile file;
    const std::vector<std::string> rows = splitCaseText(text, "\n");
    for (size_t index = 0; index < rows.size(); ++index) {
        const std::string row = rows[index].size() && rows[index].back() == '\r'
                                    ? rows[index].substr(0, rows[index].size() - 1)
                                    : rows[index];
        if (index == 0) {
            parseCaseHeader(row, file);
            continue;
        }
        const std::vector<std::string> parts = splitCaseText(row, "//");
        const std::string code = trimCaseText(parts[0]);
        if (code.empty() || code[0] == '.' || code.back() == ':') continue;
        CaseLine line;
        line.lineNumber = static_cast<uint32_t>(index + 1);
        for (const std::string& piece : splitCaseText(code, "||")) line.instructions.push_back(trimCaseText(piece));
        for (size_t p = 1; p < parts.size(); ++p) {
            CaseExpectation expectation;
            const std::string item = trimCaseText(parts[p]);
            if (!parseCaseExpectation(item, expectation)) {
                file.problems.push_back("line " + std::to_string(line.lineNumber) + ": cannot read \"" + item + "\"");
                continue;
            }
            line.expectations.push_back(expectation);
        }
        checkCaseLine(line, file.problems);
        file.lines.push_back(std::move(line));
    }
    return file;
}
