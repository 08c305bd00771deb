/*
 * Runs the star rating window from the first click to its closing. Awake() wires the buttons by
 * path, so the child names set in BuildTemplate() must match those paths. The first star click
 * lights the stars, then either shows a toast and closes after a delay, or starts the Review()
 * coroutine. That routine asks the review client for its info, launches the flow with it and
 * closes the window when the launch reports no error.
 */
#include "game/tasks/RatingUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"

#include <memory>
#include <string>

namespace Game::UI {

namespace {

constexpr int kStarCount = 5;
constexpr float kCloseDelay = 1.0f;

} // namespace

void RatingUI::Awake() {
    for (int i = 0; i < kStarCount; ++i) {
        // Child names count from 1 but the handler gets an index from 0, so "Star1" reports 0 and
        // "Star5" reports 4.
        engine::Transform* star = transform()->Find("Panel/Star" + std::to_string(i + 1));
        auto* button = star ? star->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
        if (button) button->onClick.AddListener([this, i] { OnStarClick(i); });
    }
    engine::Transform* close = transform()->Find("Panel/CloseButton");
    if (auto* button = close ? close->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
        button->onClick.AddListener([this] { OnCloseBtnClick(); });
}

void RatingUI::OnCreate(const std::any&) { reviewClient = platform::ReviewClient::Create(); }

void RatingUI::OnStarClick(int index) {
    if (hasRated) return;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int>(i) <= index);
    // Set before either branch starts, so further clicks during the close delay or the review
    // can't start a second answer.
    hasRated = true;
    // Index 2, three stars, takes the toast; index 3, four stars, starts the review.
    if (index < kLowestHighRating) {
        if (UIMgr* windows = UIMgr::Instance()) windows->Open("GameTipsUI", LocalizationMgr::GetText("Rate_reply"));
        Invoke("CloseRating", kCloseDelay, [this] { Close(); });
    } else {
        StartCoroutine(Review());
    }
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_rate", {{"P_number", "1"}, {"state", std::to_string(index + 1)}});
}

engine::Routine RatingUI::Review() {
    engine::Debug::Log("Initializing in-app review request flow");
    if (!reviewClient) co_return;
    // The answers may come later; the routine waits for each.
    auto requested = std::make_shared<bool>(false);
    // The answer may arrive after the window is gone, so the callback tests this reference before
    // touching the member. The flag is shared for the same reason: it outlives whichever side ends
    // first.
    engine::Ref<RatingUI> self(this);
    reviewClient->RequestReviewFlow(
        [self, requested](std::optional<std::string> error, std::optional<platform::ReviewInfo> info) {
            *requested = true;
            if (self && !error) self->reviewInfo = std::move(info);
        });
    engine::RoutineWait answered = engine::WaitUntil([requested] { return *requested; });
    co_await answered;
    co_await engine::WaitForSeconds(0.1);
    // After an error there is no info to launch with; the window stays open and the player leaves
    // by the close button.
    if (!reviewInfo) co_return;
    // The outer optional tells whether the callback has come, the inner one holds its error.
    // Success is therefore a filled outer value with an empty inner one.
    auto launched = std::make_shared<std::optional<std::optional<std::string>>>();
    reviewClient->LaunchReviewFlow(*reviewInfo,
                                   [launched](std::optional<std::string> error) { *launched = std::move(error); });
    engine::RoutineWait shown = engine::WaitUntil([launched] { return launched->has_value(); });
    co_await shown;
    reviewInfo.reset();
    if (launched->value()) co_return;
    engine::Debug::Log("In-app review launch is done!");
    Close();
}

void RatingUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 75, true);
    auto* window = root.AddComponent<RatingUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 600}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 200}, {800, 90}, 50, "Enjoying Brickyard?");
    WindowBuilder::TextButton("CloseButton", panel, {390, 240}, {90, 90}, "X");
    for (int i = 0; i < kStarCount; ++i) {
        auto* star = WindowBuilder::Panel("Star" + std::to_string(i + 1), panel, {-320.0f + 160.0f * i, -40},
                                          {140, 140}, engine::Color(0.8f, 0.8f, 0.8f, 1));
        star->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic = star;
        auto* lit = WindowBuilder::Panel("Lit", star->transform(), {0, 0}, {140, 140}, engine::Color(1, 0.8f, 0.1f, 1));
        // The lit image covers the star's button, so it must let clicks through.
        lit->raycastTarget = false;
        lit->gameObject()->SetActive(false);
        // The order of insertion matters: OnStarClick() compares list positions with the star
        // index.
        window->stars.emplace_back(lit->gameObject());
    }
}

} // namespace Game::UI
