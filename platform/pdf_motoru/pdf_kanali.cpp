/*
 * Moves whole blocks of bytes over a stream socket, optionally with one file descriptor beside
 * them, and reads files by position. A stream socket may split or join what was sent, so yaz and
 * both forms of oku loop until the full count has passed or the call fails. The two oku forms
 * share one loop and differ only in whether a deadline is checked before each receive.
 * konumdan_oku stands apart: it works on a file and reports a partial count instead of failing.
 */
#include "platform/pdf_motoru/pdf_kanali.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::pdf_kanali {

namespace {

// Reads up to `adet` bytes, keeping a descriptor that came beside them. -1 on error, 0 at
// the end of the stream.
ssize_t bir_kez_oku(int kanal, char* hedef, size_t adet, int* gelen) {
    iovec parca{hedef, adet};
    alignas(cmsghdr) char ek[CMSG_SPACE(sizeof(int) * 4)];
    msghdr mesaj{};
    mesaj.msg_iov = &parca;
    mesaj.msg_iovlen = 1;
    mesaj.msg_control = ek;
    mesaj.msg_controllen = sizeof ek;
    // The close-on-exec flag is set as the descriptor arrives, so a process started by another
    // thread at that moment cannot inherit it.
    const ssize_t n = ::recvmsg(kanal, &mesaj, MSG_CMSG_CLOEXEC);
    if (n < 0) return n;
    for (cmsghdr* c = CMSG_FIRSTHDR(&mesaj); c != nullptr; c = CMSG_NXTHDR(&mesaj, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        // The control length includes its header; taking CMSG_LEN(0) off leaves the descriptors,
        // so 8 remaining bytes mean two of them.
        const size_t adet_fd = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < adet_fd; ++i) {
            int fd;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            // Only the first descriptor is wanted; anything more is not kept open.
            if (gelen != nullptr && *gelen < 0) {
                *gelen = fd;
            } else {
                ::close(fd);
            }
        }
    }
    return n;
}

bool oku_suresiz_ya_da_sureli(int kanal, void* hedef, size_t adet, const Saat::time_point* son, int* gelen) {
    // Must be set before the loop: bir_kez_oku keeps a descriptor only while this is negative. One
    // that arrived before a later failure stays here, and the caller owns it.
    if (gelen != nullptr) *gelen = -1;
    auto* yer = static_cast<char*>(hedef);
    size_t okunan = 0;
    while (okunan < adet) {
        if (son != nullptr) {
            // Rounded up, so 0.3 ms left becomes a 1 ms wait and not an early timeout. It is
            // recomputed each round, so interrupted or partial reads do not extend the deadline.
            const auto kalan = std::chrono::ceil<std::chrono::milliseconds>(*son - Saat::now()).count();
            if (kalan <= 0) return false;
            pollfd bekle{kanal, POLLIN, 0};
            const int p = ::poll(&bekle, 1, static_cast<int>(kalan));
            if (p < 0 && errno == EINTR) continue;
            if (p <= 0) return false;
        }
        const ssize_t n = bir_kez_oku(kanal, yer + okunan, adet - okunan, gelen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        okunan += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool yaz(int kanal, const void* veri, size_t adet, int tasinan) {
    const auto* yer = static_cast<const char*>(veri);
    size_t yazilan = 0;
    while (yazilan < adet) {
        iovec parca{const_cast<char*>(yer + yazilan), adet - yazilan};
        msghdr mesaj{};
        mesaj.msg_iov = &parca;
        mesaj.msg_iovlen = 1;
        alignas(cmsghdr) char ek[CMSG_SPACE(sizeof(int))];
        // Only the first piece carries the descriptor. Attaching it again after a partial send
        // would give the receiver a second copy.
        if (tasinan >= 0 && yazilan == 0) {
            mesaj.msg_control = ek;
            mesaj.msg_controllen = sizeof ek;
            cmsghdr* c = CMSG_FIRSTHDR(&mesaj);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &tasinan, sizeof tasinan);
        }
        // MSG_NOSIGNAL: a helper that died must not take the program down with SIGPIPE.
        const ssize_t n = ::sendmsg(kanal, &mesaj, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        yazilan += static_cast<size_t>(n);
    }
    return true;
}

bool oku(int kanal, void* hedef, size_t adet, Saat::time_point son, int* gelen) {
    return oku_suresiz_ya_da_sureli(kanal, hedef, adet, &son, gelen);
}

bool oku(int kanal, void* hedef, size_t adet, int* gelen) {
    return oku_suresiz_ya_da_sureli(kanal, hedef, adet, nullptr, gelen);
}

size_t konumdan_oku(int fd, uint64_t konum, void* hedef, size_t adet) {
    auto* yer = static_cast<char*>(hedef);
    size_t okunan = 0;
    while (okunan < adet) {
        const ssize_t n = ::pread(fd, yer + okunan, adet - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        // The end of the file and a read error both stop here, so a caller sees either one only as
        // a count below adet.
        if (n <= 0) break;
        okunan += static_cast<size_t>(n);
    }
    return okunan;
}

}  // namespace platform::pdf_kanali
