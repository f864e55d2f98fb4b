#pragma once

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "ports/sound.h"
#include "wave_stream.h"

namespace kremnedol {

// Music and effects on SDL's core audio alone: WAV music streamed from its file and looped,
// WAV effects read once, kept, and mixed over it, eight at a time at most.
class LightSound : public Sound {
public:
    // Nothing when no audio device can be opened.
    static std::unique_ptr<LightSound> open();
    ~LightSound() override;
    LightSound(const LightSound&) = delete;
    LightSound& operator=(const LightSound&) = delete;

    // Only WAV music this engine can stream; anything else leaves the current music in place.
    bool setMusic(const std::filesystem::path& file) override;
    void playMusic() override;
    void stopMusic() override;
    // A ninth effect while eight still sound is dropped.
    void playEffect(const std::filesystem::path& file) override;
    void setVolumes(int musicPercent, int effectsPercent) override;

private:
    using Samples = std::vector<Uint8>;
    struct Voice {
        const Samples* samples = nullptr;
        std::size_t position = 0;
    };
    static constexpr std::size_t kVoices = 8;

    LightSound() = default;
    static void SDLCALL mixInto(void* self, Uint8* out, int length);
    void mix(Uint8* out, int length);
    void mixMusic(Uint8* out, int length);
    void mixEffects(Uint8* out, int length);
    const Samples* effect(const std::filesystem::path& file);

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<Uint8> scratch_;  // the music's part of one buffer, before it is mixed in
    // Read by the audio thread; changed only with the device locked.
    std::unique_ptr<WaveStream> music_;
    bool musicPlaying_ = false;
    int musicVolume_ = SDL_MIX_MAXVOLUME;
    int effectsVolume_ = SDL_MIX_MAXVOLUME;
    std::array<Voice, kVoices> voices_{};
    // Kept whole for the program's life; a voice points into one of them.
    std::map<std::filesystem::path, Samples> effects_;
};

}  // namespace kremnedol
