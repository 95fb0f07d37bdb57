/*
 * Checks text symbols at two levels. The fixture tests run small sources through preprocessText
 * and then compare the output, the logged errors and the symbols left in the handle. The remaining
 * tests drive SymbolList directly, where names are defined, removed, looked up and substituted
 * without any directive parsing. Both levels rest on the same rules: a name is defined once until
 * it is removed, it matches only as a whole word, and symbols are applied in definition order.
 */
#include <gtest/gtest.h>

#include "preprocessor/symbol_list.h"
#include "preprocessor_fixture.h"

class SymbolDirectiveTest : public PreprocessorFixture {};

TEST_F(SymbolDirectiveTest, ParenthesisedGroupsOfTheValueAreEvaluated) {
    // Only text inside parentheses is computed. K becomes (8+1) and so 9, while M has N replaced
    // but keeps its sum as the text 8+1.
    EXPECT_EQ(preprocessText(".set N (4*2)\n.set M N+1\n.set K (N+1)\nN M K\n"), "8 8+1 9\n");
}

TEST_F(SymbolDirectiveTest, FailedGroupTurnsTheValueIntoError) {
    EXPECT_EQ(preprocessText(".set Z (1/0)\nZ\n"), "ERROR\n");
    EXPECT_EQ(logLines(), (Lines{error("Division by zero", "main.s", 1)}));
}

TEST_F(SymbolDirectiveTest, RedefinitionIsRefusedUntilUnset) {
    // The refused second .set leaves the first value in place, so the first COUNT gives 3. After
    // .unset the same directive is accepted and the next use gives 4.
    EXPECT_EQ(preprocessText(".set COUNT 3\n.set COUNT 4\nCOUNT\n.unset COUNT\n.set COUNT 4\nCOUNT\n"), "3\n4\n");
    EXPECT_EQ(logLines(), (Lines{error("Symbol name already defined as symbol", "main.s", 2)}));
}

TEST_F(SymbolDirectiveTest, EquDefinesLikeSet) {
    EXPECT_EQ(preprocessText(".equ X 2\nX\n"), "2\n");
}

TEST_F(SymbolDirectiveTest, NameEndsAtTheFirstSpace) {
    // '.set X, 5' defines the name "X," (a name that holds a delimiter).
    EXPECT_EQ(preprocessText(".set X, 5\na X, b\nX\n.set S a b c\nS\n"), "a 5 b\nX\na b c\n");
}

TEST_F(SymbolDirectiveTest, NameWithoutValueIsItsOwnValue) {
    // FLAG expands to itself, so the text looks untouched; the .ifdef shows that the symbol is
    // really defined.
    EXPECT_EQ(preprocessText(".set FLAG\nFLAG\n.ifdef FLAG\nyes\n.endif\n"), "FLAG\nyes\n");
}

TEST_F(SymbolDirectiveTest, SetWithoutOperandDefinesNothing) {
    EXPECT_EQ(preprocessText(".set\nx\n"), "x\n");
    EXPECT_EQ(logLines(), (Lines{error("Invalid syntax. Please specify a symbol", "main.s", 1)}));
    EXPECT_TRUE(handle->symbols()->empty());
}

struct NameCheckCase {
    const char* source;
    const char* message;  // nullptr: accepted
};

class SymbolNameCheckTest : public PreprocessorFixture, public ::testing::WithParamInterface<NameCheckCase> {};

TEST_P(SymbolNameCheckTest, ChecksTheNameAndThenTheValue) {
    const std::string text = std::string(".macro MAC\n.endm\n") + GetParam().source + "\n";
    preprocessText(text);
    if (GetParam().message == nullptr) {
        EXPECT_EQ(logged.str(), "") << GetParam().source;
        // A size of exactly one shows that predefined names such as __LINE_NUMBER__ are not
        // counted in this list, although defining them again is refused.
        EXPECT_EQ(handle->symbols()->size(), 1u) << GetParam().source;
    } else {
        EXPECT_EQ(logLines(), (Lines{error(GetParam().message, "main.s", 3)})) << GetParam().source;
        EXPECT_TRUE(handle->symbols()->empty()) << GetParam().source;
    }
}

// Register names are refused as names but allowed as values, and I32 does not count as a register.
// Keywords are matched by case, so iau.add is free while IAU.ADD is taken. A value is refused when
// the whole of it is a keyword; with operands after it, the same keyword is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolNameCheckTest,
    ::testing::Values(NameCheckCase{".equ I3 1", "Symbol name can't be a register name"},
                      NameCheckCase{".set v31 1", "Symbol name can't be a register name"},
                      NameCheckCase{".set R I3", nullptr}, NameCheckCase{".set I32 1", nullptr},
                      NameCheckCase{".set iau.add 1", nullptr},
                      NameCheckCase{".set .word 1", "Symbol name can't be a keyword"},
                      NameCheckCase{".set IAU.ADD 1", "Symbol name can't be a keyword"},
                      NameCheckCase{".set X IAU.ADD", "Symbol value can't be a keyword"},
                      NameCheckCase{".set X IAU.ADD I1, I2, I3", nullptr},
                      NameCheckCase{".set X __LINE_NUMBER__", "Symbol value already defined as symbol"},
                      NameCheckCase{".set __DATE_TIME__ 1", "Symbol name already defined as symbol"},
                      NameCheckCase{".set MAC 1", "Symbol name already defined as macro"},
                      NameCheckCase{".set X MAC", "Symbol value already defined as macro"}));

TEST_F(SymbolDirectiveTest, UnsetTakesTheWholeOperandAsOneName) {
    // "A, B" is looked up as a single name, so the first .unset fails and both symbols survive to
    // give "1 2". Spaces around the operand are dropped, which lets the second .unset find B.
    EXPECT_EQ(preprocessText(".set A 1\n.set B 2\n.unset A, B\nA B\n.unset  B \nB\n"), "1 2\nB\n");
    EXPECT_EQ(logLines(), (Lines{error("Symbol A, B not defined", "main.s", 3)}));
}

TEST_F(SymbolDirectiveTest, UnsetOfACommandLineSymbolLastsForTheFile) {
    asmOptions().defines = {{"W", "8"}};
    EXPECT_EQ(preprocessText("W\n.unset W\nW\n"), "8\nW\n");
}

TEST_F(SymbolDirectiveTest, PrintOfASymbolBecomesAQuotedNote) {
    // Y is reported with its resolved value 5, not with X. An undefined name and a quoted string
    // pass through unchanged. The notes are part of the output text, so the log must stay empty.
    EXPECT_EQ(preprocessText(".set X 5\n.set Y X\n.print X\n.print Y\n.print Z\n.print \"X\"\n"),
              ".print \"corvAsm: NOTE: Symbol <X> = <5>\"\n"
              ".print \"corvAsm: NOTE: Symbol <Y> = <5>\"\n"
              ".print Z\n"
              ".print \"X\"\n");
    EXPECT_EQ(logged.str(), "");
}

TEST(SymbolListTest, KeepsOrderAcrossRemoval) {
    SymbolList list;
    EXPECT_TRUE(list.define("A", "1"));
    EXPECT_TRUE(list.define("B", "2"));
    // A duplicate or empty name makes define return false and changes nothing: the walk below
    // still finds A with the value 1.
    EXPECT_FALSE(list.define("A", "3"));
    EXPECT_FALSE(list.define("", "3"));
    EXPECT_TRUE(list.define("C", "3"));
    EXPECT_TRUE(list.remove("B"));
    EXPECT_FALSE(list.remove("B"));
    std::string order;
    for (const SymbolPair& pair : list) order += pair.name + pair.value;
    EXPECT_EQ(order, "A1C3");
    EXPECT_EQ(*list.find("C"), "3");
    EXPECT_EQ(list.find("B"), nullptr);
}

// Names removed from a full index leave no gap that hides a later name,
// however their probes ran into one another.
TEST(SymbolListTest, EveryNameLeftIsFoundAfterManyRemovals) {
    SymbolList list;
    constexpr int COUNT = 6000;
    for (int i = 0; i < COUNT; ++i) ASSERT_TRUE(list.define("S" + std::to_string(i), std::to_string(i)));
    // Removes every third name, 2000 of the 6000, so that the lookups below must work among both
    // removed and surviving names.
    for (int i = 0; i < COUNT; i += 3) ASSERT_TRUE(list.remove("S" + std::to_string(i)));
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = "S" + std::to_string(i);
        const std::string* value = list.find(name);
        if (i % 3 == 0) {
            EXPECT_EQ(value, nullptr) << name;
        } else {
            ASSERT_NE(value, nullptr) << name;
            EXPECT_EQ(*value, std::to_string(i));
        }
    }
    // Removed names can be defined again, which brings the size back to 6000. S3 then holds its
    // new value, while S4, never removed, keeps its own.
    for (int i = 0; i < COUNT; i += 3) EXPECT_TRUE(list.define("S" + std::to_string(i), "again")) << i;
    EXPECT_EQ(list.size(), static_cast<size_t>(COUNT));
    EXPECT_EQ(*list.find("S3"), "again");
    EXPECT_EQ(*list.find("S4"), "4");
}

TEST(SymbolListTest, SubstitutionMatchesTheOneByOneRuleForLaterDefinitions) {
    // A defined after B: B replaces nothing A brings in.
    SymbolList list;
    list.define("B", "2");
    // B takes its turn first and turns "A B" into "A 2". A then brings in "B+B", which stays
    // because B's turn is over.
    list.define("A", "B+B");
    std::string text = "A B";
    list.substitute(text);
    EXPECT_EQ(text, "B+B 2");
    // Removing and redefining moves a name to the end of the order.
    list.remove("B");
    // The order is now A, then B, so "A" becomes "B+B" and then "3+3".
    list.define("B", "3");
    text = "A";
    list.substitute(text);
    EXPECT_EQ(text, "3+3");
}

// Each symbol applies at most once per text, in definition order, even when
// a replacement brings in a name that was already found.
struct SubstituteCase {
    std::vector<std::pair<std::string, std::string>> definitions;
    const char* text;
    const char* expected;
};

class SymbolSubstituteTest : public ::testing::TestWithParam<SubstituteCase> {};

TEST_P(SymbolSubstituteTest, AppliesEachSymbolOnceInOrder) {
    SymbolList list;
    for (const auto& [name, value] : GetParam().definitions) list.define(name, value);
    std::string text = GetParam().text;
    list.substitute(text);
    EXPECT_EQ(text, GetParam().expected) << GetParam().text;
}

// In the first case A turns "A C" into "C C", then C doubles each of the two, giving four; the
// text it inserts is not scanned again in the same turn. In the fourth, "Z X Y Z" goes through "Z
// Y Z Y Z" and "X Y X Y X" to "X Z X Z X", where the X brought in by Z stays because X has had its
// turn.
INSTANTIATE_TEST_SUITE_P(
    SymbolList, SymbolSubstituteTest,
    ::testing::Values(SubstituteCase{{{"A", "C"}, {"C", "C C"}}, "A C", "C C C C"},
                      SubstituteCase{{{"A", "B"}, {"B", "C"}, {"C", "D"}}, "A", "D"},
                      SubstituteCase{{{"C", "1"}, {"B", "C"}, {"A", "B"}}, "A", "B"},
                      SubstituteCase{{{"X", "Y Z"}, {"Z", "X"}, {"Y", "Z"}}, "Z X Y Z", "X Z X Z X"},
                      SubstituteCase{{{"A", "A A"}}, "A A A A A A A A A A A A A A A A A",
                                     "A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A A"},
                      SubstituteCase{{{"a+b", "S"}, {"S", "a+b"}, {"T", "U"}}, "a+b T S", "a+b U a+b"},
                      // A value that completes a name holding a delimiter with its neighbours.
                      SubstituteCase{{{"X", "a"}, {"a+b", "Q"}}, "X+b", "Q"},
                      SubstituteCase{{{"X", "Y,Z"}, {"Y", "1"}, {"Z", "2"}}, "Z X", "2 1,2"}));

// When every name begins with one byte, candidates are found by searching
// for that byte; the result must be the same.
INSTANTIATE_TEST_SUITE_P(
    SoleFirstByte, SymbolSubstituteTest,
    ::testing::Values(SubstituteCase{{{"S1", "S2"}, {"S2", "3"}}, "S1 xS2 S2", "3 xS2 3"},
                      SubstituteCase{{{"S", "SS S"}, {"SS", "1"}}, "S", "1 S"},
                      SubstituteCase{{{"S", "1"}}, "aS S,S(S)", "aS 1,1(1)"},
                      SubstituteCase{{{"S", "SAU"}, {"SAU", "x"}}, "SAU.ADD S", "SAU.ADD x"},
                      SubstituteCase{{{"S+T", "1"}, {"S", "2"}}, "S+T S", "1 2"}));

TEST(SymbolListTest, NamesHoldingDelimitersAreFoundAsText) {
    SymbolList list;
    list.define("a+b", "S");
    list.define("S", "T");
    // The first a+b becomes S and then T. The second follows an x, so it does not start a word and
    // is left alone.
    std::string text = "(a+b)*2 xa+b";
    list.substitute(text);
    EXPECT_EQ(text, "(T)*2 xa+b");
}

// occursIn looks only where a name could begin: with all names beginning with
// one byte it searches for that byte, otherwise it checks every byte. Both
// ways must find exactly the whole words that are names.
struct OccursCase {
    std::vector<std::string> names;
    const char* text;
    bool occurs;
};

class SymbolOccursTest : public ::testing::TestWithParam<OccursCase> {};

TEST_P(SymbolOccursTest, FindsExactlyTheWholeWordNames) {
    SymbolList list;
    for (const std::string& name : GetParam().names) list.define(name, "1");
    EXPECT_EQ(list.occursIn(GetParam().text), GetParam().occurs) << GetParam().text;
}

// A dot or a colon continues a word, so STRIDE.x and STRIDE: do not match, while a comma, a
// parenthesis or a bar ends one. "ABCD CDAB" holds both names but neither as a whole word.
INSTANTIATE_TEST_SUITE_P(
    SymbolList, SymbolOccursTest,
    ::testing::Values(OccursCase{{"STRIDE"}, "IAU.ADD I1, I2, STRIDE", true},
                      OccursCase{{"STRIDE"}, "STRIDE", true},
                      OccursCase{{"STRIDE"}, "SAU.ADD I1, I2, STRIDES", false},
                      OccursCase{{"STRIDE"}, "SAU.ADD I1, I2, XSTRIDE", false},
                      OccursCase{{"STRIDE"}, "S STRIDE.x STRIDE:", false},
                      OccursCase{{"STRIDE"}, "SSTRIDE (STRIDE)", true},
                      OccursCase{{"STRIDE", "SIZE"}, "SIZ STRID SIZE", true},
                      OccursCase{{"STRIDE", "X"}, "X", true},
                      OccursCase{{"STRIDE", "X"}, "XX SX S", false},
                      OccursCase{{"STRIDE", "X"}, "a,X", true},
                      OccursCase{{"a+b"}, "(a+b)", true},
                      OccursCase{{"a+b"}, "a b", false},
                      OccursCase{{"AB", "CD"}, "ABCD CDAB", false},
                      OccursCase{{"AB", "CD"}, "ABCD|CD", true}));

TEST(SymbolListTest, OccursInFollowsRemovalsAndClearing) {
    SymbolList list;
    list.define("AB", "1");
    list.define("CD", "2");
    EXPECT_TRUE(list.occursIn("x AB"));
    list.remove("CD");  // one first byte left
    EXPECT_TRUE(list.occursIn("x AB"));
    EXPECT_FALSE(list.occursIn("x CD"));
    // The only first byte changes from A to C here, so a search still looking for the old byte
    // would miss CD.
    list.remove("AB");
    list.define("CD", "2");
    EXPECT_FALSE(list.occursIn("x AB"));
    EXPECT_TRUE(list.occursIn("x CD"));
    list.clear();
    EXPECT_FALSE(list.occursIn("x CD"));
    // Defining after clear must start from nothing: EF is found, and CD from before the clear must
    // not come back.
    list.define("EF", "3");
    EXPECT_TRUE(list.occursIn("EF"));
    EXPECT_FALSE(list.occursIn("CD"));
}
