"""The six game sounds, synthesised: 16-bit mono PCM at 44.1 kHz.

Each sound is built from layers, as a sound designer would: a transient (a short burst of
filtered noise) for the attack, a body of partials with their own pitches and decays, and a
short room reverberation that stays inside the sound's length. Small speakers play little
below 300 Hz, so every sound keeps at least a third of its energy between 300 Hz and 5 kHz
(band_share checks it). Pure Python and seeded noise: the output is the same on every run.
"""

import cmath
import io
import math
import random
import struct
import wave

RATE = 44100
PEAK = 0.5  # about -6 dBFS
TAU = 2.0 * math.pi
BAND = (300.0, 5000.0)  # what small speakers play
MIN_BAND_SHARE = 1.0 / 3.0


def samples(seconds):
    return int(seconds * RATE)


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def biquad(signal, kind, freq, q=0.707):
    """An RBJ biquad filter: kind is "lowpass", "highpass" or "bandpass"; freq may be a
    number or a function of the sample index."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        f = freq(i) if callable(freq) else freq
        w = TAU * min(f, 0.45 * RATE) / RATE
        alpha = math.sin(w) / (2.0 * q)
        cos_w = math.cos(w)
        if kind == "lowpass":
            b0 = b2 = (1.0 - cos_w) / 2.0
            b1 = 1.0 - cos_w
        elif kind == "highpass":
            b0 = b2 = (1.0 + cos_w) / 2.0
            b1 = -(1.0 + cos_w)
        else:
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1.0 + alpha, -2.0 * cos_w, 1.0 - alpha
        y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def sweep(count, freq, wave_fn=math.sin):
    """An oscillator whose frequency freq(t) may change over time; keeps the phase smooth."""
    out, phase = [], 0.0
    for i in range(count):
        out.append(wave_fn(phase))
        phase += TAU * freq(i / RATE) / RATE
    return out


def partials(count, freq, layers):
    """A body of partials over one pitch curve: layers are (ratio, level, decay seconds)."""
    out = [0.0] * count
    for ratio, level, decay in layers:
        tone = sweep(count, lambda t, r=ratio: r * freq(t))
        for i in range(count):
            out[i] += level * tone[i] * math.exp(-i / RATE / decay)
    return out


def transient(count, seed, centre, decay, q=1.0):
    """The attack: a burst of noise band-passed around `centre`, dying within `decay`."""
    burst = biquad(noise(count, seed), "bandpass", centre, q)
    return [v * math.exp(-i / RATE / decay) for i, v in enumerate(burst)]


def reverb(signal, wet, size=1.0):
    """A small room: four parallel feedback combs and two all-passes (Schroeder), mixed in
    with the dry sound. The tail is cut at the signal's end, so the length stays."""
    n = len(signal)
    combs = [(int(size * d), g) for d, g in ((1116, 0.72), (1277, 0.70), (1422, 0.68),
                                              (1557, 0.66))]
    room = [0.0] * n
    for delay, gain in combs:
        line = [0.0] * n
        for i in range(n):
            back = line[i - delay] if i >= delay else 0.0
            line[i] = signal[i] + gain * back
            room[i] += back
    for delay, gain in ((int(size * 225), 0.5), (int(size * 556), 0.5)):
        out = [0.0] * n
        for i in range(n):
            back = room[i - delay] if i >= delay else 0.0
            earlier = out[i - delay] if i >= delay else 0.0
            out[i] = -gain * room[i] + back + gain * earlier
        room = out
    top = max(abs(v) for v in room) or 1.0
    dry_top = max(abs(v) for v in signal) or 1.0
    return [signal[i] + wet * room[i] * dry_top / top for i in range(n)]


def saturate(signal, drive):
    """Soft clipping: louder on average without harsher peaks."""
    top = max(abs(v) for v in signal) or 1.0
    return [math.tanh(drive * v / top) for v in signal]


def finish(signal, fade_in=0.002, fade_out=0.012):
    """Short fades against clicks, then scale to the common peak."""
    n = len(signal)
    fi, fo = max(1, samples(fade_in)), max(1, samples(fade_out))
    shaped = [v * min(1.0, i / fi, (n - 1 - i) / fo) for i, v in enumerate(signal)]
    top = max(abs(v) for v in shaped) or 1.0
    return [v * PEAK / top for v in shaped]


def mix(*layers):
    return [sum(values) for values in zip(*layers)]


def click():
    """A soft step: a dry tick of filtered grit over a small wooden knock."""
    n = samples(0.04)
    tick = transient(n, 101, 2600.0, 0.004, 1.2)
    knock = partials(n, lambda t: 620.0 - 2500.0 * t,
                     [(1.0, 0.6, 0.010), (2.3, 0.25, 0.006), (3.9, 0.1, 0.004)])
    thump = partials(n, lambda t: 180.0, [(1.0, 0.25, 0.008)])
    return finish(reverb(mix(tick, knock, thump), 0.12, 0.5), 0.0005, 0.008)


def jelly():
    """Hit by a moon: a wobbly, squishy boing that sags in pitch, with a wet slap at first."""
    n = samples(0.4)

    def freq(t):
        wobble = 1.0 + 0.22 * math.sin(TAU * 11.0 * t) * math.exp(-t / 0.22)
        return (330.0 - 150.0 * t) * wobble
    body = partials(n, freq, [(1.0, 0.8, 0.16), (2.0, 0.55, 0.10), (3.0, 0.35, 0.06),
                              (4.02, 0.2, 0.04)])
    attack = [1.0 - math.exp(-i / RATE / 0.004) for i in range(n)]
    body = [a * v for a, v in zip(attack, body)]
    slap = transient(n, 505, 1400.0, 0.015, 0.8)
    squish = biquad(noise(n, 506), "bandpass", lambda i: 900.0 + 600.0 * math.sin(i / 900.0), 3.0)
    squish = [0.25 * v * math.exp(-i / RATE / 0.08) for i, v in enumerate(squish)]
    dry = biquad(mix(body, [0.7 * v for v in slap], squish), "lowpass", 4200.0)
    return finish(reverb(dry, 0.18), 0.001, 0.04)


def drip():
    """A sun collected: a quick upward chirp into two bright bell tones, ringing in a room."""
    n = samples(0.2)
    bell = [(1.0, 0.7, 0.07), (2.76, 0.25, 0.03), (5.40, 0.12, 0.015)]
    first = partials(n, lambda t: 1046.5 + 500.0 * min(1.0, t / 0.015), bell)
    second = partials(n, lambda t: 2093.0, bell)
    late = samples(0.045)
    second = [0.0] * late + [0.6 * v for v in second[:n - late]]
    ping = transient(n, 606, 3500.0, 0.002, 1.5)
    return finish(reverb(mix(first, second, [0.3 * v for v in ping]), 0.22, 0.8), 0.001, 0.02)


def bite():
    """A moon lands or is pushed: a short, dull thud of stone on stone."""
    n = samples(0.12)
    thud = partials(n, lambda t: 90.0 + 110.0 * math.exp(-t / 0.02), [(1.0, 0.6, 0.035)])
    knock = partials(n, lambda t: 520.0 - 600.0 * t,
                     [(1.0, 0.55, 0.025), (1.58, 0.35, 0.018), (2.37, 0.2, 0.012)])
    grit = transient(n, 202, 1300.0, 0.012, 0.7)
    return finish(reverb(mix(thud, knock, [1.2 * v for v in grit]), 0.15, 0.6), 0.0005, 0.02)


def explosion():
    """A charge goes off: a crack, then a rumble of noise that darkens as it dies away."""
    n = samples(0.7)
    crack = transient(n, 301, 3000.0, 0.006, 0.5)
    rough = biquad(noise(n, 303), "lowpass",
                   lambda i: 450.0 + 5500.0 * math.exp(-i / RATE / 0.09), 0.9)
    boom = partials(n, lambda t: 60.0 - 20.0 * t, [(1.0, 0.35, 0.2), (2.0, 0.2, 0.12)])
    debris = biquad(noise(n, 304), "bandpass", 900.0, 1.5)
    out = []
    for i in range(n):
        t = i / RATE
        env = (1.0 - math.exp(-t / 0.002)) * math.exp(-t / 0.22)
        crumble = 0.6 * debris[i] * math.exp(-t / 0.3) * (0.6 + 0.4 * math.sin(TAU * 17.0 * t))
        out.append(1.5 * crack[i] + env * (2.0 * rough[i] + boom[i]) + crumble)
    return finish(reverb(saturate(out, 2.2), 0.2, 1.2), 0.0005, 0.08)


def drone():
    """An energy field rises: a buzzing hum that climbs in pitch, through a bright formant."""
    n = samples(0.5)

    def freq(t):
        return 110.0 + 280.0 * (t / 0.5) ** 1.4

    def saw(phase):
        return (phase / math.pi) % 2.0 - 1.0
    buzz = sweep(n, freq, saw)
    fifth = sweep(n, lambda t: 1.5 * freq(t), saw)
    shimmer = sweep(n, lambda t: 4.0 * freq(t))
    crackle = transient(n, 404, 2500.0, 0.5, 0.7)
    out = []
    for i in range(n):
        t = i / RATE
        trem = 0.75 + 0.25 * math.sin(TAU * 50.0 * t)
        env = min(1.0, t / 0.04)
        out.append(env * (trem * (buzz[i] + 0.45 * fifth[i]) + 0.15 * shimmer[i]
                          + 0.2 * crackle[i]))
    formant = biquad(out, "bandpass", lambda i: 700.0 + 900.0 * i / n, 1.2)
    body = biquad(out, "lowpass", lambda i: 1200.0 + 2400.0 * i / n)
    return finish(reverb(mix(body, [1.5 * v for v in formant]), 0.12, 0.7), 0.002, 0.06)


# The synthesiser of each sound, by the name its sound id has in resources/sounds/sounds.list.
SYNTHS = {
    "Step": click,
    "Hit": jelly,
    "Sun": drip,
    "Moon": bite,
    "Blast": explosion,
    "Field": drone,
}


def read_list(path):
    """The (sound id, file name) pairs of sounds.list, in its order."""
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                sound_id, name = line.split()
                pairs.append((sound_id, name))
    return pairs


def spectrograms(signals, height=160, frame=1024, hop=256):
    """The spectrogram of each sound, side by side on black, as rows of RGBA pixels: time
    runs to the right (one column per hop), frequency up on a log scale from 50 Hz to
    20 kHz, loudness from dark blue (-80 dB) to yellow (0 dB). Grey lines mark the band
    between 300 Hz and 5 kHz."""
    columns = []
    for signal in signals.values():
        for start in range(0, max(1, len(signal) - frame // 2), hop):
            chunk = signal[start:start + frame]
            chunk = chunk + [0.0] * (frame - len(chunk))
            window = [v * (0.5 - 0.5 * math.cos(TAU * i / frame)) for i, v in enumerate(chunk)]
            spectrum = fft([complex(v) for v in window])
            columns.append([abs(spectrum[k]) for k in range(frame // 2)])
        columns.append(None)  # a gap between sounds
    top = max(max(c) for c in columns if c) or 1.0
    lo, hi = math.log(50.0), math.log(20000.0)
    marks = {height - 1 - int((math.log(f) - lo) / (hi - lo) * (height - 1)) for f in BAND}
    rows = []
    for y in range(height):
        freq = math.exp(lo + (hi - lo) * (height - 1 - y) / (height - 1))
        k = min(frame // 2 - 1, int(round(freq * frame / RATE)))
        row = []
        for column in columns:
            if column is None:
                row.append((0, 0, 0, 255))
                continue
            level = 20.0 * math.log10(max(column[k] / top, 1e-4))
            t = max(0.0, min(1.0, (level + 80.0) / 80.0))
            colour = (int(255 * min(1.0, 2.0 * t - 0.6) if t > 0.3 else 0),
                      int(255 * t * t), int(255 * (0.4 + 0.6 * t) * (1.0 - t)))
            if y in marks and t < 0.2:
                colour = (90, 90, 90)
            row.append((*[max(0, min(255, c)) for c in colour], 255))
        rows.append(row)
    return rows


def band_share(signal, low=BAND[0], high=BAND[1]):
    """The share of the signal's energy between low and high Hz (zero-padded FFT)."""
    size = 1
    while size < len(signal):
        size *= 2
    spectrum = fft([complex(v) for v in signal] + [0j] * (size - len(signal)))
    total = band = 0.0
    for k in range(1, size // 2):
        energy = abs(spectrum[k]) ** 2
        total += energy
        if low <= k * RATE / size <= high:
            band += energy
    return band / total if total else 0.0


def fft(values):
    """Iterative radix-2 FFT; len(values) must be a power of two."""
    n = len(values)
    out = list(values)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            out[i], out[j] = out[j], out[i]
    length = 2
    while length <= n:
        step = cmath.exp(-2j * math.pi / length)
        half = length // 2
        for start in range(0, n, length):
            w = 1 + 0j
            for k in range(half):
                a = out[start + k]
                b = out[start + k + half] * w
                out[start + k] = a + b
                out[start + k + half] = a - b
                w *= step
        length *= 2
    return out


def wav_bytes(signal):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0)))))
                               for v in signal))
    return buf.getvalue()
