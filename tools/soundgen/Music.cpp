// A small step sequencer: instruments, note lists written as text, and tracks rendered in
// stereo. Looping tracks are rendered round a circle: a note or an echo that runs past the end
// lands at the start, and drones hold a whole number of cycles, so the loop has no seam.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "Kit.h"

namespace tessaly::soundgen {

namespace {

// Times are in beats, so a list can be moved between tempos unchanged; render turns them into
// seconds using the track's bpm. A start may be slightly negative in a looping track, as the
// bagpipe's first grace note is.
struct Note {
    double beat;
    double length;  // beats
    double pitch;   // MIDI note
    double velocity;
};

// A note's sound for `seconds` of holding; it may ring on past that.
using Instrument = std::function<Buf(Rng&, double hz, double seconds, double velocity)>;

// One instrument with its notes and its place in the mix. The same instrument used in two sections
// becomes two parts, each with its own gain and pan.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;      // -1 left to 1 right
    // Multiplied by gain but not by pan, so the room hears the part in mono.
    double send = 0.2;   // into the shared room
    // Set by drone(). In a looping track render ignores such a note's beat and length and sounds
    // it over the complete loop.
    bool drone = false;  // held for the whole track, no envelope
};

// The order of the fields matters, because tracks are built with brace lists such as Track{80, 0,
// true, 0.85, 0, {}}. A track passed to suite() gives its beats as 0, since suite() overwrites
// them with the sum of its sections.
struct Track {
    double bpm;
    double beats;
    bool loop;
    double room = 0.7;
    double echoBeats = 0;  // a feedback echo on the room send, in beats; 0 for none
    std::vector<Part> parts;
};

// ---- note text ----
// "C5:1 r:.5 [C4,E4,G4]:4 D#5:.5:0.7" - a name or a bracketed chord, its length in beats and an
// optional velocity; notes follow each other.

double pitchOf(std::string_view name) {
    // Semitones above C, indexed from A. The octave number changes at C, so A and B are the high
    // entries (9 and 11) and not negative ones.
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const int letter = std::toupper(static_cast<unsigned char>(name[0])) - 'A';
    int pc = STEPS[letter];
    size_t at = 1;
    // The accidental moves the pitch class but not the octave, so the octave belongs to the letter
    // as written. C#5 gives 12 * 6 + 1 = 73, Bb2 gives 12 * 3 + 10 = 46, and Cb4 would give 59,
    // the same as B3.
    if (at < name.size() && name[at] == '#') ++pc, ++at;
    else if (at < name.size() && name[at] == 'b') --pc, ++at;
    // The name must end in an octave number, because stoi throws on an empty or non-numeric rest.
    const int octave = std::stoi(std::string(name.substr(at)));
    return 12 * (octave + 1) + pc;
}

// Reads the tokens left to right while `beat` keeps a running position. A rest adds no note but
// still moves the position on, and a chord's tones share one start, length and velocity. The
// returned notes hold only numbers, so `text` need not outlive the call.
std::vector<Note> notes(std::string_view text, double start = 0) {
    std::vector<Note> out;
    double beat = start;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) break;
        // A token ends at the first space, so a bracketed chord must be written without spaces
        // inside.
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(at, end - at);
        at = end;
        // For a chord the search starts at the closing bracket, so the colon found is the one that
        // introduces the length.
        const size_t colon = token.find(':', token[0] == '[' ? token.find(']') : 0);
        const std::string_view head = token.substr(0, colon);
        // A token with no colon is one beat long, and its head is the entire token because substr
        // accepts npos as a count.
        std::string_view rest = colon == std::string_view::npos ? "1" : token.substr(colon + 1);
        double velocity = 1;
        // What follows the first colon may still hold two fields. For "D#5:.5:0.7" it is ".5:0.7",
        // which is split into velocity 0.7 and length .5.
        if (const size_t second = rest.find(':'); second != std::string_view::npos) {
            velocity = std::stod(std::string(rest.substr(second + 1)));
            rest = rest.substr(0, second);
        }
        const double length = std::stod(std::string(rest));
        if (head != "r") {
            if (head[0] == '[') {
                std::string_view inner = head.substr(1, head.size() - 2);
                size_t p = 0;
                // The `<=` fits the step past each comma: the last name has no comma after it, so
                // `comma` becomes inner.size() and `p` ends one beyond it, which stops the loop.
                while (p <= inner.size()) {
                    size_t comma = inner.find(',', p);
                    if (comma == std::string_view::npos) comma = inner.size();
                    out.push_back({beat, length, pitchOf(inner.substr(p, comma - p)), velocity});
                    p = comma + 1;
                }
            } else {
                out.push_back({beat, length, pitchOf(head), velocity});
            }
        }
        beat += length;
    }
    return out;
}

// Broken chords: each chord of `chords` (one per bar of `perBar` beats) played as `pattern`
// indexes into its tones, one every `step` beats.
std::vector<Note> arpeggiate(const std::vector<std::vector<double>>& chords, double perBar, double step,
                             const std::vector<int>& pattern, double length, double velocity) {
    // Indexes at or above the chord size climb into higher octaves. With D3,F#3,A3 (50, 54, 57),
    // index 4 takes tone 4 % 3 = 1 and adds 12 * (4 / 3) = 12, giving 66. Chords of three and four
    // tones can therefore share one pattern. Indexes must not be negative, and neither the pattern
    // nor a chord may be empty.
    std::vector<Note> out;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        // Restarting in each bar brings the pattern back to its first index on the downbeat, even
        // when its length does not divide the bar evenly.
        int k = 0;
        // The small margin stops an extra note when repeated adding of `step` ends a hair below
        // perBar. Four beats at a step of 0.5 give eight notes.
        for (double b = 0; b < perBar - 1e-9; b += step, ++k) {
            const auto& chord = chords[bar];
            const int index = pattern[static_cast<size_t>(k) % pattern.size()];
            const double pitch = chord[static_cast<size_t>(index) % chord.size()] + 12 * (index / static_cast<int>(chord.size()));
            // The first note of each bar has full velocity and the others 0.8 of it, which marks
            // the beat.
            out.push_back({bar * perBar + b, length, pitch, velocity * (k == 0 ? 1.0 : 0.8)});
        }
    }
    return out;
}

// Holds each chord for its full bar. The section's beats must equal chords times perBar for the
// harmony to fill it: eight chords at four beats make 32.
std::vector<Note> blocks(const std::vector<std::vector<double>>& chords, double perBar, double velocity) {
    std::vector<Note> out;
    for (size_t bar = 0; bar < chords.size(); ++bar)
        for (double p : chords[bar]) out.push_back({bar * perBar, perBar, p, velocity});
    return out;
}

// Wraps the names in brackets and lets notes() parse them as a single chord. Tones keep their
// written order, which matters because roots() and waltz() take the first one as the bass.
std::vector<double> chord(std::string_view names) {
    std::vector<double> out;
    for (const Note& n : notes(std::string("[") + std::string(names) + "]:1")) out.push_back(n.pitch);
    return out;
}

// ---- instruments ----

Buf harp(Rng& r, double hz, double seconds, double v) {
    Buf b = pluck(hz, seconds + 1.5, r, 0.45, 0.9985);
    shape(b, [=](double t) { return v * (t < seconds + 1.0 ? 1.0 : std::max(0.0, 1 - (t - seconds - 1.0) / 0.5)); });
    return b;
}

// Damped sooner than the harp: the fall starts as the hold ends and takes 0.6 s, matching the
// extra length given to pluck.
Buf guitar(Rng& r, double hz, double seconds, double v) {
    Buf b = pluck(hz, seconds + 0.6, r, 0.6, 0.997);
    shape(b, [=](double t) { return v * (t < seconds ? 1.0 : std::max(0.0, 1 - (t - seconds) / 0.6)); });
    filter(b, Filter::PEAK, 200, 1, 3);
    return b;
}

// Always rings 1.8 s beyond the hold, so quick notes overlap instead of cutting one another off.
Buf musicBox(Rng& r, double hz, double seconds, double v) {
    Buf b = modal(hz, {{1, 1, 1.8}, {2.0, 0.25, 1.0}, {5.4, 0.12, 0.4}, {8.9, 0.05, 0.2}}, seconds + 1.8, r, 0.0005);
    gain(b, v);
    return b;
}

// The hold counts as at least 0.2 s, so even a very short note gets a 0.9 s buffer to ring in.
Buf marimba(Rng& r, double hz, double seconds, double v) {
    Buf b = modal(hz, {{1, 1, 0.7}, {3.99, 0.25, 0.25}, {10.6, 0.06, 0.08}}, std::max(seconds, 0.2) + 0.7, r, 0.0005);
    gain(b, v);
    return b;
}

// Three copies of one wave, slightly flat, true and slightly sharp, beat against one another like
// a group of players. At 440 Hz they sit near 438.2, 440 and 442 Hz. Each goes in at 0.4 because
// they add up.
Buf ensemble(Rng& /*r*/, double hz, double seconds, double v, Wave wave, double cutoff, double attack, double release,
             double vibratoDepth) {
    const double total = seconds + release;
    Buf out(static_cast<size_t>(samplesOf(total)));
    for (double detune : {-0.004, 0.0, 0.0045}) {
        Buf b = osc(wave, vibrato(constant(hz * (1 + detune)), 5.2, vibratoDepth), total, detune * 40);
        mix(out, b, 0, 0.4);
    }
    filter(out, Filter::LOW, cutoff, 0.7);
    // The sustain is what remains of the hold after attack and decay, so the release starts as the
    // hold ends and reaches the end of the buffer. For a 1 s note with an attack of 0.35, that is
    // 0.45 s. Shorter notes clamp it at zero. The instruments below repeat the pattern with a
    // fixed sum, so change that number along with their attack or decay.
    shape(out, adsr(attack, 0.2, 0.85, std::max(0.0, seconds - attack - 0.2), release));
    gain(out, v);
    return out;
}

// The cutoff follows the pitch at six times its frequency and stops rising at 3000 Hz, reached at
// 500 Hz, so high notes do not turn harsh.
Buf strings(Rng& r, double hz, double seconds, double v) {
    return ensemble(r, hz, seconds, v, Wave::SAW, std::min(3000.0, hz * 6), 0.35, 0.8, 0.004);
}

Buf softPad(Rng& r, double hz, double seconds, double v) {
    return ensemble(r, hz, seconds, v, Wave::TRIANGLE, 1500, 0.8, 1.5, 0.002);
}

// One glottal source shaped by formants. Notes above 300 Hz, from D#4 up, take a different formant
// setting from lower ones, so the tones of one chord can differ in colour. The 0.9 in the envelope
// is the attack plus the decay.
Buf choir(Rng& r, double hz, double seconds, double v) {
    const double total = seconds + 1.2;
    Buf src = glottal(r, vibrato(constant(hz), 5, 0.006), total, 0.004, 0);
    Buf out = formant(src, constant(hz > 300 ? 0.3 : 3.2), hz > 300 ? 1.1 : 1.0, 9);
    shape(out, adsr(0.6, 0.3, 0.9, std::max(0.0, seconds - 0.9), 1.2));
    gain(out, v);
    return out;
}

Buf flute(Rng& r, double hz, double seconds, double v) {
    const double total = seconds + 0.15;
    // The vibrato grows from nothing to 0.7 percent over the first 0.4 s, so short notes stay
    // almost straight.
    Curve pitch = [=](double t) { return hz * (1 + 0.007 * std::min(1.0, t / 0.4) * std::sin(TAU * 5 * t)); };
    Buf b = osc(Wave::SINE, pitch, total);
    // The octave overtone follows the same pitch curve, vibrato included; a steady tone here would
    // drift against the fundamental.
    Buf h = osc(Wave::SINE, [=](double t) { return pitch(t) * 2; }, total);
    mix(b, h, 0, 0.18);
    Buf breath = noise(r, total);
    filter(breath, Filter::BAND, hz * 2, 3);
    mix(b, breath, 0, 0.12);
    shape(b, adsr(0.06, 0.1, 0.85, std::max(0.0, seconds - 0.16), 0.15));
    gain(b, v);
    return b;
}

Buf brass(Rng& /*r*/, double hz, double seconds, double v) {
    const double total = seconds + 0.2;
    Buf b = osc(Wave::SAW, vibrato(constant(hz), 5.5, 0.003), total);
    Buf b2 = osc(Wave::SAW, constant(hz * 1.003), total);
    mix(b, b2, 0, 0.6);
    // The filter opens from the note's own frequency to eight times it within 50 ms, then settles
    // at four times by 0.3 s, which gives the bright bite at the start. For G4, near 392 Hz, that
    // is about 392, 3136 and 1568 Hz.
    filter(b, Filter::LOW, points({{0, hz}, {0.05, hz * 8}, {0.3, hz * 4}}), 1.2);
    shape(b, adsr(0.03, 0.15, 0.75, std::max(0.0, seconds - 0.18), 0.2));
    gain(b, v);
    return b;
}

Buf bass(Rng& /*r*/, double hz, double seconds, double v) {
    const double total = seconds + 0.3;
    Buf b = osc(Wave::TRIANGLE, constant(hz), total);
    Buf s = osc(Wave::SINE, constant(hz), total);
    mix(b, s, 0, 0.6);
    lowpass1(b, 700);
    shape(b, adsr(0.01, 0.3, 0.7, std::max(0.0, seconds - 0.31), 0.3));
    gain(b, v);
    return b;
}

Buf chanter(Rng& r, double hz, double seconds, double v) {
    const double total = seconds + 0.02;
    Buf b = osc(Wave::PULSE25, vibrato(constant(hz), 6, 0.002), total);
    Buf s = osc(Wave::SAW, constant(hz), total);
    mix(b, s, 0, 0.5);
    // Both bands are cut from the plain reed tone, so the two copies must be taken before either
    // is mixed back; otherwise the second band would filter the first one's boost too.
    Buf nasal = b;
    filter(nasal, Filter::BAND, 1300, 3);
    Buf edge = b;
    filter(edge, Filter::BAND, 2700, 4);
    mix(b, nasal, 0, 1.2);
    mix(b, edge, 0, 0.6);
    filter(b, Filter::LOW, 5000, 0.7);
    Buf breath = noise(r, total);
    filter(breath, Filter::BAND, 2500, 1);
    mix(b, breath, 0, 0.03);
    shape(b, adsr(0.008, 0.02, 0.95, std::max(0.0, seconds - 0.028), 0.02));
    gain(b, v);
    return b;
}

// Has no envelope and no release tail: the buffer is exactly as long as asked. render relies on
// this when it cuts the first lap off a looped drone.
Buf reedDrone(Rng& /*r*/, double hz, double seconds, double v) {
    // Harmonics of the one pitch only: a looped drone must hold whole cycles.
    Buf b = osc(Wave::SAW, constant(hz), seconds);
    Buf p = osc(Wave::PULSE25, constant(hz), seconds, 0.3);
    mix(b, p, 0, 0.5);
    filter(b, Filter::LOW, 1400, 0.8);
    gain(b, v);
    return b;
}

// The added sine is at exactly three times the pitch, so it too completes whole cycles whenever
// the fundamental does.
Buf darkDrone(Rng& /*r*/, double hz, double seconds, double v) {
    Buf b = osc(Wave::SAW, constant(hz), seconds);
    Buf f = osc(Wave::SINE, constant(hz * 3), seconds);
    mix(b, f, 0, 0.3);
    filter(b, Filter::LOW, 320, 1.5);
    gain(b, v);
    return b;
}

// Ignores the length and returns a strike of its own duration, so in a timpani line the written
// lengths only space the hits.
Buf timpani(Rng& r, double hz, double /*seconds*/, double v) {
    Buf b = modal(hz, {{1, 1, 1.4}, {1.5, 0.5, 0.9}, {1.98, 0.3, 0.6}}, 1.6, r, 0.002);
    mix(b, thump(r, hz * 1.5, hz, 0.2, 0.2), 0, 0.6);
    gain(b, v);
    return b;
}

// Neither pitch nor length has an effect; notes for this instrument carry them only because Note
// has the fields.
Buf shaker(Rng& r, double /*hz*/, double /*seconds*/, double v) {
    Buf b = burst(r, 0.06, Filter::HIGH, 6000, 0.7, bell(0.01, 0.06));
    gain(b, v);
    return b;
}

Buf tenorDrum(Rng& r, double /*hz*/, double /*seconds*/, double v) {
    Buf b = thump(r, 180, 120, 0.18, 0.3);
    mix(b, burst(r, 0.12, Filter::BAND, 900, 1.2, perc(0.001, 0.1)), 0, 0.4);
    gain(b, v);
    return b;
}

// A swell, not a strike: the level climbs in a straight line for the whole hold, peaks at its end
// and then decays, to about 0.14 after another half second. Write the note early by its own length
// to place the peak. A zero length goes straight to the decay and never divides by it.
Buf cymbal(Rng& r, double /*hz*/, double seconds, double v) {
    Buf b = burst(r, seconds + 1.5, Filter::HIGH, 5000, 0.7, [=](double t) { return t < seconds ? t / seconds : std::exp(-4 * (t - seconds)); });
    gain(b, v);
    return b;
}

// ---- rendering ----

void add(Buf& dst, const Buf& src, long at, double g, bool loop) {
    if (loop) {
        mixWrapped(dst, src, at, g);
        return;
    }
    if (dst.size() < static_cast<size_t>(at) + src.size()) dst.resize(static_cast<size_t>(at) + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(at) + i] += static_cast<float>(src[i] * g);
}

// Mixes the notes into left, right and a mono room send, then adds the echo, the reverb and, for a
// one-shot piece, the closing fade. Random draws come from one stream in part and note order, so
// inserting a note changes the timing and velocity variation of those after it.
Audio render(const Track& track, Rng& r) {
    const double beatSeconds = 60.0 / track.bpm;
    const double length = track.beats * beatSeconds;
    const size_t n = static_cast<size_t>(samplesOf(length));
    Buf left(n), right(n), room(n);
    for (const Part& part : track.parts) {
        // Maps pan -1..1 onto a quarter circle: -1 gives gains 1 and 0, the centre about 0.707 on
        // each side, and 1 gives 0 and 1. The squares add up to 1, so a part keeps its loudness
        // wherever it is placed.
        const double angle = (part.pan + 1) * TAU / 8;  // equal-power pan
        const double gl = std::cos(angle) * part.gain, gr = std::sin(angle) * part.gain;
        for (const Note& note : part.notes) {
            double hz = midiHz(note.pitch);
            double seconds = note.length * beatSeconds;
            long at = samplesOf(note.beat * beatSeconds);
            if (part.drone && track.loop) {
                // Whole cycles over the loop, so the held tone meets itself at the seam; two laps
                // are rendered and the second kept, by when its filters have settled.
                hz = std::round(hz * length) / length;
                seconds = 2 * length;
                at = 0;
            } else if (!part.drone) {
                at += samplesOf(r.range(-0.004, 0.004));  // a player's looseness
                // Notes begin just after the top of a loop, so the seam falls among ringing tails
                // rather than on an attack.
                if (track.loop) at += samplesOf(0.03);
            }
            Buf sound = part.instrument(r, hz, seconds, note.velocity * r.range(0.93, 1.0));
            // Drops the first lap, exactly the loop's length in samples, and keeps the settled
            // second one.
            if (part.drone && track.loop) sound.erase(sound.begin(), sound.begin() + static_cast<long>(n));
            // Looseness can pull a note at beat 0 before the start. A one-shot piece clamps it, as
            // add() cannot take a negative offset there; a loop keeps it so that the note stays
            // ahead of the seam.
            if (at < 0) at = track.loop ? at : 0;
            add(left, sound, at, gl, track.loop);
            add(right, sound, at, gr, track.loop);
            add(room, sound, at, part.send * part.gain, track.loop);
        }
    }
    // In a one-shot piece this already includes notes that ring past the written beats, so the
    // tail is added after the last of them.
    const size_t total = std::max({left.size(), right.size(), room.size()});
    if (!track.loop) {
        // A once-played piece keeps the room's tail.
        const size_t tail = total + static_cast<size_t>(samplesOf(track.beats > 8 ? 1.6 : 1.2));
        // The three buffers must stay the same length, because the reverb loop below indexes the
        // room by the output's size.
        left.resize(tail), right.resize(tail), room.resize(tail);
    }
    if (track.echoBeats > 0) {
        const long delay = samplesOf(track.echoBeats * beatSeconds);
        Buf echoed = room;
        double g = 0.5;
        // Four fixed repeats of the unechoed send, each half as loud as the one before: 0.5, 0.25,
        // 0.125 and 0.0625. At 60 bpm an echo of 0.75 beats puts them 0.75 s apart.
        for (int k = 1; k <= 4; ++k, g *= 0.5) add(echoed, room, delay * k, g, track.loop);
        // In a one-shot piece add() may have grown the copy; cutting it back keeps the lengths
        // equal.
        echoed.resize(room.size());
        room = echoed;
    }
    // Each side gets its own reverb of the same send, the right one in a slightly smaller room, so
    // the two differ and the space sounds wide although the send is mono.
    for (int side = 0; side < 2; ++side) {
        Buf wet = room;
        const double size = track.room * (side == 0 ? 1.0 : 0.94);
        if (track.loop) {
            reverbLoop(wet, size, 0.45, 1.0);
        } else {
            wet = reverb(room, size, 0.45, 1.0, 0);
        }
        Buf& out = side == 0 ? left : right;
        // Subtracting the send leaves only what the reverb changed, because the dry notes are
        // already in left and right with their own gain and pan. The room subtracted here is the
        // one after the echo step.
        for (size_t i = 0; i < out.size(); ++i) out[i] += wet[i] - room[i];
    }
    // Loops are left alone, since a fade would make a dip at the seam. The fade times are shorter
    // than the tails added above (1.5 against 1.6 s, 0.8 against 1.2 s), so they fall within the
    // added tail and not on the notes.
    if (!track.loop) {
        for (Buf* b : {&left, &right}) {
            fadeEdges(*b, 0, track.beats > 8 ? 1.5 : 0.8);
        }
    }
    return Audio(std::move(left), std::move(right), 0.9);
}

Part part(Instrument instrument, std::vector<Note> list, double gain, double pan, double send) {
    Part p;
    p.instrument = std::move(instrument);
    p.notes = std::move(list);
    p.gain = gain;
    p.pan = pan;
    p.send = send;
    return p;
}

// Gives every pitch one note at beat 0. Use an instrument that returns exactly the length it is
// asked for; a release tail would be wrapped onto the start of the loop.
Part drone(Instrument instrument, std::vector<double> pitches, double beats, double gain, double pan, double send) {
    Part p = part(std::move(instrument), {}, gain, pan, send);
    for (double pitch : pitches) p.notes.push_back({0, beats, pitch, 1});
    p.drone = true;
    return p;
}

// Each hit is half a beat long. With 8 bars of 4 beats and {0, 2} it gives 16 notes, at beats 0,
// 2, 4 and so on up to 30.
std::vector<Note> everyBar(double bars, double perBar, std::initializer_list<double> beats, double pitch, double velocity) {
    std::vector<Note> out;
    for (int bar = 0; bar < bars; ++bar)
        for (double b : beats) out.push_back({bar * perBar + b, 0.5, pitch, velocity});
    return out;
}

// A section of a longer piece: its parts with notes from its own beat 0.
struct Section {
    // Sets where the next section starts, not where this one is cut: its last notes ring on over
    // the following section.
    double beats;
    std::vector<Part> parts;
};

// Sections played one after another, so a long theme changes as it goes rather than repeating a
// short loop; parts that span the whole piece (drones) are added to the result afterwards.
Track suite(Track head, std::vector<Section> sections) {
    // Shifts each section's notes by the beats before it and moves the parts into `head`, behind
    // those it already holds. Four sections of 32 beats start at 0, 32, 64 and 96 and make a track
    // of 128.
    double at = 0;
    for (Section& s : sections) {
        for (Part& p : s.parts) {
            for (Note& n : p.notes) n.beat += at;
            head.parts.push_back(std::move(p));
        }
        at += s.beats;
    }
    head.beats = at;
    return head;
}

// Works on its own copy, so a tune can be reused afterwards. The shift is in exact semitones and
// does not follow the key; `velocity` scales what the notes already have.
std::vector<Note> transposed(std::vector<Note> list, double semitones, double velocity = 1) {
    for (Note& n : list) n.pitch += semitones, n.velocity *= velocity;
    return list;
}

// Takes the first tone as written, so the spelling of a chord decides its bass note. With an
// octave of -1, A2,C#3,E3 gives 33, the A below.
std::vector<double> roots(const std::vector<std::vector<double>>& chords, double octave) {
    std::vector<double> out;
    for (const auto& c : chords) out.push_back(c[0] + 12 * octave);
    return out;
}

std::vector<Note> onePerBar(const std::vector<double>& pitches, double perBar, double velocity) {
    std::vector<Note> out;
    for (size_t bar = 0; bar < pitches.size(); ++bar) out.push_back({bar * perBar, perBar, pitches[bar], velocity});
    return out;
}

Track lobbyTheme() {
    // D major, 80 bpm: a calm, wide opening for the menu, its tune, a turn to B minor, the tune
    // again in a fuller setting, and a quiet bridge that leads back to the top.
    const std::vector<std::vector<double>> home = {
        chord("D3,F#3,A3"), chord("B2,D3,F#3"), chord("G2,B2,D3"), chord("A2,C#3,E3"),
        chord("D3,F#3,A3"), chord("B2,D3,F#3"), chord("E3,G3,B3,D4"), chord("A2,C#3,E3,G3")};
    const std::vector<std::vector<double>> minor = {
        chord("B2,D3,F#3"), chord("G2,B2,D3"), chord("D3,F#3,A3"), chord("A2,C#3,E3"),
        chord("B2,D3,F#3"), chord("G2,B2,D3"), chord("E3,G3,B3"), chord("A2,C#3,E3")};
    const std::vector<std::vector<double>> bridge = {
        chord("G2,B2,D3"), chord("A2,C#3,E3"), chord("F#2,A2,C#3"), chord("B2,D3,F#3"),
        chord("E3,G3,B3"), chord("A2,C#3,E3"), chord("D3,F#3,A3"), chord("A2,C#3,E3,G3")};
    // Adds up to 32 beats, the length of the sections that use it, with the closing rest counted.
    // Keep that sum when editing, or the tune and the chords part ways.
    const std::vector<Note> tune = notes("F#5:1.5 E5:.5 D5:1 A4:1 B4:1.5 C#5:.5 D5:1 F#5:1 G5:1.5 F#5:.5 E5:1 D5:1 "
                                         "E5:3 r:1 F#5:1.5 G5:.5 A5:1 F#5:1 D6:1.5 C#6:.5 B5:1 F#5:1 "
                                         "G5:1 F#5:1 E5:1 D5:1 C#5:2 E5:1 r:1");
    const auto bassOf = [](const std::vector<std::vector<double>>& chords) { return onePerBar(roots(chords, -1), 4, 1); };

    Section a{32, {}};
    a.parts.push_back(part(strings, blocks(home, 4, 0.5), 0.35, 0, 0.5));
    // The pattern climbs to index 4 and back. Over D3,F#3,A3 its top is F#4, and over the
    // four-tone E3,G3,B3,D4 it is E4, so the shape holds in bars of either kind.
    a.parts.push_back(part(harp, arpeggiate(home, 4, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 0.6), 0.5, -0.35, 0.35));
    a.parts.push_back(part(bass, bassOf(home), 0.6, 0, 0.1));
    a.parts.push_back(part(flute, tune, 0.45, 0.25, 0.4));
    a.parts.push_back(part(timpani, everyBar(8, 4, {0}, 38, 0.35), 0.5, 0, 0.3));

    Section b{32, {}};
    b.parts.push_back(part(softPad, blocks(minor, 4, 0.5), 0.35, 0, 0.5));
    b.parts.push_back(part(harp, arpeggiate(minor, 4, 0.5, {0, 2, 1, 3, 2, 4, 3, 1}, 0.5, 0.5), 0.45, -0.35, 0.35));
    b.parts.push_back(part(bass, bassOf(minor), 0.55, 0, 0.1));
    b.parts.push_back(part(musicBox, notes("D6:2 C#6:1 B5:1 D5:2 G5:1 F#5:1 F#5:3 A5:1 E5:4 "
                                           "D6:2 C#6:1 B5:1 B5:1.5 A5:.5 G5:2 G5:1 F#5:1 E5:1 B4:1 C#5:3 r:1"),
                           0.4, 0.3, 0.5));

    Section again{32, {}};
    again.parts.push_back(part(strings, blocks(home, 4, 0.55), 0.35, 0, 0.5));
    again.parts.push_back(part(choir, blocks(home, 4, 0.4), 0.2, -0.1, 0.6));
    again.parts.push_back(part(harp, arpeggiate(home, 4, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 0.6), 0.5, -0.35, 0.35));
    again.parts.push_back(part(bass, bassOf(home), 0.6, 0, 0.1));
    again.parts.push_back(part(flute, tune, 0.45, 0.25, 0.4));
    // Doubles the flute an octave up and softer. Each part draws its own timing, so the two land a
    // few milliseconds apart and sound like two players.
    again.parts.push_back(part(musicBox, transposed(tune, 12, 0.7), 0.2, 0.45, 0.5));
    again.parts.push_back(part(timpani, everyBar(8, 4, {0, 2}, 38, 0.3), 0.5, 0, 0.3));

    Section quiet{32, {}};
    quiet.parts.push_back(part(softPad, blocks(bridge, 4, 0.4), 0.35, 0, 0.6));
    // One note per beat instead of two halves the movement for the quiet bridge.
    quiet.parts.push_back(part(harp, arpeggiate(bridge, 4, 1, {0, 1, 2, 3}, 1, 0.5), 0.45, -0.3, 0.4));
    quiet.parts.push_back(part(bass, bassOf(bridge), 0.45, 0, 0.1));
    quiet.parts.push_back(part(flute, notes("B5:4 C#6:2 A5:2 A5:4 F#5:4 G5:2 E5:2 E5:3 C#5:1 D5:4 E5:2 G5:2"), 0.4,
                               0.25, 0.45));
    // Four sections of 32 beats at 80 bpm make a loop of 96 s.
    return suite(Track{80, 0, true, 0.85, 0, {}}, {std::move(a), std::move(b), std::move(again), std::move(quiet)});
}

Track bagpipeTune() {
    // A mixolydian march over the three drones, 120 bpm.
    Track t{120, 32, true, 0.5, 0, {}};
    // The loop lasts 16 s, so 110 and 220 Hz already make whole numbers of cycles, 1760 and 3520,
    // and render's rounding leaves them in tune with the chanter.
    t.parts.push_back(drone(reedDrone, {45, 57}, 32, 0.22, 0, 0.15));
    t.parts.push_back(part(chanter,
                           notes("A4:1 C#5:.5 E5:.5 A5:1 E5:1 F#5:1 E5:.5 C#5:.5 B4:1 A4:1 "
                                 "G4:1 B4:.5 D5:.5 G5:1 D5:1 E5:1 D5:.5 B4:.5 A4:2 "
                                 "A4:1 C#5:.5 E5:.5 A5:1 G5:.5 F#5:.5 E5:1 C#5:.5 E5:.5 F#5:1 E5:1 "
                                 "D5:.5 C#5:.5 B4:.5 A4:.5 G4:1 B4:1 A4:4"),
                           0.42, 0, 0.2));
    // Grace notes: a quick high G before each bar's first note.
    std::vector<Note> graces;
    // Each lasts 0.08 beats, 40 ms, and ends as its bar begins. The first starts at -40 ms;
    // render's 30 ms shift still leaves it before zero, so it sounds at the end of the loop,
    // leading into the repeat.
    for (int bar = 0; bar < 8; ++bar) graces.push_back({bar * 4 - 0.08, 0.08, 79, 0.8});
    t.parts.push_back(part(chanter, graces, 0.3, 0, 0.2));
    t.parts.push_back(part(tenorDrum, everyBar(8, 4, {0, 2}, 40, 0.5), 0.4, -0.2, 0.2));
    return t;
}

Track levelFanfare() {
    Track t{120, 7, false, 0.6, 0, {}};
    // The three quick notes are .33, .33 and .34 so that they fill exactly one beat and the notes
    // after them stay on the beat with the other parts, whose final notes also start at beat 3.
    t.parts.push_back(part(brass, notes("G4:.33 C5:.33 E5:.34 G5:1 E5:.5 G5:.5 [C5,E5,G5,C6]:3"), 0.4, 0, 0.3));
    t.parts.push_back(part(brass, notes("r:1 C4:1 G3:1 [C3,G3]:3"), 0.3, -0.2, 0.3));
    t.parts.push_back(part(timpani, notes("r:1 C3:1 G2:1 C3:3"), 0.6, 0, 0.3));
    // Swells from beat 2.5 to 3.5, so it is still rising when the last chord lands at beat 3.
    t.parts.push_back(part(cymbal, notes("r:2.5 C4:1"), 0.12, 0.3, 0.3));
    t.parts.push_back(part(musicBox, notes("r:3 C6:.25 E6:.25 G6:.25 C7:1"), 0.25, 0.4, 0.4));
    return t;
}

Track previewDay() {
    // G major, 132 bpm: the sun coming up over the new world.
    const std::vector<std::vector<double>> chords = {
        chord("G3,B3,D4"), chord("F#3,A3,D4"), chord("E3,G3,B3"), chord("C3,E3,G3"),
        chord("G3,B3,D4"), chord("D3,F#3,A3"), chord("C3,E3,G3"), chord("G3,B3,D4")};
    Track t{132, 32, false, 0.75, 0, {}};
    t.parts.push_back(part(strings, blocks(chords, 4, 0.5), 0.3, 0, 0.5));
    t.parts.push_back(part(marimba, arpeggiate(chords, 4, 0.5, {0, 1, 2, 3, 2, 1, 2, 3}, 0.5, 0.6), 0.45, -0.3, 0.3));
    // Follows the lowest tone of each chord an octave down, except in the last bar, where it drops
    // two octaves to G1 for the close.
    t.parts.push_back(part(bass, notes("G2:4 F#2:4 E2:4 C2:4 G2:4 D2:4 C2:4 G1:4"), 0.55, 0, 0.1));
    t.parts.push_back(part(flute, notes("D5:1 G5:1 B5:1.5 A5:.5 A5:1 F#5:1 D5:2 E5:1 G5:1 B5:1 A5:1 G5:1.5 E5:.5 C5:2 "
                                        "B4:1 D5:1 G5:1 B5:1 A5:2 F#5:1 A5:1 G5:1 E5:1 C5:1 E5:1 D5:1 B4:1 G4:2"),
                           0.45, 0.25, 0.4));
    std::vector<Note> shakes;
    // Half-beat shakes, louder on the beat than off it. Sixty of them end at beat 29.5, which
    // leaves the last two beats clear. The pitch of 60 has no effect on the shaker.
    for (int b = 0; b < 60; ++b) shakes.push_back({b * 0.5, 0.25, 60, b % 2 ? 0.5 : 0.8});
    t.parts.push_back(part(shaker, shakes, 0.15, 0.4, 0.1));
    return t;
}

Track previewNight() {
    // A minor, 90 bpm: a music box under the stars.
    const std::vector<std::vector<double>> chords = {
        chord("A2,E3,A3,C4"), chord("F2,C3,F3,A3"), chord("D3,F3,A3"), chord("E2,B2,E3,G#3"),
        chord("A2,E3,A3,C4"), chord("A2,E3,A3,C4")};
    Track t{90, 24, false, 0.9, 0, {}};
    t.parts.push_back(part(softPad, blocks(chords, 4, 0.5), 0.4, 0, 0.6));
    t.parts.push_back(part(harp, arpeggiate(chords, 4, 1, {0, 2, 1, 3}, 1, 0.5), 0.35, -0.3, 0.4));
    t.parts.push_back(part(musicBox, notes("E5:1 A5:1 C6:1 B5:1 A5:2 F5:1 E5:1 D5:1 F5:1 A5:1 G5:1 G#5:2 E5:2 "
                                           "C6:1 B5:1 A5:1 E5:1 A5:4"),
                           0.45, 0.3, 0.5));
    t.parts.push_back(part(strings, notes("A2:8 D2:4 E2:4 A1:8"), 0.25, 0, 0.3));
    return t;
}

// Waltz accompaniment: the bass on one, the chord on two and three.
std::vector<Note> waltz(const std::vector<std::vector<double>>& chords, double velocity) {
    // The bar is fixed at three beats, so chords played along with it need a perBar of 3 in
    // blocks(). For C3,E3,G3 in the second bar, the bass is 36 at beat 3 and the chord 48, 52, 55
    // sounds at beats 4 and 5. Chord notes last 0.9 beats, which leaves a small gap between them.
    std::vector<Note> comp;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        comp.push_back({bar * 3.0, 1, chords[bar][0] - 12, 0.8 * velocity});
        for (double p : chords[bar]) {
            comp.push_back({bar * 3.0 + 1, 0.9, p, 0.45 * velocity});
            comp.push_back({bar * 3.0 + 2, 0.9, p, 0.4 * velocity});
        }
    }
    return comp;
}

Track worldDay() {
    // F major waltz, 144 bpm: a pastoral for working the land. The tune, a second strain in D
    // minor on the marimba, the tune on harp and flute, and a light guitar interlude.
    const std::vector<std::vector<double>> home = {
        chord("F3,A3,C4"), chord("C3,E3,G3"), chord("D3,F3,A3"), chord("Bb2,D3,F3"),
        chord("F3,A3,C4"), chord("C3,E3,G3"), chord("Bb2,D3,F3"), chord("C3,E3,G3"),
        chord("D3,F3,A3"), chord("A2,C3,E3"), chord("Bb2,D3,F3"), chord("F3,A3,C4"),
        chord("G2,Bb2,D3"), chord("C3,E3,G3"), chord("F3,A3,C4"), chord("C3,E3,G3")};
    const std::vector<std::vector<double>> strain = {
        chord("D3,F3,A3"), chord("Bb2,D3,F3"), chord("F3,A3,C4"), chord("C3,E3,G3"),
        chord("D3,F3,A3"), chord("Bb2,D3,F3"), chord("G2,Bb2,D3"), chord("C3,E3,G3"),
        chord("Bb2,D3,F3"), chord("C3,E3,G3"), chord("A2,C3,E3"), chord("D3,F3,A3"),
        chord("G2,Bb2,D3"), chord("C3,E3,G3"), chord("F3,A3,C4"), chord("C3,E3,G3")};
    const std::vector<std::vector<double>> interlude = {
        chord("Bb2,D3,F3"), chord("F3,A3,C4"), chord("G2,Bb2,D3"), chord("C3,E3,G3"),
        chord("Bb2,D3,F3"), chord("F3,A3,C4"), chord("G2,Bb2,D3"), chord("C3,E3,G3")};
    const std::vector<Note> tune = notes("C5:1 F5:1 A5:1 G5:2 E5:1 F5:1 D5:1 A4:1 Bb4:2 D5:1 "
                                         "C5:1 F5:1 A5:1 C6:2 Bb5:1 A5:1 G5:1 F5:1 G5:3 "
                                         "A5:1 F5:1 D5:1 E5:1 C5:1 A4:1 D5:1 F5:1 Bb5:1 A5:2 F5:1 "
                                         "G5:1 Bb5:1 D5:1 C5:1 E5:1 G5:1 F5:2 A5:1 G5:2 E5:1");

    Section a{48, {}};
    a.parts.push_back(part(guitar, waltz(home, 1), 0.45, -0.25, 0.25));
    a.parts.push_back(part(softPad, blocks(home, 3, 0.4), 0.25, 0.1, 0.4));
    a.parts.push_back(part(flute, tune, 0.4, 0.25, 0.35));

    Section b{48, {}};
    b.parts.push_back(part(guitar, waltz(strain, 1), 0.5, -0.25, 0.25));
    b.parts.push_back(part(strings, blocks(strain, 3, 0.4), 0.28, 0.1, 0.45));
    b.parts.push_back(part(marimba, notes("A5:2 F5:1 F5:2 D5:1 C5:3 E5:2 G5:1 A5:2 D6:1 D6:2 Bb5:1 Bb5:1 A5:1 G5:1 G5:3 "
                                          "F5:2 D5:1 E5:2 G5:1 C5:2 E5:1 F5:2 A5:1 G5:1 Bb5:1 D5:1 E5:2 C5:1 F5:3 E5:2 G5:1"),
                           0.8, 0.3, 0.3));

    Section again{48, {}};
    again.parts.push_back(part(guitar, waltz(home, 1), 0.45, -0.25, 0.25));
    again.parts.push_back(part(softPad, blocks(home, 3, 0.4), 0.25, 0.1, 0.4));
    again.parts.push_back(part(harp, tune, 0.4, -0.35, 0.35));
    // The tune a fourth lower and softer, under the harp that now carries it at its written pitch.
    again.parts.push_back(part(flute, transposed(tune, -5, 0.8), 0.3, 0.3, 0.35));

    Section rest{24, {}};
    rest.parts.push_back(part(guitar, waltz(interlude, 1), 0.55, -0.1, 0.3));
    // One long note per bar, given directly as MIDI numbers: D5, C5, Bb4, C5, D5, F5, D5, C5.
    rest.parts.push_back(part(flute, onePerBar({74, 72, 70, 72, 74, 77, 74, 72}, 3, 0.6), 0.3, 0.25, 0.45));
    // 48 + 48 + 48 + 24 beats at 144 bpm make a loop of 70 s.
    return suite(Track{144, 0, true, 0.6, 0, {}}, {std::move(a), std::move(b), std::move(again), std::move(rest)});
}

Track worldNight() {
    // D minor, 72 bpm: soft choir and bells for the dark hours, a brighter turn to F, the bells
    // again lower on the flute, and a near-silent close.
    const std::vector<std::vector<double>> home = {
        chord("D3,F3,A3"), chord("C3,E3,G3"), chord("Bb2,D3,F3"), chord("A2,C#3,E3"),
        chord("Bb2,D3,F3"), chord("A2,C#3,E3")};
    const std::vector<std::vector<double>> turn = {
        chord("F3,A3,C4"), chord("C3,E3,G3"), chord("D3,F3,A3"), chord("Bb2,D3,F3"),
        chord("G2,Bb2,D3"), chord("A2,C#3,E3")};
    const std::vector<std::vector<double>> close = {
        chord("D3,F3,A3"), chord("D3,F3,A3"), chord("Bb2,D3,F3"), chord("A2,C#3,E3")};
    // Adds up to 24 beats, six bars of four, to match the six chords of `home`.
    const std::vector<Note> bells = notes("A5:1.5 F5:.5 D5:2 E5:1.5 G5:.5 C5:2 D5:1 F5:1 Bb5:2 A5:1 G5:1 E5:2 "
                                          "F5:1.5 E5:.5 D5:1 F5:1 E5:2 C#5:2");

    Section a{24, {}};
    a.parts.push_back(part(choir, blocks(home, 4, 0.5), 0.3, 0, 0.6));
    a.parts.push_back(part(harp, arpeggiate(home, 4, 1, {0, 1, 2, 1}, 1, 0.45), 0.35, -0.3, 0.4));
    a.parts.push_back(part(musicBox, bells, 0.35, 0.3, 0.55));
    a.parts.push_back(part(bass, onePerBar(roots(home, -1), 4, 1), 0.45, 0, 0.15));

    Section b{24, {}};
    b.parts.push_back(part(softPad, blocks(turn, 4, 0.45), 0.35, 0, 0.6));
    b.parts.push_back(part(harp, arpeggiate(turn, 4, 0.5, {0, 1, 2, 3, 2, 1, 0, 2}, 0.5, 0.4), 0.35, -0.3, 0.4));
    b.parts.push_back(part(musicBox, notes("C6:2 A5:2 G5:2 E5:2 F5:1 E5:1 D5:2 D5:2 F5:2 Bb5:2 G5:2 A5:4"), 0.35, 0.3,
                           0.55));
    b.parts.push_back(part(bass, onePerBar(roots(turn, -1), 4, 0.9), 0.4, 0, 0.15));

    Section again{24, {}};
    again.parts.push_back(part(choir, blocks(home, 4, 0.45), 0.3, 0, 0.6));
    again.parts.push_back(part(harp, arpeggiate(home, 4, 1, {0, 2, 1, 2}, 1, 0.4), 0.35, -0.3, 0.4));
    again.parts.push_back(part(flute, transposed(bells, -12), 0.2, 0.25, 0.5));
    again.parts.push_back(part(bass, onePerBar(roots(home, -1), 4, 1), 0.45, 0, 0.15));

    Section last{16, {}};
    last.parts.push_back(part(softPad, blocks(close, 4, 0.5), 0.6, 0, 0.6));
    last.parts.push_back(part(musicBox, notes("D5:4 r:4 F5:2 E5:2 C#5:4"), 0.5, 0.3, 0.6));
    // The last section is 16 beats, not 24, so the loop is 88 beats, a little over 73 s.
    return suite(Track{72, 0, true, 0.9, 0, {}}, {std::move(a), std::move(b), std::move(again), std::move(last)});
}

Track worldCave() {
    // E phrygian, 60 bpm: a low drone under sparse notes that echo off the walls, in four
    // stretches that wander and come back.
    const std::vector<std::vector<double>> home = {
        chord("E3,G3,B3"), chord("F3,A3,C4"), chord("E3,G3,B3"), chord("D3,F3,A3"), chord("E3,G3,B3")};
    const std::vector<std::vector<double>> away = {
        chord("F3,A3,C4"), chord("E3,G3,B3"), chord("G3,B3,D4"), chord("F3,A3,C4"), chord("E3,G3,B3")};

    Section a{20, {}};
    a.parts.push_back(part(softPad, blocks(home, 4, 0.45), 0.3, 0, 0.5));
    a.parts.push_back(part(marimba, notes("E4:2 r:1 G4:1 F4:3 r:1 E4:1 B3:1 r:2 D4:2 F4:1 E4:1 r:1 G4:1 F4:1 E4:1"),
                           0.5, 0.35, 0.6));
    // Two strikes, at beats 0 and 10; the second falls in the middle of the third bar, off the
    // chord changes.
    a.parts.push_back(part(timpani, notes("E2:10 E2:10"), 0.5, -0.2, 0.4));

    Section b{20, {}};
    b.parts.push_back(part(softPad, blocks(away, 4, 0.4), 0.3, 0, 0.5));
    b.parts.push_back(part(marimba, notes("B4:1 r:2 C5:1 A4:3 r:1 G4:2 F4:2 r:4 E4:3 r:1"), 0.45, -0.3, 0.6));
    b.parts.push_back(part(timpani, notes("F2:10 E2:10"), 0.4, 0.2, 0.4));

    Section c{20, {}};
    // Roots and fifths with no thirds, so this stretch sounds neither major nor minor.
    c.parts.push_back(part(softPad, blocks({chord("E3,B3"), chord("E3,B3"), chord("F3,C4"), chord("E3,B3"), chord("E3,B3")}, 4, 0.35), 0.3, 0, 0.5));
    c.parts.push_back(part(musicBox, notes("r:4 E6:2 r:2 F6:1 E6:1 r:6 B5:4"), 0.3, 0.4, 0.7));

    Section back{20, {}};
    back.parts.push_back(part(softPad, blocks(home, 4, 0.45), 0.3, 0, 0.5));
    back.parts.push_back(part(marimba, notes("E4:2 r:1 G4:1 F4:3 r:1 E4:1 B3:1 r:2 D4:2 C4:1 B3:1 r:1 D4:1 F4:1 E4:1"),
                              0.5, 0.35, 0.6));
    back.parts.push_back(part(timpani, notes("E2:10 B1:10"), 0.5, -0.2, 0.4));

    Track t = suite(Track{60, 0, true, 0.95, 0.75, {}}, {std::move(a), std::move(b), std::move(c), std::move(back)});
    // Added after suite() because only then is the total known, 80 beats here, and so that one
    // drone runs unbroken under the four sections.
    t.parts.push_back(drone(darkDrone, {28, 40}, t.beats, 0.3, 0, 0.3));
    return t;
}

}  // namespace

// The track is built and rendered when the recipe runs, not when it is made; the lambda holds only
// the tune's number. A new Tune needs a case here, or its recipe returns an empty Audio.
Recipe music(Tune tune) {
    return [tune](Gen& g) {
        switch (tune) {
            case LOBBY_THEME: return render(lobbyTheme(), g.rng);
            case BAGPIPE_TUNE: return render(bagpipeTune(), g.rng);
            case LEVEL_FANFARE: return render(levelFanfare(), g.rng);
            case PREVIEW_DAY: return render(previewDay(), g.rng);
            case PREVIEW_NIGHT: return render(previewNight(), g.rng);
            case WORLD_DAY: return render(worldDay(), g.rng);
            case WORLD_NIGHT: return render(worldNight(), g.rng);
            case WORLD_CAVE: return render(worldCave(), g.rng);
        }
        return Audio();
    };
}

Recipe jingle(Chime kind) {
    return [kind](Gen& g) {
        // The 4 beats set a minimum length that notes may ring past. Being at most 8, they also
        // choose render's shorter tail and fade. A kind that does not set bpm plays at 120.
        Track t{120, 4, false, 0.7, 0, {}};
        switch (kind) {
            case MORNING_CHIME:
                t.bpm = 110;
                t.parts.push_back(part(musicBox, notes("C5:.5 E5:.5 G5:.5 C6:2"), 0.5, 0.2, 0.4));
                t.parts.push_back(part(harp, notes("[C4,G4]:.5 E4:.5 G4:.5 [C4,E4,C5]:2"), 0.4, -0.2, 0.4));
                break;
            case NIGHT_CHIME:
                t.bpm = 80;
                t.parts.push_back(part(musicBox, notes("A5:.5 E5:.5 C5:.5 A4:2"), 0.5, 0.2, 0.5));
                t.parts.push_back(part(softPad, notes("[A3,C4,E4]:3"), 0.35, 0, 0.5));
                break;
            case REWARD_FANFARE:
                t.bpm = 140;
                t.parts.push_back(part(brass, notes("C5:.5 E5:.5 G5:.5 [C5,E5,G5,C6]:2"), 0.4, 0, 0.3));
                // The rest of 1.5 beats puts the first bell on the brass chord.
                t.parts.push_back(part(musicBox, notes("r:1.5 C6:.25 G6:.25 C7:1"), 0.25, 0.3, 0.4));
                break;
            case REWARD_BELL:
                t.parts.push_back(part(musicBox, notes("E6:.5 C6:1.5"), 0.5, 0, 0.4));
                t.parts.push_back(part(musicBox, notes("[C5,G5]:2"), 0.3, 0, 0.4));
                break;
            case EXPERIENCE_SPARKLE:
                // At this tempo a quarter beat is 62.5 ms, so the five notes run together as one
                // shimmer.
                t.bpm = 240;
                t.parts.push_back(part(musicBox, notes("C6:.25 E6:.25 G6:.25 C7:.25 E7:.5"), 0.4, 0.1, 0.4));
                break;
        }
        Audio a = render(t, g.rng);
        // Set after rendering, because render gives its result a level of its own. The sparkle
        // gets a lower one than the other chimes.
        a.level = kind == EXPERIENCE_SPARKLE ? 0.55 : 0.7;
        return a;
    };
}

}  // namespace tessaly::soundgen
