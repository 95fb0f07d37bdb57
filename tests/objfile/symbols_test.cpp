/*
 * Checks how names become symbols of the object model. Names beginning with ".L" and differences
 * of names go to the assembler symbols, while other labels, declarations and file names go to the
 * ELF symbols. A definition takes its place from the counters of the current section and completes
 * an earlier declaration in place. The tests drive the fixture's global model, except the look-up
 * measurement at the end, which builds models of its own.
 */
#include "objfile_fixture.h"
#include "support/work_growth.h"

namespace {

using SymbolRules = ObjectModelTest;

// A missing name fails the test without stopping it, and entry 0 is returned so that -1 is not
// turned into a huge index. The result refers into the symbol table, so look the name up again
// after adding symbols.
const Elf32_Sym& elfSymbol(const std::string& name) {
    const int32_t index = findElfSymbol(objectFile(), name);
    EXPECT_GE(index, 0) << name;
    return objectFile().elfSymbols.at(static_cast<size_t>(index < 0 ? 0 : index));
}

TEST_F(SymbolRules, LocalLabelInANoBitsSectionCreatesNoSymbolAtAll) {
    addSection(".bss", SECTION_TYPE_NOBITS, DATA_FLAGS);
    // Counted after addSection, which adds a symbol for the section itself.
    const size_t symbolsBefore = model().elfSymbols.size();
    defineLabel(".Lzero", 4);
    EXPECT_EQ(findAsmSymbol(objectFile(), ".Lzero"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(model().elfSymbols.size(), symbolsBefore);
    EXPECT_EQ(errors(), 0);
}

TEST_F(SymbolRules, LocalLabelBecomesAnAssemblerSymbolOfItsSection) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    defineLabel(".Lloop", 24);
    const uint32_t number = findAsmSymbol(objectFile(), ".Lloop");
    ASSERT_NE(number, ASM_SYMBOL_NOT_FOUND);
    const AsmSymbol& symbol = model().asmSymbols.at(number);
    EXPECT_EQ(symbol.offset, 24u);
    EXPECT_EQ(symbol.value, 24u);
    EXPECT_EQ(symbol.section, text);
    // This is the index of the section's own ELF symbol, not the section number that the field
    // before it holds.
    EXPECT_EQ(symbol.sectionSymbol, model().sections[text].symbolIndex);
    EXPECT_EQ(symbol.flags, ASM_SYMBOL_DEFINED);
    EXPECT_EQ(symbol.notLocalLabel, 0);
    EXPECT_EQ(findElfSymbol(objectFile(), ".Lloop"), -1);
}

TEST_F(SymbolRules, LabelTypeFollowsFunctionStartAndSectionKind) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    // The marker and "entry" share offset 8 with no bundle between them, which makes "entry" a
    // function. "inside" at 12 has no marker at its offset and gets no type.
    defineLabel(".Lfunc_begin0", 8);
    defineLabel("entry", 8);
    defineLabel("inside", 12);
    addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS);
    defineLabel("table", 0, DEFINE_LABEL_DATA);
    // Defined as a code label on purpose: in a data section the label becomes an object all the
    // same.
    defineLabel("plain", 4, DEFINE_LABEL_CODE);

    EXPECT_EQ(elfSymbol("entry").st_info, BINDING_GLOBAL << 4 | SYMBOL_TYPE_FUNC);
    EXPECT_EQ(elfSymbol("entry").st_size, 0u);
    EXPECT_EQ(elfSymbol("entry").st_value, 8u);
    EXPECT_EQ(elfSymbol("inside").st_info, BINDING_GLOBAL << 4 | SYMBOL_TYPE_NONE);
    EXPECT_EQ(elfSymbol("table").st_info, BINDING_GLOBAL << 4 | SYMBOL_TYPE_OBJECT);
    EXPECT_EQ(elfSymbol("plain").st_info, BINDING_GLOBAL << 4 | SYMBOL_TYPE_OBJECT);
}

TEST_F(SymbolRules, NoFunctionStartOnceABundleFollowedTheLabel) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    defineLabel(".Lfunc_begin0", 8);
    // defineLabel has just cleared this flag, so it is set by hand as if a bundle had followed the
    // marker. The offset stays 8, which leaves the flag as the only reason why "late" is not a
    // function.
    objectFile().bundleSinceLabel = 1;
    objectFile().locationCounter = objectFile().codeOffset = 8;
    // Section 1 is .text, as the first section added after a reset gets index 1.
    defineElfSymbol(objectFile(), DEFINE_LABEL_CODE, "late", 1, "unit.s", 9);
    EXPECT_EQ(symbolType(elfSymbol("late")), SYMBOL_TYPE_NONE);
}

TEST_F(SymbolRules, InternalNameIsLocalWithoutItsPrefixAndClashesWithThePlainName) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    defineLabel(".Ihelper", 4);
    const Elf32_Sym& helper = elfSymbol(".Ihelper");
    EXPECT_EQ(symbolBinding(helper), BINDING_LOCAL);
    // The string table holds the name without its prefix, so both spellings give one name offset
    // and, below, one symbol.
    EXPECT_EQ(model().strtab.find("helper"), helper.st_name);
    EXPECT_EQ(findElfSymbol(objectFile(), "helper"), findElfSymbol(objectFile(), ".Ihelper"));

    // The plain name meets the symbol already defined at 4. The clash is logged as an error and
    // the first definition keeps its value.
    defineLabel("helper", 16);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(logText(), "corvAsm: ERROR: Duplicate symbol definition: helper in file <unit.s> at line 3\n");
    EXPECT_EQ(elfSymbol("helper").st_value, 4u);
}

TEST_F(SymbolRules, DeclaredThenDefinedKeepsIndexAndNameOffset) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    ASSERT_TRUE(declareElfSymbol(objectFile(), 0, "target", "unit.s", 2));
    // Kept for comparison: whatever noted the symbol's index or name offset while it was undefined
    // must still be right once it is defined.
    const int32_t index = findElfSymbol(objectFile(), "target");
    const uint32_t nameOffset = elfSymbol("target").st_name;
    EXPECT_EQ(elfSymbol("target").st_value, UNDEFINED_SYMBOL_VALUE);
    EXPECT_EQ(elfSymbol("target").st_shndx, UNDEFINED_SYMBOL_SECTION);

    defineLabel("target", 32);
    EXPECT_EQ(findElfSymbol(objectFile(), "target"), index);
    EXPECT_EQ(elfSymbol("target").st_name, nameOffset);
    EXPECT_EQ(elfSymbol("target").st_value, 32u);
    EXPECT_EQ(elfSymbol("target").st_shndx, 1);

    // The symbol is no longer undefined, so this is a duplicate: one error, and the value stays
    // 32.
    defineLabel("target", 40);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(elfSymbol("target").st_value, 32u);
}

TEST_F(SymbolRules, DeclaringAKnownSymbolMakesItGlobalAndUndefinedAgain) {
    addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    defineLabel("known", 4);
    // Set by hand to a value other than 0, so that the check below can tell a kept size from a
    // cleared one.
    model().elfSymbols.at(static_cast<size_t>(findElfSymbol(objectFile(), "known"))).st_size = 12;
    // Declaring again takes back the value of 4 but leaves the size alone.
    declareElfSymbol(objectFile(), 0, "known", "unit.s", 5);
    EXPECT_EQ(elfSymbol("known").st_value, UNDEFINED_SYMBOL_VALUE);
    EXPECT_EQ(symbolBinding(elfSymbol("known")), BINDING_GLOBAL);
    EXPECT_EQ(elfSymbol("known").st_size, 12u);
}

TEST_F(SymbolRules, DeclaredBindingComesFromTheHighNibble) {
    declareElfSymbol(objectFile(), BINDING_WEAK << 4 | SYMBOL_TYPE_FUNC, "weakOne", "unit.s", 1);
    EXPECT_EQ(elfSymbol("weakOne").st_info, BINDING_WEAK << 4 | SYMBOL_TYPE_FUNC);
    // The type alone leaves the high nibble 0, which ELF reads as a local binding; a declaration
    // turns it into a global one.
    declareElfSymbol(objectFile(), SYMBOL_TYPE_OBJECT, "plainOne", "unit.s", 1);
    EXPECT_EQ(elfSymbol("plainOne").st_info, BINDING_GLOBAL << 4 | SYMBOL_TYPE_OBJECT);
}

TEST_F(SymbolRules, SecondFileDirectiveWithTheSameNameAddsNothing) {
    ASSERT_TRUE(defineElfSymbol(objectFile(), DEFINE_FILE, "a.c", 0xFFF1, "a.c", 1));
    const size_t symbols = model().elfSymbols.size();
    // Unlike a duplicate label, a repeated file name is turned down with a false result and no
    // message.
    EXPECT_FALSE(defineElfSymbol(objectFile(), DEFINE_FILE, "a.c", 0xFFF1, "a.c", 2));
    EXPECT_EQ(model().elfSymbols.size(), symbols);
    EXPECT_EQ(logText(), "");
    const Elf32_Sym& file = elfSymbol("a.c");
    EXPECT_EQ(file.st_info, 0x04);  // local, as FILE symbols must be
    EXPECT_EQ(file.st_shndx, ABSOLUTE_SECTION_INDEX);
    EXPECT_EQ(file.st_value, 0u);
}

TEST_F(SymbolRules, LocalLabelDeclaredByAnOperandIsCompletedInPlace) {
    const uint32_t text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    // An operand may name a label before it is defined. The assembler symbol is made at once, with
    // marker values for its value, offset and section symbol, so that it already has a number.
    declareElfSymbol(objectFile(), 0, ".Lahead", "unit.s", 2);
    const uint32_t number = findAsmSymbol(objectFile(), ".Lahead");
    ASSERT_NE(number, ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(model().asmSymbols.at(number).value, UNDEFINED_SYMBOL_VALUE);
    EXPECT_EQ(model().asmSymbols.at(number).offset, DECLARED_SYMBOL_OFFSET);
    EXPECT_EQ(model().asmSymbols.at(number).sectionSymbol, UNDEFINED_SECTION_SYMBOL);

    defineLabel(".Lahead", 20);
    // The definition fills in the same entry, so references by number made before it stay valid.
    EXPECT_EQ(findAsmSymbol(objectFile(), ".Lahead"), number);
    EXPECT_EQ(model().asmSymbols.at(number).value, 20u);
    EXPECT_EQ(model().asmSymbols.at(number).section, text);

    // A second definition is an error for local labels too, and the first value of 20 is kept.
    defineLabel(".Lahead", 28);
    EXPECT_EQ(logText(), "corvAsm: ERROR: Duplicate symbol definition: .Lahead in file <unit.s> at line 3\n");
    EXPECT_EQ(model().asmSymbols.at(number).value, 20u);
}

TEST_F(SymbolRules, DifferenceOfTwoNamesIsAnAssemblerSymbol) {
    addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS);
    // The minus sign inside the name makes it a difference. The result is false because no ELF
    // symbol comes of it, where an ordinary name such as "target" gives true.
    EXPECT_FALSE(declareElfSymbol(objectFile(), 0, "end-start", "unit.s", 4));
    EXPECT_NE(findAsmSymbol(objectFile(), "end-start"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(findElfSymbol(objectFile(), "end-start"), -1);
}

TEST_F(SymbolRules, StagedRelocationsMoveInOrderWhenTheInstructionIsDone) {
    // Both relocations belong to one instruction at offset 0 and differ in their bit positions, 4
    // and 20. Staging keeps them out of the list until the commit, which appends them in order and
    // empties the staging area.
    stageRelocation(objectFile(), "a", 0, 4, 16, 1, 1, 1, RELOC_LDIL, 7);
    stageRelocation(objectFile(), "b", 0, 20, 16, 1, 1, 1, RELOC_LDIH, 7);
    EXPECT_EQ(model().relocations.size(), 0u);
    model().commitStagedRelocations();
    EXPECT_TRUE(model().stagedRelocations.empty());
    ASSERT_EQ(model().relocations.size(), 2u);
    EXPECT_EQ(model().relocations.at(0).symbol, "a");
    EXPECT_EQ(model().relocations.at(1).bitPos, 20u);
    EXPECT_EQ(model().relocations.at(1).originalOffset, 0u);
}

// The names of one length lie in the string table at offsets in even steps,
// and a symbol is found by its name's offset: thirty-two times the symbols
// take about thirty-two times the probes, for short names and long ones.
TEST(ElfSymbolLookUp, SymbolsOfNamesOfOneLengthAreFoundInProportionToTheirCount) {
    // With its terminator a name of 31 letters takes 32 bytes, so the offsets are 1, 33, 65 and so
    // on, equal in their low five bits. Names of 247 letters lie 248 bytes apart and share the low
    // three. An index that used those bits as they are would crowd the symbols together.
    for (const size_t length : {size_t{31}, size_t{247}}) {
        auto stepsFor = [length](uint32_t count) {
            // A model of its own for each count, so no symbols of an earlier run add to the
            // probes.
            ObjectFile object;
            resetObjectTables(object);
            std::vector<std::string> names;
            for (uint32_t n = 0; n < count; ++n) {
                std::string name = "s" + std::to_string(n);
                // Padding with a letter keeps the names distinct, since the digits end where the
                // first x begins.
                name.resize(length, 'x');
                declareElfSymbol(object, 0, name, "unit.s", n + 1);
                names.push_back(std::move(name));
            }
            // Started after the declarations, so that only the look-ups below are counted. Each of
            // them expects n + 1, as entry 0 is taken before the first name is declared.
            const WorkTally tally{WorkKind::IndexProbes};
            uint32_t misplaced = 0;
            for (uint32_t n = 0; n < count; ++n)
                if (findElfSymbol(object, names[n]) != static_cast<int32_t>(n + 1)) ++misplaced;
            EXPECT_EQ(misplaced, 0u) << length << "-byte names";
            return tally.steps();
        };
        // From 1000 to 32000 symbols is a factor of 32, so a limit of 64 leaves room for twice
        // that, while a look-up that walked all symbols would grow about 1024 times.
        EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor)) << length << "-byte names";
    }
}

}  // namespace
