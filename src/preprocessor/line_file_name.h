#pragma once
// The name of the file a statement comes from, as a four-byte number in the
// run's table of file names. Every statement node carries one; a pooled text
// handle would take twice the room, and a run names few files.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/string_pool.h"

class LineFileName {
public:
    LineFileName() noexcept = default;  // the empty name
    // Inline for the common case: consecutive statements name one file.
    LineFileName(const PooledString& name) {
        if (&name.str() == recentText) {
            number = recentNumber;
            return;
        }
        number = numberOf(name);
    }
    LineFileName(const std::string& name) : LineFileName(PooledString(name)) {}
    LineFileName(const char* name) : LineFileName(PooledString(name)) {}

    const PooledString& pooled() const noexcept { return number == 0 ? emptyName() : *namesByNumber[number]; }
    const std::string& str() const noexcept { return pooled().str(); }
    operator const PooledString&() const noexcept { return pooled(); }
    bool empty() const noexcept { return number == 0; }

    // The same name is always the same number.
    bool operator==(const LineFileName& other) const noexcept { return number == other.number; }

private:
    // Looks the name up, numbering it when new, and makes it the recent one.
    static uint32_t numberOf(const PooledString& name);
    static const PooledString& emptyName() noexcept;

    // The last name looked up, by the address of its pooled text (equal
    // names share it), and where each number's name is kept: a memo of the
    // table, which answers the same either way.
    static inline constinit const std::string* recentText = nullptr;
    static inline constinit uint32_t recentNumber = 0;
    static inline constinit const PooledString* const* namesByNumber = nullptr;

    uint32_t number = 0;
};
