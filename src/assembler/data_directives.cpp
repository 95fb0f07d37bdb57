// The data directives: integers, floats, strings, fill patterns, symbol
// words and whole binary files, all appended to the current section.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "assembler/assembler.h"
#include "assembler/data_symbols.h"
#include "assembler/directive_report.h"
#include "assembler/line_output_limit.h"
#include "assembler/line_processor.h"
#include "assembler/string_literals.h"
#include "common/asm_options.h"
#include "common/expression.h"
#include "common/file_identity.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "objfile/expression_symbols.h"
#include "objfile/object_file.h"
#include "objfile/objfile_extra_messages.h"
#include "objfile/relocation_types.h"
#include "objfile/symbols.h"

namespace {

const TokenSeparator OPERAND_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};
// A data list is a list of comma-separated items; an item is one symbol
// expression or numbers separated by blanks.
const TokenSeparator ITEM_SEPARATOR{",;", TOKEN_MODE_PLAIN};
const TokenSeparator ITEM_WORD_SEPARATOR{" ", TOKEN_MODE_PLAIN};
const char DEBUG_SECTION_PREFIX[] = ".debug_";
const uint32_t MAX_FILL_SIZE = 8;
const size_t FILL_OPERANDS = 3;  // count, size, value
const uint32_t LARGEST_BYTE_VALUE = 255;

// How the numbers of a data directive are read.
enum class NumberForm { Integer32, Single, Half, Integer64 };

struct DataForm {
    DirectiveId id;
    NumberForm form;
};

static const DataForm DATA_FORMS[] = {
    {DIRECTIVE_BYTE, NumberForm::Integer32},   {DIRECTIVE_SHORT, NumberForm::Integer32},
    {DIRECTIVE_HWORD, NumberForm::Integer32},  {DIRECTIVE_INT, NumberForm::Integer32},
    {DIRECTIVE_LONG, NumberForm::Integer32},   {DIRECTIVE_WORD, NumberForm::Integer32},
    {DIRECTIVE_SINGLE, NumberForm::Single},    {DIRECTIVE_FLOAT, NumberForm::Single},
    {DIRECTIVE_FLOAT32, NumberForm::Single},   {DIRECTIVE_FLOAT16, NumberForm::Half},
    {DIRECTIVE_LONGLONG, NumberForm::Integer64},
};

NumberForm numberFormOf(DirectiveId id) {
    for (const DataForm& entry : DATA_FORMS)
        if (entry.id == id) return entry.form;
    return NumberForm::Integer32;
}

bool isStringDirective(DirectiveId id) {
    return id == DIRECTIVE_ASCII || id == DIRECTIVE_ASCIIZ || id == DIRECTIVE_STRING;
}


bool takesData(ObjectFile& objectFile) { return objectFile.currentSectionType == SECTION_TYPE_DATA || objectFile.currentSectionType == SECTION_TYPE_NOBITS; }

void appendLowBytes(uint64_t value, uint32_t count, std::vector<uint8_t>& bytes) {
    for (uint32_t i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

bool hasBasePrefix(std::string_view token) {
    return token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X' || token[1] == 'b' || token[1] == 'B');
}

// Raw bits: "0x" and its hex digits.
bool namesRawBits(const std::string& token) { return hasBasePrefix(token) && (token[1] == 'x' || token[1] == 'X'); }

// A sign before raw bits stands for no float: "-0x3" would store bits no
// number has, "-0x3FC00000" a float the writer never wrote.
bool signsRawBits(std::string_view token) {
    return !token.empty() && (token[0] == '-' || token[0] == '+') && hasBasePrefix(token.substr(1));
}

// The float forms take a precision suffix unless they name raw bits. A
// suffix written in any case is the number's own: the one the directive
// adds replaces it, never stands after it.
std::string withPrecisionSuffix(std::string token, NumberForm form) {
    const char* wanted = form == NumberForm::Single ? "F32" : "F16";
    const char* other = form == NumberForm::Single ? "F16" : "F32";
    if (boost::algorithm::iends_with(token, other) || boost::algorithm::iends_with(token, wanted)) {
        token.replace(token.size() - 3, 3, wanted);
    } else if (!namesRawBits(token)) {
        token += wanted;
    }
    return token;
}

// The bytes of one number of the directive; false when the word is none. A
// word is a number only as a whole: the readers would stop at an operator
// ("2+3", "4+sym") or a letter ("12abc", "0FFh") and store a part of it.
bool encodeNumber(const std::string& word, NumberForm form, uint32_t size, std::vector<uint8_t>& bytes) {
    if (holdsOperator(word)) return false;
    if (form == NumberForm::Integer64) {
        uint64_t value = 0;
        if (!parseLiteral64(word, value, NumberSpan::WHOLE)) return false;
        appendLowBytes(value, size, bytes);
        return true;
    }
    std::string text = form == NumberForm::Half ? word : boost::algorithm::to_upper_copy(word);
    if (form != NumberForm::Integer32) {
        if (signsRawBits(text)) return false;
        text = withPrecisionSuffix(std::move(text), form);
    }
    uint32_t value = 0;
    if (!parseNumber(text, value, NumberSpan::WHOLE)) return false;
    appendLowBytes(value, size, bytes);
    return true;
}

// A data word takes a symbol written name first, with or without a number,
// or the difference of two names with its number, which is computed before
// the object is written.
bool takeDataSymbol(const SymbolExpression& expression, DataSymbol& symbol) {
    const bool difference = expression.kind == SymbolExpressionKind::DIFFERENCE;
    if (!difference && (expression.kind != SymbolExpressionKind::SYMBOL || expression.numberFirst)) return false;
    symbol.name.assign(expression.name);
    symbol.subtrahend.assign(difference ? expression.subtrahend : std::string_view());
    symbol.addend = expression.addend;
    return true;
}

// Why a data word refuses the text: a name followed by a bad number is
// refused naming what is wrong as written (the term that is no number, or
// the whole text for a sign with no number after it and for numbers whose
// sum passes what one number may hold); anything else, a text that begins
// with a number among them, is no expression a word can hold.
void reportDataSymbolRefusal(const SymbolExpression& expression, const AsmLine& line) {
    if (expression.numberFault != NumberFault::NONE)
        reportAt<Log::MSG_ASM_ERR_FILEERR_INVALID_NUMBER>(line, std::string(expression.faultyNumber));
    else
        reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);
}

// The decoded value of an escape that starts at text[0] (after the
// backslash); advances `used` over its characters. False when out of range.
bool decodeNumericEscape(const char* text, size_t available, int base, size_t maxDigits, uint32_t& value,
                         size_t& used) {
    value = 0;
    used = 0;
    while (used < available && used < maxDigits) {
        const char c = text[used];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        if (value <= LARGEST_BYTE_VALUE) value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        ++used;
    }
    return used != 0 && value <= LARGEST_BYTE_VALUE;
}

struct SimpleEscape {
    char letter;
    char byte;
};

static const SimpleEscape SIMPLE_ESCAPES[] = {
    {'"', 0x22}, {'\'', 0x27}, {'\\', 0x5C}, {'a', 0x07}, {'b', 0x08},
    {'f', 0x0C}, {'n', 0x0A},  {'r', 0x0D},  {'t', 0x09}, {'v', 0x0B},
};

const SimpleEscape* findSimpleEscape(char letter) {
    for (const SimpleEscape& entry : SIMPLE_ESCAPES)
        if (entry.letter == letter) return &entry;
    return nullptr;
}

}  // namespace

bool decodeEscapes(char* characters, size_t& length, const AsmLine& line) {
    size_t in = 0;
    size_t out = 0;
    while (in < length) {
        const char c = characters[in++];
        if (c != '\\') {
            characters[out++] = c;
            continue;
        }
        if (in == length) break;  // a backslash at the very end is dropped
        const char letter = characters[in];
        if (const SimpleEscape* simple = findSimpleEscape(letter)) {
            characters[out++] = simple->byte;
            ++in;
            continue;
        }
        const bool octal = letter >= '0' && letter <= '7';
        if (octal || letter == 'x') {
            const size_t start = octal ? in : in + 1;
            uint32_t value = 0;
            size_t used = 0;
            const bool valid = octal ? decodeNumericEscape(characters + start, length - start, 8, 3, value, used)
                                     : decodeNumericEscape(characters + start, length - start, 16, length, value, used);
            if (!valid) {
                Logger::instance().log(Log::MSG_ASM_ERR_INVALID_ESCAPE_SEQUENCE(fileOf(line), line.line));
                length = 0;
                characters[0] = '\0';
                return false;
            }
            characters[out++] = static_cast<char>(value);
            in = start + used;
            continue;
        }
        characters[out++] = letter;  // any other escaped character stands for itself
        ++in;
    }
    length = out;
    characters[length] = '\0';
    return true;
}

std::string decodeStringLiteral(const std::string& text, const AsmLine& line) {
    std::string buffer = text;  // holds its own terminating zero
    size_t length = buffer.size();
    decodeEscapes(buffer.data(), length, line);
    buffer.resize(length);
    return buffer;
}

bool parseDataSymbol(const std::string& text, const AsmLine& line, DataSymbol& symbol) {
    const SymbolExpression expression = symbolExpressionOf(text);
    if (takeDataSymbol(expression, symbol)) return true;
    reportDataSymbolRefusal(expression, line);
    return false;
}

bool addDataWordRelocation(ObjectFile& objectFile, const DataSymbol& symbol, uint32_t width, const AsmLine& line) {
    ObjectFile& object = objectFile;
    SectionRecord* section = object.currentSectionRecord();
    if (symbol.isDifference()) {
        RelocationRecord record = makeDifferenceRelocation(objectFile, symbol.name, symbol.subtrahend, symbol.addend,
                                                           std::string_view(), width, RELOC_LOCAL_DATA_WORD, line.line);
        if (section != nullptr) section->differenceWords.push_back(DifferenceWord{record.symbolIndex, width});
        object.relocations.pushBack(std::move(record));
        return true;
    }
    if (section != nullptr) section->holdsData = true;
    int32_t elfIndex = findElfSymbol(objectFile, symbol.name);
    if (elfIndex < 0) {
        declareElfSymbol(objectFile, 0, symbol.name, fileOf(line), line.line);
        elfIndex = findElfSymbol(objectFile, symbol.name);
    }
    const bool internal = elfIndex < 0;
    const uint32_t index = internal ? findAsmSymbol(objectFile, symbol.name) : static_cast<uint32_t>(elfIndex);
    // ".L" names live among the assembler's own symbols; the record says so.
    const uint32_t kind = internal ? RELOC_LOCAL_DATA_WORD : RELOC_DATA_WORD;
    addRelocation(objectFile, symbol.name, objectFile.locationCounter, symbol.addend, width, index,
                  static_cast<uint32_t>(object.currentSection), objectFile.currentSectionType, kind, line.line);
    return internal;
}

namespace {

// Whether the quoted item is glued to what follows its closing quote: a
// string ends the item, and only a blank, a comma or the end may come next.
bool isGluedAfter(std::string_view item, std::string_view text) {
    const size_t after = static_cast<size_t>(item.data() - text.data()) + item.size() + 1;
    return after < text.size() && text[after] != ' ' && text[after] != ',';
}

// A string directive takes whole quoted strings, separated by commas or
// blanks, or one unquoted text alone (a macro argument whose quotes are
// gone). Anything else would store characters nobody wrote as a string: a
// number beside a string ("line", 10) is no byte, text glued to a quote and
// a quote never closed are no string. The line is read whole before a byte
// of it is stored.
int32_t storeStrings(ObjectFile& objectFile, const std::string& operands, const AsmLine& line, uint32_t terminatorSize,
                     std::vector<uint8_t>& code) {
    const std::string_view text = operands;
    std::string bytes;
    for (TokenIterator it(text, QUOTED_ITEM_SEPARATOR); !it.exhausted(); ++it) {
        const std::string_view item = it.tokenView();
        if (it.isQuoted()) {
            if (isGluedAfter(item, text)) return reportAt<Log::MSG_ASM_ERR_INVALID_STRING>(line);
        } else if (item.empty()) {
            return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);  // an item left out
        } else if (item.data() != text.data() || item.find('"') != std::string_view::npos ||
                   text.find_first_not_of(' ', item.size()) != std::string_view::npos) {
            return reportAt<Log::MSG_ASM_ERR_INVALID_STRING>(line);
        }
        bytes += decodeStringLiteral(std::string(item), line);
        bytes.append(terminatorSize, '\0');
    }
    if (!bytes.empty()) appendSectionBytes(objectFile, bytes.data(), bytes.size(), code);
    // Strings need no alignment, but what an earlier .align asked for stays.
    objectFile.sectionAlignment = std::max<uint32_t>(objectFile.sectionAlignment, 1);
    return LINE_DONE;
}

int32_t storeSymbolWord(ObjectFile& objectFile, const DataSymbol& symbol, uint32_t itemSize, const AsmLine& line,
                        std::vector<uint8_t>& code) {
    // A name plus an offset, or a single name, is left to the linker, which
    // needs a relocation type of the item's width; a difference of two names
    // ("a-b") is computed before the object is written and fits any width.
    if (!hasDataRelocationType(itemSize * 8) && !symbol.isDifference()) {
        Logger::instance().log(
            Log::MSG_ASM_ERR_NO_DATA_RELOCATION_TYPE(fileOf(line), line.line, itemSize, symbol.name));
        return LINE_ERROR;
    }
    // The linker leaves a section of no bits alone: a word it would fill, or
    // a difference already known to be other than zero, would be lost there.
    if (objectFile.currentSectionType == SECTION_TYPE_NOBITS &&
        (!symbol.isDifference() ||
         differenceKnownNonZero(objectFile, symbol.name, symbol.subtrahend, symbol.addend, itemSize * 8)))
        return reportAt<Log::MSG_ASM_ERR_NONZERO_DATA_IN_NOBITS_SECTION>(line, objectFile.currentSectionRecord()->name);
    addDataWordRelocation(objectFile, symbol, itemSize * 8, line);
    appendSectionZeros(objectFile, itemSize, code);
    return LINE_DONE;
}

// One symbol operand, or a word of a blank-separated list.
int32_t storeWord(ObjectFile& objectFile, const std::string& word, const AsmLine& line, NumberForm form, uint32_t itemSize,
                  const std::string& directive, std::vector<uint8_t>& code) {
    std::vector<uint8_t> bytes;
    if (encodeNumber(word, form, itemSize, bytes)) {
        appendSectionBytes(objectFile, bytes.data(), bytes.size(), code);
        return LINE_DONE;
    }
    if (form == NumberForm::Integer64) return reportAt<Log::MSG_ASM_ERR_INVALID_VALUE>(line, directive);
    DataSymbol symbol;
    if (!parseDataSymbol(word, line, symbol)) return LINE_ERROR;
    return storeSymbolWord(objectFile, symbol, itemSize, line, code);
}

// No blank inside and nothing the word splitter's trimming would take off
// either end: the splitter would give back the item itself.
bool isOneWord(const std::string& item) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    return !item.empty() && item.find(' ') == std::string::npos && !space(item.front()) && !space(item.back());
}

// Whether a word holds a name ("sym", "sym+4", "-x"), as against a number
// or numbers alone.
bool holdsName(const std::string& word) { return symbolExpressionOf(word).kind != SymbolExpressionKind::CONSTANT; }

// The words of an item that is no one expression: separated by blanks,
// except that a word beginning with a sign joins the word before it when
// that one holds a name ("sym -4 5" is "sym -4" and "5"). After a number a
// signed word is a number of its own ("10 -5").
std::vector<std::string> joinedWords(const std::vector<std::string>& words) {
    std::vector<std::string> joined;
    bool afterName = false;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        if (afterName && (word[0] == '-' || word[0] == '+')) {
            joined.back() += ' ' + word;
            continue;
        }
        joined.push_back(word);
        afterName = holdsName(word);
    }
    return joined;
}

// One comma-separated item: numbers separated by blanks, one symbol
// expression (which may hold blanks, as in "name + 4"), or a blank-separated
// mix of numbers and names, a name taking the signed words after it. Every
// symbol is relocated at its own word.
int32_t storeItem(ObjectFile& objectFile, const std::string& item, const AsmLine& line, NumberForm form, uint32_t itemSize,
                  const std::string& directive, std::vector<uint8_t>& code) {
    // An item without a blank (nearly every one) is one word: read without
    // splitting it.
    if (isOneWord(item)) return storeWord(objectFile, item, line, form, itemSize, directive, code);
    Tokenizer tokens(item, ITEM_WORD_SEPARATOR);
    std::vector<std::string> words;
    std::vector<uint8_t> bytes;
    bool allNumbers = true;
    bool loneSign = false;
    for (TokenIterator it = tokens.begin(); it != tokens.end(); ++it) {
        words.push_back(boost::algorithm::trim_copy(it.token()));
        // A sign alone among words is a number's sign with a blank after it
        // ("- 5"), never a number of its own.
        const std::string& word = words.back();
        if (word == "-" || word == "+") loneSign = true;
        if (allNumbers && (loneSign || !encodeNumber(word, form, itemSize, bytes))) allNumbers = false;
    }
    if (allNumbers) {
        appendSectionBytes(objectFile, bytes.data(), bytes.size(), code);
        return LINE_DONE;
    }
    if (form == NumberForm::Integer64) return reportAt<Log::MSG_ASM_ERR_INVALID_VALUE>(line, directive);
    DataSymbol symbol;
    const SymbolExpression whole = symbolExpressionOf(item);
    if (takeDataSymbol(whole, symbol)) return storeSymbolWord(objectFile, symbol, itemSize, line, code);
    // Outside a symbol expression a lone sign joins nothing: the item ("4 +
    // 5", "7 - 2") is refused at its line, whichever sign it is.
    if (loneSign) return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);
    if (words.size() == 1) {
        reportDataSymbolRefusal(whole, line);
        return LINE_ERROR;
    }
    for (const std::string& word : joinedWords(words))
        if (storeWord(objectFile, word, line, form, itemSize, directive, code) != LINE_DONE) return LINE_ERROR;
    return LINE_DONE;
}

int32_t storeItems(ObjectFile& objectFile, const std::string& operands, const AsmLine& line, DirectiveId id, uint32_t itemSize,
                   const std::string& directive, std::vector<uint8_t>& code) {
    const NumberForm form = numberFormOf(id);
    const bool integers = form == NumberForm::Integer32 || form == NumberForm::Integer64;
    for (TokenIterator it(operands, ITEM_SEPARATOR); !it.exhausted(); ++it) {
        uint32_t plainValue = 0;
        if (form == NumberForm::Integer32 && readPlainNumber(it.tokenView(), plainValue)) {
            uint8_t bytes[sizeof plainValue];
            for (uint32_t i = 0; i < itemSize; ++i) bytes[i] = static_cast<uint8_t>(plainValue >> (8 * i));
            appendSectionBytes(objectFile, bytes, itemSize, code);
            continue;
        }
        std::string item = boost::algorithm::trim_copy(it.token());
        if (item.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);
        if (integers && item.find('(') != std::string::npos) {
            item = form == NumberForm::Integer64 ? evaluateParenthesizedGroups64(item, fileOf(line), line.line)
                                                 : evaluateParenthesizedGroups(item, fileOf(line), line.line);
            if (item == "ERROR") return LINE_ERROR;  // reported by the evaluator
        }
        if (storeItem(objectFile, item, line, form, itemSize, directive, code) != LINE_DONE) return LINE_ERROR;
    }
    return LINE_DONE;
}

// The absolute value of a signed 32-bit number; 0x80000000 stays itself.
uint32_t magnitudeOf(uint32_t value) {
    return static_cast<int32_t>(value) < 0 ? 0u - value : value;
}

// .fill count[, size[, value]]: count copies of the value's low size bytes
// (sizes above 4 repeat its four bytes).
int32_t storeFill(ObjectFile& objectFile, const std::string& operands, const AsmLine& line, std::vector<uint8_t>& code) {
    const std::string text = operands.find('(') == std::string::npos
                                 ? operands
                                 : evaluateParenthesizedGroups(operands, fileOf(line), line.line);
    if (text == "ERROR") return LINE_ERROR;
    uint32_t values[FILL_OPERANDS] = {0, 1, 0};
    Tokenizer tokens(text, OPERAND_SEPARATOR);
    size_t read = 0;
    for (TokenIterator it = tokens.begin(); it != tokens.end(); ++it, ++read) {
        // A fourth operand is no part of the fill: a blank typed inside a
        // number ("1 6") or an expression without parentheses ("4 + 5")
        // would otherwise leave its rest unread.
        if (read == FILL_OPERANDS) return reportAt<Log::MSG_ASM_ERR_MANY_OPERANDS>(line, std::string());
        if (!parseNumber(it.token(), values[read], NumberSpan::WHOLE))
            return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);
    }
    // A negative count or size counts by its magnitude; the one value
    // without a magnitude, 0x80000000, fills nothing as a count and counts
    // as size 0. The fill value is stored by its low bytes, as every other
    // data directive stores its values: -1 fills with FF, not 01.
    values[0] = magnitudeOf(values[0]);
    values[1] = magnitudeOf(values[1]);
    const int32_t count = static_cast<int32_t>(values[0]);
    const int32_t size = static_cast<int32_t>(values[1]);
    const uint32_t width = size < 0 ? 0 : std::min(static_cast<uint32_t>(size), MAX_FILL_SIZE);
    const uint64_t total = count <= 0 ? 0 : static_cast<uint64_t>(count) * width;
    // The section offset is 32 bits wide: a fill beyond it cannot be stored.
    if (!objectFile.claimRoom(total)) return LINE_ERROR;
    if (total > MAX_BYTES_OF_ONE_LINE) return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION>(line);
    const size_t start = code.size();
    appendSectionZeros(objectFile, static_cast<size_t>(total), code);
    if (values[2] != 0) {
        for (size_t i = 0; i < total; ++i)
            code[start + i] = static_cast<uint8_t>(values[2] >> (8 * (i % width % 4)));
    }
    return LINE_DONE;
}

int32_t storeLabel(ObjectFile& objectFile, const std::string& operands, const AsmLine& line, std::vector<uint8_t>& code) {
    const std::string text = operands.find('(') == std::string::npos
                                 ? operands
                                 : evaluateParenthesizedGroups(operands, fileOf(line), line.line);
    if (text == "ERROR") return LINE_ERROR;
    DataSymbol symbol;
    if (!parseDataSymbol(text, line, symbol)) return LINE_ERROR;
    return storeSymbolWord(objectFile, symbol, 4, line, code);
}

// Moves the symbols defined at the offset in the current section to the
// offset after the padding, so that the label before .incbin names the data.
void moveSymbolsAt(ObjectFile& objectFile, uint32_t from, uint32_t to) {
    ObjectFile& object = objectFile;
    const uint32_t section = static_cast<uint32_t>(object.currentSection);
    object.eachSymbolAt(section, from, [&](uint32_t index) {
        if (symbolType(object.elfSymbols[index]) != SYMBOL_TYPE_SECTION) object.changeSymbol(index).st_value = to;
    });
    for (size_t i = 0; i < object.asmSymbols.size(); ++i) {
        AsmSymbol& symbol = object.asmSymbols.at(i);
        if (symbol.flags == ASM_SYMBOL_DEFINED && symbol.section == section && symbol.offset == from) {
            symbol.offset = to;
            symbol.value = to;
        }
    }
}

}  // namespace

int32_t LineProcessor::dataDirective(const std::string& operands, const AsmLine& line, DirectiveId id,
                                     uint32_t itemSize) {
    const std::string word = std::string(firstWordView(line.text.str()));
    const bool debugSection = boost::algorithm::starts_with(currentSectionName, DEBUG_SECTION_PREFIX);
    if (objectFile.currentSectionType == SECTION_TYPE_PROGBITS && !debugSection)
        return reportAt<Log::MSG_ASM_ERR_INVALID_DATA_FOR_CODE_SECTION>(line);
    if (operands.empty()) return reportAt<Log::MSG_ASM_ERR_EXPRESSION_NOT_DEFINED>(line, word);

    if (id == DIRECTIVE_FILL || id == DIRECTIVE_LABEL) {
        // Their bytes need a section; before the first section directive they
        // would land in the empty record 0.
        if (!sectionOpen) return reportAt<Log::MSG_ASM_ERR_FOUND_OUTSIDE_DATA_SECTION>(line, word);
        return id == DIRECTIVE_FILL ? storeFill(objectFile, operands, line, assembler->code)
                                    : storeLabel(objectFile, operands, line, assembler->code);
    }
    if (!takesData(objectFile) && !(objectFile.currentSectionType == SECTION_TYPE_PROGBITS && debugSection))
        return reportAt<Log::MSG_ASM_ERR_FOUND_OUTSIDE_DATA_SECTION>(line, word);
    if (isStringDirective(id)) return storeStrings(objectFile, operands, line, itemSize, assembler->code);
    return storeItems(objectFile, operands, line, id, itemSize, word, assembler->code);
}

int32_t LineProcessor::incbin(const AsmLine& line) {
    const std::string name = restAfterFirstToken(std::string(line.text.str()), OPERAND_SEPARATOR);
    if (name.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_INCBIN_SYNTAX>(line);
    // A quote never closed leaves the name as written, searched as such.
    std::string fileName;
    if (readFileOperand(name, fileName) == FileOperand::TEXT_AFTER_NAME)
        return reportAt<Log::MSG_ASM_ERR_MANY_OPERANDS>(line, std::string());
    if (objectFile.currentSectionType != SECTION_TYPE_DATA) return reportAt<Log::MSG_ASM_ERR_INCBIN_OUTSIDE_DATA_SECTION>(line);
    if (objectFile.sectionLabelCount == 0) return reportAt<Log::MSG_ASM_ERR_INVALID_NAME_INCBIN>(line);
    if (objectFile.sectionAlignment != 0 && objectFile.locationCounter % objectFile.sectionAlignment != 0) {
        const uint32_t labelled = objectFile.locationCounter;
        appendSectionZeros(objectFile, objectFile.sectionAlignment - objectFile.locationCounter % objectFile.sectionAlignment, assembler->code);
        moveSymbolsAt(objectFile, labelled, objectFile.locationCounter);
    }
    if (asmOptions().debug) Logger::instance().log(Log::MSG_ASM_INFO_INCBIN_FOUND(fileOf(line), line.line));
    const FoundFile found = resolveIncludeFile(fileName, includePaths, directoryOf(fileOf(line)));
    if (!found.found) return reportAt<Log::MSG_ASM_ERR_FILEERR_FILE_NOT_FOUND>(line, name);
    std::ifstream in(found.path, std::ios::binary);
    if (!in) return reportAt<Log::MSG_ASM_ERR_FILEERR_FILE_NOT_FOUND>(line, name);
    filesReadThisRun().note(identityOfPath(found.path));
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    appendSectionBytes(objectFile, bytes.data(), bytes.size(), assembler->code);
    return LINE_DONE;
}
