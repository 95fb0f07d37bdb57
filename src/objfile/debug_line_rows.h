#pragma once
// The "-g" rows: one per code statement, so a large source makes millions.
// Each row is kept as the difference to the row before it, one byte for
// the usual next line a few bytes further on; a change of section or file
// adds both in full. The rows are read back in order, once, when the
// line program is written.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "objfile/line_row.h"

class DebugLineRows {
public:
    void append(uint32_t address, uint32_t section, uint32_t file, uint32_t line);

    size_t size() const noexcept { return rowCount; }
    bool empty() const noexcept { return rowCount == 0; }
    // Bytes the rows take.
    size_t byteSize() const noexcept { return bytes.size(); }

    // Reads the rows in order; only address, section, file and line are set.
    class Reader {
    public:
        explicit Reader(const DebugLineRows& rows) : rows(rows) {}
        // False after the last row.
        bool next(LineRow& row);

    private:
        void readLongRow();

        const DebugLineRows& rows;
        size_t position = 0;
        uint32_t address = 0;
        uint32_t section = 0;
        uint32_t file = 0;
        uint32_t line = 0;
    };
    Reader reader() const { return Reader(*this); }

private:
    std::vector<uint8_t> bytes;
    size_t rowCount = 0;
    uint32_t lastAddress = 0;
    uint32_t lastSection = 0;
    uint32_t lastFile = 0;
    uint32_t lastLine = 0;
};
