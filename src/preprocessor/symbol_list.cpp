#include "preprocessor/symbol_list.h"

#include <algorithm>
#include <cstring>

#include "common/text_hash.h"
#include "common/tokenizer.h"

// A name is replaced at most this many times in one text.
static constexpr int MAX_REPLACEMENTS_PER_SYMBOL = 15;

static bool holdsDelimiter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return isDelimiter(c); });
}

static uint32_t tagOf(std::string_view name) { return static_cast<uint32_t>(text_hash::hashText(name)); }

size_t SymbolList::slotOf(std::string_view name, uint32_t tag) const {
    return index.probe(tag, [&](const Indexed& slot) { return slot.tag == tag && slot.position->name == name; });
}

const SymbolList::Indexed* SymbolList::lookUp(std::string_view name) const {
    const Indexed& slot = index[slotOf(name, tagOf(name))];
    return slot.isFree() ? nullptr : &slot;
}

const std::string* SymbolList::find(std::string_view name) const {
    const Indexed* found = lookUp(name);
    return found == nullptr ? nullptr : &found->position->value;
}

bool SymbolList::define(std::string name, std::string value) {
    if (name.empty()) return false;
    const uint32_t tag = tagOf(name);
    const size_t at = slotOf(name, tag);
    if (!index[at].isFree()) return false;
    auto position = pairs.insert(pairs.end(), SymbolPair{std::move(name), std::move(value)});
    const uint64_t order = nextOrder++;
    index[at] = Indexed{position, order, tag};
    index.filled();
    prefilter.add(position->name);
    if (holdsDelimiter(position->name)) namesWithDelimiters.emplace(order, &*position);
    return true;
}

bool SymbolList::remove(std::string_view name) {
    const size_t at = slotOf(name, tagOf(name));
    if (index[at].isFree()) return false;
    const Indexed entry = index[at];
    prefilter.remove(entry.position->name);
    index.erase(at);
    namesWithDelimiters.erase(entry.order);
    pairs.erase(entry.position);
    return true;
}

void SymbolList::clear() {
    prefilter.clear();
    index.clear();
    namesWithDelimiters.clear();
    pairs.clear();
}

void SymbolList::assign(const std::vector<std::pair<std::string, std::string>>& definitions) {
    clear();
    for (const auto& [name, value] : definitions) define(name, value);
}

bool replaceWholeWords(std::string& text, const std::string& name, const std::string& value, bool* overflowed) {
    if (name.empty()) return false;
    bool changed = false;
    size_t searchFrom = 0;
    for (int replaced = 0; replaced < MAX_REPLACEMENTS_PER_SYMBOL;) {
        const size_t at = text.find(name, searchFrom);
        if (at == std::string::npos) break;
        const size_t after = at + name.size();
        const bool startsWord = at == 0 || isDelimiter(text[at - 1]);
        const bool endsWord = after == text.size() || isDelimiter(text[after]);
        if (!startsWord || !endsWord) {
            searchFrom = after;
            continue;
        }
        if (text.size() - name.size() + value.size() > MAX_SUBSTITUTED_TEXT) {
            if (overflowed != nullptr) *overflowed = true;
            break;
        }
        text.replace(at, name.size(), value);
        // The inserted value is not searched again for the same name.
        searchFrom = at + value.size();
        ++replaced;
        changed = true;
    }
    return changed;
}

// Only the places where a name could begin are looked at: a byte that some
// name begins with, at the start of a word. When every name begins with the
// same byte, memchr finds those places.
template <class Visit>
bool SymbolList::forEachPossibleName(std::string_view text, const Visit& visit) const {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const int soleFirstByte = prefilter.soleFirstByte();
    const char* candidate = begin;
    for (;;) {
        if (soleFirstByte >= 0) {
            candidate = static_cast<const char*>(
                std::memchr(candidate, soleFirstByte, static_cast<size_t>(end - candidate)));
            if (candidate == nullptr) return false;
        } else {
            while (candidate != end && !prefilter.mayStartWith(*candidate)) ++candidate;
            if (candidate == end) return false;
        }
        const char* wordStart = candidate++;
        if (isDelimiter(*wordStart) || (wordStart != begin && !isDelimiter(wordStart[-1]))) continue;
        // A word of one byte has passed the first-byte test already.
        if (candidate != end && !isDelimiter(*candidate) && !prefilter.mayContinueWith(*candidate)) continue;
        const char* wordEnd = candidate;
        while (wordEnd != end && !isDelimiter(*wordEnd)) ++wordEnd;
        const std::string_view word(wordStart, static_cast<size_t>(wordEnd - wordStart));
        if (prefilter.mayHaveLength(word.size()) && visit(word)) return true;
        candidate = wordEnd;
    }
}

// The symbols after `afterOrder` that may occur in the text: every word of
// `words` (a run of bytes between delimiters) that may be a name is looked
// up in the index, and the few names that hold delimiters are searched for
// in the whole text.
void SymbolList::collectCandidates(std::string_view words, const std::string& text, uint64_t afterOrder,
                                   Candidates& candidates) const {
    forEachPossibleName(words, [&](std::string_view word) {
        const Indexed* found = lookUp(word);
        if (found != nullptr && found->order > afterOrder) candidates.push_back(Candidate{found->order, &*found->position});
        return false;
    });
    collectNamesWithDelimiters(text, afterOrder, candidates);
}

void SymbolList::collectNamesWithDelimiters(const std::string& text, uint64_t afterOrder,
                                            Candidates& candidates) const {
    for (auto it = namesWithDelimiters.upper_bound(afterOrder); it != namesWithDelimiters.end(); ++it) {
        if (text.find(it->second->name) != std::string::npos) candidates.push_back(Candidate{it->first, it->second});
    }
}

void SymbolList::sortWithoutDuplicates(Candidates& candidates, size_t first) {
    const auto begin = candidates.begin() + static_cast<std::ptrdiff_t>(first);
    if (candidates.end() - begin < 2) return;
    std::sort(begin, candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    const auto kept = std::unique(begin, candidates.end(),
                                  [](const Candidate& a, const Candidate& b) { return a.order == b.order; });
    candidates.erase(kept, candidates.end());
}

// Symbols apply in list order, each to the text that the earlier ones left,
// so a later symbol also replaces words that an earlier value brought in.
// Only the symbols that occur are applied; after each change the text is
// looked at again for later symbols that the new value brought in.
bool SymbolList::substitute(std::string& text) const {
    if (pairs.empty() || text.empty()) return true;
    Candidates& candidates = candidateScratch;
    candidates.clear();
    collectCandidates(text, text, 0, candidates);
    sortWithoutDuplicates(candidates, 0);
    for (size_t next = 0; next < candidates.size();) {
        const Candidate symbol = candidates[next++];
        bool overflowed = false;
        const bool replaced = replaceWholeWords(text, symbol.symbol->name, symbol.symbol->value, &overflowed);
        if (overflowed) return false;
        if (!replaced) continue;
        // A replaced name was a whole word, so the value sits between
        // delimiters: the only new words are the value's own, and every other
        // word of the text was collected before.
        const size_t collected = candidates.size();
        collectCandidates(symbol.symbol->value, text, symbol.order, candidates);
        if (candidates.size() != collected) sortWithoutDuplicates(candidates, next);
    }
    return true;
}

bool SymbolList::occursIn(std::string_view text) const {
    if (pairs.empty()) return false;
    if (forEachPossibleName(text, [&](std::string_view word) { return lookUp(word) != nullptr; })) return true;
    for (const auto& [order, symbol] : namesWithDelimiters) {
        if (text.find(symbol->name) != std::string_view::npos) return true;
    }
    return false;
}
