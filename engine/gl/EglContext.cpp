/*
 * Builds an OpenGL context that has no surface and hands out one such context for the whole
 * process. Create goes from the client extensions to the display, the configuration and the
 * context, and leaves the new context current. Each failure goes through Fail, and once the
 * display is stored the destructor undoes the steps taken so far.
 */
#include "engine/gl/EglContext.h"

#include <epoxy/egl.h>

namespace engine::gl {

namespace {

std::unique_ptr<EglContext> Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return nullptr;
}

// EGL_NO_DISPLAY asks for the client extensions, which can be read before any display exists.
bool HasClientExtension(const char* name) { return epoxy_has_egl_extension(EGL_NO_DISPLAY, name); }

} // namespace

std::unique_ptr<EglContext> EglContext::Create(std::string* error) {
    if (!HasClientExtension("EGL_EXT_platform_base") || !HasClientExtension("EGL_MESA_platform_surfaceless"))
        return Fail(error, "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
    // The client extension entry point: the 1.5 core one needs a display to know the version.
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return Fail(error, "no surfaceless EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return Fail(error, "the surfaceless EGL display did not initialise");
    std::unique_ptr<EglContext> result(new EglContext());
    // Stored before the next check, so an early return terminates the display through the
    // destructor.
    result->display_ = display;
    if (!eglBindAPI(EGL_OPENGL_API)) return Fail(error, "EGL cannot bind the OpenGL API");
    // The surface type is set to 0 because EGL otherwise asks for window support, which a
    // surfaceless configuration need not have.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // With no match the context is requested without a configuration, which works only where the
    // driver allows it.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs == 0) config = nullptr;
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return Fail(error, "no OpenGL 3.3 core context on the surfaceless display");
    result->context_ = context;
    result->MakeCurrent();
    return result;
}

EglContext* EglContext::Shared(std::string* error) {
    // Both statics are set up once, so a failure is kept too: later calls report the same reason
    // without trying again.
    static std::string reason;
    // Never destroyed: terminating the display at exit is what loses the driver's memory.
    static EglContext* const shared = Create(&reason).release();
    if (!shared) {
        if (error) *error = reason;
        return nullptr;
    }
    // Repeated on every call, because another context may have become current in between.
    shared->MakeCurrent();
    return shared;
}

EglContext::~EglContext() {
    if (!display_) return;
    // Released first, since EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

void EglContext::MakeCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

} // namespace engine::gl
