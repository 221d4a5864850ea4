#pragma once

namespace brennik::platform {

// COM on the calling thread for as long as the object lives: a single-threaded
// apartment, joined when the thread has none yet (the window's thread usually has one
// already). A thread already in the multithreaded apartment stays there.
class ComApartment {
public:
    ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment();

private:
    bool joined_ = false;
};

}  // namespace brennik::platform
