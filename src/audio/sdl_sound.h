#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "ports/sound.h"

namespace kremnedol {

// Music and effects through SDL, loaded only when the first sound plays. WAV goes to a light
// engine on SDL's core audio; the first music only SDL2_mixer can play (MIDI above all) loads
// the mixer with its synthesizer, which then plays everything. Without an audio device, or
// without the engines' modules, it stays silent and every call does nothing.
class SdlSound : public Sound {
public:
    // Finds the engines' modules in the given folder.
    explicit SdlSound(std::filesystem::path moduleFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Checks the file and remembers it; a file that cannot be played leaves the current music.
    bool setMusic(const std::filesystem::path& file) override;
    // Loops the music; a call while it already plays leaves it running.
    void playMusic() override;
    void stopMusic() override;
    // Each effect is read once and kept; one that cannot be loaded is skipped.
    void playEffect(const std::filesystem::path& file) override;
    // Kept for engines loaded later, too.
    void setVolumes(int musicPercent, int effectsPercent) override;

private:
    struct Music {
        std::filesystem::path file;
        bool needsMixer = false;
    };

    bool openEngine();
    bool openMixer();
    void startEngine(std::unique_ptr<Sound> engine);

    std::filesystem::path moduleFolder_;
    std::optional<Music> music_;
    std::unique_ptr<Sound> engine_;  // empty until the first sound, or when it cannot be had
    int musicPercent_ = 100;
    int effectsPercent_ = 100;
    bool lightTried_ = false;
    bool mixerTried_ = false;
    bool mixerLoaded_ = false;
};

}  // namespace kremnedol
