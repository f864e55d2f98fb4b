#pragma once

#include <filesystem>

namespace kremnedol {

// Music and sound effects. Without an audio device every call quietly does nothing.
class Sound {
public:
    virtual ~Sound() = default;
    // Makes `file` the music; returns false when it cannot be played (it is then skipped).
    virtual bool setMusic(const std::filesystem::path& file) = 0;
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::filesystem::path& file) = 0;
    // Loudness of the music and of the effects, 0 (silent) to 100 (as recorded), from now on.
    virtual void setVolumes(int musicPercent, int effectsPercent) = 0;
};

// For runs without sound at all.
class SilentSound : public Sound {
public:
    bool setMusic(const std::filesystem::path&) override { return true; }
    void playMusic() override {}
    void stopMusic() override {}
    void playEffect(const std::filesystem::path&) override {}
    void setVolumes(int, int) override {}
};

}  // namespace kremnedol
