#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game {

// The package download window: downloads a list of asset locations of one package, shows the
// bytes done and calls the success or the failure action before it closes.
class DownloadUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    engine::Ref<engine::ui::Button> okBtn;
    engine::Ref<engine::ui::Button> noBtn;
    std::function<void()> OnDownloadSuccessAction;
    std::function<void()> OnDownloadFiledAction;

    // The package the locations belong to; set by the opener right after opening.
    void SetPackageName(std::string name) { packageName_ = std::move(name); }
    const std::string& PackageName() const { return packageName_; }
    // A list of at least one location starts the download a tenth of a second later; anything else does nothing.
    void OnCreate(const std::any& param) override;
    // Both close the window; the download goes on without calling either action.
    void OnOkBtnClick() { Close(); }
    void OnNoBtnClick() { Close(); }
    // The localised "loadingPage_update_2", a colon and both sizes in kilobytes.
    static std::string ProgressTips(std::int64_t currentBytes, std::int64_t totalBytes);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine RunDownload(std::vector<std::string> locations);

    std::string packageName_;
};

} // namespace Game
