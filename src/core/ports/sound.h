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
};

// For runs without sound at all.
class SilentSound : public Sound {
public:
    bool setMusic(const std::filesystem::path&) override { return true; }
    void playMusic() override {}
    void stopMusic() override {}
    void playEffect(const std::filesystem::path&) override {}
};

}  // namespace kremnedol
