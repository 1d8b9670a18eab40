#pragma once
// A saved file that appears under its name only when it is complete and on the disk:
// every output of the program is written through one. Where the folder's file system
// has unnamed files (ext4, xfs, btrfs, tmpfs and most local ones), the file is written
// unnamed in the output's folder and linked to its name at the end, which never
// replaces anything: a killed process or a crash leaves nothing behind. Elsewhere
// (vfat, some network file systems) it is written as the output's name plus ".tmp",
// created exclusively, and moved over the output at the end, replacing a file there;
// a killed process then leaves that ".tmp". Either way the writes are checked (a full
// disk is never success), no link is followed, and a name already taken is never
// written through.
//
// In order: ac, yaz as often as needed, bitir (flush and fsync), read the bytes back
// at okuma_yolu if they are to be checked, adlandir, and last klasoru_esitle on
// klasor() (platform/dosyalar/dosya.h), so that a reported success survives a power cut; a job
// writing many files into one folder syncs it once after the last. Any step answers
// false with the system's error in `hata`; the file is then given up, and the
// destructor leaves nothing of it unless it was named.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/dosyalar/dosya.h"

namespace platform {

class KayitDosyasi {
public:
    KayitDosyasi() = default;
    ~KayitDosyasi();
    KayitDosyasi(const KayitDosyasi&) = delete;
    KayitDosyasi& operator=(const KayitDosyasi&) = delete;

    // False when the folder is missing or refuses, or (on the ".tmp" way) a file,
    // folder or link of the temporary name exists: that one is left alone. With
    // `bekleme` the unnamed file waits in that folder instead (one on the file system
    // of hedef's folder, which need not exist yet: it must by adlandir); false then
    // also where that file system has no unnamed files.
    bool ac(const std::string& hedef, const std::string& bekleme = {});
    bool yaz(const void* veri, std::size_t uzunluk);  // false after the first failed write
    bool bitir();                                     // everything written is on the disk
    // bitir for one of many new files synced together: on the unnamed way the bytes
    // only go to the system, and after one dosya_sistemini_esitle (platform/dosyalar/dosya.h)
    // for them all, esitlendi says so before adlandir. The ".tmp" way syncs here.
    bool sisteme_ver();
    void esitlendi();
    std::string okuma_yolu() const;                   // where the finished bytes read back
    // Gives the file the name `hedef`. False when a file, folder or link of that name
    // appeared meanwhile (the unnamed way; nothing is replaced) or the move is
    // refused (the ".tmp" way: a folder of that name); the file is then gone.
    bool adlandir();
    const std::string& klasor() const { return klasor_; }  // the folder of `hedef`
    const std::string& bekleme() const { return bekleme_; }  // where the file is until named
    const SistemHatasi& hata() const { return hata_; }

    // Gives up files that will never be named (a failed or cancelled batch): a ".tmp"
    // name goes at once, the descriptors are closed on a thread of their own. Closing
    // an unnamed file whose bytes are being written back waits for that writeback,
    // which after a sync of many files takes seconds on a busy disk.
    static void arkada_birak(std::vector<std::unique_ptr<KayitDosyasi>> dosyalar);

private:
    YazmaDosyasi dosya_;
    std::string hedef_;
    std::string klasor_;
    std::string bekleme_;
    std::string gecici_;  // the ".tmp" way's name while it is ours; empty otherwise
    SistemHatasi hata_;
};

}  // namespace platform
