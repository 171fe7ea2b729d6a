/*
 * Builds the survey of the current area. addCell turns each cell into zero or more Landmark
 * entries, surveyArea sorts them nearest first, and landmarkText phrases an entry from where the
 * player now stands. The list, the area it belongs to and a cursor live in g.memory. surveyCommand
 * always replaces them, while stepLandmark and targetLandmark reuse them through freshSurvey.
 * Taking a survey first passes the lock of every passage and container cell to rememberLock.
 */
#include "exploration/survey.h"

#include <algorithm>

#include "movement/walking.h"
#include "shell/game.h"
#include "shell/messages.h"
#include "shell/places.h"
#include "world/decimal.h"

namespace vaskelith {

namespace {
// An exit without an object name gets the shared unnamed-exit text, so several such exits read
// alike and only their places tell them apart.
std::string exitName(const Game& g, const MapCell& cell) {
    return cell.objectName.empty() ? g.texts[Text::SurveyExitUnnamed] : std::string(cell.objectName);
}

// Open or locked is decided by lockNumber alone: any nonzero lock number reads as locked.
std::string exitWhat(const Game& g, const MapCell& cell) {
    const std::string name = exitName(g, cell);
    return g.texts.format(
        Text::SurveyWithState,
        {{"name", name}, {"state", g.texts[cell.lockNumber != 0 ? Text::SurveyLocked : Text::SurveyOpen]}});
}

// Returns empty when exitLeadsTo gives an index outside 1..kAreaCount, so the entry then carries
// no destination part.
std::string exitLeads(const Game& g, int x, int y) {
    const int leadsTo = exitLeadsTo(g, x, y);
    if (leadsTo < 1 || leadsTo > kAreaCount) return {};
    return g.texts.format(Text::SurveyLeadsTo, {{"area", g.s.areas[leadsTo].name}});
}

// Every entry pushed here carries (x, y), so one cell can yield several landmarks: its main
// feature, then items, a switch and a hazard.
void addCell(const Game& g, int x, int y, std::vector<Landmark>& out) {
    const GameState& s = g.s;
    const AreaRecord& area = s.currentArea;
    const MapCell& cell = area.cell(x, y);
    auto add = [&](std::string what, std::string more = {}) {
        out.push_back({x, y, std::move(what), std::move(more)});
    };
    // A body counts as a container even without a container name.
    const bool container = !cell.containerName.empty() || cell.body;
    // A passage takes precedence over a container on the same cell, so it is listed as an exit
    // with its destination.
    if (cell.kind == kPassage) {
        add(exitWhat(g, cell), exitLeads(g, x, y));
    } else if (container) {
        // The object name, when set, replaces the container name.
        const std::string name =
            cell.objectName.empty() ? std::string(cell.containerName) : std::string(cell.objectName);
        add(cell.lockNumber != 0
                ? g.texts.format(Text::SurveyWithState, {{"name", name}, {"state", g.texts[Text::SurveyLocked]}})
                : name);
    } else if (!cell.objectName.empty() && cell.kind != kObstacle) {
        add(cell.objectName);
    }
    // Items in the open are seen; those in a container or under a named
    // feature are not.
    if (!container && cell.objectName.empty()) {
        // A type of 0 means nothing of that kind lies here. An open cell can list up to four
        // items, one per kind.
        if (cell.weaponType > 0) add(s.content().weaponTypes[cell.weaponType].name);
        if (cell.armorType > 0) add(s.content().armorTypes[cell.armorType].name);
        if (cell.supplyType > 0) add(s.content().supplyTypes[cell.supplyType].name);
        if (cell.toolType > 0) add(s.content().toolTypes[cell.toolType].name);
    }
    // Switches are listed even on container or named cells, unlike items.
    if (cell.switchNumber > 0) add(area.switches[cell.switchNumber].name);
    // A hazard is listed only once hazardMet holds for its cell, so unmet hazards stay out of the
    // survey.
    if (cell.hazardType > 0 && hazardMet(g, x, y)) add(s.content().trapTypes[cell.hazardType].name);
}

// A survey names what is locked: those locks are met.
std::vector<Landmark> takeSurvey(Game& g) {
    const AreaRecord& area = g.s.currentArea;
    for (int x = 1; x <= area.width; ++x)
        for (int y = 1; y <= area.height; ++y) {
            const MapCell& cell = area.cell(x, y);
            const bool container = !cell.containerName.empty() || cell.body;
            // lockedThing gives the name the survey itself would use. The lock number is passed
            // even when it is 0.
            if (cell.kind == kPassage || container) rememberLock(g, x, y, cell.lockNumber, lockedThing(g, cell));
        }
    return surveyArea(g);
}

// The survey taken last, or a new one when it is of another area.
PlayerMemory& freshSurvey(Game& g) {
    PlayerMemory& m = g.memory;
    // An empty survey is always retaken, so an area with nothing to list is rescanned on every
    // step.
    if (m.surveyArea != g.s.currentAreaIndex || m.survey.empty()) {
        m.survey = takeSurvey(g);
        m.surveyArea = g.s.currentAreaIndex;
        // Resetting the cursor to -1 makes the next step start at an end of the new list.
        m.surveyAt = -1;
    }
    return m;
}

void stepLandmark(Game& g, int step) {
    PlayerMemory& m = freshSurvey(g);
    if (m.survey.empty()) {
        showMessage(g, g.texts[Text::SurveyNothing]);
        return;
    }
    const int n = static_cast<int>(m.survey.size());
    // Without a cursor, a forward step lands on 0 and a backward step on n-1. Otherwise the cursor
    // wraps. With n = 5: from 4, +1 gives (4+1+5)%5 = 0, and from 0, -1 gives (0-1+5)%5 = 4.
    // Adding n keeps the left operand non-negative.
    m.surveyAt = m.surveyAt < 0 ? (step > 0 ? 0 : n - 1) : (m.surveyAt + step + n) % n;
    const Landmark& landmark = m.survey[static_cast<std::size_t>(m.surveyAt)];
    // The entry is numbered from 1 for the player, so cursor 0 reads as 1 of n.
    showMessage(
        g, g.texts.format(Text::SurveyStep,
                          {{"i", decimal(m.surveyAt + 1)}, {"n", decimal(n)}, {"entry", landmarkText(g, landmark)}}));
}


void sortNearestFirst(const GameState& s, std::vector<Landmark>& landmarks) {
    // A stable sort keeps the scan order (x outer, then y) among entries with equal stepsTo
    // distance from the player.
    std::stable_sort(landmarks.begin(), landmarks.end(), [&](const Landmark& a, const Landmark& b) {
        return stepsTo(a.x - s.playerX, a.y - s.playerY) < stepsTo(b.x - s.playerX, b.y - s.playerY);
    });
}
}  // namespace

// Each call rescans the whole area. The memory of an earlier survey is not touched.
std::vector<Landmark> surveyArea(const Game& g) {
    const GameState& s = g.s;
    std::vector<Landmark> out;
    for (int x = 1; x <= s.currentArea.width; ++x)
        for (int y = 1; y <= s.currentArea.height; ++y) addCell(g, x, y, out);
    sortNearestFirst(s, out);
    return out;
}

// Only names and places: enough to tell two areas of one name apart
// without the length of a survey.
std::string exitsInBrief(const Game& g) {
    const GameState& s = g.s;
    std::vector<Landmark> exits;
    for (int x = 1; x <= s.currentArea.width; ++x)
        for (int y = 1; y <= s.currentArea.height; ++y) {
            const MapCell& cell = s.currentArea.cell(x, y);
            // Only the name and destination are used, without the open or locked state that
            // exitWhat adds.
            if (cell.kind == kPassage) exits.push_back({x, y, exitName(g, cell), exitLeads(g, x, y)});
        }
    if (exits.empty()) return {};
    sortNearestFirst(s, exits);
    std::string list;
    for (const Landmark& exit : exits)
        list += (list.empty() ? "" : g.texts[Text::SurveySeparator]) + landmarkText(g, exit);
    return g.texts.format(Text::ExitsOnEntry, {{"list", list}});
}

std::string landmarkText(const Game& g, const Landmark& landmark) {
    // The place is the offset from the player at the time of speaking, so a stored landmark reads
    // differently once the player has moved.
    return g.texts.format(Text::SurveyEntry,
                          {{"what", landmark.what},
                           {"place", placeText(g.texts, landmark.x - g.s.playerX, landmark.y - g.s.playerY)},
                           {"more", landmark.more}});
}

std::string lockedThing(const Game& g, const MapCell& cell) {
    if (!cell.objectName.empty()) return cell.objectName;
    // A passage never takes its container name: without an object name, it falls to the
    // unnamed-exit text.
    if (cell.kind != kPassage && !cell.containerName.empty()) return cell.containerName;
    return g.texts[Text::SurveyExitUnnamed];
}

void meetLockHere(Game& g) {
    const MapCell& cell = cellUnderPlayer(g.s);
    rememberLock(g, g.s.playerX, g.s.playerY, cell.lockNumber, lockedThing(g, cell));
}

// Unlike freshSurvey, this always takes a new survey, even in the same area.
void surveyCommand(Game& g) {
    PlayerMemory& m = g.memory;
    m.survey = takeSurvey(g);
    m.surveyArea = g.s.currentAreaIndex;
    m.surveyAt = -1;
    if (m.survey.empty()) {
        showMessage(g, g.texts[Text::SurveyNothing]);
        return;
    }
    std::string text = g.texts.format(Text::SurveyHeader, {{"n", decimal(static_cast<int>(m.survey.size()))}});
    for (const Landmark& landmark : m.survey) text += landmarkText(g, landmark) + g.texts[Text::SurveySeparator];
    // A separator that ends in a blank (English "; ") ends the line too;
    // the blank there is no part of it.
    text.erase(text.find_last_not_of(' ') + 1);
    showMessage(g, text);
}

void nextLandmark(Game& g) { stepLandmark(g, 1); }
void previousLandmark(Game& g) { stepLandmark(g, -1); }

void targetLandmark(Game& g) {
    PlayerMemory& m = freshSurvey(g);
    if (m.survey.empty()) {
        showMessage(g, g.texts[Text::SurveyNothing]);
        return;
    }
    // With no entry said yet, the first (nearest) entry becomes the target.
    if (m.surveyAt < 0) m.surveyAt = 0;
    m.target = m.survey[static_cast<std::size_t>(m.surveyAt)];
    // The area is kept with the target so wayToTarget can tell whether the player is still in that
    // area.
    m.targetArea = g.s.currentAreaIndex;
    showMessage(g, g.texts.format(Text::TargetSet, {{"entry", landmarkText(g, m.target)}}));
}

}  // namespace vaskelith
