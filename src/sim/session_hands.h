#pragma once
// The automatic player's hands on a headless game: every line it plays is
// run by the simulator's script language, exactly as a recorded script is.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/hands.h"
#include "platform/headless/script.h"
#include "sim/headless_session.h"

namespace vaskelith {

class SessionHands : public Hands {
public:
    explicit SessionHands(HeadlessPlatform::Options options) : options_(std::move(options)) { restart(); }

    void act(const std::string& line) override {
        if (const auto error = runScriptLine(session_->platform, line)) {
            // The player writes only lines the language knows.
            std::fprintf(stderr, "vaskelith: the automatic player wrote \"%s\": %s\n", line.c_str(), error->c_str());
            std::abort();
        }
    }
    const GameState& state() const override { return session_->game.s; }
    const Texts& texts() const override { return session_->game.texts; }
    long long now() const override { return session_->platform.now(); }
    int untilIdle() const override {
        if (state().playerBusy == 0) return 0;
        const long long left = session_->platform.untilTimer(Timer::Player);
        return left < 0 ? 0 : static_cast<int>(left);
    }
    int untilEnemyTick() const override { return static_cast<int>(session_->platform.untilTimer(Timer::Enemy)); }
    std::vector<std::string> heard() override {
        std::vector<std::string> lines = session_->platform.transcript();
        session_->platform.clearTranscript();
        return lines;
    }
    void restart() override {
        session_.reset();
        session_ = std::make_unique<HeadlessSession>(options_);
    }

    HeadlessSession& session() { return *session_; }

private:
    HeadlessPlatform::Options options_;
    std::unique_ptr<HeadlessSession> session_;
};

}  // namespace vaskelith
