#include "files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Tells apart the temporary files of two saves of one process; the pid tells apart two processes.
int temporaryCounter = 0;

// Makes a new file beside the target that no one else is using: "." + name + "." + pid + "." + n.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::filesystem::path& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Cut so that a target of the longest name the system allows still leaves room for the rest.
        made = folder / ("." + name.substr(0, 200) + "." + std::to_string(::getpid()) + "." +
                         std::to_string(++temporaryCounter) + ".tmp");
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFile(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Makes the rename itself last. Some file systems cannot sync a folder; by then the new file is
// in place and complete, so reporting a failure would only mislead.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)SyncFile(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileSafely(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");

    std::filesystem::path temporary;
    const int fd = CreateTemporary(folder, name, temporary);
    if (fd < 0) return false;

    struct stat old {};
    bool ok = true;
    if (::stat(path.c_str(), &old) == 0) ok = S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && SyncFile(fd);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}
