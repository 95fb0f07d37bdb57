// Faults found by assembling small sources as a user would and reading the
// objects back: crashes, failures reported wrongly, silent mis-encodings and
// objects that standard tools reject. Each case assembles its source with the
// real binary in a fresh folder and checks the exact bytes or lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

struct Assembled {
    RunResult run;
    ReadElf elf;
    bool haveObject = false;
};

// Assembles `source` as in.s (with the extra arguments first) and reads the
// object when one was written.
Assembled assemble(const std::string& source, std::vector<std::string> arguments = {}) {
    TempFolder folder;
    folder.write("in.s", source);
    arguments.push_back("in.s");
    Assembled result;
    result.run = runAssembler(arguments, folder.path());
    if (folder.exists("in.o")) {
        result.elf = readElf(readFileBytes(folder / "in.o"));
        result.haveObject = true;
    }
    return result;
}

bool mentions(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// ---- .type lines ------------------------------------------------------------

// A name of thirty thousand bytes (long template names come close) once
// overflowed the stack of a recursive match.
TEST(TypeDirective, VeryLongNameIsTypedWithoutCrashing) {
    const std::string name(30000, 'a');
    const Assembled a = assemble(".code\n.type " + name + ",@function\n");
    ASSERT_EQ(a.run.status, 0) << a.run.output;
    ASSERT_TRUE(a.haveObject);
    const ReadSymbol* symbol = a.elf.symbol(name);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->type(), 2);
}

// The shapes a line may take are those of the pattern the directive was
// first written with, checked here against that pattern on short lines.
TEST(TypeDirective, LineShapesAreAcceptedOrRefusedAsThePatternSays) {
    static const std::regex pattern(".*type ([.]?[^[:space:],;]+),[ ]?@(function|object)");
    struct Case {
        const char* line;
        bool accepted;
    };
    static const Case cases[] = {
        {".type f,@function", true},
        {".type f, @object", true},
        {".type .f, @function", true},
        {".type f @function", false},    // no comma
        {".type f,,@function", false},
        {".type f,@functions", false},
        {".type f,@notype", false},
        {".type ,@function", false},     // no name
        {".type f,@function x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::regex_match(c.line, pattern), c.accepted);
        const Assembled a = assemble(std::string(".code\n") + c.line + "\n");
        if (c.accepted) {
            EXPECT_EQ(a.run.status, 0) << a.run.output;
        } else {
            EXPECT_TRUE(mentions(a.run.output, "corvAsm: ERROR: Invalid syntax in file <in.s> at line 2"))
                << a.run.output;
        }
    }
}

// ---- command line -------------------------------------------------------------

// An empty argument (an empty shell variable) once ended the whole run with
// a file-system exception before any file was assembled. It is a missing
// input like any other: the inputs before it are assembled, and the run ends
// with status 1 where it stands.
TEST(EmptyInputArgument, IsAMissingInput) {
    struct Case {
        std::vector<std::string> arguments;
        bool objectWritten;
    };
    static const Case cases[] = {
        {{"a.s", ""}, true},
        {{"-pp", "-debug", "a.s", ""}, true},
        {{"", "a.s"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        TempFolder folder;
        folder.write("a.s", ".code\nIAU.ADD I1, I2, I3\n");
        const RunResult run = runAssembler(c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(mentions(run.output, "corvAsm: ERROR: File <> does not exist or cannot be opened\n"))
            << run.output;
        EXPECT_FALSE(mentions(run.output, "filesystem")) << run.output;
        EXPECT_EQ(folder.exists("a.o"), c.objectWritten);
    }
}

// ---- unclosed parentheses -----------------------------------------------------

// An instruction line with a "(" that is never closed once assembled what
// stood before it and dropped the rest without a word; it is reported like
// the same mistake in a data directive.
TEST(UnclosedParenthesis, IsReportedOnInstructionAndDirectiveLines) {
    static const char* const sources[] = {
        ".code\nIAU.ADD I1, I2, I3 (2+3\n",
        ".code\nNOP (2\n",
        ".code\nIAU.ADD I1, I2, I3 || LSU0.LDIL I1, (1+(2)\n",
        ".data\n.word (1+2\n",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        const Assembled a = assemble(source);
        EXPECT_EQ(a.run.status, 1) << a.run.output;
        EXPECT_EQ(a.run.output,
                  "corvAsm: ERROR: Too many open parentheses in file <in.s> at line 2\n"
                  "corvAsm: INFO: File <in.s> assembled with 1 error(s), 0 warning(s)\n");
    }
}

}  // namespace
