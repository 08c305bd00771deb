#pragma once

namespace Game {

class BattlePassData;
class SpinData;

// The saved records of the standing pass and its carnival in the user data store: the pass
// record with its period end under "battlePassData", the carnival record under "wheelDrawData".
class StandingPassStore {
public:
    // Fills the records from their stored texts; a missing or unreadable text leaves a record as it is.
    static void Load(BattlePassData& pass, SpinData& carnival);
    // Writes each record that is given.
    static void Save(const BattlePassData* pass, const SpinData* carnival);
};

} // namespace Game
