// The symbol directives (.alias, .size, .type, .weak), the code version
// (.version), the messages of the source (.print, .err), warning control
// (.nowarn), .linkonce, and the values of the built-in symbols.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "assembler/assembler.h"
#include "assembler/builtin_symbols.h"
#include "assembler/directive_report.h"
#include "assembler/line_processor.h"
#include "assembler/string_literals.h"
#include "common/expression.h"
#include "common/numbers.h"
#include "common/symbol_expression.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/standard_output.h"
#include "objfile/object_file.h"
#include "objfile/symbols.h"
#include "preprocessor/symbol_list.h"

namespace {

const TokenSeparator OPERAND_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};
const TokenSeparator NOWARN_LIST_SEPARATOR{" ,;", TOKEN_MODE_PLAIN};
const size_t DATE_TIME_BUFFER_SIZE = 200;
const char UNDEFINED_VALUE[] = "UNDEFINED";

bool isTypeNameByte(char c) {
    return c != ',' && c != ';' && !std::isspace(static_cast<unsigned char>(c));
}

// Whether the operands of ".type" read: a name of bytes other than blanks,
// "," and ";", a comma, at most one blank, then "@function" or "@object".
bool isTypeOperands(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == 0 || comma == std::string_view::npos) return false;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(comma), isTypeNameByte)) return false;
    std::string_view typeWord = text.substr(comma + 1);
    if (!typeWord.empty() && typeWord.front() == ' ') typeWord.remove_prefix(1);
    return typeWord == "@function" || typeWord == "@object";
}

// The text after the directive word and its delimiter.
std::string directiveRest(const AsmLine& line) { return restAfterFirstToken(std::string(line.text.str()), OPERAND_SEPARATOR); }

struct LinkonceType {
    const char* word;
    bool supported;
};

static const LinkonceType LINKONCE_TYPES[] = {
    {"", true},
    {"discard", true},
    {"same_size", false},
    {"same_contents", false},
    {"one_only", false},
};

const LinkonceType* findLinkonceType(const std::string& word) {
    for (const LinkonceType& entry : LINKONCE_TYPES)
        if (word == entry.word) return &entry;
    return nullptr;
}

struct SymbolTypeWord {
    const char* word;
    uint8_t type;
};

static const SymbolTypeWord SYMBOL_TYPE_WORDS[] = {
    {"function", SYMBOL_TYPE_FUNC},
    {"object", SYMBOL_TYPE_OBJECT},
};

std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[DATE_TIME_BUFFER_SIZE];
    const size_t length = std::strftime(buffer, sizeof buffer, "%a %b %e %T %Y", &local);
    return std::string(buffer, length);
}

// A whole signed 32-bit decimal as the standard conversion reads it:
// leading white space, one sign, digits and nothing after them.
bool readWholeInt(const std::string& text, int32_t& value) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > static_cast<int64_t>(INT32_MAX) + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX) return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

// The parts of a version: M.m[.b[.r]], the major part 1 to 3 characters,
// minor and build 1 or 2 when a further part follows. Each part is stored as
// soon as it converts; false at the first violation.
bool readVersion(const std::string& text, std::array<uint32_t, 4>& version) {
    const size_t majorEnd = text.find('.');
    if (majorEnd == std::string::npos || majorEnd < 1 || majorEnd > 3) return false;
    size_t start = 0;
    size_t end = majorEnd;
    for (size_t part = 0; part < 4; ++part) {
        int32_t value = 0;
        const std::string field(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (part == 3 && end != std::string::npos) return false;  // a fifth part, or "M.m.b.."
        if (part == 3 && field.empty()) return true;              // "M.m.b." ends the text
        if ((part == 1 || part == 2) && end != std::string::npos && (field.empty() || field.size() > 2))
            return false;
        if (!readWholeInt(field, value)) return false;
        version[part] = static_cast<uint32_t>(value);
        if (end == std::string::npos) return true;
        start = end + 1;
        end = text.find('.', start);
    }
    return true;
}

}  // namespace

std::string formatCodeVersion(const std::array<uint32_t, 4>& version) {
    std::string text;
    for (size_t i = 0; i < version.size(); ++i) {
        if (i != 0) text += '.';
        text += std::to_string(static_cast<int32_t>(version[i]));
    }
    return text;
}

std::string builtinSymbolValue(ObjectFile& objectFile, const std::string& name, const std::string& fileName, uint32_t lineNumber,
                               const std::array<uint32_t, 4>& codeVersion, uint32_t csrOffset) {
    if (name == "__CODE_VERSION__") return formatCodeVersion(codeVersion);
    if (name == "__VERSION__") return std::string(ASSEMBLER_VERSION) + " Build " + assemblerBuildId();
    if (name == "__FILE_NAME__") return fileName;
    if (name == "__DATE_TIME__") return localDateTime();
    if (name == "__CODE_SIZE__") return std::to_string(static_cast<int32_t>(objectFile.codeOffset - csrOffset));
    if (name == "__LINE_NUMBER__") return std::to_string(lineNumber);
    return std::string();
}

int32_t symbolValue(ObjectFile& objectFile, const std::string& name, uint16_t& section, const std::string& file, uint32_t line) {
    ObjectFile& object = objectFile;
    if (isLocalLabelName(name)) {
        const uint32_t found = findAsmSymbol(objectFile, name);
        if (found != ASM_SYMBOL_NOT_FOUND && object.asmSymbols.at(found).value != UNDEFINED_SYMBOL_VALUE) {
            const AsmSymbol& symbol = object.asmSymbols.at(found);
            section = static_cast<uint16_t>(symbol.section);
            return static_cast<int32_t>(symbol.value);
        }
    } else {
        const int32_t found = findElfSymbol(objectFile, name);
        if (found >= 0 && isSymbolDefined(object.elfSymbols[static_cast<size_t>(found)])) {
            const Elf32_Sym& symbol = object.elfSymbols[static_cast<size_t>(found)];
            section = symbol.st_shndx;
            return static_cast<int32_t>(symbol.st_value);
        }
    }
    Logger::instance().log(Log::MSG_ASM_ERR_SYMBOL_NOT_DEFINED(file, line, name));
    section = UNDEFINED_SYMBOL_SECTION;
    return -1;
}

bool LineProcessor::substituteName(const std::string& name, const AsmLine& line, std::string& value) const {
    std::string builtin = builtinSymbolValue(objectFile, name, fileOf(line), line.line, codeVersion, csrOffset);
    if (!builtin.empty()) {
        value = std::move(builtin);
        return true;
    }
    if (symbols == nullptr) return false;
    // The preprocessor's symbols as they stand at the end of the file.
    const std::string* defined = symbols->find(name);
    if (defined == nullptr) return false;
    value = *defined;
    return true;
}

int32_t LineProcessor::alias(const std::string& operands, const AsmLine& line) {
    if (operands.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_ALIAS_ARGS>(line);
    TokenIterator token(operands, OPERAND_SEPARATOR);
    const std::string name = token.token();
    const std::string target = (++token).token();
    // An alias names one target: a third name, or an item left out after it
    // ("a, b,,"), would be dropped unread.
    if (target.empty() || !(++token).exhausted()) return reportAt<Log::MSG_ASM_ERR_INVALID_ALIAS_ARGS>(line);
    assembler->addAlias(target, name, line);
    return LINE_DONE;
}

int32_t LineProcessor::err(const AsmLine& line) {
    return reportAt<Log::MSG_ASM_ERR_FILEERR_GENERAL_STRING>(line, directiveRest(line));
}

int32_t LineProcessor::linkonce(const AsmLine& line) {
    const LinkonceType* found = findLinkonceType(directiveRest(line));
    if (found == nullptr) return reportAt<Log::MSG_ASM_ERR_INVALID_LINKONCE_TYPE>(line);
    if (!found->supported)
        Logger::instance().log(Log::MSG_ASM_WARN_UNSUPPORTED_LINKONCE_TYPE(fileOf(line), line.line));
    return LINE_DONE;
}

int32_t LineProcessor::nowarn(const std::string& operands, const AsmLine& line) {
    Logger& logger = Logger::instance();
    if (logger.nowarnLevel >= 1) {
        logger.log(Log::MSG_ASM_WARN_NOWARN_ALREADY_IN_USE(fileOf(line), line.line));
        return LINE_DONE;
    }
    if (operands.empty()) {
        logger.nowarnLevel = 2;
        return LINE_DONE;
    }
    const std::string first = firstToken(operands, OPERAND_SEPARATOR);
    if (boost::algorithm::iequals(first, "LOW")) {
        if (!restAfterFirstToken(operands, OPERAND_SEPARATOR).empty())
            return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
        logger.nowarnLevel = 1;
        return LINE_DONE;
    }
    // The whole list is read before any warning is turned off: a word that
    // is no number, or an item left out (",27", "27,,28"), refuses the line,
    // never ends the list unread.
    std::vector<uint32_t> numbers;
    Tokenizer words(operands, NOWARN_LIST_SEPARATOR);
    for (TokenIterator it = words.begin(); it != words.end(); ++it) {
        uint32_t number = 0;
        if (!parseNumber(it.token(), number, NumberSpan::WHOLE)) return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
        numbers.push_back(number);
    }
    for (uint32_t number : numbers) logger.disableWarningSrc(static_cast<int32_t>(number));
    return LINE_DONE;
}

int32_t LineProcessor::print(const AsmLine& line) {
    const std::string rest = directiveRest(line);
    if (rest.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
    if (rest[0] != '"') {
        std::string value;
        substituteName(rest, line, value);
        Logger::instance().log(Log::MSG_ASM_NOTE_SYMBOL(rest, value));
        return LINE_DONE;
    }
    // The message ends at its closing quote, as every string does; what
    // follows it is a name whose value is printed after the message.
    const QuotedSpan message = splitQuoted(rest);
    const std::string text = decodeStringLiteral(std::string(message.inside), line);
    std::FILE* const out = printedLinesFile();
    std::fputs(text.c_str(), out);
    // With no closing quote the name is the whole text after the opening one.
    const std::string name =
        boost::algorithm::trim_copy(std::string(message.closed ? message.after : message.inside));
    std::string value;
    substituteName(name, line, value);
    if (value == UNDEFINED_VALUE) std::fputs("\n", out);
    else std::fprintf(out, " %s\n", value.c_str());
    // Standard error keeps no buffer: a write it refused is seen only in the
    // stream's error mark, not in the flush.
    notePrintedLinesWrite(std::fflush(out) == 0 && std::ferror(out) == 0);
    return LINE_DONE;
}

int32_t LineProcessor::size(const std::string& operands, const AsmLine& line) {
    emitHeldBundle(line);
    ObjectFile& object = objectFile;
    const std::string name = firstToken(operands, OPERAND_SEPARATOR);
    const bool internal = isLocalLabelName(name);
    if (internal ? findAsmSymbol(objectFile, name) == ASM_SYMBOL_NOT_FOUND : findElfSymbol(objectFile, name) < 0)
        declareElfSymbol(objectFile, 0, name, fileOf(line), line.line);

    std::string expression = restAfterFirstToken(operands, OPERAND_SEPARATOR);
    expression.erase(0, expression.find_first_not_of(" ,"));
    if (expression.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);

    uint32_t sizeValue = 0;
    const SymbolExpression reading = symbolExpressionOf(expression);
    // Numbers whose sum no one number could hold are refused as such a
    // number is ("e-s+4294967296"), never taken as the names around a '-'.
    if (reading.numberFault == NumberFault::SUM_OUT_OF_RANGE) return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
    if (reading.kind == SymbolExpressionKind::DIFFERENCE || reading.terms == SymbolTerms::TWO_NAMES) {
        // A difference with its number ("end-start-4") as every other user
        // reads it; besides, the two sides of the first '-' of two names,
        // where the first may be the current position, written as a point.
        const bool difference = reading.kind == SymbolExpressionKind::DIFFERENCE;
        const std::string first(difference ? reading.name : reading.beforeMinus);
        // A '-' that begins the text ("-4+e-s") leaves no first side to
        // name: no symbol is looked up by the empty name.
        if (first.empty()) return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION_SIZE>(line);
        uint16_t firstSection = 0;
        int32_t firstValue = 0;
        if (first == ".") {
            firstValue = static_cast<int32_t>(sectionPosition());
            firstSection = static_cast<uint16_t>(object.currentSection);
        } else {
            firstValue = symbolValue(objectFile, first, firstSection, fileOf(line), line.line);
            if (firstSection == UNDEFINED_SYMBOL_SECTION) return LINE_ERROR;
        }
        if (!difference && !reading.afterMinusWritten) return reportAt<Log::MSG_ASM_ERR_INVALID_EXPRESSION_SIZE>(line);
        uint16_t secondSection = 0;
        const int32_t secondValue = symbolValue(objectFile, std::string(difference ? reading.subtrahend : reading.afterMinus),
                                                secondSection, fileOf(line), line.line);
        if (secondSection == UNDEFINED_SYMBOL_SECTION) return LINE_ERROR;
        if (firstSection != secondSection)
            return reportAt<Log::MSG_ASM_ERR_SYMBOLS_FROM_DIFFERENT_SECTIONS>(line, expression);
        sizeValue = static_cast<uint32_t>(firstValue) - static_cast<uint32_t>(secondValue) +
                    (difference ? reading.addend : 0u);
    } else {
        const std::string evaluated = expression.find('(') == std::string::npos
                                          ? expression
                                          : evaluateParenthesizedGroups(expression, fileOf(line), line.line);
        // A size is a number as a whole: "2*8", "0FFh" or "1e5" is no size
        // of 2, 0 or 1.
        uint32_t number = 0;
        if (!parseNumber(boost::algorithm::trim_copy(evaluated), number, NumberSpan::WHOLE))
            return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
        sizeValue = number;
    }
    if (!internal) {
        const int32_t index = findElfSymbol(objectFile, name);
        if (index >= 0) object.changeSymbol(static_cast<size_t>(index)).st_size = sizeValue;
    }
    return LINE_DONE;
}

int32_t LineProcessor::type(const std::string& operands, const AsmLine& line) {
    if (!isTypeOperands(operands)) return reportAt<Log::MSG_ASM_ERR_INVALID_SYNTAX>(line);
    const std::string name = operands.substr(0, operands.find(','));
    const std::string word = operands.substr(operands.rfind('@') + 1);
    uint8_t symbolTypeValue = 0;
    for (const SymbolTypeWord& entry : SYMBOL_TYPE_WORDS)
        if (word == entry.word) symbolTypeValue = entry.type;
    if (symbolTypeValue == 0) return reportAt<Log::MSG_ASM_ERR_INVALID_TYPE_ATTRIB>(line, word);
    ObjectFile& object = objectFile;
    const int32_t index = findElfSymbol(objectFile, name);
    if (index >= 0) {
        Elf32_Sym& symbol = object.changeSymbol(static_cast<size_t>(index));
        symbol.st_info = static_cast<uint8_t>((symbol.st_info & 0xF0) | symbolTypeValue);
    } else {
        declareElfSymbol(objectFile, symbolTypeValue, name, fileOf(line), line.line);
    }
    return LINE_DONE;
}

int32_t LineProcessor::version(const std::string& operands, const AsmLine& line) {
    if (!readVersion(operands, codeVersion)) return reportAt<Log::MSG_ASM_ERR_INVALID_VERSION_SPECIFIER>(line);
    return LINE_DONE;
}

int32_t LineProcessor::weak(const std::string& operands, const AsmLine& line) {
    const std::string list = boost::algorithm::trim_copy(operands);
    std::vector<std::string> names;
    boost::algorithm::split(names, list, boost::algorithm::is_any_of(", \t"), boost::algorithm::token_compress_on);
    ObjectFile& object = objectFile;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (isLocalOrInternalName(name)) return reportAt<Log::MSG_ASM_ERR_INVALID_WEAK_SYMBOL>(line, name);
        const int32_t index = findElfSymbol(objectFile, name);
        if (index >= 0) {
            Elf32_Sym& symbol = object.changeSymbol(static_cast<size_t>(index));
            symbol.st_info = static_cast<uint8_t>((symbol.st_info & 0x0F) | (BINDING_WEAK << 4));
        } else {
            declareElfSymbol(objectFile, static_cast<uint8_t>(BINDING_WEAK << 4), name, fileOf(line), line.line);
        }
    }
    return LINE_DONE;
}
