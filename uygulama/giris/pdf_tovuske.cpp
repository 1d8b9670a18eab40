// The entry point of pdf-tovuske: the application shell's run, with the self-test's
// entry points handed in (the self-test builds on the shell, not the other way round).
#include "otomatik_test/otomatik_test.h"
#include "uygulama/baslangic.h"

int main(int argc, char** argv) {
    const int sonuc = program_calistir(argc, argv, {otomatik_test_baslat, test_adimi});
    return sonuc != 0 ? sonuc : otomatik_test_cikis_kodu();
}
