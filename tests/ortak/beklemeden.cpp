/*
 * Polls a call on a second thread in two-second rounds and frees a blocked FIFO open after each
 * one.
 */
#include "ortak/beklemeden.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace ortak {

void beklemeden_calistir(const std::string& boru, const std::function<void()>& is) {
    auto sonuc = std::async(std::launch::async, is);
    while (sonuc.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        ADD_FAILURE() << boru << " bekliyor";
        // Without a reader, O_NONBLOCK makes this fail instead of hanging too.
        const int fd = ::open(boru.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    // Rethrows whatever `is` threw.
    sonuc.get();
}

}  // namespace ortak
