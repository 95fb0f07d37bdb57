#pragma once
// A descriptor the run opened for itself, closed when its owner goes: a
// folder held open so that its files are made, renamed and removed in that
// folder whatever becomes of its name meanwhile.

#include <unistd.h>

#include <utility>

class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : number(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            number = std::exchange(other.number, -1);
        }
        return *this;
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor() { reset(); }

    int get() const { return number; }
    bool valid() const { return number >= 0; }
    void reset() {
        if (number >= 0) ::close(number);
        number = -1;
    }

private:
    int number = -1;
};
