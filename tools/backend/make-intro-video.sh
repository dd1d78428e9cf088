#!/usr/bin/env bash
# Makes the stand-in back-end's intro video: 4 s of H.264 at 640 x 400, no
# sound, a square of the accent colour crossing the dark page colour. Run once
# with Debian's ffmpeg installed:
#   tools/backend/make-intro-video.sh \
#       tools/backend/data/static/dorv2_landscape_assets/img_intro/intro-video.mp4
# The result is committed, so builds and tests need no ffmpeg.
set -euo pipefail
out="${1:?usage: make-intro-video.sh OUTPUT.mp4}"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0x1E1E1E:s=640x400:d=4:r=25" \
    -f lavfi -i "color=c=0xC1C241:s=120x120:d=4:r=25" \
    -f lavfi -i "color=c=0xF5984E:s=60x60:d=4:r=25" \
    -filter_complex "[0][1]overlay=x='(W-w)*t/4':y='(H-h)/2'[a];[a][2]overlay=x='(W-w)*(1-t/4)':y='H/4-h/2'" \
    -c:v libx264 -profile:v baseline -pix_fmt yuv420p -crf 30 -movflags +faststart -an \
    "$out"
