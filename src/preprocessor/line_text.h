#pragma once
// The text of one statement: either a view into the text its file was read
// into (a statement as read), or a pooled text of its own (a statement that
// was rewritten or generated). Read statements thus cost no heap block and no
// pool entry each; the texts they view live as long as their SourceFile.

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "common/string_pool.h"

class LineText {
public:
    LineText() noexcept : pooled() {}
    // Texts, literals, strings and handles become pooled texts of their own.
    LineText(PooledString text) noexcept : pooled(std::move(text)) {}
    LineText(std::string&& text) : pooled(std::move(text)) {}
    LineText(const std::string& text) : pooled(text) {}
    LineText(const char* text) : pooled(text) {}

    // A text that lives elsewhere, at least as long as this one is used.
    static LineText viewOf(std::string_view text) noexcept {
        LineText line;
        line.pooled.~PooledString();
        line.viewData = text.data();
        line.viewSize = static_cast<uint32_t>(text.size());
        line.isView = true;
        return line;
    }

    LineText(const LineText& other) noexcept : isView(other.isView), viewSize(other.viewSize) {
        if (isView) viewData = other.viewData;
        else new (&pooled) PooledString(other.pooled);
    }
    LineText(LineText&& other) noexcept : isView(other.isView), viewSize(other.viewSize) {
        if (isView) viewData = other.viewData;
        else new (&pooled) PooledString(std::move(other.pooled));
    }
    LineText& operator=(const LineText& other) noexcept {
        if (this != &other) {
            this->~LineText();
            new (this) LineText(other);
        }
        return *this;
    }
    LineText& operator=(LineText&& other) noexcept {
        if (this != &other) {
            this->~LineText();
            new (this) LineText(std::move(other));
        }
        return *this;
    }
    ~LineText() {
        if (!isView) pooled.~PooledString();
    }

    std::string_view str() const noexcept {
        return isView ? std::string_view(viewData, viewSize) : std::string_view(pooled.str());
    }
    size_t size() const noexcept { return isView ? viewSize : pooled.size(); }
    bool empty() const noexcept { return size() == 0; }
    // Where the text (or, for a pooled one, its entry) lies, read without
    // following any pointer: for prefetch hints.
    const void* storageAddress() const noexcept { return isView ? static_cast<const void*>(viewData) : &pooled.str(); }
    // True for a statement still viewing the text it was read from.
    bool viewsReadText() const noexcept { return isView; }

private:
    union {
        const char* viewData;
        PooledString pooled;
    };
    bool isView = false;
    uint32_t viewSize = 0;
};

