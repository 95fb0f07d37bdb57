#pragma once
// One physical line without its line end ("\n", "\r\n" or a lone "\r"); the
// stream's failure state after the call means the end of the input. The
// tests read sources line by line with it, as the reference the program's
// block reader is held to.

#include <istream>
#include <string>

inline std::istream& readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!in.good() || buffer == nullptr) {
        in.setstate(std::ios::failbit);
        return in;
    }
    bool readAnything = false;
    for (;;) {
        int byte = buffer->sbumpc();
        if (byte == std::char_traits<char>::eof()) break;
        readAnything = true;
        if (byte == '\n') return in;
        if (byte == '\r') {
            if (buffer->sgetc() == '\n') buffer->sbumpc();
            return in;
        }
        line.push_back(static_cast<char>(byte));
    }
    // The last line may have no line end; an empty read means the input ended.
    if (readAnything) {
        in.setstate(std::ios::eofbit);
    } else {
        in.setstate(std::ios::eofbit | std::ios::failbit);
    }
    return in;
}
