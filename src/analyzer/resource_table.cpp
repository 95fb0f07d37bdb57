#include "analyzer/resource_table.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "analyzer/register_groups.h"
#include "common/numbers.h"

// The accumulators that generation B gives signature letters of their own.
static constexpr int32_t GEN_B_S_ACC0 = 639;
static constexpr int32_t GEN_B_S_ACC1 = 640;
static constexpr int32_t GEN_B_V_ACC00 = 607;
static constexpr int32_t GEN_B_V_ACC10 = 611;

// The longest name a bare vector register has ("V31").
static constexpr size_t BARE_REGISTER_NAME_LENGTH = 3;

bool analyzesAsGenerationB(const ChipDescriptor& chip) {
    return chip.matches(chipCV6x1x) || chip.matches(chipCV6x5x);
}

static const RegisterGroupBounds& groupsOf(const ChipDescriptor& chip) {
    return registerGroupsOf(analyzesAsGenerationB(chip));
}

static const ResourceVocabulary& vocabularyOf(const ChipDescriptor& chip) {
    return analyzesAsGenerationB(chip) ? resourceVocabularyGenB : resourceVocabularyGenA;
}

ResourceTable::ResourceTable(const ChipDescriptor& chip)
    : rangeTable(analyzesAsGenerationB(chip) ? &namedRangesGenB() : &namedRangesGenA()),
      vocabulary(&vocabularyOf(chip)),
      nameTable(&vocabulary->names),
      laneGroup(groupsOf(chip).laneFirst, groupsOf(chip).laneLast),
      intGroup(groupsOf(chip).intFirst, groupsOf(chip).intLast),
      cmuGroup(groupsOf(chip).cmuFirst, groupsOf(chip).cmuLast),
      sauGroup(groupsOf(chip).sauFirst, groupsOf(chip).sauLast),
      chipOfRun(chip),
      generationB(analyzesAsGenerationB(chip)),
      plainRegisterIds(vocabulary->plainRegisterIds),
      digitNamesExist(vocabulary->digitNamesExist),
      memId(vocabulary->memId),
      loopBegin(vocabulary->loopBegin),
      loopEnd(vocabulary->loopEnd),
      loopLast(vocabulary->loopLast),
      shortRepeats(vocabulary->shortRepeats) {
    pointedRegisterIds.fill(UNKNOWN_ID);
    for (size_t number = 0; number < PLAIN_REGISTER_COUNT; ++number) {
        plainRegisterLetters[0][number] = classLetter(plainRegisterIds[0][number], false);
        plainRegisterLetters[1][number] = classLetter(plainRegisterIds[1][number], false);
    }
}

enum class LooseMatch { NONE, PREFIX, HIGH_HALF };

// Register-like operand texts are matched on all but their last two
// characters: "V5.0" and "V5.L" name "V5", "V5.H" its upper half, "I12.1" "I12".
static LooseMatch looseMatchOf(const std::string& text) {
    if (text.find(".0") != std::string::npos || text.find(".L") != std::string::npos) {
        return LooseMatch::PREFIX;
    }
    if (text.find(".H") != std::string::npos) {
        return LooseMatch::HIGH_HALF;
    }
    if (text.find('I') != std::string::npos && text.find('.') != std::string::npos) {
        return LooseMatch::PREFIX;
    }
    return LooseMatch::NONE;
}

int32_t ResourceTable::idOfOtherText(std::string_view name) {
    if (const int32_t number = decimalNumberId(name); number >= 0) {
        return number;
    }
    if (const int32_t* cached = idCache.find(name)) {
        return *cached;
    }
    int32_t id = lookUp(std::string(name));
    // The texts past the first few thousand of a file are mostly labels,
    // named once or twice each: kept, they would spread the memo's table
    // beyond the cache for the texts that do come again.
    if (idCache.size() < TEXT_IDS_KEPT) {
        idCache.insert(name, id);
    }
    return id;
}

int32_t ResourceTable::lookUp(const std::string& name) const {
    LooseMatch mode = looseMatchOf(name);
    int32_t id = -1;
    if (mode == LooseMatch::NONE) {
        // In name order, then id order: the first entry of the name holds
        // its lowest id.
        const std::span<const NamedResourceId> index = vocabulary->namesInOrder;
        auto exact = std::lower_bound(index.begin(), index.end(), std::string_view(name),
                                      [](const NamedResourceId& named, std::string_view text) { return named.name < text; });
        if (exact != index.end() && exact->name == name) {
            id = exact->id;
        }
    } else {
        id = looseMatch(name, mode == LooseMatch::HIGH_HALF);
    }
    return id >= 0 ? id : numberId(name);
}

// The first name, from id 0 up, that equals the text or begins with all but
// its last two characters; a lower loose match wins over a higher exact one.
// A name equal to the text begins with that part too, so the answer is the
// lowest id among the names that begin with it, found in name order.
int32_t ResourceTable::looseMatch(const std::string& name, bool highHalf) const {
    std::string_view prefix(name.data(), name.size() - 2);
    const std::span<const NamedResourceId> index = vocabulary->namesInOrder;
    auto entry = std::lower_bound(index.begin(), index.end(), prefix,
                                  [](const NamedResourceId& named, std::string_view text) { return named.name < text; });
    int32_t found = -1;
    for (; entry != index.end() && entry->name.starts_with(prefix); ++entry) {
        if (found < 0 || entry->id < found) {
            found = entry->id;
        }
    }
    if (found < 0 || (*nameTable)[static_cast<size_t>(found)].name == name) {
        return found;
    }
    return highHalf && laneGroup.contains(found) ? found + 2 : found;
}

int32_t ResourceTable::numberId(const std::string& text) const {
    uint32_t value = 0;
    uint32_t magnitude = 0;
    if (parseNumber(text, value)) {
        bool negative = static_cast<int32_t>(value) < 0;
        magnitude = negative ? 0u - value : value;
    }
    // A number whose id would pass the largest id is no id at all; this also
    // keeps the magnitude of the most negative number from overflowing.
    return numberIdOf(magnitude);
}

// In generation A the X16 lane copies name a 16-bit element e of a vector
// register; the analyzer models 32-bit lanes, so the element maps to lane e/2.
int32_t ResourceTable::idOfLaneHolding(std::string_view text) {
    std::string lane(text);
    int32_t code = static_cast<unsigned char>(lane.back());
    lane.back() = static_cast<char>(48 + (code - 48) / 2);
    return idOf(lane);
}

char ResourceTable::generationBLetter(int32_t id) {
    switch (id) {
    case GEN_B_S_ACC0: return 's';
    case GEN_B_S_ACC1: return 't';
    case GEN_B_V_ACC00: return 'w';
    case GEN_B_V_ACC10: return 'z';
    default: return 'm';
    }
}

std::string ResourceTable::nameOf(int32_t id, bool addLane) const {
    if (id < 0) {
        return std::string();
    }
    if (id >= nameCount()) {
        return std::to_string(static_cast<uint32_t>(id) - static_cast<uint32_t>(nameCount()));
    }
    std::string name = (*nameTable)[static_cast<size_t>(id)].name;
    if (addLane && laneGroup.contains(id) && name.size() <= BARE_REGISTER_NAME_LENGTH) {
        name += ".0";
    }
    return name;
}

uint32_t ResourceTable::accessKind(int32_t id) const {
    if (static_cast<uint32_t>(id) >= 0x20000u) {
        return RESOURCE_KIND_REGISTER;
    }
    if (id >= nameCount()) {
        return RESOURCE_KIND_MEMORY;
    }
    return (*nameTable)[static_cast<size_t>(id)].kind;
}

bool ResourceTable::isLoopResource(int32_t id) const {
    return (loopBegin <= id && id <= loopLast) || id == shortRepeats;
}

bool ResourceTable::isReadPort(int32_t id) const {
    const std::span<const bool> readPorts = vocabulary->readPorts;
    return id >= 0 && static_cast<size_t>(id) < readPorts.size() && readPorts[static_cast<size_t>(id)];
}

const NamedResourceRange* ResourceTable::findNamedRange(std::string_view name) const {
    for (const NamedResourceRange* entry = rangeTable->begin; entry != rangeTable->end; ++entry) {
        if (entry->name == name) {
            return entry;
        }
    }
    uint32_t value = 0;
    if (parseNumber(std::string(name), value)) {
        int32_t position = static_cast<int32_t>(value);
        if (position >= 0 && static_cast<size_t>(position) < rangeTable->size()) {
            return rangeTable->begin + position;
        }
    }
    return rangeTable->end;
}
