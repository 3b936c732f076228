#include "gen.h"

#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

using Samples = std::vector<float>;

constexpr double kRate = kSampleRate;

Samples silence(double seconds)
{
    return Samples(size_t(seconds * kRate), 0.0f);
}

// Deterministic noise, so every build makes the same files.
struct Noise {
    quint32 state;
    explicit Noise(quint32 seed) : state(seed) {}
    float next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

void mixAt(Samples &out, const Samples &in, double atSeconds, float gain = 1.0f)
{
    const size_t start = size_t(atSeconds * kRate);
    if (out.size() < start + in.size())
        out.resize(start + in.size(), 0.0f);
    for (size_t i = 0; i < in.size(); ++i)
        out[start + i] += in[i] * gain;
}

// Scales to the given peak and fades the very ends, so no file clicks.
void finish(Samples &s, float peak = 0.85f)
{
    float max = 0;
    for (float v : s)
        max = std::max(max, std::abs(v));
    if (max > 0)
        for (float &v : s)
            v *= peak / max;
    const size_t fade = std::min<size_t>(s.size() / 4, size_t(0.004 * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// A burst of filtered noise: a card's snap or flick.
Samples noiseBurst(double seconds, double attack, double decay, double highpass, quint32 seed)
{
    Samples s(size_t(seconds * kRate));
    Noise noise(seed);
    const double a = std::exp(-2 * M_PI * highpass / kRate);
    double prevIn = 0, prevOut = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double env = (t < attack ? t / attack : std::exp(-(t - attack) / decay));
        const double in = noise.next();
        const double out = a * (prevOut + in - prevIn);  // one-pole high-pass
        prevIn = in;
        prevOut = out;
        s[i] = float(out * env);
    }
    return s;
}

// Decaying partials: bells, chimes and ceramic clicks.
Samples bell(double freq, double seconds, double decay,
             std::initializer_list<std::pair<double, double>> partials)
{
    Samples s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double attack = std::min(1.0, t / 0.003);
        double v = std::sin(2 * M_PI * freq * t);
        for (const auto &[ratio, gain] : partials)
            v += gain * std::sin(2 * M_PI * freq * ratio * t) * std::exp(-t * ratio / decay);
        s[i] = float(v * attack * std::exp(-t / decay));
    }
    return s;
}

struct Formant {
    double freq;
    double width;
    double gain;
};

// A voiced vowel by additive synthesis: every harmonic of the gliding pitch
// weighted by the vowel's formant resonances.
Samples vowel(double seconds, double pitchStart, double pitchEnd,
              std::initializer_list<Formant> formants, double attack, double release)
{
    Samples s(size_t(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double x = t / seconds;
        const double vibrato = 1 + 0.012 * std::sin(2 * M_PI * 5.5 * t);
        const double f0 = (pitchStart + (pitchEnd - pitchStart) * x * x * (3 - 2 * x)) * vibrato;
        phase += 2 * M_PI * f0 / kRate;
        double v = 0;
        for (int k = 1; k * f0 < 5000; ++k) {
            double gain = 0;
            for (const Formant &f : formants) {
                const double d = (k * f0 - f.freq) / f.width;
                gain += f.gain / (1 + d * d);
            }
            v += gain * std::sin(k * phase) / std::sqrt(double(k));
        }
        double env = std::min(1.0, t / attack);
        if (t > seconds - release)
            env *= std::max(0.0, (seconds - t) / release);
        s[i] = float(v * env);
    }
    return s;
}

// A bright, brassy note: harmonics that grow with the note's loudness.
Samples brass(double freq, double seconds, double vibratoDepth = 0)
{
    Samples s(size_t(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double env = std::min(1.0, t / 0.03);
        if (t > seconds - 0.06)
            env *= std::max(0.0, (seconds - t) / 0.06);
        const double f = freq * (1 + vibratoDepth * std::sin(2 * M_PI * 5.8 * t) * std::min(1.0, t / 0.2));
        phase += 2 * M_PI * f / kRate;
        double v = 0;
        for (int k = 1; k <= 10 && k * f < 9000; ++k)
            v += std::pow(0.55 + 0.3 * env, k - 1) * std::sin(k * phase) / k;
        s[i] = float(v * env);
    }
    return s;
}

Samples cardDeal()
{
    // A crisp snap with a soft thump of the card landing.
    Samples s = noiseBurst(0.14, 0.0015, 0.022, 1800, 0xC0FFEE);
    Samples thump(size_t(0.05 * kRate));
    for (size_t i = 0; i < thump.size(); ++i) {
        const double t = i / kRate;
        thump[i] = float(0.35 * std::sin(2 * M_PI * 170 * t) * std::exp(-t / 0.012));
    }
    mixAt(s, thump, 0.004);
    mixAt(s, noiseBurst(0.04, 0.001, 0.008, 3000, 0xBEEF), 0.012, 0.4f);
    finish(s, 0.8f);
    return s;
}

Samples shuffle()
{
    // A riffle: a quick run of card flicks that speeds up and slows again,
    // then the soft slide of the halves squared together.
    Samples s = silence(1.05);
    Noise jitter(0x5EED);
    double t = 0.03;
    int n = 0;
    while (t < 0.82) {
        const double x = t / 0.82;
        const double gap = 0.022 - 0.012 * std::sin(M_PI * x);
        const float gain = float(0.55 + 0.35 * std::sin(M_PI * x) + 0.1 * jitter.next());
        mixAt(s, noiseBurst(0.012, 0.0005, 0.0022, 2500, 0x1000u + n), t, gain);
        t += gap * (1 + 0.25 * jitter.next());
        ++n;
    }
    // The continuous rustle under the flicks.
    Samples rustle = noiseBurst(0.85, 0.05, 10.0, 1200, 0xABCD);
    for (size_t i = 0; i < rustle.size(); ++i) {
        const double x = double(i) / rustle.size();
        rustle[i] *= float(0.12 * std::sin(M_PI * x));
    }
    mixAt(s, rustle, 0.02);
    // The bridge: a short swell of low noise.
    Samples bridge = noiseBurst(0.17, 0.06, 0.05, 400, 0xB41D);
    mixAt(s, bridge, 0.86, 0.45f);
    finish(s, 0.8f);
    return s;
}

Samples chip()
{
    // Two clay chips knocking: short bright partials, a second, softer knock.
    Samples s = bell(3150, 0.09, 0.012, {{1.47, 0.6}, {2.1, 0.35}});
    mixAt(s, noiseBurst(0.01, 0.0005, 0.0015, 4000, 0xC41B), 0, 0.5f);
    mixAt(s, bell(2870, 0.08, 0.010, {{1.52, 0.5}, {2.3, 0.3}}), 0.055, 0.6f);
    mixAt(s, silence(0.18), 0);
    finish(s, 0.75f);
    return s;
}

Samples win()
{
    // A rising chime: C, E, G, high C.
    Samples s = silence(1.0);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i)
        mixAt(s, bell(notes[i], 0.9 - i * 0.09, 0.3, {{2.0, 0.25}, {3.01, 0.12}, {4.2, 0.05}}),
              i * 0.09, i == 3 ? 1.0f : 0.8f);
    finish(s, 0.8f);
    return s;
}

Samples loss()
{
    // A falling, disappointed "aww".
    Samples s = vowel(0.85, 270, 150,
                      {{700, 110, 1.0}, {1080, 130, 0.6}, {2600, 200, 0.15}}, 0.07, 0.25);
    finish(s, 0.8f);
    return s;
}

Samples push()
{
    // A level, shrugging "ehh".
    Samples s = vowel(0.6, 200, 182,
                      {{540, 90, 1.0}, {1850, 140, 0.55}, {2500, 200, 0.2}}, 0.05, 0.18);
    finish(s, 0.75f);
    return s;
}

Samples refusal()
{
    // A short double buzz: "eh-ehh".
    auto buzz = [](double seconds) {
        Samples s(size_t(seconds * kRate));
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = i / kRate;
            double v = 0;
            for (int k = 1; k < 30; k += 2)
                v += std::sin(2 * M_PI * 130 * k * t) / k;
            double env = std::min(1.0, t / 0.008);
            if (t > seconds - 0.02)
                env *= std::max(0.0, (seconds - t) / 0.02);
            s[i] = float(v * env);
        }
        return s;
    };
    Samples s = buzz(0.11);
    mixAt(s, buzz(0.2), 0.16);
    // A square wave sounds much louder than its peak suggests.
    finish(s, 0.4f);
    return s;
}

Samples prompt()
{
    Samples s = bell(1318.5, 0.7, 0.22, {{2.0, 0.2}, {2.76, 0.15}, {5.4, 0.05}});
    finish(s, 0.75f);
    return s;
}

Samples fanfare()
{
    // G, C, E, then a held G over a C major chord.
    Samples s = silence(1.3);
    mixAt(s, brass(392.0, 0.13), 0.0);
    mixAt(s, brass(523.25, 0.13), 0.15);
    mixAt(s, brass(659.25, 0.13), 0.30);
    mixAt(s, brass(784.0, 0.8, 0.012), 0.45);
    mixAt(s, brass(523.25, 0.8), 0.45, 0.5f);
    mixAt(s, brass(659.25, 0.8), 0.45, 0.45f);
    finish(s, 0.8f);
    return s;
}

} // namespace

bool writeWav(const std::vector<float> &samples, const QString &dir, const QString &file)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    put32(36 + dataBytes);
    wav.append("WAVE");
    wav.append("fmt ");
    put32(16);
    put16(1);                 // PCM
    put16(1);                 // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);   // bytes per second
    put16(2);                 // bytes per frame
    put16(16);                // bits per sample
    wav.append("data");
    put32(dataBytes);
    for (float v : samples)
        put16(quint16(qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));

    return writeFile(wav, dir, file);
}

bool writeSounds(const QString &dir)
{
    bool ok = true;
    ok = writeWav(cardDeal(), dir, QStringLiteral("cardDeal2.wav")) && ok;
    ok = writeWav(shuffle(), dir, QStringLiteral("shuffle2.wav")) && ok;
    ok = writeWav(chip(), dir, QStringLiteral("ChipSnd.wav")) && ok;
    ok = writeWav(win(), dir, QStringLiteral("right1.wav")) && ok;
    ok = writeWav(loss(), dir, QStringLiteral("awwww.wav")) && ok;
    ok = writeWav(push(), dir, QStringLiteral("ehhh.wav")) && ok;
    ok = writeWav(refusal(), dir, QStringLiteral("ehehh.wav")) && ok;
    ok = writeWav(prompt(), dir, QStringLiteral("bing.wav")) && ok;
    ok = writeWav(fanfare(), dir, QStringLiteral("handEnd.wav")) && ok;
    return ok;
}

} // namespace gen
