/*
 * Passes the game's sound requests to an output that the constructor starts opening with
 * std::async. Each request is wrapped as a closure. forward first tries a takeover that does not
 * block: if the output is ready the closure runs at once, otherwise it is queued in pending_.
 * Taking over replays pending_ in the order it was asked for, so music and volume settings made
 * during the opening are kept.
 */
#include "platform/background_audio.h"

#include <chrono>
#include <utility>

namespace vaskelith {

BackgroundOpenedAudio::BackgroundOpenedAudio(Opener open) : opening_(std::async(std::launch::async, std::move(open))) {}

BackgroundOpenedAudio::~BackgroundOpenedAudio() {
    if (opening_.valid()) opening_.wait();
}

bool BackgroundOpenedAudio::takeOverIfOpened() {
    // get has already consumed opening_ once output_ is set. Checking output_ first means the
    // future is never waited on or read again.
    if (output_) return true;
    // A zero wait only polls whether the opener has finished, so the window's thread never blocks
    // here.
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    takeOverFrom(opening_.get());
    return true;
}

void BackgroundOpenedAudio::takeOver() {
    if (output_) return;
    takeOverFrom(opening_.get());
}

void BackgroundOpenedAudio::takeOverFrom(std::unique_ptr<AudioOutput> output) {
    // An opener that gave nothing leaves the game silent, never broken.
    output_ = output ? std::move(output) : std::make_unique<SilentAudio>();
    // Queued requests run before any new one, which keeps the order intact.
    for (const auto& call : pending_) call(*output_);
    pending_.clear();
}

void BackgroundOpenedAudio::forward(std::function<void(AudioOutput&)> call) {
    if (takeOverIfOpened())
        call(*output_);
    else
        pending_.push_back(std::move(call));
}

void BackgroundOpenedAudio::playEffect(const std::filesystem::path& file) {
    forward([file](AudioOutput& a) { a.playEffect(file); });
}

void BackgroundOpenedAudio::playMusic(const std::filesystem::path& file, int playCount) {
    forward([file, playCount](AudioOutput& a) { a.playMusic(file, playCount); });
}

void BackgroundOpenedAudio::stopMusic() {
    forward([](AudioOutput& a) { a.stopMusic(); });
}

void BackgroundOpenedAudio::setMusicVolume(int percent) {
    forward([percent](AudioOutput& a) { a.setMusicVolume(percent); });
}

void BackgroundOpenedAudio::setEffectsVolume(int percent) {
    forward([percent](AudioOutput& a) { a.setEffectsVolume(percent); });
}

void BackgroundOpenedAudio::playEffectAtMusicVolume(const std::filesystem::path& file) {
    forward([file](AudioOutput& a) { a.playEffectAtMusicVolume(file); });
}

void BackgroundOpenedAudio::stopEffects() {
    forward([](AudioOutput& a) { a.stopEffects(); });
}

}  // namespace vaskelith
