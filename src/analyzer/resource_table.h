#pragma once
// The resource-id model of the run's chip. Ids 0 .. N-1 are positions in the
// generation's name table; N + |n| stands for the number n (N alone for 0 and
// for any text that is neither a name nor a number); negative ids are
// operand-relative placeholders that resolution left unresolved.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/resource_names.h"
#include "analyzer/text_id_memo.h"
#include "common/chip.h"
#include "common/register_token.h"

// An inclusive id range; the four register groups wrap around their end.
class ResourceRange {
public:
    ResourceRange(int32_t firstId, int32_t lastId) : firstId(firstId), lastId(lastId) {}

    int32_t first() const { return firstId; }
    int32_t last() const { return lastId; }
    bool contains(int32_t id) const { return firstId <= id && id <= lastId; }

private:
    int32_t firstId;
    int32_t lastId;
};

// The chips whose analyzer model is generation B; every other chip is
// modelled as generation A.
bool analyzesAsGenerationB(const ChipDescriptor& chip);

class ResourceTable {
public:
    explicit ResourceTable(const ChipDescriptor& chip);

    // Forgets the memo of the ids of texts, for the next file: the ids do not
    // change, and a run of many files keeps one file's texts at a time.
    void forgetTextIds() { idCache.clear(); }

    // The id of a name, of a number, or N for any other text; memoised. The
    // registers, nearly every operand, are answered from their reading.
    int32_t idOf(std::string_view name) {
        const RegisterToken token = parseRegisterToken(name);
        if (token.letter != 0 && name[0] == token.letter && spelledAsTheTables(token)) {
            if (!token.pointed()) {
                return plainRegisterIds[token.letter == 'V' ? 1 : 0][token.number];
            }
            int32_t& known = pointedRegisterIds[pointedRegisterSlot(token)];
            if (known == UNKNOWN_ID) {
                known = idOfOtherText(name);
            }
            return known;
        }
        return idOfOtherText(name);
    }
    // The id of an instruction's operand. halvedOperands are those of its
    // row (RowFacts::halvedOperands): in generation A the 16-bit element
    // operands of the X16 lane copies name the 32-bit lane that holds them.
    int32_t idOfOperand(std::string_view text, uint32_t operandIndex, uint32_t halvedOperands) {
        if (!namesHalvedOperand(operandIndex, halvedOperands) || text.empty()) {
            return idOf(text);
        }
        return idOfLaneHolding(text);
    }
    // Whether the operand is one of the row's halved operands.
    // Nearly every row halves no operand: that test comes first, as the one
    // that is nearly always the same.
    static bool namesHalvedOperand(size_t operandIndex, uint32_t halvedOperands) {
        return halvedOperands != 0 && operandIndex <= 1 && (halvedOperands & (1u << operandIndex)) != 0;
    }
    // Whether the register the pass read is named so, as the tables name
    // it, and not by another spelling such as "I05".
    static bool namesPlainRegister(const RegisterToken& reading) {
        return reading.letter != 0 && !reading.pointed() && spelledAsTheTables(reading);
    }
    // The id of the register named as the reading gives it (what idOf gives
    // for the name), and its classLetter: kept for each register, so that
    // an operand's file costs no test of the groups.
    int32_t plainRegisterIdOf(const RegisterToken& reading) const {
        return plainRegisterIds[reading.letter == 'V' ? 1 : 0][reading.number];
    }
    char plainRegisterLetter(const RegisterToken& reading) const {
        return plainRegisterLetters[reading.letter == 'V' ? 1 : 0][reading.number];
    }

    // The operand-signature letter of an id.
    // Inline: every operand of every instruction asks.
    char classLetter(int32_t id, bool hasDot) const {
        if (intGroup.contains(id)) {
            return generationB && hasDot ? 'r' : 'i';
        }
        if (laneGroup.contains(id)) {
            return generationB && hasDot ? 'c' : 'v';
        }
        return generationB ? generationBLetter(id) : 'm';
    }
    // The printable name: "" for a negative id, the decimal number for a
    // number id; with addLane a bare vector register name gets ".0".
    std::string nameOf(int32_t id, bool addLane) const;
    // The wrap-around group of an id, or null.
    // Inline: every register operand of every instruction asks.
    const ResourceRange* rangeOf(int32_t id) const {
        if (intGroup.contains(id)) return &intGroup;
        if (laneGroup.contains(id)) return &laneGroup;
        if (cmuGroup.contains(id)) return &cmuGroup;
        if (sauGroup.contains(id)) return &sauGroup;
        return nullptr;
    }
    // 1 when a clash on the id reads "written", else 0 or 2.
    uint32_t accessKind(int32_t id) const;
    // B_LBEG .. B_RFB and B_SREPS.
    bool isLoopResource(int32_t id) const;
    // The entry named so, or at that position; namedRanges().end when none.
    const NamedResourceRange* findNamedRange(std::string_view name) const;

    const ResourceNameTable& names() const { return *nameTable; }
    const NamedResourceRangeTable& namedRanges() const { return *rangeTable; }
    // N, the number of names.
    int32_t nameCount() const { return static_cast<int32_t>(nameTable->size()); }
    bool isGenerationB() const { return generationB; }
    const ChipDescriptor& chip() const { return chipOfRun; }

    // The condition codes that count as such in a conflict report.
    bool isConditionCode(int32_t id) const { return sauGroup.first() <= id && id <= cmuGroup.last(); }
    // An id inside the integer registers or the vector lanes.
    bool isRegisterOperandId(int32_t id) const { return intGroup.first() <= id && id <= laneGroup.last(); }
    bool isReadPort(int32_t id) const;
    int32_t memoryId() const { return memId; }
    int32_t loopBeginId() const { return loopBegin; }
    int32_t loopEndId() const { return loopEnd; }

private:
    // The letter of an id outside the registers in generation B.
    static char generationBLetter(int32_t id);
    int32_t lookUp(const std::string& name) const;
    int32_t looseMatch(const std::string& name, bool highHalf) const;
    int32_t numberId(const std::string& text) const;
    // Where a pointed register the tables spell keeps its id in
    // pointedRegisterIds.
    static size_t pointedRegisterSlot(const RegisterToken& token) {
        const size_t file = token.letter == 'V' ? 1 : 0;
        return (file * PLAIN_REGISTER_COUNT + token.number) * POINTED_LANES + token.selectorNumber;
    }
    // The id of the 32-bit lane that holds the 16-bit element the text names.
    int32_t idOfLaneHolding(std::string_view element);
    // idOf for a text that is no plain register name: memoised.
    int32_t idOfOtherText(std::string_view name);
    // The id of a text of one to nine decimal digits, as lookUp gives it
    // (no name is such a text), or -1 for any other text. Immediates are most
    // of the texts asked for: answered so, they take no hash and no probe of
    // the memo, whose entries a large file's labels keep out of the cache.
    int32_t decimalNumberId(std::string_view text) const {
        if (text.empty() || text.size() > 9 || digitNamesExist) {
            return -1;
        }
        uint32_t value = 0;
        for (const char c : text) {
            const uint32_t digit = static_cast<unsigned char>(c) - static_cast<uint32_t>('0');
            if (digit > 9) {
                return -1;
            }
            value = value * 10 + digit;
        }
        return numberIdOf(value);
    }
    // The id of a number of that magnitude: N plus the magnitude, or N when
    // that would pass the largest id.
    int32_t numberIdOf(uint32_t magnitude) const {
        const auto count = static_cast<uint32_t>(nameCount());
        if (magnitude > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) - count) {
            return static_cast<int32_t>(count);
        }
        return static_cast<int32_t>(count + magnitude);
    }

    const NamedResourceRangeTable* rangeTable;
    const ResourceVocabulary* vocabulary;
    const ResourceNameTable* nameTable;
    ResourceRange laneGroup;
    ResourceRange intGroup;
    ResourceRange cmuGroup;
    ResourceRange sauGroup;
    ChipDescriptor chipOfRun;
    bool generationB;
    TextIdMemo idCache;
    // The texts of a file the memo keeps; later texts are looked up each time.
    static constexpr size_t TEXT_IDS_KEPT = 2048;
    // The ids of the plain register names, which most operands are: looked up
    // once, answered without hashing.
    static constexpr size_t PLAIN_REGISTER_COUNT = PLAIN_REGISTER_NAMES;
    // Integer registers first, then vector registers.
    std::array<std::array<int32_t, PLAIN_REGISTER_COUNT>, 2> plainRegisterIds;
    std::array<std::array<char, PLAIN_REGISTER_COUNT>, 2> plainRegisterLetters{};
    // The ids of the pointed register names, found by idOfOtherText when
    // first asked and then kept for the run: the texts are few, and the
    // memo of other texts is forgotten at each file.
    static constexpr uint32_t POINTED_LANES = 16;
    static constexpr int32_t UNKNOWN_ID = INT32_MIN;
    std::array<int32_t, 2 * PLAIN_REGISTER_COUNT * POINTED_LANES> pointedRegisterIds;
    // Whether a name is written in decimal digits alone; none is, and
    // decimalNumberId holds only so.
    bool digitNamesExist;
    int32_t memId;
    int32_t loopBegin;
    int32_t loopEnd;
    int32_t loopLast;
    int32_t shortRepeats;
};
