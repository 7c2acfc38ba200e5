#pragma once

#include "runtime/IoError.h"

#include <gtest/gtest.h>

#include <string>

// The message of the IoError that `action` raises; fails the test when none is raised.
template <typename F> std::string ioErrorOf(F action) {
    try {
        action();
    } catch (const runtime::IoError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no I/O error";
    return {};
}
