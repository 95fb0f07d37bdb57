#include <map>
#include <utility>
#include <vector>

#include "objfile_fixture.h"

namespace {

// Delay-slot byte counts the assembly pass would report for its labels.
class KnownLabels : public AssemblyPassFacts {
public:
    std::map<std::string, uint32_t> delayBytes;
    std::map<std::string, bool> inData;
    LoopLabel loopLabel(const std::string& name) const override {
        if (inData.count(name) != 0) return {LoopLabel::Kind::NOT_IN_CODE, 0};
        auto found = delayBytes.find(name);
        if (found == delayBytes.end()) return {};
        return {LoopLabel::Kind::IN_CODE, found->second};
    }
};

class FinalizeSection : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        labels.delayBytes["loop"] = 0x35;
        setAssemblyPassFacts(objectFile(), &labels);
        text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    }
    void labelField(const std::string& label, uint32_t offset, uint32_t bitPos) {
        addRelocation(objectFile(), label, offset, bitPos, 8, 0, text, 1, RELOC_LABEL_FIELD, 9);
    }
    KnownLabels labels;
    uint32_t text = 0;
};

TEST_F(FinalizeSection, PatchesTheLabelFieldAcrossTwoBytes) {
    labelField("loop", 4, 12);
    addRelocation(objectFile(), "ext", 0, 0, 16, 1, text, 1, RELOC_LDIL, 9);
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(8, 0));
    // The field waits for the end of the file, out of the relocations.
    EXPECT_EQ(model().sections[text].bytes, std::vector<uint8_t>(8, 0));
    fillLabelFields(objectFile());
    const std::vector<uint8_t>& bytes = model().sections[text].bytes;
    EXPECT_EQ(bytes[5], 0x50);  // upper nibble of offset + 1
    EXPECT_EQ(bytes[6], 0x03);  // lower nibble of offset + 2
    EXPECT_EQ(bytes[4], 0x00);
    ASSERT_EQ(model().relocations.size(), 1u);
    EXPECT_EQ(model().relocations.at(0).kind, static_cast<uint32_t>(RELOC_LDIL));
    EXPECT_EQ(model().sections[text].size, 8u);
}

// A label not known when the field is filled is reported at the
// instruction's line; a field without a label is left as it is.
TEST_F(FinalizeSection, UnknownLabelIsReportedAndRemovedWithoutTouchingTheCode) {
    labelField("nowhere", 0, 0);
    labelField("", 0, 0);
    labels.inData["table"] = true;
    labelField("table", 0, 0);
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(4, 0xA5));
    fillLabelFields(objectFile());
    EXPECT_EQ(model().sections[text].bytes, std::vector<uint8_t>(4, 0xA5));
    EXPECT_EQ(model().relocations.size(), 0u);
    EXPECT_TRUE(model().labelFields.empty());
    EXPECT_EQ(errors(), 2);
    EXPECT_NE(logText().find("corvAsm: ERROR: Symbol nowhere not defined"), std::string::npos) << logText();
    EXPECT_NE(logText().find("corvAsm: ERROR: Symbol table is not a code label"), std::string::npos) << logText();
    EXPECT_NE(logText().find("at line 9"), std::string::npos) << logText();
}

// After ".abort" a label not known may stand in the lines left
// unassembled: it is not reported, while a known label still fills its
// field and one in data is still reported.
TEST_F(FinalizeSection, AnAbortedFileLeavesOnlyAnUnknownLabelUnreported) {
    labelField("nowhere", 0, 0);
    labelField("loop", 4, 12);
    labels.inData["table"] = true;
    labelField("table", 0, 0);
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(8, 0));
    model().passEnd = FileEnd::ABORTED;
    fillLabelFields(objectFile());
    const std::vector<uint8_t> expected{0, 0, 0, 0, 0, 0x50, 0x03, 0};
    EXPECT_EQ(model().sections[text].bytes, expected);
    EXPECT_TRUE(model().labelFields.empty());
    EXPECT_EQ(errors(), 1) << logText();
    EXPECT_EQ(logText().find("nowhere"), std::string::npos) << logText();
    EXPECT_NE(logText().find("corvAsm: ERROR: Symbol table is not a code label"), std::string::npos) << logText();
}

TEST_F(FinalizeSection, FieldOutsideTheCodeIsReportedNotWritten) {
    labelField("loop", 3, 0);
    labelField("loop", 4000000000u, 16);
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(4, 0));
    fillLabelFields(objectFile());
    EXPECT_EQ(model().sections[text].bytes, std::vector<uint8_t>(4, 0));
    EXPECT_EQ(errors(), 2);
    EXPECT_NE(logText().find("corvAsm: ERROR: Label field for loop at line 9 lies outside the section's code"),
              std::string::npos);
    EXPECT_EQ(model().relocations.size(), 0u);
}

// A section entered again collects its bytes after those stored: its field
// counts from the section's start, and it is filled there, not in the
// stretch of code it was made in nor in another section's bytes.
TEST_F(FinalizeSection, AFieldOfASectionEnteredAgainIsFilledAtItsSectionOffset) {
    const uint32_t data = addSection(".data", SECTION_TYPE_DATA, 0);
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(6, 0));
    labelField("loop", 2, 12);  // two bytes into the next stretch of .text
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(6, 0));
    finalizeSection(objectFile(), model().sections[data], std::vector<uint8_t>(4, 0));
    fillLabelFields(objectFile());
    const std::vector<uint8_t> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x03, 0};
    EXPECT_EQ(model().sections[text].bytes, expected);
    EXPECT_EQ(model().sections[data].bytes, std::vector<uint8_t>(4, 0));
    EXPECT_EQ(errors(), 0) << logText();
}

// Code that is not stored has no field to fill: its records are dropped
// there, never filled into the next section stored.
TEST_F(FinalizeSection, AFieldOfCodeNotStoredIsDropped) {
    const uint32_t none = addSection(".none", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    addRelocation(objectFile(), "loop", 0, 0, 8, 0, none, 1, RELOC_LABEL_FIELD, 9);
    finalizeSection(objectFile(), model().sections[none], std::vector<uint8_t>(4, 0));
    finalizeSection(objectFile(), model().sections[text], std::vector<uint8_t>(4, 0));
    fillLabelFields(objectFile());
    EXPECT_EQ(model().sections[text].bytes, std::vector<uint8_t>(4, 0));
    EXPECT_EQ(model().relocations.size(), 0u);
    EXPECT_EQ(errors(), 0) << logText();
}

TEST_F(FinalizeSection, AppendsToStoredBytesAndRaisesTheAlignment) {
    objectFile().sectionAlignment = 16;
    finalizeSection(objectFile(), model().sections[text], {1, 2});
    objectFile().sectionAlignment = 4;
    finalizeSection(objectFile(), model().sections[text], {3});
    EXPECT_EQ(model().sections[text].bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(model().sections[text].size, 3u);
    EXPECT_EQ(model().sections[text].addralign, 16u);
}

TEST_F(FinalizeSection, SectionNamedNoneKeepsNoBytes) {
    const uint32_t none = addSection(".none", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    finalizeSection(objectFile(), model().sections[none], {1, 2, 3});
    EXPECT_TRUE(model().sections[none].bytes.empty());
}

// The assembler hands over its code buffer and fills it again for the next
// section: it comes back empty (stored or not) but keeps its room.
TEST_F(FinalizeSection, TheCodeBufferComesBackEmptyAndKeepsItsRoom) {
    const uint32_t none = addSection(".none", SECTION_TYPE_PROGBITS, CODE_FLAGS);
    std::vector<uint8_t> code{4, 5, 6};
    const size_t room = code.capacity();
    finalizeSection(objectFile(), model().sections[text], std::move(code));
    EXPECT_TRUE(code.empty());
    EXPECT_EQ(code.capacity(), room);
    EXPECT_EQ(model().sections[text].bytes, (std::vector<uint8_t>{4, 5, 6}));
    code.assign({7, 8});
    finalizeSection(objectFile(), model().sections[none], std::move(code));
    EXPECT_TRUE(code.empty());
    EXPECT_TRUE(model().sections[none].bytes.empty());
    EXPECT_EQ(model().sections[text].bytes, (std::vector<uint8_t>{4, 5, 6}));
}

TEST_F(FinalizeSection, AppendBytesAddsAtTheEnd) {
    std::vector<uint8_t> bytes{0, 0, 7, 8};
    const uint8_t value[2] = {7, 8};
    appendBytes(bytes, value, 2);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 7, 8, 7, 8}));
}

TEST_F(FinalizeSection, ModelAnswersTheFunctionStartTestOnItsOwn) {
    setAssemblyPassFacts(objectFile(), nullptr);
    EXPECT_FALSE(assemblyPassFacts(objectFile()).isAtFunctionBegin(objectFile(), 0));
    defineLabel(".Lfunc_begin3", 16);
    EXPECT_TRUE(assemblyPassFacts(objectFile()).isAtFunctionBegin(objectFile(), 16));
    EXPECT_FALSE(assemblyPassFacts(objectFile()).isAtFunctionBegin(objectFile(), 20));
    objectFile().bundleSinceLabel = 1;
    EXPECT_FALSE(assemblyPassFacts(objectFile()).isAtFunctionBegin(objectFile(), 16));
}

}  // namespace
