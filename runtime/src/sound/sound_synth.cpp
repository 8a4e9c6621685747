// Pleasant, distinct, click-free sounds from names. Pitches sit on a major pentatonic
// scale so that any two of them played together sound fine; a small detune keeps names
// that land on the same note apart.

#include "sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::synth {

namespace {

constexpr int PENTATONIC[5] = {0, 2, 4, 7, 9};

// A small deterministic stream of numbers from the name's hash (splitmix64).
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double unit() { return double(bits() >> 11) * 0x1.0p-53; }  // [0, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return static_cast<int>(bits() % std::uint64_t(n)); }  // [0, n)

 private:
  std::uint64_t state_;
};

double semitones(double hz, double steps) { return hz * std::pow(2.0, steps / 12.0); }
int degreeSemitones(int degree) { return 12 * (degree / 5) + PENTATONIC[degree % 5]; }
int samplesOf(double seconds, int rate) {
  return std::max(1, static_cast<int>(std::lround(seconds * rate)));
}

Plan effectPlan(Draw& d, int rate) {
  Note n;
  const double detuneCents = d.between(-20, 20);
  n.startHz =
      semitones(392.0, degreeSemitones(d.below(11)) + detuneCents / 100);  // G4 up two octaves
  n.samples = samplesOf(d.between(0.10, 0.60), rate);
  switch (d.below(4)) {
    case 0: n.endHz = n.startHz; break;                               // a plain blip
    case 1: n.endHz = semitones(n.startHz, d.between(2, 7)); break;   // rising
    case 2: n.endHz = semitones(n.startHz, -d.between(2, 7)); break;  // falling
    default:                                                          // two steps up
      n.endHz = semitones(n.startHz, d.below(2) ? 5 : 7);
      n.stepped = true;
  }
  n.level = 0.5;
  n.second = d.between(0, 0.35);
  n.third = d.between(0, 0.2);
  n.tail = d.between(0.05, 0.3);
  Plan p;
  p.notes.push_back(n);
  return p;
}

Plan musicPlan(Draw& d, int rate) {
  Plan p;
  p.music = true;
  const double root = semitones(220.0, d.below(8));  // A3 .. E4
  const int count = 4 + d.below(5);                  // 4 .. 8 notes
  const int beat = samplesOf(d.between(2.4, 5.6) / count, rate);
  const double second = d.between(0.1, 0.3);
  const double third = d.between(0.0, 0.15);
  int degree = d.below(5);
  for (int i = 0; i < count; ++i) {
    if (i == count - 1) degree = degree >= 3 ? 5 : 0;  // home to the root, so the loop closes
    Note n;
    n.startHz = n.endHz = semitones(root * 2, degreeSemitones(degree));
    n.samples = beat;
    n.level = 0.3;
    n.second = second;
    n.third = third;
    n.tail = 0.4;
    n.bassHz = i % 2 == 0 ? root : semitones(root, 7);
    p.notes.push_back(n);
    degree = std::clamp(degree + d.below(5) - 2, 0, 9);
  }
  return p;
}

}  // namespace

std::size_t Plan::totalSamples() const {
  std::size_t n = 0;
  for (const auto& note : notes) n += std::size_t(note.samples);
  return n;
}

std::uint64_t nameHash(std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a: stable across platforms and runs
  for (unsigned char c : name) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

Plan planFor(std::string_view name, int sampleRate) {
  Draw d(nameHash(name));
  return SoundLibrary::isMusicName(name) ? musicPlan(d, sampleRate) : effectPlan(d, sampleRate);
}

Pcm render(const Plan& plan, int rate) {
  Pcm pcm;
  pcm.sampleRate = rate;
  pcm.samples.reserve(plan.totalSamples());
  const double tau = 2 * std::numbers::pi;
  double phase = 0;  // carried across notes, so pitch changes never jump
  double bassPhase = 0;
  for (const auto& n : plan.notes) {
    const int attack = std::min(n.samples / 4, std::max(1, rate * 6 / 1000));
    const int release = std::min(n.samples / 4, std::max(1, rate * 12 / 1000));
    const double decay = std::log(std::max(n.tail, 1e-3)) / std::max(1, n.samples);
    const double norm = 1 + n.second + n.third;
    for (int i = 0; i < n.samples; ++i) {
      const double t = double(i) / n.samples;
      const double hz = n.stepped ? (t < 0.5 ? n.startHz : n.endHz)
                                  : n.startHz * std::pow(n.endHz / n.startHz, t);
      // Linear attack, exponential decay, linear release to exactly zero at the end.
      double env = std::exp(decay * i);
      if (i < attack) env *= double(i) / attack;
      const int left = n.samples - 1 - i;
      if (left < release) env *= double(left) / release;
      double v =
          (std::sin(phase) + n.second * std::sin(2 * phase) + n.third * std::sin(3 * phase)) / norm;
      v *= n.level * env;
      if (n.bassHz > 0) v += 0.12 * env * std::sin(bassPhase);
      phase = std::fmod(phase + tau * hz / rate, tau);
      bassPhase = std::fmod(bassPhase + tau * n.bassHz / rate, tau);
      pcm.samples.push_back(
          static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    }
  }
  return pcm;
}

}  // namespace rt::synth
