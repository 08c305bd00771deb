/*
 * Builds the in-game skins in code and registers them as resource templates. A table of looks
 * supplies a name, a colour and two material paths, and RegisterTemplates pairs every look with a
 * builder for the book, the effect, the desk slab and the tray slab. A builder runs later, when a
 * template is instantiated, and fills the empty root object it is given. DeskSize works from the
 * same shape constant as the desk mesh, so the reported size follows the slab when that constant
 * changes.
 */
#include "game/build/BuildSkins.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/build/BookFlipView.h"
#include "game/build/BuildingUI.h"
#include "game/build/DrawingLogic.h"
#include "game/build/EffectLogic.h"
#include "game/build/PageCurl.h"
#include "game/content/BrickMeshBuilder.h"
#include "game/content/BrickMeshCache.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"

#include <string>

namespace Game {

namespace {

using UI::WindowBuilder;

// One look of the four skins.
struct Look {
    // Appended to the kind to form the asset name: "Drawing" and "1001" give "DrawingDefault"'s
    // sibling "Drawing1001".
    const char* name;         // the look's part of the template name
    engine::Color cover;      // book cover and effect colour
    const char* deskMaterial; // Materials/...
    const char* trayMaterial;
};

// Side of the square cover in UI units; the paper and the page are 30 smaller, so a border of 15
// shows around them.
constexpr int kBookSize = 420;
// Studs wide, studs long, plates high. DeskSize reads the same constant, so the two cannot drift
// apart.
const BrickShape kDeskShape{24, 24, 1, false};
const BrickShape kTrayShape{16, 12, 1, false};

// The registered builders keep references into this table, so it must have static storage and
// outlive every template.
const Look kLooks[] = {
    {"Default", engine::Color(0.93f, 0.35f, 0.2f, 1.0f), "Materials/Color_312", "Materials/Color_208"},
    {"1001", engine::Color(0.2f, 0.45f, 0.85f, 1.0f), "Materials/Color_192", "Materials/Color_102"},
    {"1002", engine::Color(0.35f, 0.7f, 0.3f, 1.0f), "Materials/Color_212", "Materials/Color_222"},
    {"1003", engine::Color(0.55f, 0.3f, 0.75f, 1.0f), "Materials/Color_194", "Materials/Color_221"},
};

// A picture of the model under `parent`, at the end of the child path the book's Init looks for.
engine::ui::RawImage* Picture(engine::Transform* parent, const std::string& path, float size) {
    // Walks the path one name at a time, making a child for each. "BackImage/RawImage" is 18
    // characters long: the first slash is at 9, the second name runs from 10 to 18, and start
    // becomes 19, which ends the loop.
    engine::Transform* at = parent;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        at = WindowBuilder::Rect(path.substr(start, end - start), at, {0, 0}, {size, size});
        start = end + 1;
    }
    auto* image = at->gameObject()->AddComponent<engine::ui::RawImage>();
    image->texture = BuildingUI::ModelTexture();
    image->raycastTarget = false;
    return image;
}

// The child names and nesting here are a contract with the book's lookup by path, so renaming a
// node breaks it even though the fields are also set directly.
void BuildBook(engine::GameObject& root, const Look& look) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kBookSize, kBookSize + 80});
    root.layer = 5;
    auto* cover = root.AddComponent<engine::ui::Image>();
    cover->color = look.cover;
    cover->raycastTarget = false;
    auto* book = root.AddComponent<UI::DrawingLogic>();
    WindowBuilder::Panel("Paper", root.transform(), {0, -20}, {kBookSize - 30, kBookSize - 30},
                         engine::Color(0.98f, 0.96f, 0.9f, 1.0f))
        ->raycastTarget = false;
    engine::Transform* front = WindowBuilder::Rect("BackImage", root.transform(), {0, -20}, {360, 360});
    book->rawImage = Picture(front, "BackImage/RawImage", 340);
    engine::Transform* back = WindowBuilder::Rect("BackImage (1)", root.transform(), {0, -20}, {360, 360});
    book->rawImage1 = Picture(back, "BG/mask/RawImage/RawImage (1)", 340);
    // The two sides lie on the same spot, so the back starts hidden and the front is what shows
    // first.
    back->gameObject()->SetActive(false);
    book->modelRoot1 = front->gameObject();
    book->modelRoot2 = back->gameObject();
    // Fully transparent at the start, and without raycasts, so it neither covers the pictures nor
    // takes clicks from the buttons below it.
    auto* page = WindowBuilder::Panel("Page", root.transform(), {0, -20}, {kBookSize - 30, kBookSize - 30},
                                      engine::Color(1, 1, 1, 0.0f));
    page->raycastTarget = false;
    auto* pages = root.AddComponent<BookFlipView>();
    pages->page = page->gameObject()->AddComponent<PageCurl>();
    book->bookPro = pages;
    book->stageTxt = WindowBuilder::Label("StageTxt", root.transform(), {0, kBookSize / 2}, {300, 70}, 52);
    book->stageTxt->color = engine::Color::white();
    book->stageTxt2 = WindowBuilder::Label("StageTxt2", front, {120, -150}, {140, 50}, 36);
    book->camera1Btn = WindowBuilder::TextButton("Camera1Btn", front, {-130, -150}, {120, 56}, "Side");
    book->camera2Btn = WindowBuilder::TextButton("Camera2Btn", back, {-130, -150}, {120, 56}, "Front");
}

void BuildEffect(engine::GameObject& root, const Look& look) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({900, 300});
    root.layer = 5;
    auto* effect = root.AddComponent<UI::EffectLogic>();
    // The three words share one position and would overlap if shown together; stepImgList holds
    // them so that they can be switched one by one.
    for (const char* word : {"Great!", "Well done!", "Super!"}) {
        auto* label = WindowBuilder::Label(word, root.transform(), {0, 0}, {900, 300}, 150, word);
        label->color = look.cover;
        effect->stepImgList.emplace_back(label->gameObject());
    }
}

// A flat slab under the model or the tray.
void BuildSlab(engine::GameObject& root, const char* mesh, const BrickShape& shape, const char* material) {
    // Every look passes the same mesh name and shape for a kind, so looks differ in their material
    // alone.
    root.AddComponent<engine::MeshFilter>()->sharedMesh = BrickMeshCache::Get(mesh, shape);
    root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ResourceMgr::LoadShared<engine::Material>(material));
}

} // namespace

engine::Vector3 BuildSkins::DeskSize() {
    constexpr float pitch = BrickMeshBuilder::kPitch;
    return {kDeskShape.widthStuds * pitch, kDeskShape.heightPlates * BrickMeshBuilder::kPlateHeight,
            kDeskShape.lengthStuds * pitch};
}

void BuildSkins::RegisterTemplates() {
    for (const Look& look : kLooks) {
        const std::string name = look.name;
        // The lambdas capture the look by reference, which is sound because kLooks is static.
        const std::pair<std::string, engine::Resources::TemplateFactory> templates[] = {
            {"Drawing", [&look](engine::GameObject& root) { BuildBook(root, look); }},
            {"Effect", [&look](engine::GameObject& root) { BuildEffect(root, look); }},
            {"Desktop",
             [&look](engine::GameObject& root) { BuildSlab(root, "Skin/Desk", kDeskShape, look.deskMaterial); }},
            {"Tray",
             [&look](engine::GameObject& root) { BuildSlab(root, "Skin/Tray", kTrayShape, look.trayMaterial); }},
        };
        for (const auto& [kind, build] : templates) {
            // The packages ask for a skin by its asset name, the last part of its path.
            const std::string assetName = kind + name;
            // Two keys per skin: "Avatar/Tray/Tray1002" and "Tray1002". A path that already has a
            // template keeps it, so a second call changes nothing.
            for (const std::string& path : {"Avatar/" + kind + "/" + assetName, assetName})
                if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
        }
    }
}

} // namespace Game
