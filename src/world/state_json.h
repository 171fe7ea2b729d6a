#pragma once
// The game state as JSON, with the field names of the data model, for the
// simulator's --state and --dump-chapter and for bug reports.

#include <string>

#include "world/game_state.h"
#include "world/preferences.h"

namespace vaskelith {

std::string jsonString(const std::string& text);
std::string toJson(const MapCell& cell);
std::string toJson(const EnemyRecord& e);
std::string toJson(const WeaponRecord& w);
std::string toJson(const ArmorRecord& a);
std::string toJson(const SupplyRecord& u);
std::string toJson(const TrapRecord& t);
std::string toJson(const ToolRecord& t);
std::string toJson(const SwitchRecord& w);
std::string toJson(const ChangeRecord& c);
// An area with its map as the list of cells that are not blank, and its
// non-empty enemy, hazard and switch slots.
std::string areaToJson(const AreaRecord& area, int index);
// Every global but the type tables, the chapter table and the area table.
std::string stateToJson(const GameState& s, const Preferences& p);

}  // namespace vaskelith
