/*
 * Balances a successful OleInitialize, S_FALSE on an already initialised thread included, with one
 * OleUninitialize.
 */
#include "window/win32/ole_session.h"

#include <windows.h>

#include <ole2.h>

namespace brennik::win32 {

OleSession::OleSession() {
    started_ = SUCCEEDED(OleInitialize(nullptr));
}

OleSession::~OleSession() {
    if (started_) {
        OleUninitialize();
    }
}

}  // namespace brennik::win32
