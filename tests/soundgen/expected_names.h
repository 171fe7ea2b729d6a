#pragma once
// The names the game builds, written out from its rules (not from the
// generator's catalogue, which is what they check).
#include <string>
#include <vector>

namespace vaskelith::soundgen::testing {

const std::vector<std::string>& exitNames();
const std::vector<std::string>& hazardNames();
std::vector<std::string> expectedEffects();
std::vector<std::string> expectedMusic();
// How long an effect may last: 1.5 s, hazards, exits and unlocks 2 s, the
// scene and waiting effects open-ended.
double maxEffectSeconds(const std::string& name);

}  // namespace vaskelith::soundgen::testing
