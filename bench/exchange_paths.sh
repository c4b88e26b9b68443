#!/usr/bin/env bash
# Runs the benchmarks of the exchange paths (and of hostile files and the update's unpack) in
# one sitting and prints each ratio beside its goal, so that figures taken on one machine can
# be compared with each other.
# Usage: bench/exchange_paths.sh [build directory, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bin="$build/bin"
# A plain build leaves the benchmarks out.
cmake --build "$build" --target benchmarks -j "${SARTOL_BUILD_JOBS:-4}" >/dev/null

# The value of a user counter in a benchmark's CSV output: the row whose name starts
# with $2, the column headed $3. Lines a benchmark prints itself may come before the header.
counter() {
  awk -F, -v row="$2" -v column="\"$3\"" '
    /^name,/ { for (i = 1; i <= NF; ++i) if ($i == column) at = i; next }
    index($1, "\"" row) == 1 && at { print $at; exit }' <<<"$1"
}

run() { "$bin/$1" --benchmark_format=csv "${@:2}" 2>/dev/null; }

report() { printf '%-12s %-52s goal %s\n' "$1" "$2" "$3"; }

read_csv=$(run bench_in4_read)
report "IN4 read" "ratio $(counter "$read_csv" BM_In4Read ratio_to_floor) (middle of 5 fresh pairs, highest $(counter "$read_csv" BM_In4Read highest))" "<= 4 (the reader's own line source)"
report "" "peak $(counter "$read_csv" BM_In4Read peak_to_file) x file" "<= 12"
write_csv=$(run bench_in4_write)
report "IN4 write" "ratio $(counter "$write_csv" BM_In4Write ratio_to_floor)" "<= 4"
save_csv=$(run bench_xml_save)
report "XML save" "ratio $(counter "$save_csv" BM_XmlSave ratio_to_plain)" "<= 3"
first_csv=$(run bench_xml_save_first)
report "XML save 1st" "ratio $(counter "$first_csv" BM_XmlSaveFirst ratio_to_plain) (medians of 3 pairs)" "<= 3"
report "" "highest of a pair $(counter "$first_csv" BM_XmlSaveFirst worst_pair)" ""
report "" "$(counter "$first_csv" BM_XmlSaveFirst save_s) s against $(counter "$first_csv" BM_XmlSaveFirst plain_s) s" "(Save As XML, .tmp included)"
report "" "processor time ratio $(counter "$first_csv" BM_XmlSaveFirst cpu_ratio)" "(the same, on a busy machine)"
report "" "peak $(counter "$first_csv" BM_XmlSaveFirst peak_to_file) x file" "<= 6 (rise during the save)"
# Google Benchmark's CSV holds one set of counters per program run, so benchmarks with
# counters of their own run apart.
points_csv=$(run bench_points --benchmark_filter='BM_PointPoolAdd/')
small=$(counter "$points_csv" BM_PointPoolAdd/10000 per_add)
large=$(counter "$points_csv" BM_PointPoolAdd/200000 per_add)
report "points" "growth $(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.2f", b / a }')" "<= 1.5"
report "" "$(awk -v a="$small" -v b="$large" 'BEGIN { printf "%.0f ns -> %.0f ns", a * 1e9, b * 1e9 }')" "(10k -> 200k)"
fresh_points_csv=$(run bench_points --benchmark_filter=BM_PointPoolAddFresh)
report "" "fresh processes: growth $(counter "$fresh_points_csv" BM_PointPoolAddFresh growth)" "<= 1.5"
plan_csv=$(export QT_QPA_PLATFORM=offscreen; run bench_plan --benchmark_filter='BM_PlanRedraw/')
report "plan" "zoomed / full $(counter "$plan_csv" BM_PlanRedraw/ ratio_zoomed)" "< 0.2"
fresh_plan_csv=$(export QT_QPA_PLATFORM=offscreen; run bench_plan --benchmark_filter=BM_PlanRedrawFresh)
report "" "fresh processes: $(counter "$fresh_plan_csv" BM_PlanRedrawFresh ratio_zoomed)" "< 0.2"

# The first open of the quarter in a fresh process against a floor in a fresh process,
# three pairs of processes: the highest of their ratios.
open_csv=$(run bench_in4_open_first)
report "IN4 open" "first, ratio $(counter "$open_csv" BM_In4OpenFirst ratio) (worst of 3)" "<= 4"

# The quarter's exchange file saved as IN4, first in a fresh process: numbered one off from
# UIDP with one number shared, against its own numbers; nine pairs of processes.
numbers_csv=$(run bench_in4_point_numbers)
report "IN4 numbers" "ratio $(counter "$numbers_csv" BM_In4PointNumbers ratio) (middle of 9, highest $(counter "$numbers_csv" BM_In4PointNumbers highest))" "<= 1.2"

# "Импортировать SHP" of a record of many rings, first in a fresh process: 16,000 squares in a
# column against in a row; a ring of 20,000 vertices with 400 holes, and 10,000 strips side by
# side, against ogrinfo.
rings_csv=$(run bench_shp_rings)
report "shp rings" "column / row $(counter "$rings_csv" BM_RingsInAColumnAgainstARow ratio)" "<= 3"
report "" "import / ogrinfo $(counter "$rings_csv" BM_LongRingWithHolesAgainstOgrinfo ratio)" "<= 1 (20,000 vertices, 400 holes)"
report "" "import / ogrinfo $(counter "$rings_csv" BM_StripsAgainstOgrinfo ratio)" "<= 2 (10,000 strips side by side)"

# Hostile workbooks opened against unpacking (refused) or unpacking and parsing (read) them:
# the highest ratio of each group.
hostile_csv=$(run bench_hostile_workbooks)
report "workbooks" "stated beyond the limit $(counter "$hostile_csv" BM_StatedBeyondTheLimit ratio)" "< 0.1"
report "" "millions of cells, spans $(counter "$hostile_csv" BM_MillionsOfCellsSpansAndAttributes ratio)" "< 20"
report "" "every kind of content $(counter "$hostile_csv" BM_EveryKindOfContent ratio)" "< 60"

# Hostile documents and images, refused from their headers: a .docx and an .odt whose part
# states 80 MB against unpacking them, and images beyond the limits against reading their
# header; and a paragraph of four times the placeholders against one of a quarter as many.
wordproc_csv=$(run bench_wordproc --benchmark_filter=BM_PartStatedBeyondTheCap)
report "documents" "stated beyond the cap $(counter "$wordproc_csv" BM_PartStatedBeyondTheCap ratio)" "< 0.1"
placeholders_csv=$(run bench_wordproc --benchmark_filter=BM_PlaceholdersOfAParagraph)
report "" "4x the placeholders $(counter "$placeholders_csv" BM_PlaceholdersOfAParagraph ratio)" "< 8"
rasters_csv=$(run bench_raster_decode --benchmark_filter=BM_OversizedRasterRefused)
report "rasters" "beyond the limits $(counter "$rasters_csv" BM_OversizedRasterRefused ratio)" "< 20 (against reading the header)"

# The update's unpacker on a package of 10,000 small files against unzip on the same package,
# and a zip bomb the update downloads and refuses against unpacking it.
unpack_csv=$(run bench_unpack --benchmark_filter=BM_UnpackSmallFiles)
report "unpack" "ratio $(counter "$unpack_csv" BM_UnpackSmallFiles ratio_to_unzip)" "<= 5"
report "" "$(counter "$unpack_csv" BM_UnpackSmallFiles ours_s) s against $(counter "$unpack_csv" BM_UnpackSmallFiles unzip_s) s" "(10,000 small files, against unzip)"
bomb_csv=$(run bench_unpack --benchmark_filter=BM_ZipBombRefused)
report "" "zip bomb refused $(counter "$bomb_csv" BM_ZipBombRefused ratio)" "< 0.25 (against unpacking it)"

# The same paths as the user meets them in the window (offscreen, on a laptop's screen): the
# program up with its main window, then File > Open, or File > Save As XML with the check that
# runs before it by default. Each is the first action of a fresh process against its floor in
# a fresh process, three pairs: the highest ratio, and the seconds of that pair.
window() {
  QT_QPA_PLATFORM="offscreen:configfile=$PWD/bench/gui/screen-1366x768.json" \
    run bench_window_paths --benchmark_filter="$1"
}
pair_seconds() {
  awk -v a="$(counter "$1" "$2" seconds)" -v b="$(counter "$1" "$2" floor_seconds)" \
    'BEGIN { printf "%.2f s against the floor'"'"'s %.2f s", a, b }'
}
window_open_csv=$(window BM_WindowOpenIn4)
report "window open" "IN4, ratio $(counter "$window_open_csv" BM_WindowOpenIn4 ratio) (worst of 3), processor $(counter "$window_open_csv" BM_WindowOpenIn4 cpu_ratio)" "<= 4"
report "" "$(pair_seconds "$window_open_csv" BM_WindowOpenIn4)" "(the reader's own line source)"
window_save_csv=$(window BM_WindowSaveAsXml)
report "window save" "ratio $(counter "$window_save_csv" BM_WindowSaveAsXml ratio) (worst of 3), processor $(counter "$window_save_csv" BM_WindowSaveAsXml cpu_ratio)" "<= 3 (Save As XML, check included)"
report "" "$(pair_seconds "$window_save_csv" BM_WindowSaveAsXml)" "(plain pugixml save and .tmp write)"
report "" "peak $(counter "$window_save_csv" BM_WindowSaveAsXml peak_to_file) x file" "<= 6 (the process's VmHWM, no trim)"
report "" "$(counter "$window_save_csv" BM_WindowSaveAsXml peak_MiB) MiB, $(counter "$window_save_csv" BM_WindowSaveAsXml start_MiB) MiB before the open" "(XML file $(counter "$window_save_csv" BM_WindowSaveAsXml file_MB) MB)"
window_xml_csv=$(window BM_WindowOpenXml)
report "window open" "XML, ratio $(counter "$window_xml_csv" BM_WindowOpenXml ratio) (worst of 3), processor $(counter "$window_xml_csv" BM_WindowOpenXml cpu_ratio)" "<= 3"
report "" "$(pair_seconds "$window_xml_csv" BM_WindowOpenXml)" "(pugixml's load)"
