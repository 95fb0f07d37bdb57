#pragma once
// Reading a file through the one descriptor it was opened with. A FIFO or a
// terminal gives its bytes once, so an input is opened once and read through
// that open; and a failed read (a folder given as standard input, an I/O
// error) is told apart from the end of the file.

#include <streambuf>
#include <string>

class DescriptorReadBuffer : public std::streambuf {
public:
    // Reads `descriptor`; closes it at the end when `owned`.
    DescriptorReadBuffer(int descriptor, bool owned) : descriptor(descriptor), owned(owned) {}
    ~DescriptorReadBuffer() override;
    DescriptorReadBuffer(const DescriptorReadBuffer&) = delete;
    DescriptorReadBuffer& operator=(const DescriptorReadBuffer&) = delete;

    // The errno of the read that failed, 0 while none did.
    int readError() const { return failure; }

protected:
    std::streamsize xsgetn(char* target, std::streamsize count) override;
    int_type underflow() override;

private:
    int descriptor;
    bool owned;
    int failure = 0;
    char single = 0;
};

// Opens a file for reading: its descriptor, or -1 (errno set) when it cannot
// be opened or is a folder, which opens on some systems but holds no text.
int openFileForReading(const std::string& path);
