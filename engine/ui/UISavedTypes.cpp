/*
 * Lists which members of five UI components are saved, and under which names. Register passes
 * SavedComponents one function per component, and each function fills a field list with names and
 * member pointers. Image and Text share the Graphic fields, while a text's string needs a field
 * class of its own because it is private.
 */
#include "engine/ui/UISavedTypes.h"

#include "engine/core/SavedComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// A text's content, kept behind its setter.
class TextContent final : public SavedField {
public:
    TextContent() : SavedField("text") {}
    Json Write(const Component& holder, const SavedRefs&) const override {
        // A cast to a reference throws std::bad_cast when the holder is not a Text, so a wrong
        // pairing cannot go unnoticed.
        return dynamic_cast<const Text&>(holder).text();
    }
    void Read(Component& holder, const Json& in, const SavedRefs&) const override {
        // Loading through the setter marks the vertices dirty when the string differs from the
        // current one.
        dynamic_cast<Text&>(holder).SetText(AsString(in));
    }
};

// T has to derive from Graphic: the pointers name Graphic's members but are used on a T.
template <class T>
void GraphicFields(SavedFieldList<T>& fields) {
    fields.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
    fields.Add("material", &Graphic::material);
}

// The scale factor is not listed, since UISystem::FitRootCanvas sets it again for screen and
// camera canvases during layout.
void CanvasFields(SavedFieldList<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode).Add("worldCamera", &Canvas::worldCamera);
    fields.Add("planeDistance", &Canvas::planeDistance).Add("overrideSorting", &Canvas::overrideSorting);
    fields.Add("additionalShaderChannels", &Canvas::additionalShaderChannels);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
}

void ScalerFields(SavedFieldList<CanvasScaler>& fields) {
    fields.Add("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Add("referenceResolution", &CanvasScaler::referenceResolution);
    fields.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).Add("scaleFactor", &CanvasScaler::scaleFactor);
    fields.Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void ImageFields(SavedFieldList<Image>& fields) {
    GraphicFields(fields);
    fields.Add("sprite", &Image::sprite).Add("type", &Image::type).Add("fillMethod", &Image::fillMethod);
    fields.Add("fillOrigin", &Image::fillOrigin).Add("fillClockwise", &Image::fillClockwise);
    fields.Add("preserveAspect", &Image::preserveAspect).Add("fillCenter", &Image::fillCenter);
    fields.Add("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

void TextFields(SavedFieldList<Text>& fields) {
    GraphicFields(fields);
    // Pushed directly because Add takes a member pointer and text_ is out of reach. The layout
    // caches are not listed; Text rebuilds them on demand.
    fields.fields.push_back(std::make_unique<TextContent>());
    fields.Add("fontSize", &Text::fontSize).Add("lineSpacing", &Text::lineSpacing);
    fields.Add("supportRichText", &Text::supportRichText).Add("alignment", &Text::alignment);
    fields.Add("horizontalOverflow", &Text::horizontalOverflow).Add("verticalOverflow", &Text::verticalOverflow);
}

// These members are all declared in Selectable; Button adds none of its own to the list.
void ButtonFields(SavedFieldList<Button>& fields) {
    fields.Add("targetGraphic", &Selectable::targetGraphic).Add("normalColor", &Selectable::normalColor);
    fields.Add("pressedColor", &Selectable::pressedColor).Add("disabledColor", &Selectable::disabledColor);
}

} // namespace

bool UISavedTypes::Register() {
    // The chain stops at the first registration that returns false, leaving the later types
    // unregistered, so true means that all five succeeded.
    return SavedComponents::Register<Canvas>("Canvas", &CanvasFields) &&
           SavedComponents::Register<CanvasScaler>("CanvasScaler", &ScalerFields) &&
           SavedComponents::Register<Image>("Image", &ImageFields) &&
           SavedComponents::Register<Text>("Text", &TextFields) &&
           SavedComponents::Register<Button>("Button", &ButtonFields);
}

} // namespace engine::ui
