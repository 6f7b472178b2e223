#!/usr/bin/env bash
# Builds a small project that embeds a scratch folder with the real embed rule, then edits, adds
# and removes files and checks that each change, and only a change, regenerates the table; then
# checks that a table built with CHECK_CONTENT stops the build on a mistake in a data file.
# Usage: embed_rebuild_test.sh REPO_DIR EMBED_TOOL
set -euo pipefail
repo=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/site/sub folder" "$work/project"
echo '<!DOCTYPE html><p>start</p>' > "$work/site/index.html"
echo 'one' > "$work/site/sub folder/a b.txt"
cat > "$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(embed_rebuild LANGUAGES C CXX ASM)
set(CMAKE_CXX_STANDARD 17)
find_package(PkgConfig REQUIRED)
add_executable(vrel-embed IMPORTED)
set_target_properties(vrel-embed PROPERTIES IMPORTED_LOCATION "$tool")
add_library(vrel_core INTERFACE)
target_include_directories(vrel_core INTERFACE "$repo/host/core")
include("$repo/cmake/EmbedAssets.cmake")
vrel_embed_assets(TARGET scratch_assets ROOT "$work/site" NAME scratchAssets)
CMAKE

cmake -S "$work/project" -B "$work/build" -G Ninja >/dev/null
ninja -C "$work/build" >/dev/null

failures=0
expect() {  # expect <"rebuilds"|"stays"> <what was done>
  local out
  out=$(ninja -C "$work/build")
  if grep -q 'Embedding' <<<"$out"; then got=rebuilds; else got=stays; fi
  if [ "$got" = "$1" ]; then
    echo "ok: $2: table $got"
  else
    echo "FAIL: $2: table $got, expected it $1"
    failures=$((failures + 1))
  fi
}

expect stays "nothing changed"
echo 'two' >> "$work/site/sub folder/a b.txt"
expect rebuilds "edited a file in a subfolder"
expect stays "nothing changed after the rebuild"
echo 'new' > "$work/site/sub folder/.hidden"
expect rebuilds "added a hidden file"
mkdir "$work/site/new"
echo 'deep' > "$work/site/new/c.txt"
expect rebuilds "added a folder with a file"
rm "$work/site/index.html"
expect rebuilds "removed a file"
mv "$work/site/new/c.txt" "$work/site/new/d.txt"
expect rebuilds "renamed a file"

# With CHECK_CONTENT a mistake in a data file stops the build, naming the file, line and field.
mkdir -p "$work/report/js" "$work/checked"
cp "$repo/web/js/pages.js" "$work/report/js/"
cp "$repo/web/words.js" "$work/report/"
printf 'const STORIES_DATA = [\n  { panelId: %s, hero: { label: %s, heading: %s, subheading: %s } },\n];\n' \
  "'panel-story1'" "'L'" "'H'" "'S'" > "$work/report/stories-data.js"
printf 'const CONTENTS_DATA = { col1: [], col2: [], col3: [] };\n' > "$work/report/contents-data.js"
sed -e "s|scratch_assets ROOT \"$work/site\" NAME scratchAssets|checked_assets ROOT \"$work/report\" NAME checkedAssets CHECK_CONTENT|" \
  "$work/project/CMakeLists.txt" > "$work/checked/CMakeLists.txt"
cmake -S "$work/checked" -B "$work/checked-build" -G Ninja >/dev/null
if ninja -C "$work/checked-build" >/dev/null; then
  echo "ok: data in order: the table builds"
else
  echo "FAIL: data in order, yet the build stopped"
  failures=$((failures + 1))
fi
sed -i "s/'panel-story1'/'panel-storyone'/" "$work/report/stories-data.js"
if out=$(ninja -C "$work/checked-build" 2>&1); then
  echo "FAIL: a misspelled panel id did not stop the build"
  failures=$((failures + 1))
elif grep -q "stories-data.js:2: record 1 (panel-storyone): panelId: expected the id of a panel" <<<"$out"; then
  echo "ok: a misspelled panel id stops the build with the checker's finding"
else
  echo "FAIL: the build stopped without the checker's finding: $out"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
