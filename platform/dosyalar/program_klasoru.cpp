/*
 * Finds the running executable through /proc and lists a folder's regular files; either one
 * reports failure as an empty result.
 */
#include "platform/dosyalar/program_klasoru.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

std::string program_yolu() {
    char yol[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", yol, sizeof yol);
    // readlink cuts a long path silently and adds no terminator, so a result that fills the buffer
    // is taken as cut off.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof yol) return {};
    return std::string(yol, static_cast<size_t>(n));
}

std::vector<std::string> klasordeki_dosyalar(const std::string& klasor) {
    std::vector<std::string> adlar;
    DIR* d = opendir(klasor.c_str());
    if (d == nullptr) return adlar;
    const int dfd = dirfd(d);
    while (const dirent* g = readdir(d)) {
        if (std::strcmp(g->d_name, ".") == 0 || std::strcmp(g->d_name, "..") == 0) continue;
        struct stat st;
        // An entry deleted since readdir returned it fails here and is skipped.
        if (fstatat(dfd, g->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode)) adlar.emplace_back(g->d_name);
    }
    closedir(d);
    return adlar;
}

}  // namespace platform
