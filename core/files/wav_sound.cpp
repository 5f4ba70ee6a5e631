// Writing the WAV header and samples byte by byte, so no processor's byte order leaks in.
#include "core/files/wav_sound.h"

namespace aeon {
namespace {

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string wavBytes(const Sound& sound) {
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::string bytes = "RIFF";
    put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);        // the format chunk's size
    put(bytes, 1, 2);         // PCM
    put(bytes, 1, 2);         // one channel
    put(bytes, rate, 4);      // samples per second
    put(bytes, rate * 2, 4);  // bytes per second
    put(bytes, 2, 2);         // bytes per sample
    put(bytes, 16, 2);        // bits per sample
    bytes += "data";
    put(bytes, dataSize, 4);
    for (const std::int16_t sample : sound.samples)
        put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

}  // namespace aeon
