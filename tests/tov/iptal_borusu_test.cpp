// The cancelling pipeline: blocks pass while the flag is clear (or there is none), and
// the first block after the flag is raised throws tov::Iptal and reaches nothing.
#include "tov/iptal_borusu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "tov/hata.h"

namespace {

// The end of the pipeline: what reached it, and whether it was finished.
class Toplayici : public Pipeline {
public:
    Toplayici() : Pipeline("toplayici", nullptr) {}
    void write(unsigned char const* veri, size_t uzunluk) override {
        gelen.append(reinterpret_cast<const char*>(veri), uzunluk);
    }
    void finish() override { bitti = true; }
    std::string gelen;
    bool bitti = false;
};

void yaz(Pipeline& boru, const std::string& metin) {
    boru.write(reinterpret_cast<const unsigned char*>(metin.data()), metin.size());
}

TEST(IptalBorusu, BayrakKalkanaKadarGecirir) {
    std::atomic<bool> bayrak{false};
    for (const bool bayrakli : {false, true}) {
        bayrak = false;
        tov::Rapor rapor;
        if (bayrakli) rapor.iptal = &bayrak;
        Toplayici son;
        tov::IptalBorusu boru(rapor, son);
        yaz(boru, "%PDF-");
        yaz(boru, "1.7\n");
        bayrak = true;  // without a flag in the Rapor nothing ever stops it
        if (bayrakli) {
            EXPECT_THROW(yaz(boru, "1 0 obj"), tov::Iptal);
            EXPECT_THROW(yaz(boru, "x"), tov::Iptal);
            EXPECT_EQ(son.gelen, "%PDF-1.7\n");
        } else {
            yaz(boru, "1 0 obj");
            EXPECT_EQ(son.gelen, "%PDF-1.7\n1 0 obj");
        }
        boru.finish();  // the writer's stack is closed on the way out either way
        EXPECT_TRUE(son.bitti) << bayrakli;
    }
}

}  // namespace
