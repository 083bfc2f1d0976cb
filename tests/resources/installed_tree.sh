#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there: the metainfo
# beside the desktop entry it launches, valid as a whole tree, and the icon in every hicolor size.
#   installed_tree.sh <build dir> <appstreamcli> <scratch dir>
set -euo pipefail
build=$1 appstreamcli=$2 root=$3
rm -rf "$root"
cmake --install "$build" --prefix "$root/usr" >/dev/null
share="$root/usr/share"
[ -f "$share/applications/cyrusbeck.desktop" ] || { echo "no desktop entry"; exit 1; }
[ -f "$share/metainfo/org.example.cyrusbeck.metainfo.xml" ] || { echo "no metainfo"; exit 1; }
# The usual sizes from 16 to 256, each a PNG of its folder's size (its header's width and height).
for size in 16 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/cyrusbeck.png"
  [ -f "$icon" ] || { echo "no ${size}x${size} icon"; exit 1; }
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(((w3 << 24) | (w2 << 16) | (w1 << 8) | w0)) height=$(((h3 << 24) | (h2 << 16) | (h1 << 8) | h0))
  [ "$width $height" = "$size $size" ] || { echo "the ${size}x${size} icon is ${width}x${height}"; exit 1; }
done
"$appstreamcli" validate-tree --no-net "$root"
