#include "analyzer/element_lanes.h"

#include <span>
#include <string_view>

struct LaneRename {
    std::string_view from;
    std::string_view to;
};

// The byte lanes' numbers as texts.
static const std::string_view LANE_TEXTS[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                              "8", "9", "10", "11", "12", "13", "14", "15"};
static constexpr uint32_t LANES = 16;

// Byte lane with its dot -> element that holds it.
static const LaneRename LANE_TO_ELEMENT_64[] = {
    {".1", ".0"}, {".2", ".0"}, {".3", ".0"},  {".4", ".0"},  {".5", ".0"},  {".6", ".0"},  {".7", ".0"},
    {".8", ".1"}, {".9", ".1"}, {".10", ".1"}, {".11", ".1"}, {".12", ".1"}, {".13", ".1"}, {".14", ".1"},
    {".15", ".1"},
};
static const LaneRename LANE_TO_ELEMENT_32[] = {
    {".1", ".0"},  {".2", ".0"},  {".3", ".0"},  {".4", ".1"},  {".5", ".1"},
    {".6", ".1"},  {".7", ".1"},  {".8", ".2"},  {".9", ".2"},  {".10", ".2"},
    {".11", ".2"}, {".12", ".3"}, {".13", ".3"}, {".14", ".3"}, {".15", ".3"},
};
static const LaneRename LANE_TO_ELEMENT_16[] = {
    {".1", ".0"},  {".2", ".1"},  {".3", ".1"},  {".4", ".2"},  {".5", ".2"},
    {".6", ".3"},  {".7", ".3"},  {".8", ".4"},  {".9", ".4"},  {".10", ".5"},
    {".11", ".5"}, {".12", ".6"}, {".13", ".6"}, {".14", ".7"}, {".15", ".7"},
};

static constexpr uint32_t DEFAULT_ELEMENT_WIDTH = 32;
static constexpr uint32_t BYTE_WIDTH = 8;
// The element width is looked for after the first dot from this position on,
// past the unit name ("LSU0.").
static constexpr size_t WIDTH_SEARCH_START = 5;

uint32_t halvedOperandsOf(std::string_view mnemonic, bool generationB) {
    if (generationB) {
        return 0;
    }
    const bool atOperand0 = mnemonic.ends_with("CPIV.X16") || mnemonic.ends_with("VRC.X16");
    const bool atOperand1 = mnemonic.ends_with("CPVI.X16") || mnemonic.ends_with("VCR.X16");
    return (atOperand0 ? 1u : 0u) | (atOperand1 ? 2u : 0u);
}

uint32_t elementWidthOf(std::string_view mnemonic) {
    if (mnemonic.size() < WIDTH_SEARCH_START + 1) {
        return DEFAULT_ELEMENT_WIDTH;
    }
    size_t dot = mnemonic.find('.', WIDTH_SEARCH_START);
    if (dot == std::string_view::npos) {
        return DEFAULT_ELEMENT_WIDTH;
    }
    size_t digit = mnemonic.find_first_of("0123456789", dot + 1);
    if (digit == std::string_view::npos) {
        return DEFAULT_ELEMENT_WIDTH;
    }
    // Only digits may follow, and their number must fit 32 bits.
    uint64_t width = 0;
    for (const char c : mnemonic.substr(digit)) {
        if (c < '0' || c > '9') {
            return DEFAULT_ELEMENT_WIDTH;
        }
        width = width * 10 + static_cast<uint64_t>(c - '0');
        if (width > 0xFFFFFFFFull) {
            return DEFAULT_ELEMENT_WIDTH;
        }
    }
    return static_cast<uint32_t>(width);
}

static std::span<const LaneRename> laneToElementTable(uint32_t width) {
    switch (width) {
    case 64: return LANE_TO_ELEMENT_64;
    case 32: return LANE_TO_ELEMENT_32;
    case 16: return LANE_TO_ELEMENT_16;
    default: return {};
    }
}

// The new text of the first pair whose key equals the text's part from
// `start` on; empty when none does.
static std::string_view renameOf(std::string_view text, size_t start, std::span<const LaneRename> renames) {
    const std::string_view suffix = text.substr(start);
    for (const LaneRename& rename : renames) {
        if (suffix == rename.from) {
            return rename.to;
        }
    }
    return {};
}

// Renames the text's part from `start` on by the first pair whose key equals
// that part; leaves it as it is when none does.
static void renameFrom(std::string& text, size_t start, std::span<const LaneRename> renames) {
    const std::string_view renamed = renameOf(text, start, renames);
    if (!renamed.empty()) {
        text.replace(start, std::string::npos, renamed);
    }
}

// Only elements of 16, 32 and 64 bits are renamed, written in one digit from
// 1 up to the register's last element (7, 3 and 1): element 0 lies in lane
// 0 already, and a register has 16 byte lanes.
LaneEdit elementToLaneEditAt(uint32_t elementWidth, std::string_view operand, size_t dot) {
    if ((elementWidth != 16 && elementWidth != 32 && elementWidth != 64) || operand.size() != dot + 2) {
        return {};
    }
    const uint32_t element = static_cast<unsigned char>(operand[dot + 1]) - static_cast<uint32_t>('0');
    const uint32_t lane = element * (elementWidth / BYTE_WIDTH);
    if (element == 0 || element > 9 || lane >= LANES) {
        return {};
    }
    return LaneEdit{dot + 1, LANE_TEXTS[lane]};
}

std::string laneToElement(uint32_t elementWidth, const std::string& name) {
    size_t dot = name.find('.');
    if (elementWidth <= BYTE_WIDTH || dot == std::string::npos) {
        return name;
    }
    std::string renamed = name;
    renameFrom(renamed, dot, laneToElementTable(elementWidth));
    return renamed;
}

bool isVectorLaneName(const std::string& text) {
    return text.starts_with('V') && text.find('.') != std::string::npos;
}
