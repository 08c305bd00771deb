#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"
#include "game/core/Singleton.h"
#include "game/tasks/GuideActionStep.h"
#include "game/tasks/GuideActionType.h"

#include <string>
#include <vector>

namespace Game {

class GuideUI;
class Guide_TableItem;

// Runs the fixed tutorial guides: each points at one button or scene object and waits for its
// click, a landed brick or a touch; a closed guide is saved as finished and may chain a guide or a
// story dialogue. Also shows the hand hints on buttons, which the next touch removes, and runs
// table guides: chains of Guide table rows, each step holding the input off until it finishes.
class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr int kDragAction = static_cast<int>(GuideActionType::Drag);

    // Closes a non-blocking guide or hint when the primary pointer went down this frame.
    void Tick();
    // Starts a guide unless one is current; a guide without its window or target ends unsaved.
    void ShowGuide(int guideId);
    // Closes the current guide or hint, saves the guide and starts what it chains.
    void CloseGuide();
    // Closes on a game event (a landed brick); the argument is not used.
    void CloseGuideOnEvent(int action);
    bool IsGuideShowing() const { return static_cast<bool>(guideView); }
    // True while the player level is below 6.
    bool IsEarlyPlayerLevel() const;
    // Shows a pointing hand on a button (101 to 106) unless a guide is current.
    void ShowHandHint(int hintId);
    // Sends "brick_guide_click" for the current guide.
    void ReportGuideClick() const;

    // The analytics "type" of a guide, 0 for a guide that sends none.
    static int GuideClickType(int guideId);

    // Keeps the id as the waiting table guide when its row exists and its window is open.
    bool TrySetWaitingTableGuide(int id);
    // While a table guide runs: makes the row the current step, tells the step-started
    // handlers and switches the input off. False when it does not start.
    bool StartTableStep(const Guide_TableItem* row);
    // Tells the step-finished handlers, saves the step's SAVE id and starts its NEXT row; after
    // the last step (or a next step that fails) the table guide ends and the input comes back.
    void FinishTableStep();

    int CurrentGuideId = -1;
    int pendingGuideId = -1;
    int dialogueAfterClose = -1;
    bool isBlocking = true;
    engine::Ref<GuideUI> guideView;
    GuideActionType currentAction = GuideActionType::None;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> targetParent;
    int handHintId = -1;

    // Table guide state: whether one runs, its current row (none between guides) and that row's DELAY.
    bool isTableGuide = false;
    const Guide_TableItem* currentTableStep = nullptr;
    float currentStepDelay = 0.0f;
    int waitingTableGuideId = 0;
    // Called with the row id as a step starts and as it finishes.
    engine::ui::UIEvent<int> onTableStepStart;
    engine::ui::UIEvent<int> onTableStepFinish;
    // The end of the table guide opens "ResourceUI" again.
    bool reopenResourceUI = false;
    int lastFinishedStepId = 0;
    // The input the current step switched off.
    engine::ui::EventSystem* disabledInput = nullptr;
    std::vector<GuideActionStep> actionSteps;

private:
    // Runs the entry of a guide; false when its window or target is missing.
    bool RunEntry(int guideId);
    bool ShowButtonGuide(engine::Transform* buttonTarget);
    bool ShowHandOnButton(engine::Transform* buttonTarget);
    bool ShowDragGuide();
    bool ShowSceneObjectGuide(const std::string& path);
    // Ends a guide that cannot be shown: not saved, nothing chained, so it is asked for again later.
    void AbandonGuide(int guideId);
    // Makes the first button on the target or below it close the guide, once.
    engine::ui::Button* ListenForClose(engine::Transform& on);
    void StopListening();
    // Ends the current guide now (after the entry opened what it shows).
    bool CloseAtOnce();
    // Closes the guide window, clears the table state, unpauses and gives the input back.
    void EndTableGuide();

    engine::Ref<engine::ui::Button> closeButton;
    engine::ui::UIEvent<>::ListenerId closeListener = 0;
};

} // namespace Game
