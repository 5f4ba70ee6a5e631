// Sound as 16-bit mono samples, and its bytes as a WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace aeon {

struct Sound {
    int sampleRate = 22'050;
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / sampleRate; }
};

// A RIFF WAVE file of 16-bit PCM, one channel, little-endian on every processor.
std::string wavBytes(const Sound& sound);

}  // namespace aeon
