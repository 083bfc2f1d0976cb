#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there: the metainfo
# beside the desktop entries it launches, valid as a whole tree, and each program's icon in every
# hicolor size.
#   installed_tree.sh <build dir> <appstreamcli> <scratch dir>
set -euo pipefail
build=$1 appstreamcli=$2 root=$3
rm -rf "$root"
cmake --install "$build" --prefix "$root/usr" >/dev/null
share="$root/usr/share"
for program in cyrusbeck cyrusbeck-steps; do
  [ -f "$share/applications/$program.desktop" ] || { echo "no desktop entry for $program"; exit 1; }
  [ -x "$root/usr/bin/$program" ] || { echo "no $program"; exit 1; }
done
[ -x "$root/usr/bin/cyrusbeck-trace" ] || { echo "no cyrusbeck-trace"; exit 1; }
[ -f "$share/metainfo/org.example.cyrusbeck.metainfo.xml" ] || { echo "no metainfo"; exit 1; }
# The usual sizes from 16 to 256, each a PNG of its folder's size (its header's width and height).
for program in cyrusbeck cyrusbeck-steps; do
  for size in 16 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$program.png"
    [ -f "$icon" ] || { echo "no ${size}x${size} icon for $program"; exit 1; }
    read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$icon")
    width=$(((w3 << 24) | (w2 << 16) | (w1 << 8) | w0)) height=$(((h3 << 24) | (h2 << 16) | (h1 << 8) | h0))
    [ "$width $height" = "$size $size" ] || { echo "$program's ${size}x${size} icon is ${width}x${height}"; exit 1; }
  done
done
"$appstreamcli" validate-tree --no-net "$root"
