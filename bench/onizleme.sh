#!/usr/bin/env bash
# Page thumbnails in a 192-pixel box, every page: this program's preview functions
# (pdf_ac + sayfa_ciz, one page after another) and its preview service (whose workers,
# each with a PDF helper process of its own, draw side by side) against poppler's
# `pdftoppm -scale-to 192`, on a 200-page text PDF and a 100-page scanned PDF (one
# full-page JPEG a page). Best of three runs each, files in the page cache. Prints pages
# per second and the ratio (pdftoppm's time over ours).
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
derleme=${TOVUSKE_BENCH_DERLEME:-$kok/build-bench}
cmake -S "$kok" -B "$derleme" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVUSKE_BENCH=ON >/dev/null
cmake --build "$derleme" -j8 --target onizleme_olcum >/dev/null
olcum="$derleme/bench/onizleme_olcum"

gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
"$olcum" yap "$gecici"

# Best wall time of three pdftoppm runs over every page. Its pages go to standard output
# and on to /dev/null: no file is written, as on our side, which keeps the pixels.
pdftoppm_olc() {
    local en_iyi=""
    for _ in 1 2 3; do
        local bas son
        bas=$(date +%s.%N)
        pdftoppm -scale-to 192 "$1" > /dev/null
        son=$(date +%s.%N)
        en_iyi=$(awk -v a="$bas" -v b="$son" -v e="$en_iyi" 'BEGIN { s = b - a; if (e == "" || s < e) e = s; printf "%.6f", e }')
    done
    echo "$en_iyi"
}

printf '%-29s %6s %14s %15s %7s\n' "belge" "sayfa" "bizim sayfa/s" "pdftoppm sayfa/s" "oran"
for ad in metin tarama; do
    onun=$(pdftoppm_olc "$gecici/$ad.pdf")
    for kip in olc servis; do
        read -r sayfa bizim < <(QT_QPA_PLATFORM=offscreen "$olcum" "$kip" "$gecici/$ad.pdf" 2>/dev/null)
        case $ad in
            metin) etiket="(a) metin" ;;
            tarama) etiket="(b) tarama (tek JPEG)" ;;
        esac
        [ "$kip" = servis ] && etiket="$etiket, servis"
        awk -v e="$etiket" -v n="$sayfa" -v b="$bizim" -v o="$onun" \
            'BEGIN { printf "%-29s %6d %14.1f %15.1f %6.2fx\n", e, n, n / b, n / o, o / b }'
    done
done
