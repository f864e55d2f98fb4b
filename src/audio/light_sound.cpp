/*
 * Plays music and effects through one SDL audio device whose callback mixes them on the audio
 * thread. open() starts the audio subsystem and the device with mixInto as callback and this
 * object as its user data, so the object must outlive the running device. Calls from the game
 * change the music and voice state only under DeviceLock, which holds the callback off. Each
 * buffer is filled with silence, the looped music stream is added, and then each busy voice, every
 * voice pointing into an effect converted once to the device's format.
 */
#include "light_sound.h"

#include <algorithm>

#include "mix_volume.h"
#include "sound_engines.h"
#include "sound_file.h"

namespace kremnedol {

namespace {

// The settings the mixer has always been opened with; the device may change rate and channels.
constexpr int kRate = 44100;
constexpr Uint8 kStereo = 2;
constexpr Uint16 kBufferFrames = 2048;
// The device may answer with another rate or channel count; spec_ then holds what it really uses,
// and WAV data is converted to that.
constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;

// Holds the audio callback off for its scope, so the audio thread never sees the music or voices
// half changed.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// The whole sound of a WAV file in the device's format; empty when there is none.
std::vector<Uint8> convertedWave(const std::filesystem::path& file, const SDL_AudioSpec& device) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // A file SDL cannot load gives an empty result, which effect() treats as no effect.
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &length)) return {};
    AudioStreamPtr converter(SDL_NewAudioStream(spec.format, spec.channels, spec.freq,
                                                device.format, device.channels, device.freq));
    std::vector<Uint8> converted;
    if (converter && SDL_AudioStreamPut(converter.get(), samples, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(converter.get()) == 0) {
        // After the flush every converted byte is available, so one get takes it all; a negative
        // result from the get leaves the vector empty through the max with 0.
        converted.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(converter.get())));
        const int got = SDL_AudioStreamGet(converter.get(), converted.data(),
                                           static_cast<int>(converted.size()));
        converted.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    SDL_FreeWAV(samples);
    return converted;
}

}  // namespace

std::unique_ptr<LightSound> LightSound::open() {
    // Audio brings up SDL's events, which would otherwise swallow Ctrl+C and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Made before the device opens so that its address can be the callback's user data.
    std::unique_ptr<LightSound> sound(new LightSound);
    const SDL_AudioSpec wanted{.freq = kRate,
                               .format = AUDIO_S16SYS,
                               .channels = kStereo,
                               .samples = kBufferFrames,
                               .callback = &LightSound::mixInto,
                               .userdata = sound.get()};
    sound->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &sound->spec_, kAllowedChanges);
    if (sound->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // spec_.size is the bytes in one callback buffer, so mixMusic grows scratch_ only when a
    // callback asks for more.
    sound->scratch_.resize(sound->spec_.size);
    SDL_PauseAudioDevice(sound->device_, 0);
    return sound;
}

// Closing the device first stops the callback, so it never runs on a destroyed object.
LightSound::~LightSound() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool LightSound::setMusic(const std::filesystem::path& file) {
    // The stream is opened outside the lock, so file work never holds up the audio thread; the
    // swap hands the old stream to the local, which frees it after the lock is released.
    std::unique_ptr<WaveStream> music = WaveStream::open(file, spec_);
    if (!music) return false;
    {
        // New music waits for playMusic, as a tune freshly loaded into the mixer does.
        DeviceLock lock(device_);
        std::swap(music_, music);
        musicPlaying_ = false;
    }
    return true;
}

void LightSound::playMusic() {
    DeviceLock lock(device_);
    if (!music_ || musicPlaying_) return;
    // Each play begins at the tune's start; a call while it plays has returned above and does not
    // restart it.
    music_->startOver();
    musicPlaying_ = true;
}

void LightSound::stopMusic() {
    DeviceLock lock(device_);
    musicPlaying_ = false;
}

void LightSound::playEffect(const std::filesystem::path& file) {
    const Samples* samples = effect(file);
    if (!samples) return;
    DeviceLock lock(device_);
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [](const Voice& voice) { return voice.samples == nullptr; });
    // When every voice is busy nothing is replaced, so the new effect is not heard.
    if (free != voices_.end()) *free = Voice{samples, 0};
}

void LightSound::setVolumes(int musicPercent, int effectsPercent) {
    DeviceLock lock(device_);
    musicVolume_ = mixVolume(musicPercent);
    effectsVolume_ = mixVolume(effectsPercent);
}

void SDLCALL LightSound::mixInto(void* self, Uint8* out, int length) {
    static_cast<LightSound*>(self)->mix(out, length);
}

void LightSound::mix(Uint8* out, int length) {
    // Silence first, because SDL_MixAudioFormat adds into the buffer instead of writing it.
    SDL_memset(out, spec_.silence, static_cast<std::size_t>(length));
    mixMusic(out, length);
    mixEffects(out, length);
}

void LightSound::mixMusic(Uint8* out, int length) {
    if (!music_ || !musicPlaying_) return;
    if (scratch_.size() < static_cast<std::size_t>(length)) scratch_.resize(length);
    // Only the got bytes are mixed; any rest of the buffer stays silence.
    const int got = music_->read(scratch_.data(), length);
    SDL_MixAudioFormat(out, scratch_.data(), spec_.format, static_cast<Uint32>(got), musicVolume_);
}

void LightSound::mixEffects(Uint8* out, int length) {
    for (Voice& voice : voices_) {
        if (!voice.samples) continue;
        // Example: a 10000-byte effect at position 8192 with a 4096-byte buffer mixes 1808 bytes
        // and, reaching its end, frees its voice for playEffect.
        const std::size_t left = voice.samples->size() - voice.position;
        const std::size_t now = std::min(left, static_cast<std::size_t>(length));
        SDL_MixAudioFormat(out, voice.samples->data() + voice.position, spec_.format,
                           static_cast<Uint32>(now), effectsVolume_);
        voice.position += now;
        if (voice.position == voice.samples->size()) voice = Voice{};
    }
}

// Map entries never move or go away, so the pointers voices hold stay valid even while new effects
// are added here without the lock.
const LightSound::Samples* LightSound::effect(const std::filesystem::path& file) {
    if (auto known = effects_.find(file); known != effects_.end()) return &known->second;
    // Only WAV is an effect: a song would be decoded whole, holding everything up meanwhile.
    if (!holdsWave(file)) return nullptr;
    Samples samples = convertedWave(file, spec_);
    // An unreadable or empty WAV is not cached, so it is tried again the next time.
    if (samples.empty()) return nullptr;
    return &effects_.emplace(file, std::move(samples)).first->second;
}

}  // namespace kremnedol

// Entry point looked up by name in the loaded module; the caller takes ownership of the raw
// pointer, which is null when no device opens.
kremnedol::Sound* kremnedol_open_light_sound() {
    return kremnedol::LightSound::open().release();
}
