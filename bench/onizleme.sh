#!/usr/bin/env bash
# Page thumbnails in a 192-pixel box, every page: this program's preview functions
# (pdf_ac + sayfa_ciz, one page after another) and its preview service (whose workers,
# each with a PDF helper process of its own, draw side by side) against poppler's
# `pdftoppm -scale-to 192`, on a 200-page text PDF and a 100-page scanned PDF (one
# full-page JPEG a page). Best of three runs each, files in the page cache. Prints pages
# per second and the ratio (pdftoppm's time over ours).
# Then real documents, given as arguments or in $TOVUSKE_BELGELER (separated by colons):
# every page through the preview service (four workers where the machine has the
# processors) against pdftoppm in as many processes, each on its share of the pages;
# the best wall time of three runs with that run's CPU time and the peak of its whole
# process tree (program and PDF helpers, or the pdftoppm processes), from bench/agac_olcum.
# usage: bench/onizleme.sh [PDF...]
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
derleme=${TOVUSKE_BENCH_DERLEME:-$kok/build-bench}
cmake -S "$kok" -B "$derleme" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVUSKE_BENCH=ON >/dev/null
cmake --build "$derleme" -j8 --target onizleme_olcum pdf-tovuske-cizici >/dev/null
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

belgeler=("$@")
if [[ ${#belgeler[@]} -eq 0 && -n ${TOVUSKE_BELGELER:-} ]]; then
    IFS=: read -r -a belgeler <<< "$TOVUSKE_BELGELER"
fi
[[ ${#belgeler[@]} -eq 0 ]] && exit 0
agac="$kok/bench/agac_olcum"
paralel=$(( $(nproc) / 2 ))
(( paralel < 2 )) && paralel=2
(( paralel > 4 )) && paralel=4

# pdftoppm in $paralel processes, each over a run of the pages.
pdftoppm_paralel() {
    local sayfa=$1 yol=$2 pay=$(( ($1 + paralel - 1) / paralel ))
    for ((i = 0; i < paralel; ++i)); do
        local ilk=$(( i * pay + 1 )) son=$(( (i + 1) * pay ))
        (( son > sayfa )) && son=$sayfa
        (( ilk <= son )) && pdftoppm -scale-to 192 -f "$ilk" -l "$son" "$yol" > /dev/null &
    done
    wait
}
export -f pdftoppm_paralel
export paralel

# en_iyisi KOMUT...: the line "wall cpu peak" of the fastest of three runs.
en_iyisi() {
    for _ in 1 2 3; do "$agac" "$@" 2>/dev/null; done | sort -n | head -1
}

echo
printf '%-28s %6s %-10s %9s %9s %10s\n' "belge" "sayfa" "kim" "sure (s)" "CPU (s)" "tepe (MiB)"
for yol in "${belgeler[@]}"; do
    sayfa=$(pdfinfo "$yol" | awk '/^Pages:/ { print $2 }')
    ad=$(basename "$yol")
    read -r s c t < <(en_iyisi env QT_QPA_PLATFORM=offscreen TOVUSKE_CIZICI="$derleme/pdf-tovuske-cizici" \
                      "$olcum" servis "$yol" 1)
    printf '%-28s %6d %-10s %9.2f %9.2f %10.1f\n' "$ad" "$sayfa" "servis" "$s" "$c" "$t"
    read -r s c t < <(en_iyisi bash -c "pdftoppm_paralel $sayfa '$yol'")
    printf '%-28s %6d %-10s %9.2f %9.2f %10.1f\n' "$ad" "$sayfa" "pdftoppm×$paralel" "$s" "$c" "$t"
done
