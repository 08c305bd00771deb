#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine::tween {

// Types a text: the first part of the end text, growing by characters, followed by the
// rest of the start text. With rich text, tags ("<b>", "</color>") count as no characters
// and are written whole.
class TextTween : public Tween {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    TextTween(Getter getter, Setter setter, std::string end, float duration, bool richText);

    // The text shown at fraction t (0..1) between `from` and `to`.
    static std::string Compose(const std::string& from, const std::string& to, float t, bool richText);

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    Getter getter_;
    Setter setter_;
    std::string end_;
    bool richText_;
    std::string start_;
};

} // namespace engine::tween
