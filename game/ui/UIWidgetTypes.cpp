/*
 * Ties the names that saved window and prefab files use for small UI components to the C++ classes
 * and fields behind them. Register makes one SavedComponents entry per class: the type's name, and
 * a callback that lists the saved fields as pairs of a name and a member pointer. No component is
 * created or loaded here, the entries only describe them, so Register belongs before the first
 * load of a file that holds one. The names are plain strings: the compiler checks the member
 * pointers, but not whether a name fits the files.
 */
#include "game/ui/UIWidgetTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SavedComponents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/ui/CenteredHelper.h"
#include "game/ui/DamageShake.h"
#include "game/ui/DragImage.h"
#include "game/ui/IndexItemUI.h"
#include "game/ui/MaskParticle.h"
#include "game/ui/OutLineDxx.h"
#include "game/ui/OutlineEx.h"
#include "game/ui/PolaroidUI.h"
#include "game/ui/ProgressItem.h"
#include "game/ui/RandomBtn.h"
#include "game/ui/RectSizeFollow.h"
#include "game/ui/RoleUICamera.h"
#include "game/ui/ScreenEdgeAdapter.h"
#include "game/ui/ScrollRectHorizontal.h"
#include "game/ui/ScrollView.h"
#include "game/ui/ScrollViewNevigation.h"
#include "game/ui/SighUI.h"
#include "game/ui/TextAutoCentering.h"
#include "game/ui/UIBackColor.h"
#include "game/ui/UICornerText.h"
#include "game/ui/UIPassEvent.h"
#include "game/ui/UIUnderLine.h"

namespace Game::UI {

namespace {

// Shortens the callback parameters below; T has to be the class given to the Register call around
// it.
template <class T>
using Fields = engine::SavedFieldList<T>;

// The field callback for classes with nothing to list. It is a template because each entry's
// callback takes the field list of its own class.
template <class T>
void NoFields(Fields<T>&) {}

} // namespace

// A new widget needs its header and one entry here, a new saved field one more Add. Add hands back
// the list, so a chain and separate statements do the same. Each field string equals the member's
// present name, but the string is what has to match the files: when a member is renamed in C++,
// its string must stay, or the files that use the old name no longer fit.
void UIWidgetTypes::Register() {
    using engine::SavedComponents;
    SavedComponents::Register<UIScreenBlur>("UIScreenBlur", [](Fields<UIScreenBlur>& f) {
        f.Add("isBlur", &UIScreenBlur::isBlur)
            .Add("rawImage", &UIScreenBlur::rawImage)
            .Add("image", &UIScreenBlur::image);
    });
    SavedComponents::Register<MaskParticle>(
        "MaskParticle", [](Fields<MaskParticle>& f) { f.Add("maskRectTr", &MaskParticle::maskRectTr); });
    SavedComponents::Register<ScrollViewNevigation>("ScrollViewNevigation", [](Fields<ScrollViewNevigation>& f) {
        f.Add("scrollView", &ScrollViewNevigation::scrollView)
            .Add("viewport", &ScrollViewNevigation::viewport)
            .Add("content", &ScrollViewNevigation::content);
    });
    SavedComponents::Register<DamageShake>("DamageShake", [](Fields<DamageShake>& f) {
        f.Add("img", &DamageShake::img).Add("showTime", &DamageShake::showTime);
    });
    SavedComponents::Register<RoleUICamera>("Game.RoleUICamera", [](Fields<RoleUICamera>& f) {
        f.Add("heroNode", &RoleUICamera::heroNode).Add("weaponNode", &RoleUICamera::weaponNode);
    });
    SavedComponents::Register<IndexItemUI>("IndexItemUI", [](Fields<IndexItemUI>& f) {
        f.Add("nameText", &IndexItemUI::nameText).Add("descText", &IndexItemUI::descText);
        f.Add("chooseObj", &IndexItemUI::chooseObj).Add("redPointObj", &IndexItemUI::redPointObj);
        f.Add("indexType", &IndexItemUI::indexType).Add("colorShow", &IndexItemUI::colorShow);
    });
    SavedComponents::Register<DragImage>("DragImage", [](Fields<DragImage>& f) {
        f.Add("minX", &DragImage::minX).Add("maxX", &DragImage::maxX);
        f.Add("minY", &DragImage::minY).Add("maxY", &DragImage::maxY);
    });
    SavedComponents::Register<RectSizeFollow>("RectSizeFollow", [](Fields<RectSizeFollow>& f) {
        f.Add("target", &RectSizeFollow::target).Add("followRect", &RectSizeFollow::followRect);
    });
    SavedComponents::Register<ScreenEdgeAdapter>("ScreenEdgeAdapter", [](Fields<ScreenEdgeAdapter>& f) {
        f.Add("distanceFromEdge", &ScreenEdgeAdapter::distanceFromEdge)
            .Add("panRoot", &ScreenEdgeAdapter::panRoot)
            .Add("mainCamera", &ScreenEdgeAdapter::mainCamera);
    });
    SavedComponents::Register<CenteredHelper>("CenteredHelper", [](Fields<CenteredHelper>& f) {
        f.Add("centerFlag", &CenteredHelper::centerFlag).Add("target", &CenteredHelper::target);
        f.Add("leftFlagInTarget", &CenteredHelper::leftFlagInTarget)
            .Add("rightFlagInTarget", &CenteredHelper::rightFlagInTarget);
    });
    SavedComponents::Register<UIBackColor>("UIBackColor", [](Fields<UIBackColor>& f) {
        f.Add("backImg", &UIBackColor::backImg).Add("backColors", &UIBackColor::backColors);
    });
    SavedComponents::Register<ProgressItem>("ProgressItem", [](Fields<ProgressItem>& f) {
        f.Add("curImg", &ProgressItem::curImg).Add("finishImg", &ProgressItem::finishImg);
    });
    // Nothing is listed because the target comes from SetExecuteObj and funcOnExecute is a
    // callback set in code. The entry is still needed, as it links the name to the class.
    SavedComponents::Register<UIPassEvent>("UIPassEvent", &NoFields<UIPassEvent>);
    SavedComponents::Register<ScrollRectHorizontal>("ScrollRectHorizontal", [](Fields<ScrollRectHorizontal>& f) {
        f.Add("ChildScrollRect", &ScrollRectHorizontal::ChildScrollRect);
    });
    SavedComponents::Register<ScrollView>("ScrollView", &NoFields<ScrollView>);
    SavedComponents::Register<PolaroidUI>("PolaroidUI",
                                          [](Fields<PolaroidUI>& f) { f.Add("isCloseUI", &PolaroidUI::isCloseUI); });
    SavedComponents::Register<SighUI>("SighUI", [](Fields<SighUI>& f) {
        f.Add("more", &SighUI::more).Add("less", &SighUI::less).Add("equal", &SighUI::equal);
        f.Add("valueTxt", &SighUI::valueTxt).Add("value", &SighUI::value);
    });
    SavedComponents::Register<RandomBtn>("RandomBtn", &NoFields<RandomBtn>);
    SavedComponents::Register<OutlineEx>("Game.UI.OutlineEx", [](Fields<OutlineEx>& f) {
        f.Add("OutlineColor", &OutlineEx::OutlineColor).Add("OutlineWidth", &OutlineEx::OutlineWidth);
        f.Add("ShadowOffset", &OutlineEx::ShadowOffset).Add("ShadowGradient", &OutlineEx::ShadowGradient);
        // The m_ prefix is part of the saved name. OutLineDxx below lists its own flag as
        // useGraphicAlpha, so the two types cannot share field names.
        f.Add("m_UseGraphicAlpha", &OutlineEx::m_UseGraphicAlpha);
    });
    SavedComponents::Register<OutLineDxx>("Game.UI.OutLineDxx", [](Fields<OutLineDxx>& f) {
        f.Add("effectColor", &OutLineDxx::effectColor).Add("effectDistance", &OutLineDxx::effectDistance);
        f.Add("useGraphicAlpha", &OutLineDxx::useGraphicAlpha).Add("offsets", &OutLineDxx::offsets);
    });
    // The C++ namespace does not tell the saved name: this class and UIPassEvent live in Game but
    // are registered without a prefix, while UICornerText carries its full Game.UI one. Take the
    // name from the files, not from the class.
    SavedComponents::Register<UIUnderLine>("UIUnderLine", [](Fields<UIUnderLine>& f) {
        f.Add("target", &UIUnderLine::target).Add("line", &UIUnderLine::line);
        // The remembered text is left out because Start fills it from the target.
        f.Add("checkInUpdate", &UIUnderLine::checkInUpdate);
    });
    SavedComponents::Register<TextAutoCentering>("Game.UI.TextAutoCentering", [](Fields<TextAutoCentering>& f) {
        f.Add("targetTxt", &TextAutoCentering::targetTxt).Add("rect", &TextAutoCentering::rect);
        f.Add("offset", &TextAutoCentering::offset);
    });
    // CharWidth and CharHeight are public as well but are not listed, since each conversion of a
    // non-empty text measures them again.
    SavedComponents::Register<UICornerText>(
        "Game.UI.UICornerText", [](Fields<UICornerText>& f) { f.Add("heightOffset", &UICornerText::heightOffset); });
}

} // namespace Game::UI
