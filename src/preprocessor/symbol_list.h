#pragma once
// The preprocessor's substitution symbols: (name, value) pairs in definition
// order ("-D" definitions first, then ".set"/".equ"), each name at most once.
// The assembler and the line processor read the list as the walk left it.

#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/open_slots.h"
#include "preprocessor/name_prefilter.h"

struct SymbolPair {
    std::string name;
    std::string value;
};

class SymbolList {
public:
    using const_iterator = std::list<SymbolPair>::const_iterator;

    SymbolList() = default;
    SymbolList(const SymbolList&) = delete;
    SymbolList& operator=(const SymbolList&) = delete;

    const_iterator begin() const { return pairs.begin(); }
    const_iterator end() const { return pairs.end(); }
    size_t size() const { return pairs.size(); }
    bool empty() const { return pairs.empty(); }

    bool contains(std::string_view name) const { return lookUp(name) != nullptr; }
    // The value of the pair with exactly this name, or nullptr.
    const std::string* find(std::string_view name) const;

    // Appends a pair; refused (false) when the name is empty or already defined.
    bool define(std::string name, std::string value);
    // Removes the pair of that name, keeping the order of the others.
    bool remove(std::string_view name);
    void clear();
    // Replaces the contents by the command-line definitions, in their order;
    // a name given twice keeps its first value.
    void assign(const std::vector<std::pair<std::string, std::string>>& definitions);

    // Whole-word replacement of the names by their values, symbol by symbol
    // in list order; at most 15 replacements of one name per text.
    // False when the text would grow past MAX_SUBSTITUTED_TEXT; the text is
    // then only partly substituted.
    bool substitute(std::string& text) const;
    // Whether substitute could change the text: some name occurs in it as a
    // word (or, for a name holding a delimiter, at all). Cheap enough to ask
    // for every line before copying it.
    bool occursIn(std::string_view text) const;

private:
    // A name's slot in the index: where its pair stands and its order.
    struct Indexed {
        std::list<SymbolPair>::iterator position;
        uint64_t order = 0;  // 0: a free slot (orders start at 1)
        uint32_t tag = 0;    // the name's hash

        bool isFree() const { return order == 0; }
        uint64_t homeKey() const { return tag; }
    };
    struct Candidate {
        uint64_t order;
        const SymbolPair* symbol;
    };
    using Candidates = std::vector<Candidate>;

    // Calls `visit` with each word of `text` that the prefilter lets through
    // as a possible name, in text order, until `visit` returns true; returns
    // whether it did. Defined beside its only callers in the source file.
    template <class Visit>
    bool forEachPossibleName(std::string_view text, const Visit& visit) const;
    // Appends the symbols after `afterOrder` that may occur in the text, looking
    // at the words of `words` (the text or a part of it); duplicates are left
    // for the caller to merge.
    void collectCandidates(std::string_view words, const std::string& text, uint64_t afterOrder,
                           Candidates& candidates) const;
    void collectNamesWithDelimiters(const std::string& text, uint64_t afterOrder, Candidates& candidates) const;
    // The index slot of the name, or nullptr.
    const Indexed* lookUp(std::string_view name) const;
    size_t slotOf(std::string_view name, uint32_t tag) const;
    // Orders the candidates from `first` on by definition and keeps each once.
    static void sortWithoutDuplicates(Candidates& candidates, size_t first);
    std::list<SymbolPair> pairs;
    // The names in `pairs`, by their hash: a file may set hundreds of
    // thousands of symbols, and a node apart for each would make every word
    // looked up miss the caches once more.
    OpenSlots<Indexed> index;
    // Names that hold a delimiter cannot be found word by word; they are few
    // and searched for as plain text.
    std::map<uint64_t, const SymbolPair*> namesWithDelimiters;
    uint64_t nextOrder = 1;
    // Rules out most words of a text by their first byte or length before
    // any look-up.
    NamePrefilter prefilter;
    // Reused by substitute so that a substituted line allocates nothing for
    // its candidates; substitute calls nothing that could re-enter it.
    mutable Candidates candidateScratch;
};

// The literal replacement of one symbol in a text; true when something changed.
// Values that hold other symbols can double a text with every definition;
// no substitution makes a text longer than this.
inline constexpr size_t MAX_SUBSTITUTED_TEXT = size_t{1} << 20;

// Sets *overflowed (when given) and stops, leaving the text as far as it got,
// when a replacement would make the text longer than MAX_SUBSTITUTED_TEXT.
bool replaceWholeWords(std::string& text, const std::string& name, const std::string& value,
                       bool* overflowed = nullptr);
