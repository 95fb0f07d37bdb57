#pragma once
// Interned, reference-counted texts. Source lines, file names and macro bodies
// hold their texts as PooledString handles so that equal texts are stored once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>

// The standard string hash. Deliberately not noexcept: that makes the
// standard map keep each entry's hash, so removing an entry never hashes the
// (possibly long) texts of its neighbours again.
struct PooledTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
    size_t operator()(const std::string& text) const { return (*this)(std::string_view(text)); }
};

struct PooledTextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

// The process-wide pool: one entry per distinct non-empty text, with the
// number of live handles that refer to it. Never cleared between files.
class StringPool {
public:
    using Map = std::unordered_map<std::string, uint32_t, PooledTextHash, PooledTextEqual>;
    using Entry = Map::value_type;

    static StringPool& instance();

    // The shared empty text: never entered into the map, never counted.
    static Entry& emptyEntry();

    // Moves a non-empty text into the pool (or counts an equal entry once more).
    Entry* intern(std::string&& text);
    Entry* intern(std::string_view text);
    // Gives one reference back; the last one removes the entry.
    void release(Entry* entry);

    uint32_t countOf(std::string_view text) const;
    size_t size() const { return entries.size(); }

private:
    StringPool() = default;
    Map entries;
};

// A handle of one pointer to an interned text (or to the shared empty text).
class PooledString {
public:
    PooledString() noexcept : entry(&StringPool::emptyEntry()) {}
    PooledString(std::string&& text);  // takes the text over; the caller's string is left empty
    PooledString(const std::string& text);
    explicit PooledString(std::string_view text);
    PooledString(const char* text);
    PooledString(const PooledString& other) noexcept;
    PooledString(PooledString&& other) noexcept;
    ~PooledString() { release(); }

    PooledString& operator=(const PooledString& other) noexcept;
    PooledString& operator=(PooledString&& other) noexcept;
    PooledString& operator=(std::string&& text);
    PooledString& operator=(const std::string& text);

    // Points this empty handle at an already pooled text and counts it once more.
    void acquire(const PooledString& pooled) noexcept;

    const std::string& str() const noexcept { return entry->first; }
    operator const std::string&() const noexcept { return entry->first; }
    const char* c_str() const noexcept { return entry->first.c_str(); }
    size_t size() const noexcept { return entry->first.size(); }
    bool empty() const noexcept { return entry == &StringPool::emptyEntry(); }

    // Equal texts share one entry, so handles compare by address.
    bool operator==(const PooledString& other) const noexcept { return entry == other.entry; }
    bool operator==(const std::string& text) const noexcept { return entry->first == text; }
    bool operator==(std::string_view text) const noexcept { return entry->first == text; }
    bool operator==(const char* text) const noexcept { return entry->first == text; }

private:
    void release() noexcept;
    StringPool::Entry* entry;
};

std::ostream& operator<<(std::ostream& out, const PooledString& text);

template <>
struct std::hash<PooledString> {
    size_t operator()(const PooledString& text) const noexcept { return std::hash<const void*>()(text.c_str()); }
};
