"""The six game sounds, synthesised: 16-bit mono PCM at 22050 Hz."""

import io
import math
import random
import struct
import wave

RATE = 22050
PEAK = 0.5  # about -6 dBFS
TAU = 2.0 * math.pi


def samples(seconds):
    return int(seconds * RATE)


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        fc = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def saturate(signal, drive):
    """Soft clipping: louder on average without harsher peaks."""
    top = max(abs(v) for v in signal) or 1.0
    return [math.tanh(drive * v / top) for v in signal]


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def sweep(count, freq, wave_fn=math.sin):
    """An oscillator whose frequency freq(t) may change over time; keeps the phase smooth."""
    out, phase = [], 0.0
    for i in range(count):
        out.append(wave_fn(phase))
        phase += TAU * freq(i / RATE) / RATE
    return out


def finish(signal, fade_in=0.002, fade_out=0.012):
    """Short fades against clicks, then scale to the common peak."""
    n = len(signal)
    fi, fo = max(1, samples(fade_in)), max(1, samples(fade_out))
    shaped = []
    for i, v in enumerate(signal):
        g = min(1.0, i / fi, (n - 1 - i) / fo)
        shaped.append(v * g)
    top = max(abs(v) for v in shaped) or 1.0
    return [v * PEAK / top for v in shaped]


def click():
    """A soft step: a short low-passed tick with a small body."""
    n = samples(0.04)
    tick = lowpass(noise(n, 101), 2400.0)
    body = sweep(n, lambda t: 520.0 - 3000.0 * t)
    return finish([(0.8 * tick[i] + 0.5 * body[i]) * math.exp(-i / RATE / 0.008)
                   for i in range(n)], 0.001, 0.008)


def jelly():
    """Hit by a moon: a wobbly, squishy boing that sags in pitch."""
    n = samples(0.4)

    def freq(t):
        return (240.0 - 140.0 * t) * (1.0 + 0.28 * math.sin(TAU * 11.0 * t) * math.exp(-t / 0.22))
    tone = sweep(n, freq)
    overtone = sweep(n, lambda t: 2.0 * freq(t))
    out = []
    for i in range(n):
        t = i / RATE
        env = (1.0 - math.exp(-t / 0.006)) * math.exp(-t / 0.16)
        out.append(env * (tone[i] + 0.3 * overtone[i] * math.exp(-t / 0.05)))
    return finish(lowpass(out, 1800.0), 0.002, 0.03)


def drip():
    """A sun collected: a quick upward chirp into two bright bell tones."""
    n = samples(0.2)
    first = sweep(n, lambda t: 1046.5 + 500.0 * min(1.0, t / 0.015))
    second = sweep(n, lambda t: 2093.0)
    out = []
    for i in range(n):
        t = i / RATE
        a = math.exp(-t / 0.06)
        late = t - 0.045
        b = 0.0 if late < 0.0 else (1.0 - math.exp(-late / 0.003)) * math.exp(-late / 0.06)
        out.append(a * first[i] + 0.6 * b * second[i])
    return finish(out, 0.002, 0.02)


def bite():
    """A moon lands or is pushed: a short, dull thud."""
    n = samples(0.12)
    tone = sweep(n, lambda t: 55.0 + 90.0 * math.exp(-t / 0.02))
    grit = lowpass(noise(n, 202), 700.0)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(math.exp(-t / 0.035) * tone[i] + 1.6 * math.exp(-t / 0.012) * grit[i])
    return finish(out, 0.001, 0.02)


def explosion():
    """A charge goes off: a crack, then rumbling noise that darkens as it dies away."""
    n = samples(0.7)
    rough = lowpass(noise(n, 303), lambda i: 200.0 + 5000.0 * math.exp(-i / RATE / 0.07))
    rumble = sweep(n, lambda t: 48.0 - 14.0 * t)
    out = []
    for i in range(n):
        t = i / RATE
        env = (1.0 - math.exp(-t / 0.002)) * math.exp(-t / 0.2)
        out.append(env * (rough[i] * 3.0 + 0.5 * rumble[i]))
    return finish(saturate(out, 2.5), 0.001, 0.06)


def drone():
    """An energy field rises: a buzzing hum that climbs in pitch."""
    n = samples(0.5)

    def freq(t):
        return 90.0 + 260.0 * (t / 0.5) ** 1.4

    def saw(phase):
        return (phase / math.pi) % 2.0 - 1.0
    buzz = sweep(n, freq, saw)
    fifth = sweep(n, lambda t: 1.5 * freq(t), saw)
    crackle = noise(n, 404)
    out = []
    for i in range(n):
        t = i / RATE
        trem = 0.75 + 0.25 * math.sin(TAU * 50.0 * t)
        env = min(1.0, t / 0.04)
        out.append(env * trem * (buzz[i] + 0.45 * fifth[i] + 0.15 * crackle[i]))
    return finish(lowpass(out, lambda i: 900.0 + 2400.0 * i / n), 0.002, 0.06)


SOUNDS = {
    "click.wav": click,
    "jelly.wav": jelly,
    "drip.wav": drip,
    "bite.wav": bite,
    "explo06.wav": explosion,
    "drone01.wav": drone,
}


def wav_bytes(signal):
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767.0)))))
                               for v in signal))
    return buf.getvalue()
