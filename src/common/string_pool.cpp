#include "common/string_pool.h"

#include <ostream>
#include <utility>

// Every source line is hashed when it is read and again when its last handle
// goes, so the standard string hash (which takes eight bytes at a time) is
// used rather than a byte-at-a-time one.
size_t PooledTextHash::operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
}

// The pool and the empty text are reached through functions so that handles
// built during static initialisation of any file find them ready; both are
// kept alive to the very end, after every static handle has been released.
StringPool& StringPool::instance() {
    static StringPool* pool = new StringPool();
    return *pool;
}

StringPool::Entry& StringPool::emptyEntry() {
    static Entry* empty = new Entry(std::string(), 0);
    return *empty;
}

StringPool::Entry* StringPool::intern(std::string&& text) {
    if (text.empty())
        return &emptyEntry();
    auto found = entries.find(std::string_view(text));
    if (found != entries.end()) {
        ++found->second;
        text.clear();
        return &*found;
    }
    auto inserted = entries.emplace(std::move(text), 1u).first;
    text.clear();
    return &*inserted;
}

StringPool::Entry* StringPool::intern(std::string_view text) {
    if (text.empty())
        return &emptyEntry();
    auto found = entries.find(text);
    if (found != entries.end()) {
        ++found->second;
        return &*found;
    }
    return &*entries.emplace(std::string(text), 1u).first;
}

void StringPool::release(Entry* entry) {
    if (entry == &emptyEntry())
        return;
    if (entry->second > 1) {
        --entry->second;
        return;
    }
    auto found = entries.find(std::string_view(entry->first));
    if (found != entries.end())
        entries.erase(found);
}

uint32_t StringPool::countOf(std::string_view text) const {
    auto found = entries.find(text);
    return found == entries.end() ? 0 : found->second;
}

PooledString::PooledString(std::string&& text) : entry(StringPool::instance().intern(std::move(text))) {}

PooledString::PooledString(const std::string& text)
    : entry(StringPool::instance().intern(std::string_view(text))) {}

PooledString::PooledString(std::string_view text) : entry(StringPool::instance().intern(text)) {}

PooledString::PooledString(const char* text)
    : entry(StringPool::instance().intern(std::string_view(text ? text : ""))) {}

PooledString::PooledString(const PooledString& other) noexcept : entry(&StringPool::emptyEntry()) {
    acquire(other);
}

PooledString::PooledString(PooledString&& other) noexcept : entry(other.entry) {
    other.entry = &StringPool::emptyEntry();
}

PooledString& PooledString::operator=(const PooledString& other) noexcept {
    if (entry == other.entry)
        return *this;
    release();
    acquire(other);
    return *this;
}

PooledString& PooledString::operator=(PooledString&& other) noexcept {
    if (this == &other)
        return *this;
    release();
    entry = other.entry;
    other.entry = &StringPool::emptyEntry();
    return *this;
}

// The new text is interned before the old one is released, so assigning an
// equal text to the only handle keeps the entry instead of re-creating it.
PooledString& PooledString::operator=(std::string&& text) {
    StringPool::Entry* interned = StringPool::instance().intern(std::move(text));
    release();
    entry = interned;
    return *this;
}

PooledString& PooledString::operator=(const std::string& text) {
    StringPool::Entry* interned = StringPool::instance().intern(std::string_view(text));
    release();
    entry = interned;
    return *this;
}

void PooledString::acquire(const PooledString& pooled) noexcept {
    if (pooled.empty())
        return;
    release();
    entry = pooled.entry;
    ++entry->second;
}

void PooledString::release() noexcept {
    StringPool::instance().release(entry);
    entry = &StringPool::emptyEntry();
}

std::ostream& operator<<(std::ostream& out, const PooledString& text) { return out << text.str(); }
