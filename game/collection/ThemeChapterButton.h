#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Game::UI {

// A chapter button of the theme library, `addChapter` chapters from the shown one: an open
// chapter shows its theme progress and red dot, a closed one its lock; hidden without themes.
class ThemeChapterButton : public engine::MonoBehaviour {
public:
    int addChapter = 0;
    engine::Ref<engine::GameObject> finishObj, lockObj, redPointObj;
    engine::Ref<engine::ui::Image> progressImg;
    engine::Ref<engine::ui::Text> chapterTxt;
    std::function<void(int)> onClick;

    // Shows the chapter `shownChapter` + `addChapter`.
    void Init(int shownChapter);
    // Raises `onClick` with the chapter unless it is locked.
    void OnBtnClick();

    int chapter() const { return chapter_; }

private:
    void ShowOpen(int themeCount);

    int chapter_ = 0;
};

} // namespace Game::UI
