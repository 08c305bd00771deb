#pragma once

#include <memory>
#include <string>

namespace engine::gl {

// An OpenGL 3.3 core context without any surface (Mesa's surfaceless platform), for
// drawing into framebuffer objects with or without a display.
class EglContext {
public:
    // None, with the reason in `error`, when no EGL device or no such context is available.
    static std::unique_ptr<EglContext> Create(std::string* error = nullptr);
    // One context for the whole process, made on first call and never terminated (the
    // driver does not give back all its memory when a display is terminated). None, with
    // the reason in `error`, where Create fails.
    static EglContext* Shared(std::string* error = nullptr);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    void MakeCurrent();

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine::gl
