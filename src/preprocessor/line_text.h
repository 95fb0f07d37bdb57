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

    // A text that lives elsewhere, at least as long as this one is used; a
    // text too long to be viewed is pooled instead.
    static LineText viewOf(std::string_view text) {
        if (text.size() > MAX_VIEW_SIZE) return LineText(PooledString(text));
        LineText line;
        line.pooled.~PooledString();
        line.viewData = text.data();
        line.viewSizeAndFlag = static_cast<uint32_t>(text.size()) | VIEW_FLAG;
        return line;
    }

    LineText(const LineText& other) noexcept : viewSizeAndFlag(other.viewSizeAndFlag) {
        if (isView()) viewData = other.viewData;
        else new (&pooled) PooledString(other.pooled);
    }
    LineText(LineText&& other) noexcept : viewSizeAndFlag(other.viewSizeAndFlag) {
        if (isView()) viewData = other.viewData;
        else new (&pooled) PooledString(std::move(other.pooled));
    }
    // Member by member: a statement keeps fields in this object's last bytes,
    // so the object is never destroyed and made anew in place.
    LineText& operator=(const LineText& other) noexcept {
        if (this == &other) return *this;
        if (other.isView()) {
            if (!isView()) pooled.~PooledString();
            viewData = other.viewData;
        } else if (isView()) {
            new (&pooled) PooledString(other.pooled);
        } else {
            pooled = other.pooled;
        }
        viewSizeAndFlag = other.viewSizeAndFlag;
        return *this;
    }
    LineText& operator=(LineText&& other) noexcept {
        if (this == &other) return *this;
        if (other.isView()) {
            if (!isView()) pooled.~PooledString();
            viewData = other.viewData;
        } else if (isView()) {
            new (&pooled) PooledString(std::move(other.pooled));
        } else {
            pooled = std::move(other.pooled);
        }
        viewSizeAndFlag = other.viewSizeAndFlag;
        return *this;
    }
    ~LineText() {
        if (!isView()) pooled.~PooledString();
    }

    std::string_view str() const noexcept {
        return isView() ? std::string_view(viewData, viewSize()) : std::string_view(pooled.str());
    }
    size_t size() const noexcept { return isView() ? viewSize() : pooled.size(); }
    bool empty() const noexcept { return size() == 0; }
    // True for a statement still viewing the text it was read from.
    bool viewsReadText() const noexcept { return isView(); }

private:
    // The view flag shares the size's word, so that the text takes twelve
    // bytes and a statement can keep its other fields in the rest.
    static constexpr uint32_t VIEW_FLAG = uint32_t{1} << 31;
    static constexpr size_t MAX_VIEW_SIZE = VIEW_FLAG - 1;
    bool isView() const noexcept { return (viewSizeAndFlag & VIEW_FLAG) != 0; }
    uint32_t viewSize() const noexcept { return viewSizeAndFlag & ~VIEW_FLAG; }

    union {
        const char* viewData;
        PooledString pooled;
    };
    uint32_t viewSizeAndFlag = 0;
};

