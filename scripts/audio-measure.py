#!/usr/bin/env python3
"""Measures a recording of the game's mix: how much of it sounds, how loud it peaks, whether
anything clips. Reads a WAV file (--record-audio) or the raw 16-bit stereo 44100 Hz stream that
SDL's disk audio driver writes (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE.raw).

    python3 scripts/audio-measure.py FILE.wav|FILE.raw [--window 0.1]
"""
import argparse
import array
import math
import sys
import wave

SILENT_RMS = 10 ** (-60 / 20)  # a window quieter than -60 dB of full scale counts as silence


def samples(path):
    if path.endswith(".wav"):
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                sys.exit(f"{path}: not 16-bit PCM")
            data = array.array("h", w.readframes(w.getnframes()))
            return data, w.getnchannels(), w.getframerate()
    data = array.array("h")
    with open(path, "rb") as f:
        data.frombytes(f.read())
    return data, 2, 44100


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("file")
    parser.add_argument("--window", type=float, default=0.1, help="seconds per window")
    args = parser.parse_args()
    data, channels, rate = samples(args.file)
    if sys.byteorder != "little":
        data.byteswap()
    per_window = int(args.window * rate) * channels
    windows = sounding = 0
    for start in range(0, len(data) - per_window + 1, per_window):
        chunk = data[start:start + per_window]
        rms = math.sqrt(sum(s * s for s in chunk) / len(chunk)) / 32768
        windows += 1
        sounding += rms > SILENT_RMS
    peak = max((abs(s) for s in data), default=0)
    clipped = sum(1 for s in data if s in (32767, -32768))
    seconds = len(data) / channels / rate
    print(f"{args.file}: {seconds:.1f} s, sound in {sounding} of {windows} windows of "
          f"{args.window:g} s ({100 * sounding / max(windows, 1):.1f} %), peak "
          f"{peak / 32768:.3f} ({20 * math.log10(max(peak, 1) / 32768):.1f} dBFS), "
          f"{clipped} samples at full scale")


if __name__ == "__main__":
    main()
