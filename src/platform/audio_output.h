#pragma once
// Sound output behind the desktop platform: effects and music. Kept apart
// from the window toolkit so that either can change on its own.

#include <filesystem>

namespace vaskelith {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays a WAV file once; returns at once and mixes over other effects.
    // A missing or damaged file is skipped silently.
    virtual void playEffect(const std::filesystem::path& file) = 0;
    // Plays an MP3 file playCount times (-1 endless), replacing any music.
    virtual void playMusic(const std::filesystem::path& file, int playCount) = 0;
    virtual void stopMusic() = 0;
    // Percent of full level (0 silent, 100 as the files were made); effects
    // already playing change with it.
    virtual void setMusicVolume(int percent) = 0;
    virtual void setEffectsVolume(int percent) = 0;
    // Plays a WAV once like an effect, at the music volume.
    virtual void playEffectAtMusicVolume(const std::filesystem::path& file) = 0;
    // Cuts off every effect that is sounding.
    virtual void stopEffects() = 0;
    // True while an effect or music can be heard.
    virtual bool sounding() { return false; }
    // Lets the device go while nothing sounds, so that a quiet game does not
    // wake the machine for every buffer; the next sound takes it back at
    // once. Does nothing while something sounds.
    virtual void rest() {}
};

// Used when no audio device can be opened: the game stays playable, silent.
class SilentAudio : public AudioOutput {
public:
    void playEffect(const std::filesystem::path&) override {}
    void playMusic(const std::filesystem::path&, int) override {}
    void stopMusic() override {}
    void setMusicVolume(int) override {}
    void setEffectsVolume(int) override {}
    void playEffectAtMusicVolume(const std::filesystem::path&) override {}
    void stopEffects() override {}
};

}  // namespace vaskelith
