#pragma once

namespace brennik::win32 {

// OLE on the calling thread for as long as the object lives: drag and drop from other
// programs, and the single-threaded COM apartment the launcher's automation calls use.
class OleSession {
public:
    OleSession();
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
    ~OleSession();

    bool Started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace brennik::win32
