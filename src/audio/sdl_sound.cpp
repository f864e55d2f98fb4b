/*
 * Forwards the Sound calls to an engine loaded from a module when first needed: the light engine,
 * or SDL2_mixer when music requires it. setMusic checks and records the file; playMusic and
 * playEffect open an engine lazily, handing it the recorded music and stored volumes. Each engine
 * is tried at most once, and once the mixer is loaded it replaces the light engine for good.
 */
#include "sdl_sound.h"

#include "sound_engines.h"
#include "sound_file.h"

namespace kremnedol {

namespace {

constexpr SoundModule kLightModule{KREMNEDOL_LIGHT_SOUND_MODULE, "kremnedol_open_light_sound"};
constexpr SoundModule kMixerModule{KREMNEDOL_MIXER_SOUND_MODULE, "kremnedol_open_mixer_sound"};

std::unique_ptr<Sound> openSound(OpenSoundEngine open) {
    return std::unique_ptr<Sound>(open ? open() : nullptr);
}

}  // namespace

SdlSound::SdlSound(std::filesystem::path moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

SdlSound::~SdlSound() = default;

bool SdlSound::setMusic(const std::filesystem::path& file) {
    const MusicEngine player = musicEngineFor(file);
    if (player == MusicEngine::None) return false;
    const bool needsMixer = player == MusicEngine::Mixer;
    // With no engine yet, or a light engine facing music for the mixer, the file is only recorded;
    // otherwise the running engine must accept it or the call fails.
    if (engine_ && (mixerLoaded_ || !needsMixer) && !engine_->setMusic(file)) return false;
    // The old tune stops at once, as it does when the mixer takes new music.
    if (engine_ && !mixerLoaded_ && needsMixer) engine_->stopMusic();
    music_ = Music{file, needsMixer};
    return true;
}

void SdlSound::playMusic() {
    if (!music_) return;
    // Music for the mixer opens it even while the light engine runs.
    if (music_->needsMixer ? openMixer() : openEngine()) engine_->playMusic();
}

void SdlSound::stopMusic() {
    if (engine_) engine_->stopMusic();
}

void SdlSound::playEffect(const std::filesystem::path& file) {
    if (openEngine()) engine_->playEffect(file);
}

void SdlSound::setVolumes(int musicPercent, int effectsPercent) {
    musicPercent_ = musicPercent;
    effectsPercent_ = effectsPercent;
    if (engine_) engine_->setVolumes(musicPercent_, effectsPercent_);
}

void SdlSound::startEngine(std::unique_ptr<Sound> engine) {
    engine_ = std::move(engine);
    if (engine_) engine_->setVolumes(musicPercent_, effectsPercent_);
}

bool SdlSound::openEngine() {
    // After the mixer has loaded, the light engine is never opened, even when the mixer gave no
    // engine.
    if (engine_ || lightTried_ || mixerLoaded_) return engine_ != nullptr;
    lightTried_ = true;
    startEngine(openSound(loadSoundEngine(moduleFolder_, kLightModule)));
    // Music needing the mixer is not handed to the light engine; it waits for openMixer.
    if (engine_ && music_ && !music_->needsMixer) engine_->setMusic(music_->file);
    return engine_ != nullptr;
}

// Once loaded, the mixer plays everything: one audio device at a time, so the light engine
// closes its own first.
bool SdlSound::openMixer() {
    if (mixerLoaded_ || mixerTried_) return mixerLoaded_ && engine_;
    mixerTried_ = true;
    const OpenSoundEngine open = loadSoundEngine(moduleFolder_, kMixerModule);
    if (!open) return false;
    engine_.reset();
    startEngine(openSound(open));
    // Set even when the engine failed to open, so every later call finds no engine and stays
    // silent.
    mixerLoaded_ = true;
    // Any music is handed over, since the mixer plays WAV as well.
    if (engine_ && music_) engine_->setMusic(music_->file);
    return engine_ != nullptr;
}

}  // namespace kremnedol
