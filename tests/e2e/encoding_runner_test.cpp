// Assembles every case file of tests/encodings with the real corvAsm binary
// and compares, line by line, the unit words read back out of the object's
// code bundles, the diagnostics printed and the relocations written with what
// the file's trailing comments expect (format in encodings/case_file.h).
// Adding a case is adding a line to one of those files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/chip.h"
#include "encodings/case_file.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

// The path comes from the build's definition of the source folder, so the cases are found whatever
// the working directory is.
static std::filesystem::path caseFolder() {
    return std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "encodings";
}

// Names without their folder, sorted because a directory iterator promises no order. Subfolders
// are not searched, and other files kept beside the cases, such as headers, are passed over. A
// missing folder makes the iterator throw.
static std::vector<std::string> listCaseFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(caseFolder())) {
        if (entry.is_regular_file() && entry.path().extension() == ".s") names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct PrintedMessage {
    std::string kind;  // "ERROR", "WARNING", "INFO", "NOTE"
    // Stays 0 for kinds that carry no number.
    uint32_t warningNumber = 0;
    std::string text;
    // The key that joins a message to the case line with the same number.
    uint32_t line = 0;
};

// A file without errors and warnings gets no summary line.
struct PrintedRun {
    std::vector<PrintedMessage> messages;
    // Tells a missing summary from one whose counts are zero.
    bool summaryFound = false;
    uint32_t summaryErrors = 0, summaryWarnings = 0;
};

// Everything the case checks found wrong, each with its line.
using Problems = std::vector<std::string>;

static std::string lineTag(uint32_t line) { return "line " + std::to_string(line) + ": "; }

// The prefix is written as plain text and so stays lower case, while the digits are upper case:
// 255 gives 0xFF.
static std::string hexText(uint64_t value) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << value;
    return text.str();
}

// Sorts each output line into one of three known shapes. A pattern must match the whole line, and
// a line that fits none becomes a problem, so stray output fails the case.
static PrintedRun readPrintedRun(const std::string& output, Problems& problems) {
    static const std::regex located(
        R"(^corvAsm: (ERROR|WARNING ([0-9]+)|INFO|NOTE): (.*) in file <[^>]*> at line ([0-9]+)$)");
    static const std::regex summary(
        R"(^corvAsm: INFO: File <[^>]*> assembled with ([0-9]+) error\(s\), ([0-9]+) warning\(s\)$)");
    static const std::regex warningsOnly(
        R"(^corvAsm: INFO: File <[^>]*> assembled successfully with ([0-9]+) warning\(s\)$)");
    PrintedRun run;
    std::istringstream lines(output);
    std::string text;
    std::smatch match;
    while (std::getline(lines, text)) {
        if (std::regex_match(text, match, summary)) {
            run.summaryFound = true;
            run.summaryErrors = static_cast<uint32_t>(std::stoul(match[1]));
            run.summaryWarnings = static_cast<uint32_t>(std::stoul(match[2]));
        } else if (std::regex_match(text, match, warningsOnly)) {
            run.summaryFound = true;
            // This form of the summary names no errors, so the error count keeps its initial 0.
            run.summaryWarnings = static_cast<uint32_t>(std::stoul(match[1]));
        } else if (std::regex_match(text, match, located)) {
            PrintedMessage message;
            // For a warning, group 1 still contains the number, so the kind is set to the bare
            // word that matchMessages compares, and the number is taken from group 2.
            message.kind = match[2].matched ? "WARNING" : std::string(match[1]);
            message.warningNumber = match[2].matched ? static_cast<uint32_t>(std::stoul(match[2])) : 0;
            message.text = match[3];
            message.line = static_cast<uint32_t>(std::stoul(match[4]));
            run.messages.push_back(message);
        } else {
            problems.push_back("unexpected output: " + text);
        }
    }
    return run;
}

// Pairs every printed message with an expectation of its line.
static void matchMessages(const CaseFile& file, const PrintedRun& run, Problems& problems) {
    // The pointers lead into file.lines, which must stay unchanged while they are in use.
    std::map<uint32_t, const CaseLine*> byLine;
    // One flag per expectation, in the same order. Each expectation is spent by one message, so a
    // message printed twice on a line needs two equal expectations.
    std::map<uint32_t, std::vector<bool>> used;
    for (const CaseLine& line : file.lines) {
        byLine[line.lineNumber] = &line;
        used[line.lineNumber].assign(line.expectations.size(), false);
    }
    for (const PrintedMessage& message : run.messages) {
        bool found = false;
        auto line = byLine.find(message.line);
        // The end check comes first because a message may name a line the case file does not hold;
        // the loop body is then never entered and the message is reported as unexpected.
        for (size_t i = 0; line != byLine.end() && !found && i < line->second->expectations.size(); ++i) {
            const CaseExpectation& e = line->second->expectations[i];
            // INFO and NOTE satisfy neither half, so a located message of those kinds is always
            // reported as unexpected. A warning must agree in number as well as in text.
            const bool kindMatches = (message.kind == "ERROR" && e.kind == CaseExpectation::ERROR) ||
                                     (message.kind == "WARNING" && e.kind == CaseExpectation::WARNING &&
                                      e.number == message.warningNumber);
            if (kindMatches && e.text == message.text && !used[message.line][i]) {
                used[message.line][i] = true;
                found = true;
            }
        }
        if (!found) {
            problems.push_back(lineTag(message.line) + "unexpected " + message.kind +
                               (message.warningNumber ? " " + std::to_string(message.warningNumber) : "") + ": " +
                               message.text);
        }
    }
    // The opposite direction: expectations whose flag is still unset were never printed.
    for (const CaseLine& line : file.lines) {
        for (size_t i = 0; i < line.expectations.size(); ++i) {
            const CaseExpectation& e = line.expectations[i];
            if ((e.kind == CaseExpectation::ERROR || e.kind == CaseExpectation::WARNING) && !used[line.lineNumber][i]) {
                problems.push_back(lineTag(line.lineNumber) + "expected message not printed: " + e.text);
            }
        }
    }
}

// The counts come from the case file's comments, not from the messages read, so the summary and
// the exit status are checked independently of matchMessages.
static void checkSummary(const CaseFile& file, const PrintedRun& run, int status, Problems& problems) {
    size_t errors = 0, warnings = 0;
    for (const CaseLine& line : file.lines) {
        errors += line.count(CaseExpectation::ERROR);
        warnings += line.count(CaseExpectation::WARNING);
    }
    // Silence is right only for a file that expects neither errors nor warnings. Its counts are
    // then zero on both sides, and the second branch passes as well.
    if (!run.summaryFound && (errors != 0 || warnings != 0)) {
        problems.push_back("no per-file summary printed");
    } else if (run.summaryErrors != errors || run.summaryWarnings != warnings) {
        problems.push_back("summary counts " + std::to_string(run.summaryErrors) + " error(s), " +
                           std::to_string(run.summaryWarnings) + " warning(s); the file expects " +
                           std::to_string(errors) + " and " + std::to_string(warnings));
    }
    // An exit status holds only eight bits, so the error count is reduced to match: 3 errors give
    // 3, and 256 would give 0.
    if (status != static_cast<int>(errors % 256)) {
        problems.push_back("exit status " + std::to_string(status) + ", expected the error count " +
                           std::to_string(errors));
    }
}

// Isolates the mnemonic for the unit lookup: "iau.add i1, i2" gives "IAU.ADD". An instruction
// without blanks is taken whole.
static std::string upperFirstWord(const std::string& instruction) {
    std::string word = instruction.substr(0, instruction.find_first_of(" \t"));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

static void compareForm(const CaseLine& line, const DecodedBundle& bundle, Problems& problems) {
    for (const CaseExpectation& e : line.expectations) {
        if (e.kind != CaseExpectation::FORM) continue;
        // The sub-form counts only where the expectation states one; the message shows the
        // bundle's own sub-form for form 14 alone.
        if (bundle.form != e.number || (e.subForm && bundle.subForm != *e.subForm)) {
            problems.push_back(lineTag(line.lineNumber) + "header form " + std::to_string(bundle.form) +
                               (bundle.form == 14 ? "." + std::to_string(bundle.subForm) : "") + ", expected " +
                               std::to_string(e.number) + (e.subForm ? "." + std::to_string(*e.subForm) : ""));
        }
    }
}

static void compareWords(const CaseLine& line, const DecodedBundle& bundle, Problems& problems) {
    compareForm(line, bundle, problems);
    // Units this line accounts for; the last loop reports a payload in any other unit.
    std::vector<int> lineUnits;
    size_t wordIndex = 0;
    for (const CaseExpectation& e : line.expectations) {
        if (e.kind != CaseExpectation::WORD) continue;
        // Word expectations and instructions are paired by position, so a line needs at least as
        // many instructions as words. The index moves on before the unit is looked up, which keeps
        // later pairs aligned when one mnemonic is unknown.
        const std::string& instruction = line.instructions[wordIndex++];
        const int unit = bundleUnitOfMnemonic(upperFirstWord(instruction));
        if (unit < 0) {
            problems.push_back(lineTag(line.lineNumber) + "no unit for \"" + instruction + "\"");
            continue;
        }
        // Recorded before the slot is examined, so a unit with a wrong word is not reported a
        // second time as an unexpected payload.
        lineUnits.push_back(unit);
        const BundleSlot& slot = bundle.slots[unit];
        // The bundle's form decides which units have a slot, so without one there is no word to
        // rebuild and compare.
        if (!slot.inForm) {
            problems.push_back(lineTag(line.lineNumber) + "the bundle at offset " + std::to_string(bundle.offset) +
                               " (form " + std::to_string(bundle.form) + ") has no " + bundleUnitNames[unit] +
                               " slot; expected " + hexText(e.word));
            continue;
        }
        const uint64_t word = rebuildUnitWord(unit, slot);
        if (word != e.word) {
            problems.push_back(lineTag(line.lineNumber) + bundleUnitNames[unit] + " word " + hexText(word) +
                               ", expected " + hexText(e.word));
        }
    }
    // Catches an instruction that landed in a unit the line says nothing about, which the
    // comparisons above cannot see.
    for (int unit = 0; unit < bundleUnitCount; ++unit) {
        if (bundle.hasPayload(unit) && std::find(lineUnits.begin(), lineUnits.end(), unit) == lineUnits.end()) {
            problems.push_back(lineTag(line.lineNumber) + "unexpected " + bundleUnitNames[unit] + " payload " +
                               hexText(rebuildUnitWord(unit, bundle.slots[unit])));
        }
    }
}

// Walks the lines in order, each taking the bundles it expects; answers, per
// line number, the bundle that carries its unit words.
static std::map<uint32_t, DecodedBundle> compareBundles(const CaseFile& file,
                                                        const std::vector<DecodedBundle>& bundles,
                                                        Problems& problems) {
    std::map<uint32_t, DecodedBundle> wordBundles;
    // A single cursor over the decoded bundles. It only moves forward, so the case lines must
    // stand in the order of the code they produce.
    size_t next = 0;
    for (const CaseLine& line : file.lines) {
        // All words of a line share one bundle, and its NOP expectations take one more each: a
        // line with two words and one NOP uses two bundles, the first for the words.
        if (line.count(CaseExpectation::WORD) != 0) {
            if (next == bundles.size()) {
                problems.push_back(lineTag(line.lineNumber) + "no bundle left for the expected words");
                // Stopping here avoids a follow-up problem for every later line; the lines mapped
                // so far still serve the relocation check.
                return wordBundles;
            }
            wordBundles[line.lineNumber] = bundles[next];
            compareWords(line, bundles[next++], problems);
        }
        for (const CaseExpectation& e : line.expectations) {
            if (e.kind != CaseExpectation::NOP) continue;
            if (next == bundles.size()) {
                problems.push_back(lineTag(line.lineNumber) + "no bundle left for the expected NOP");
                return wordBundles;
            }
            const DecodedBundle& bundle = bundles[next++];
            // The cycle count must agree exactly; the message adds the form, to show what was
            // found instead.
            if (bundle.nopCycles != e.number) {
                problems.push_back(lineTag(line.lineNumber) + "bundle at offset " + std::to_string(bundle.offset) +
                                   " is not a compressed NOP of " + std::to_string(e.number) + " cycles (form " +
                                   std::to_string(bundle.form) + ", NOP cycles " + std::to_string(bundle.nopCycles) +
                                   ")");
            }
        }
    }
    // Bundles nobody expected: with 7 decoded and 5 taken, it reports 2 and the offset of the
    // sixth.
    if (next != bundles.size()) {
        problems.push_back(std::to_string(bundles.size() - next) + " bundle(s) after the last expected one, from offset " +
                           std::to_string(bundles[next].offset));
    }
    return wordBundles;
}

static std::string relocationSymbolName(const ReadElf& elf, uint32_t index) {
    // An index outside the symbol table yields a readable placeholder, so a damaged entry shows up
    // in a message instead of reading out of bounds.
    if (index >= elf.symbols.size()) return "<symbol " + std::to_string(index) + ">";
    const ReadSymbol& symbol = elf.symbols[index];
    // Type 3 is a section symbol in ELF, which goes by the name of its section. The bound also
    // covers reserved section indexes, which lie beyond the table; those fall back to the symbol's
    // own name.
    if (symbol.type() == 3 && symbol.shndx < elf.sections.size()) return elf.sections[symbol.shndx].name;
    return symbol.name;
}

// Assigns each expected relocation to an entry within the bytes of its line's bundle, then reports
// the entries left over. It depends on the line-to-bundle map from compareBundles.
static void compareRelocations(const CaseFile& file, const ReadElf& elf, const ReadSection& code,
                               const std::map<uint32_t, DecodedBundle>& wordBundles, Problems& problems) {
    // The table's name is the section's with a prefix: "S.text" has its entries in ".relaS.text".
    const std::vector<ReadRela> entries = elf.relas(".rela" + code.name);
    std::vector<bool> used(entries.size(), false);
    for (const CaseLine& line : file.lines) {
        auto bundle = wordBundles.find(line.lineNumber);
        if (bundle == wordBundles.end()) continue;
        // Half-open range: an entry at the end offset already belongs to the next bundle.
        const size_t begin = bundle->second.offset, end = begin + bundle->second.size;
        for (const CaseExpectation& e : line.expectations) {
            if (e.kind != CaseExpectation::RELOC) continue;
            bool found = false;
            for (size_t i = 0; i < entries.size() && !found; ++i) {
                const ReadRela& r = entries[i];
                // Only type, place and name pick the entry. Byte and addend are left for the
                // checks below, so an error there is reported as such and not as a missing
                // relocation.
                if (used[i] || r.type != e.number || r.offset < begin || r.offset >= end ||
                    relocationSymbolName(elf, r.symbol) != e.text)
                    continue;
                used[i] = found = true;
                // Checked only where the case states a byte, counted from the start of the bundle:
                // an entry at offset 19 in a bundle at 16 is at byte 3.
                if (e.byteInBundle && r.offset - begin != *e.byteInBundle) {
                    problems.push_back(lineTag(line.lineNumber) + "relocation " + std::to_string(e.number) +
                                       " at bundle byte " + std::to_string(r.offset - begin) + ", expected " +
                                       std::to_string(*e.byteInBundle));
                }
                if (e.addend && r.addend != *e.addend) {
                    problems.push_back(lineTag(line.lineNumber) + "relocation " + std::to_string(e.number) +
                                       " addend " + std::to_string(r.addend) + ", expected " +
                                       std::to_string(*e.addend));
                }
            }
            if (!found) {
                problems.push_back(lineTag(line.lineNumber) + "no relocation of type " + std::to_string(e.number) +
                                   " naming " + e.text + " inside the line's bundle");
            }
        }
    }
    // Every entry of the table must have been claimed by some line, so a surplus relocation fails
    // the case too.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!used[i]) {
            problems.push_back("unexpected relocation of type " + std::to_string(entries[i].type) + " naming " +
                               relocationSymbolName(elf, entries[i].symbol) + " at offset " +
                               std::to_string(entries[i].offset));
        }
    }
}

// Type 1 with flag 4 is program data marked executable in ELF. Only the first such section is
// compared. The pointer leads into the given object and must not outlive it.
static const ReadSection* firstCodeSection(const ReadElf& elf) {
    for (const ReadSection& section : elf.sections) {
        if (section.type == 1 && (section.flags & 4) != 0) return &section;
    }
    return nullptr;
}

// Lets a case file that expects only messages go without a code section.
static bool expectsBundles(const CaseFile& file) {
    for (const CaseLine& line : file.lines) {
        if (line.count(CaseExpectation::WORD) || line.count(CaseExpectation::NOP)) return true;
    }
    return false;
}

static void checkObject(const CaseFile& file, const TempFolder& folder, const std::string& objectName,
                        Problems& problems) {
    // Asked of every case, including those that expect errors.
    if (!folder.exists(objectName)) {
        problems.push_back("no object file " + objectName + " written");
        return;
    }
    const std::string bytes = folder.read(objectName);
    ReadElf elf;
    // A reader exception becomes one more problem, so what the earlier checks found is still
    // reported.
    try {
        elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    } catch (const std::exception& failure) {
        problems.push_back(std::string("object file unreadable: ") + failure.what());
        return;
    }
    const ReadSection* code = firstCodeSection(elf);
    if (code == nullptr) {
        if (expectsBundles(file)) problems.push_back("the object has no code section");
        return;
    }
    // A core variant after the chip keyword ("cv6752-nn") keeps the chip's
    // generation.
    const std::string keyword = file.chip.substr(0, file.chip.find('-'));
    // The decoder needs the unit widths of the chip's own generation, so the table is chosen by
    // the keyword before the hyphen: "cv6752-nn" is looked up as "cv6752".
    const UnitWidthTable& widths = isGenerationB(ChipDescriptor::fromString(keyword)) ? generationBUnitWidths()
                                                                                      : generationAUnitWidths();
    std::vector<DecodedBundle> bundles;
    std::string error;
    // A decoding error does not end the check: what the list holds is still compared, which helps
    // show the line where the code went astray.
    if (!decodeBundles(code->data, widths, bundles, error)) {
        problems.push_back("code section " + code->name + ": " + error);
    }
    const std::map<uint32_t, DecodedBundle> wordBundles = compareBundles(file, bundles, problems);
    compareRelocations(file, elf, *code, wordBundles, problems);
}

// The parameter is a bare file name inside the case folder.
class EncodingCaseTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EncodingCaseTest, AssemblesAsItsCommentsSay) {
    const std::string name = GetParam();
    const CaseFile file = parseCaseFile(readWholeFile(caseFolder() / name));
    // Faults in the case file itself are all listed before the test stops, since comparing against
    // expectations that were misread would only mislead.
    for (const std::string& problem : file.problems) ADD_FAILURE() << name << " " << problem;
    ASSERT_TRUE(file.problems.empty());

    TempFolder folder;
    // Assembling a copy keeps the object out of the source tree.
    std::filesystem::copy_file(caseFolder() / name, folder / name);
    std::vector<std::string> arguments = {"-cv:" + file.chip, "-keepOutput"};
    // The case file decides whether "-a" is given: it is left out only where the file asks for the
    // analyzer.
    if (!file.analyzer) arguments.push_back("-a");
    arguments.insert(arguments.end(), file.switches.begin(), file.switches.end());
    arguments.push_back(name);
    const RunResult run = runAssembler(arguments, folder.path());

    // All checks append to this one list and none of them stops the test, so a single run shows
    // everything wrong with the case.
    Problems problems;
    const PrintedRun printed = readPrintedRun(run.output, problems);
    matchMessages(file, printed, problems);
    checkSummary(file, printed, run.status, problems);
    // The object is expected under the source's name with the extension replaced: relocations.s
    // gives relocations.o.
    checkObject(file, folder, std::filesystem::path(name).replace_extension("o").string(), problems);
    for (const std::string& problem : problems) ADD_FAILURE() << name << " " << problem;
    // The raw output is added once, and only on failure, to set the problems beside what was
    // really printed.
    if (!problems.empty()) ADD_FAILURE() << name << ": the assembler printed:\n" << run.output << run.errorOutput;
}

// The extension is dropped and characters GoogleTest refuses become underscores, so "a-b.s" and
// "a_b.s" would collide; file names must differ in more than that.
static std::string caseTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// The folder is listed when the tests are registered at program start, so a new case file is
// picked up without compiling anything.
INSTANTIATE_TEST_SUITE_P(CaseFiles, EncodingCaseTest, ::testing::ValuesIn(listCaseFiles()), caseTestName);
