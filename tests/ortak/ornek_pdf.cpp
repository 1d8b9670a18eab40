/*
 * Builds small PDFs in memory, writes them with repeatable settings, and reads PDFs back so that
 * tests can compare widths, angles and contents. The writing functions start from ornek_belge, and
 * the writer settings are shared by the plain and the encrypted way. The reading functions open
 * the file anew from its path, so they see what reached the disk, not the document in memory.
 */
#include "ortak/ornek_pdf.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace ortak {

namespace {

// Three decimals: 612.5 gives "612.500".
std::string sayi(double d) {
    char tampon[32];
    // to_chars ignores the locale, so a Turkish locale still gets a decimal point.
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, d, std::chars_format::fixed, 3);
    return std::string(tampon, sonuc.ptr);
}

// Has to run before write(). The fixed id makes equal documents give equal ids, and with plain
// streams a page's line can be found by a simple byte search of the file.
void yazici_ayarla(QPDFWriter& yazici) {
    yazici.setStaticID(true);
    yazici.setObjectStreamMode(qpdf_o_disable);
    yazici.setCompressStreams(false);
}

}  // namespace

std::string sayfa_yazisi(int i) { return "ORNEK-SAYFA-" + std::to_string(i); }

std::unique_ptr<QPDF> ornek_belge(const std::vector<double>& genislikler) {
    auto belge = std::make_unique<QPDF>();
    belge->emptyPDF();
    // One indirect object, so all pages refer to the same font instead of holding copies.
    QPDFObjectHandle yazi_tipi = belge->makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    QPDFPageDocumentHelper sayfalar(*belge);
    for (size_t i = 0; i < genislikler.size(); ++i) {
        const std::string icerik =
            "BT /F1 12 Tf 10 20 Td (" + sayfa_yazisi(static_cast<int>(i)) + ") Tj ET\n";
        QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 " + sayi(genislikler[i]) +
            " 800] /Resources << /Font << >> >> >>");
        // The handles from getKey share the dictionaries inside `sayfa`, so this fills the empty
        // /Font in place.
        sayfa.getKey("/Resources").getKey("/Font").replaceKey("/F1", yazi_tipi);
        sayfa.replaceKey("/Contents", belge->newStream(icerik));
        // `false` adds at the end rather than the front, which keeps page i matched with
        // genislikler[i].
        sayfalar.addPage(QPDFPageObjectHelper(belge->makeIndirectObject(sayfa)), false);
    }
    return belge;
}

void belge_yaz(QPDF& belge, const std::string& yol) {
    QPDFWriter yazici(belge, yol.c_str());
    yazici_ayarla(yazici);
    yazici.write();
}

void ornek_pdf(const std::string& yol, const std::vector<double>& genislikler) {
    belge_yaz(*ornek_belge(genislikler), yol);
}

void gurultulu_pdf(const std::string& yol, size_t bayt, size_t sayfa_adedi) {
    auto belge = ornek_belge(std::vector<double>(sayfa_adedi, 100));
    // The fixed seed gives the same bytes in each run. The generator is not restarted between
    // pages, so each page gets its own noise.
    std::mt19937 uretec(7);
    std::string gurultu(bayt, '\0');
    for (QPDFObjectHandle sayfa : belge->getAllPages()) {
        for (auto& c : gurultu) c = static_cast<char>(uretec());
        sayfa.getKey("/Resources").replaceKey("/XObject", QPDFObjectHandle::parse("<< >>"));
        QPDFObjectHandle resim = belge->newStream(gurultu);
        resim.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        resim.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        // An image of `bayt` x 1 pixels in 8-bit gray needs exactly `bayt` bytes, so the
        // dictionary agrees with the stream length. The page content does not draw it; it is only
        // listed in the resources.
        resim.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(static_cast<long long>(bayt)));
        resim.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
        resim.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
        resim.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        sayfa.getKey("/Resources").getKey("/XObject").replaceKey("/R", resim);
    }
    belge_yaz(*belge, yol);
}

void sifreli_ornek_pdf(const std::string& yol, const std::vector<double>& genislikler,
                       const std::string& kullanici_sifresi) {
    auto belge = ornek_belge(genislikler);
    QPDFWriter yazici(*belge, yol.c_str());
    yazici_ayarla(yazici);
    // The flags in order: accessibility yes, extraction no, assembly yes, annotations yes, form
    // filling yes, other changes no; after the printing level, the last one encrypts the metadata
    // as well.
    yazici.setR6EncryptionParameters(kullanici_sifresi.c_str(), "sahip", true, false, true, true,
                                     true, false, qpdf_r3p_low, true);
    yazici.write();
}

std::vector<double> sayfa_genislikleri(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    std::vector<double> sonuc;
    for (auto& s : QPDFPageDocumentHelper(belge).getAllPages()) {
        const auto kutu = s.getMediaBox().getArrayAsRectangle();
        // The difference of the corners, so a box [10 0 110 800] gives 100.
        sonuc.push_back(kutu.urx - kutu.llx);
    }
    return sonuc;
}

std::vector<int> sayfa_acilari(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    std::vector<int> sonuc;
    for (auto& s : QPDFPageDocumentHelper(belge).getAllPages()) {
        // Stays 0 when /Rotate is absent or not an integer. Only the page's own dictionary is
        // read, not a value set on a parent node.
        int aci = 0;
        s.getObjectHandle().getKey("/Rotate").getValueAsInt(aci);
        sonuc.push_back(aci);
    }
    return sonuc;
}

std::string cozulmus_icerik(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    std::string sonuc;
    for (auto& nesne : belge.getAllObjects()) {
        if (nesne.isStream()) {
            // A stream object unparses only to a reference, so its dictionary and data are added
            // separately.
            sonuc += nesne.getDict().unparseResolved();
            // qpdf_dl_all undoes lossy filters too, so a JPEG image appears as its samples. Data
            // that cannot be decoded throws.
            auto veri = nesne.getStreamData(qpdf_dl_all);
            sonuc.append(reinterpret_cast<const char*>(veri->getBuffer()), veri->getSize());
        } else {
            sonuc += nesne.unparseResolved();
        }
        sonuc += '\n';
    }
    return sonuc;
}

bool qpdf_denetimi(const std::string& yol) {
    const std::string komut = "qpdf --check '" + yol + "' >/dev/null 2>&1";
    // qpdf exits with 3 for warnings and 2 for errors, so only 0 counts as sound. A missing qpdf
    // program gives false as well.
    return std::system(komut.c_str()) == 0;
}

GeciciKlasor::GeciciKlasor() {
    std::string sablon = (std::filesystem::temp_directory_path() / "tovuske-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer; `sablon` then holds the real path.
    if (::mkdtemp(sablon.data()) == nullptr) throw std::runtime_error("mkdtemp");
    yol_ = sablon;
}

GeciciKlasor::~GeciciKlasor() {
    // Takes the error instead of letting remove_all throw it: an exception leaving a destructor
    // would end the test process.
    std::error_code yok_say;
    std::filesystem::remove_all(yol_, yok_say);
}

}  // namespace ortak
