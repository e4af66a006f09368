#include "files/safe_write.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Tells apart the temporary files of two saves of one process; the pid tells apart two processes.
int temporaryCounter = 0;

// The temporary files of a target are "." + name + "." + pid + "." + n + ".tmp", the name cut so that
// a target of the longest name the system allows still leaves room for the rest.
std::string TemporaryPrefix(const std::string& name) {
    return "." + name.substr(0, 200) + ".";
}
constexpr std::string_view kTemporarySuffix = ".tmp";

bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pid in the name of one of our temporary files of the target with this prefix, or -1 when the file
// name is not one of them.
long TemporaryOwner(std::string_view file, std::string_view prefix) {
    if (file.size() <= prefix.size() + kTemporarySuffix.size() || !file.starts_with(prefix) ||
        !file.ends_with(kTemporarySuffix))
        return -1;
    const std::string_view numbers =
        file.substr(prefix.size(), file.size() - prefix.size() - kTemporarySuffix.size());
    const size_t dot = numbers.find('.');
    if (dot == std::string_view::npos || !AllDigits(numbers.substr(0, dot)) ||
        !AllDigits(numbers.substr(dot + 1)))
        return -1;
    return std::stol(std::string(numbers.substr(0, dot)));
}

// A save killed between the making of its temporary file and the rename leaves that file behind.
// Those of this target whose process is gone are removed, so that they cannot pile up; so are this
// process's own, since its saves never run at the same time (and a restarted game may get the pid of
// the one that was killed). A save of another running game keeps its file.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& name) {
    const std::string prefix = TemporaryPrefix(name);
    const long self = ::getpid();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long owner = TemporaryOwner(it->path().filename().string(), prefix);
        if (owner <= 0) continue;
        // No process can have a pid past the range of pid_t.
        const bool gone = owner != self && (owner > INT32_MAX ||
                                            (::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH));
        std::error_code typeError;
        if ((owner == self || gone) && it->is_regular_file(typeError) && !it->is_symlink(typeError))
            ::unlink(it->path().c_str());
    }
}

// Makes a new file beside the target that no one else is using.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::filesystem::path& made) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = folder / (TemporaryPrefix(name) + std::to_string(::getpid()) + "." +
                         std::to_string(++temporaryCounter) + std::string(kTemporarySuffix));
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

    RemoveStaleTemporaries(folder, name);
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
