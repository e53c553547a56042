#!/bin/sh
# Draws the program icon (a page with a picture on a navy tile) at 32x32 and 16x16 with ImageMagick.
# The PNG files are committed; run this again only to change the artwork.
set -eu
cd "$(dirname "$0")/.."
out=resources/icons
mkdir -p "$out"

convert -size 32x32 xc:none \
    -fill '#1f3a7a' -stroke '#0d1f4d' -draw 'roundrectangle 0,0 31,31 5,5' \
    -fill white -stroke '#9aa7c7' -draw 'polygon 7,4 19,4 25,10 25,28 7,28' \
    -fill '#c9d3ea' -stroke '#9aa7c7' -draw 'polygon 19,4 19,10 25,10' \
    -stroke none -fill '#8fd0ff' -draw 'rectangle 9,12 23,22' \
    -fill '#3c9a3c' -draw 'polygon 9,22 13,16 17,20 19,18 23,22' \
    -fill '#ffc21a' -draw 'circle 20,14.5 21.5,14.5' \
    -fill '#1f3a7a' -draw 'rectangle 9,24 23,25' \
    "PNG32:$out/orvanta-32.png"

convert -size 16x16 xc:none \
    -fill '#1f3a7a' -stroke none -draw 'roundrectangle 0,0 15,15 3,3' \
    -fill white -draw 'polygon 3,2 10,2 13,5 13,14 3,14' \
    -fill '#c9d3ea' -draw 'polygon 10,2 10,5 13,5' \
    -fill '#8fd0ff' -draw 'rectangle 4,6 12,11' \
    -fill '#3c9a3c' -draw 'polygon 4,11 7,8 9,10 10,9 12,11' \
    -fill '#ffc21a' -draw 'rectangle 10,7 11,7' \
    -fill '#1f3a7a' -draw 'rectangle 4,12 12,12' \
    "PNG32:$out/orvanta-16.png"
