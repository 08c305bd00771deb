/*
 * Keeps track of the single open dialogue window and the handler its caller left. ShowDialogue()
 * stores both and gives the window a callback that leads back to OnDialogueEnd(), which clears
 * them, runs the handler and then starts the row's guide.
 */
#include "game/tasks/StoryDialogueMgr.h"

#include "engine/core/Debug.h"
#include "game/core/CallLog.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideMgr.h"

#include <string>

namespace Game {

namespace {

bool HasRows(int groupId) {
    const TableMgr* tables = TableMgr::Instance();
    const auto* rows = tables ? tables->dialogueTable.GetLines(groupId) : nullptr;
    return rows && !rows->empty();
}

} // namespace

void StoryDialogueMgr::ShowDialogue(int groupId, EndHandler onEnd) {
    CallLog::Record("StoryDialogueMgr.ShowDialogue(" + std::to_string(groupId) + ")");
    // Refusing comes before the handler is stored, so a rejected call leaves the running
    // dialogue's handler in place.
    if (groupId <= 0 || !IsIdle() || !HasRows(groupId) || !UIMgr::Instance()) return;
    endHandler = std::move(onEnd);
    openDialogue = dynamic_cast<UI::DialogueUI*>(UIMgr::Instance()->Open("DialogueUI", groupId));
    if (openDialogue)
        openDialogue->SetAciton([](int rowId) {
            // The manager is looked up when the dialogue ends instead of being captured, so a
            // callback without a manager does nothing.
            if (StoryDialogueMgr* stories = Instance()) stories->OnDialogueEnd(rowId);
        });
    engine::Debug::Log("ShowDialogue " + std::to_string(groupId));
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_guide_dialogue", {{"groupID", std::to_string(groupId)}});
}

bool StoryDialogueMgr::IsIdle() const { return !openDialogue || openDialogue->HasClose(); }

void StoryDialogueMgr::OnDialogueEnd(int rowId) {
    TableMgr* tables = TableMgr::Instance();
    const Dialogue_TableItem* row = tables ? tables->dialogueTable.GetItemByID(rowId) : nullptr;
    if (!row) return;
    engine::Debug::Log("EndDialogue " + std::to_string(rowId));
    const EndHandler handler = std::move(endHandler);
    endHandler = nullptr;
    // Both members are cleared before the handler runs; it can thus open the next dialogue without
    // being refused or having its new handler wiped.
    openDialogue = nullptr;
    if (handler) handler(rowId);
    if (row->guide > 0)
        if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(row->guide);
}

} // namespace Game
