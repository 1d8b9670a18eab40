#pragma once
// The benchmarks' text document: `sayfa` pages of 40 lines of text each (a content
// stream of about 2 KB), one shared font and one link annotation per page, written
// with object streams as most PDFs met today are.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <string>

inline void metin_sayfalari_yaz(const std::string& yol, int sayfa) {
    QPDF belge;
    belge.emptyPDF();
    QPDFObjectHandle yazi_tipi = belge.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    QPDFPageDocumentHelper sayfalar(belge);
    for (int i = 0; i < sayfa; ++i) {
        std::string icerik = "BT /F1 10 Tf 50 800 Td 12 TL\n";
        for (int satir = 0; satir < 40; ++satir)
            icerik += "(Sayfa " + std::to_string(i) + " satir " + std::to_string(satir) + " metin metin) '\n";
        icerik += "ET\n";
        QPDFObjectHandle kaynaklar = QPDFObjectHandle::parse("<< /Font << >> >>");
        kaynaklar.getKey("/Font").replaceKey("/F1", yazi_tipi);
        QPDFObjectHandle not_ = belge.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Link /Rect [50 50 150 70] /Border [0 0 0] >>"));
        QPDFObjectHandle sayfa_nesnesi = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>");
        sayfa_nesnesi.replaceKey("/Resources", kaynaklar);
        sayfa_nesnesi.replaceKey("/Contents", belge.newStream(icerik));
        sayfa_nesnesi.replaceKey("/Annots", QPDFObjectHandle::newArray({not_}));
        sayfalar.addPage(QPDFPageObjectHelper(belge.makeIndirectObject(sayfa_nesnesi)), false);
    }
    QPDFWriter yazici(belge, yol.c_str());
    yazici.setObjectStreamMode(qpdf_o_generate);
    yazici.write();
}
