#!/usr/bin/env bash
# Builds a small project that embeds a scratch folder with the real embed rule, then edits, adds
# and removes files and checks that each change, and only a change, regenerates the table.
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
[ "$failures" -eq 0 ]
