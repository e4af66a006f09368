#include "files/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The file open for reading, or -1 when it is not a regular file or cannot be opened. The name is
// looked at before the open, so that a device is never opened at all, and the open file again after
// it, since the name may have been given to something else in between. O_NONBLOCK keeps the open of a
// FIFO from waiting; it changes nothing for a regular file.
int OpenRegularFile(const std::filesystem::path& path, struct stat& info) {
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything up to the end of the file, refusing more than kLargestReadableFile bytes.
bool ReadAll(int fd, uintmax_t sizeHint, std::vector<uint8_t>& out) {
    if (sizeHint > kLargestReadableFile) return false;
    out.resize(static_cast<size_t>(sizeHint) + 1);  // one more byte tells a file that has grown
    size_t done = 0;
    for (;;) {
        if (done == out.size()) {
            if (out.size() > kLargestReadableFile) return false;
            out.resize(out.size() * 2);
        }
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > kLargestReadableFile) return false;
    out.resize(done);
    return true;
}

}  // namespace

bool ReadFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    out.clear();
    struct stat info {};
    const int fd = OpenRegularFile(path, info);
    if (fd < 0) return false;
    const bool ok = ReadAll(fd, static_cast<uintmax_t>(info.st_size), out);
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

bool IsReadableRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    const int fd = OpenRegularFile(path, info);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}
