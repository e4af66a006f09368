/*
 * Resolves names to paths by looking at the disk: an exact entry wins, otherwise the folder is
 * scanned for one that differs only in letter case.
 */
#include "files/paths.h"

#include <system_error>

#include "files/file_bytes.h"

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::filesystem::path FindNoCase(const std::filesystem::path& dir, std::string_view name) {
    std::filesystem::path exact = dir / std::filesystem::path(name);
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    // With the error code, a missing or unreadable folder ends the scan instead of throwing.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsNoCase(it->path().filename().string(), name)) return it->path();
    }
    // Nothing matched, so the name comes back as given, and a caller can still use it to create
    // the file.
    return exact;
}

std::filesystem::path ProgramPath(std::string_view folder, std::string_view file) {
    const std::filesystem::path dir = folder.empty() ? ProgramDir : FindNoCase(ProgramDir, folder);
    return FindNoCase(dir, file);
}

bool FileExists(const std::filesystem::path& path) {
    return IsReadableRegularFile(path);
}
