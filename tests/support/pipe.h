#pragma once

namespace brennik::test {

// A pipe whose read end a waiter can wait for, readable once something is written (POSIX).
// Throws std::system_error when the system has none to give.
class Pipe {
public:
    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();

    int readEnd() const { return ends_[0]; }
    // Writes a byte: the read end becomes readable.
    void Write() const;

private:
    int ends_[2] = {-1, -1};
};

}  // namespace brennik::test
