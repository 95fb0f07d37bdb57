// Writes a large, realistic assembly source for the default chip, or with
// "--chip" for a generation-B chip (cv6x1x and cv6x5x families), for timing
// the assembler: functions made of bundles of one to four unit instructions
// joined by "||", loads and stores, hardware loops, branches with their delay
// slots filled, labels every few dozen lines, data sections, ".loc" lines and
// a macro used throughout. The same seed always gives the same text; both
// instruction sets get the same structure, only the forms differ.
//
//   gensource LINES [--seed N] [--out FILE] [--chip CHIP]
//
// The source assembles without errors, with or without the code analyzer
// (a few label-stall warnings remain, as in real code), so the timing
// measures the normal road of every line.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Small, fast and reproducible on every platform (unlike the distributions of
// the standard library, whose output may differ between implementations).
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : state(seed) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(next() % bound); }
    bool chance(uint32_t percent) { return below(100) < percent; }

private:
    uint64_t state;
};

// Unit slots a bundle may fill. The assembler refuses scalar and vector
// arithmetic in one bundle, so at most one of SAU and VAU is chosen.
enum Unit { IAU, SAU, VAU, CMU, LSU0, LSU1, UNIT_COUNT };

// Instruction forms per unit; "%r" is a destination integer register, "%s" a
// source integer register, "%v"/"%w" a destination/source vector register,
// "%a" an address register, "%i" a small immediate, "%h" a 16-bit constant.
// Every form here has a latency short enough that a branch six bundles later
// sees no side effects pending, and no two forms of one unit write the
// register file at different cycles.
static const char* const iauForms[] = {
    "IAU.ADD %r, %s, %s", "IAU.SUB %r, %s, %s", "IAU.ADD %r, %s, %i", "IAU.SUB %r, %s, %i",
    "IAU.XOR %r, %s, %s", "IAU.OR %r, %s, %s",  "IAU.AND %r, %s, %s", "IAU.SHL %r, %s, %i",
};
static const char* const sauForms[] = {
    "SAU.ADD.I32 %r, %s, %s", "SAU.ADD.I32 %r, %s, %i", "SAU.SUB.I32 %r, %s, %s", "SAU.ADD.I16 %r, %s, %s",
};
static const char* const vauForms[] = {
    "VAU.ADD.I32 %v, %w, %w", "VAU.SUB.I32 %v, %w, %w", "VAU.ADD.I32 %v, %w, %i", "VAU.ADD.I16 %v, %w, %w",
};
static const char* const cmuForms[] = {
    "CMU.CPII %r, %s",
    "CMU.CPVV %v, %w",
};
static const char* const lsu0Forms[] = {
    "LSU0.LD.32 %r, %a", "LSU0.ST.32 %s, %a", "LSU0.ST.64.L %w, %a", "LSU0.LD.64.L %v, %a",
};
static const char* const lsu1Forms[] = {
    "LSU1.LD.32 %r, %a", "LSU1.ST.32 %s, %a", "LSU1.LD.64.L %v, %a", "LSU1.ST.64.L %w, %a",
};

// Generation B: the same operations in its mnemonics and operand forms. The
// copies name their width, and a 64-bit vector load or store names the half
// of the register as an element selector.
static const char* const cmuFormsGenB[] = {
    "CMU.CP.32 %r, %s",
    "CMU.CP.128 %v, %w",
};
static const char* const lsu0FormsGenB[] = {
    "LSU0.LD.32 %r, %a", "LSU0.ST.32 %s, %a", "LSU0.ST.64 %w.0, %a", "LSU0.LD.64 %v.0, %a",
};
static const char* const lsu1FormsGenB[] = {
    "LSU1.LD.32 %r, %a", "LSU1.ST.32 %s, %a", "LSU1.LD.64 %v.0, %a", "LSU1.ST.64 %w.0, %a",
};

struct FormList {
    const char* const* forms;
    uint32_t count;
};

#define FORMS(list) {list, sizeof list / sizeof *list}

// What differs between the instruction sets: the forms and the copy that the
// STEP macro pairs with its add.
struct InstructionSet {
    FormList unitForms[UNIT_COUNT];
    const char* stepCopy;
};

static const InstructionSet generationA = {
    {FORMS(iauForms), FORMS(sauForms), FORMS(vauForms), FORMS(cmuForms), FORMS(lsu0Forms), FORMS(lsu1Forms)},
    "CMU.CPII",
};
static const InstructionSet generationB = {
    {FORMS(iauForms), FORMS(sauForms), FORMS(vauForms), FORMS(cmuFormsGenB), FORMS(lsu0FormsGenB),
     FORMS(lsu1FormsGenB)},
    "CMU.CP.32",
};

#undef FORMS

// Buffered writer that counts the lines it has written.
class SourceWriter {
public:
    explicit SourceWriter(FILE* out) : file(out) { buffer.reserve(1 << 20); }
    ~SourceWriter() { flush(); }
    void line(const std::string& text) {
        buffer += text;
        buffer += '\n';
        ++lines;
        if (isBundleLine(text)) ++bundleLines;
        if (buffer.size() >= (1u << 20)) flush();
    }
    void flush() {
        if (!buffer.empty()) std::fwrite(buffer.data(), 1, buffer.size(), file);
        buffer.clear();
    }
    uint64_t written() const { return lines; }
    // Lines that issue a bundle (not directives or labels): at least one
    // cycle each, so a count of them never overstates the cycles passed.
    uint64_t bundlesWritten() const { return bundleLines; }

private:
    static bool isBundleLine(const std::string& text) {
        return !text.empty() && text.front() != '.' && text.front() != '/' && text.back() != ':';
    }

    FILE* file;
    std::string buffer;
    uint64_t lines = 0;
    uint64_t bundleLines = 0;
};

class SourceGenerator {
public:
    SourceGenerator(SourceWriter& writer, uint64_t seed, const InstructionSet& instructionSet)
        : out(writer), random(seed), set(instructionSet) {}

    void generate(uint64_t targetLines) {
        prologue();
        while (out.written() + functionReserve < targetLines) {
            function(targetLines);
            if (random.chance(30)) dataBlock();
        }
        while (out.written() < targetLines) out.line("NOP");
    }

private:
    // Room kept for the largest fixed tail of a function (its return and
    // delay slots), so the file ends exactly on the requested line count.
    static constexpr uint64_t functionReserve = 40;

    SourceWriter& out;
    SplitMix random;
    const InstructionSet& set;
    uint32_t functionNumber = 0;
    uint32_t labelNumber = 0;
    uint32_t dataNumber = 0;
    uint32_t sourceLine = 1;
    uint32_t nextIntRegister = 10;
    uint32_t nextVectorRegister = 0;
    // Per register, the bundle count when a load last took it as its
    // destination (loads land several cycles after they issue).
    uint64_t intLoadIssued[30] = {};
    uint64_t vectorLoadIssued[24] = {};
    bool loadingForm = false;
    char text[256];

    // Bundles after a load before its destination may be written again: more
    // than a load's latency. Two loads a bundle guard at most fourteen
    // registers, so a rotation over twenty or more always finds one free.
    static constexpr uint64_t LOAD_GUARD_BUNDLES = 7;

    void prologue() {
        out.line("// generated benchmark source");
        out.line(".file 1 \"kernel.c\"");
        out.line(".set STRIDE 4");
        out.line(".macro STEP dst, src, amount");
        out.line(std::string("IAU.ADD \\dst, \\src, \\amount || ") + set.stepCopy + " I9, \\src");
        out.line(".endm");
        out.line(".code .text");
    }

    // Destinations rotate through the register files, so no register is
    // written twice while an earlier write to it may still be pending. Short
    // operations land within the rotation; a load's destination is skipped
    // until the load has landed, since a full turn of the rotation can take
    // fewer bundles than a load's latency.
    bool loadMayBePending(uint64_t issuedAt) const {
        return issuedAt != 0 && out.bundlesWritten() + 1 < issuedAt + LOAD_GUARD_BUNDLES;
    }
    uint32_t rotate(uint32_t& next, uint32_t first, uint32_t last, uint64_t* loadIssued) {
        uint32_t reg = next;
        for (uint32_t tries = first; tries <= last && loadMayBePending(loadIssued[reg]); ++tries) {
            reg = reg == last ? first : reg + 1;
        }
        next = reg == last ? first : reg + 1;
        // Bundle numbers count from 1, so that 0 means "no load yet".
        if (loadingForm) loadIssued[reg] = out.bundlesWritten() + 1;
        return reg;
    }
    std::string intDestination() { return "I" + std::to_string(rotate(nextIntRegister, 10, 29, intLoadIssued)); }
    std::string intSource() { return "I" + std::to_string(10 + random.below(20)); }
    std::string vectorDestination() {
        return "V" + std::to_string(rotate(nextVectorRegister, 0, 23, vectorLoadIssued));
    }
    std::string vectorSource() { return "V" + std::to_string(random.below(24)); }
    std::string addressRegister() { return "I" + std::to_string(1 + random.below(8)); }

    std::string instruction(Unit unit) {
        const FormList& list = set.unitForms[unit];
        const char* form = list.forms[random.below(list.count)];
        loadingForm = std::strstr(form, ".LD.") != nullptr;
        std::string result;
        for (const char* p = form; *p != '\0'; ++p) {
            if (*p != '%') {
                result += *p;
                continue;
            }
            switch (*++p) {
                case 'r': result += intDestination(); break;
                case 's': result += intSource(); break;
                case 'v': result += vectorDestination(); break;
                case 'w': result += vectorSource(); break;
                case 'a': result += addressRegister(); break;
                case 'i': result += std::to_string(1 + random.below(15)); break;
                case 'h':
                    std::snprintf(text, sizeof text, "0x%04X", random.below(0x10000));
                    result += text;
                    break;
                default: result += *p; break;
            }
        }
        loadingForm = false;
        return result;
    }

    // One bundle of 1 to 4 distinct units on one line.
    std::string bundle() {
        const uint32_t width = 1 + random.below(4);
        bool used[UNIT_COUNT] = {};
        std::string line;
        for (uint32_t slot = 0; slot < width; ++slot) {
            Unit unit = static_cast<Unit>(random.below(UNIT_COUNT));
            for (uint32_t tries = 0; tries < UNIT_COUNT && (used[unit] || clashes(unit, used)); ++tries) {
                unit = static_cast<Unit>((unit + 1) % UNIT_COUNT);
            }
            if (used[unit] || clashes(unit, used)) break;
            used[unit] = true;
            if (!line.empty()) line += " || ";
            line += instruction(unit);
        }
        return line;
    }

    static bool clashes(Unit unit, const bool used[UNIT_COUNT]) {
        return (unit == SAU && used[VAU]) || (unit == VAU && used[SAU]);
    }

    void locLine() {
        sourceLine += 1 + random.below(3);
        std::snprintf(text, sizeof text, ".loc 1 %u %u", sourceLine, 1 + random.below(40));
        out.line(text);
    }

    void bundles(uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            if (random.chance(12)) locLine();
            if (random.chance(10)) {
                std::snprintf(text, sizeof text, "STEP %s, %s, STRIDE", intDestination().c_str(),
                              intSource().c_str());
                out.line(text);
            } else {
                out.line(bundle());
            }
        }
    }

    // Bundles whose results are all written within one cycle, so that a
    // branch after them has no side effects outliving its delay slots.
    void settle() {
        for (uint32_t i = 0; i < 8; ++i) out.line(instruction(random.chance(50) ? IAU : CMU));
    }

    void delaySlots() {
        if (random.chance(50)) {
            out.line("NOP 6");
            return;
        }
        for (uint32_t i = 0; i < 6; ++i) out.line(instruction(IAU));
    }

    // A hardware loop: the loop instruction names the label of the loop's
    // last bundle.
    void loop() {
        const uint32_t label = labelNumber++;
        settle();
        std::snprintf(text, sizeof text, "BRU.RPL I%u, I%u, .Lloop_end%u", 1 + random.below(8), 1 + random.below(8),
                      label);
        out.line(text);
        delaySlots();
        bundles(4 + random.below(12));
        // A narrow last bundle can always be padded to end aligned.
        out.line(instruction(IAU));
        out.line(".lalign");
        std::snprintf(text, sizeof text, ".Lloop_end%u:", label);
        out.line(text);
        out.line(instruction(IAU));
    }

    void branch(const std::string& target) {
        settle();
        out.line("BRU.BRA " + target);
        delaySlots();
    }

    void function(uint64_t targetLines) {
        const uint32_t number = functionNumber++;
        out.line(".lalign");
        std::snprintf(text, sizeof text, "fn%u:", number);
        out.line(text);
        settle();
        locLine();
        std::snprintf(text, sizeof text, "LSU0.LDIL I1, data%u || LSU1.LDIH I1, data%u", dataNumber, dataNumber);
        out.line(text);
        const uint32_t blocks = 2 + random.below(5);
        for (uint32_t block = 0; block < blocks && out.written() + functionReserve * 2 < targetLines; ++block) {
            const uint32_t label = labelNumber++;
            out.line(".lalign");
            std::snprintf(text, sizeof text, "blk%u:", label);
            out.line(text);
            settle();
            bundles(10 + random.below(30));
            if (random.chance(40)) loop();
            if (random.chance(30)) branch("blk" + std::to_string(label));
        }
        settle();
        out.line("BRU.JMP I30");
        delaySlots();
    }

    void dataBlock() {
        std::snprintf(text, sizeof text, ".data .data%u", dataNumber % 4);
        out.line(text);
        std::snprintf(text, sizeof text, "data%u:", dataNumber++);
        out.line(text);
        const uint32_t items = 2 + random.below(8);
        for (uint32_t i = 0; i < items; ++i) {
            switch (random.below(5)) {
                case 0:
                    std::snprintf(text, sizeof text, ".word %u, %u, 0x%X, fn%u", random.below(1000), random.below(1000),
                                  random.below(0x10000), random.below(functionNumber));
                    break;
                case 1:
                    std::snprintf(text, sizeof text, ".byte %u, %u, %u, %u", random.below(256), random.below(256),
                                  random.below(256), random.below(256));
                    break;
                case 2: std::snprintf(text, sizeof text, ".float %u.5, -%u.25", random.below(100), random.below(100)); break;
                case 3: std::snprintf(text, sizeof text, ".ascii \"row %u\\n\"", random.below(1000)); break;
                default: std::snprintf(text, sizeof text, ".short %u, (STRIDE*%u)", random.below(65536), random.below(64)); break;
            }
            out.line(text);
        }
        out.line(".align 4");
        // The next function gets a section of its own, as a compiler's
        // function sections do; its label then starts the section aligned.
        std::snprintf(text, sizeof text, ".code .text.fn%u", functionNumber);
        out.line(text);
    }
};

void usage() { std::fprintf(stderr, "usage: gensource LINES [--seed N] [--out FILE] [--chip CHIP]\n"); }

// Generation B for the cv6x1x and cv6x5x chips (cv6712, cv6752-nn, cv6x5x:
// the family digit stands fifth), generation A otherwise.
bool isGenerationBChip(const char* chip) {
    if (std::strlen(chip) < 6 || std::strncmp(chip, "cv6", 3) != 0) return false;
    return chip[4] == '1' || chip[4] == '5';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    char* end = nullptr;
    const unsigned long long lines = std::strtoull(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || lines == 0) {
        usage();
        return 2;
    }
    uint64_t seed = 1;
    const char* outPath = nullptr;
    const InstructionSet* instructionSet = &generationA;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            outPath = argv[++i];
        } else if (std::strcmp(argv[i], "--chip") == 0 && i + 1 < argc) {
            instructionSet = isGenerationBChip(argv[++i]) ? &generationB : &generationA;
        } else {
            usage();
            return 2;
        }
    }
    FILE* file = outPath != nullptr ? std::fopen(outPath, "wb") : stdout;
    if (file == nullptr) {
        std::perror(outPath);
        return 1;
    }
    {
        SourceWriter writer(file);
        SourceGenerator(writer, seed, *instructionSet).generate(lines);
    }
    const bool failed = std::ferror(file) != 0;
    if (outPath != nullptr && std::fclose(file) != 0) return 1;
    return failed ? 1 : 0;
}
