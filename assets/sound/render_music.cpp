// Plays a MIDI tune once through the mixer and synthesizer the game itself uses, faster than real
// time into SDL's disk audio driver, and writes what came out as a WAV file. The game then streams
// the tune instead of running the synthesizer with its whole soundfont while the player plays.
// Usage: render_music TUNE.mid OUT.wav
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The game's own mixer settings, so that the tune sounds as it would have there.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr int kBufferFrames = 2048;
constexpr int kFrameBytes = kChannels * kBytesPerSample;

int fail(const char* what) {
    std::fprintf(stderr, "render_music: %s: %s\n", what, SDL_GetError());
    return 1;
}

bool render(const char* tune, const std::string& raw) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kRate, AUDIO_S16LSB, kChannels, kBufferFrames) != 0) return false;
    Mix_Music* music = Mix_LoadMUS(tune);
    if (!music || Mix_PlayMusic(music, 1) != 0) return false;
    while (Mix_PlayingMusic()) SDL_Delay(1);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return true;
}

// The device writes silence before the tune starts and after it ends; neither belongs to it,
// and a gap would be heard each time the tune loops.
std::string trimmedSilence(std::string sound) {
    std::size_t first = 0;
    while (first < sound.size() && sound[first] == 0) ++first;
    std::size_t end = sound.size();
    while (end > first && sound[end - 1] == 0) --end;
    first -= first % kFrameBytes;
    end += (kFrameBytes - end % kFrameBytes) % kFrameBytes;
    return sound.substr(first, end - first);
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWave(const std::string& file, const std::string& sound) {
    std::ofstream out(file, std::ios::binary);
    const auto size = static_cast<std::uint32_t>(sound.size());
    out << "RIFF";
    put(out, 36 + size, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // plain PCM
    put(out, kChannels, 2);
    put(out, kRate, 4);
    put(out, kRate * kFrameBytes, 4);
    put(out, kFrameBytes, 2);
    put(out, 8 * kBytesPerSample, 2);
    out << "data";
    put(out, size, 4);
    out.write(sound.data(), static_cast<std::streamsize>(sound.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_music TUNE.mid OUT.wav\n");
        return 2;
    }
    const std::string raw = std::string(argv[2]) + ".raw";
    if (!render(argv[1], raw)) return fail("cannot play the tune");
    std::ifstream in(raw, std::ios::binary);
    const std::string sound =
        trimmedSilence({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    std::filesystem::remove(raw);
    if (sound.empty()) return fail("the tune made no sound");
    if (!writeWave(argv[2], sound)) return fail("cannot write the wave file");
    return 0;
}
