#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>

#include "mix_volume.h"
#include "ports/sound.h"
#include "sound_engines.h"
#include "sound_file.h"

namespace kremnedol {

namespace {

struct FreeMusic {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MusicPtr = std::unique_ptr<Mix_Music, FreeMusic>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreeChunk>;

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 2048;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

// SDL2_mixer with the open audio device and what was loaded into it: MIDI (through the system's
// General MIDI soundfont) and every kind of WAV. The mixer is one per process, and so is this.
class MixerSound : public Sound {
public:
    static std::unique_ptr<MixerSound> open() {
        // Audio brings up SDL's events, which would otherwise swallow Ctrl+C and SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::unique_ptr<MixerSound>(new MixerSound);
    }

    ~MixerSound() override {
        Mix_HaltMusic();
        Mix_HaltChannel(kAnyChannel);
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    bool setMusic(const std::filesystem::path& file) override {
        if (!loopsSafely(file)) return false;
        // Reading MIDI starts the synthesizer with its whole soundfont: worth its time and
        // memory only once the music plays, so it is read then.
        if (holdsMidi(file)) {
            music_.reset();
            unreadMidi_ = file;
            return true;
        }
        MusicPtr music = read(file);
        if (!music) return false;
        music_ = std::move(music);
        unreadMidi_.reset();
        return true;
    }

    void playMusic() override {
        if (unreadMidi_) {
            music_ = read(*unreadMidi_);
            unreadMidi_.reset();
        }
        if (music_ && !Mix_PlayingMusic()) Mix_PlayMusic(music_.get(), kForever);
    }

    void stopMusic() override { Mix_HaltMusic(); }

    void playEffect(const std::filesystem::path& file) override {
        if (Mix_Chunk* chunk = effect(file)) Mix_PlayChannel(kAnyChannel, chunk, 0);
    }

    // The mixer keeps the music's volume across tunes; every channel takes the effects' volume.
    void setVolumes(int musicPercent, int effectsPercent) override {
        Mix_VolumeMusic(mixVolume(musicPercent));
        Mix_Volume(kAnyChannel, mixVolume(effectsPercent));
    }

private:
    MixerSound() = default;

    // Told by content alone: by its name, any file called *.mid would reach the synthesizer.
    static MusicPtr read(const std::filesystem::path& file) {
        return MusicPtr(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    }

    Mix_Chunk* effect(const std::filesystem::path& file) {
        if (auto known = effects_.find(file); known != effects_.end()) return known->second.get();
        // The mixer would also decode whole songs into an effect, holding everything up meanwhile.
        if (!holdsWave(file)) return nullptr;
        ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
        if (!chunk) return nullptr;
        return effects_.emplace(file, std::move(chunk)).first->second.get();
    }

    MusicPtr music_;
    std::optional<std::filesystem::path> unreadMidi_;
    std::map<std::filesystem::path, ChunkPtr> effects_;
};

}  // namespace

}  // namespace kremnedol

kremnedol::Sound* kremnedol_open_mixer_sound() {
    return kremnedol::MixerSound::open().release();
}
