#pragma once
// Readers must never wait on a FIFO named where a game file is expected.

#include <filesystem>
#include <functional>

// Runs `read` and answers whether it came back within a few seconds. A read that waits on the FIFO
// `fifo` is then let go by opening the other end, so that a failing test still ends.
bool ReturnsWithoutWaiting(const std::filesystem::path& fifo, const std::function<void()>& read);
