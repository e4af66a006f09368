#include "support/fifo_wait.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

bool ReturnsWithoutWaiting(const std::filesystem::path& fifo, const std::function<void()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    // A reader is waiting, so this end opens at once; closing it gives that reader the end of the file.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    done.get();
    return false;
}
