#!/usr/bin/env bash
# Makes the eight verdict clips with espeak-ng (apt-get install espeak-ng sox).
# Child: a high-pitched Mandarin voice; Chinese: Mandarin; Yueyu: Cantonese; English.
set -euo pipefail
cd "$(dirname "$0")"
say() { # name voice pitch speed text
    espeak-ng -v "$2" -p "$3" -s "$4" -w "/tmp/ostrel-$1.wav" "$5"
    sox "/tmp/ostrel-$1.wav" -r 22050 -c 1 -b 16 "$1.wav" norm -1
    rm -f "/tmp/ostrel-$1.wav"
}
say Child_Right   cmn+f5 99 150 "正确"
say Child_Wrong   cmn+f5 99 150 "错误"
say Chinese_Right cmn    50 150 "正确"
say Chinese_Wrong cmn    50 150 "错误"
say Yueyu_Right   yue    50 150 "正确"
say Yueyu_Wrong   yue    50 150 "错误"
say English_Right en-us  50 160 "Right"
say English_Wrong en-us  50 160 "Wrong"
