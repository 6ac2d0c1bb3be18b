/*
 * Builds an OpenGL context that needs no window or display server. Create checks that EGL offers
 * the surfaceless platform, initialises it and makes a compatibility context current with no
 * surface. It then fetches the framebuffer-object calls and gives the context a framebuffer of
 * renderbuffers to draw into. Impl owns the EGL handles, the GL object names and the fetched
 * function pointers, while the public class keeps only the size. Resize and MakeCurrent make the
 * context current before touching GL state, and the Impl destructor tears down the framebuffer and
 * the context.
 */
#include "engine/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/error.h"

namespace qe {

namespace {

// eglGetError reports the thread's latest EGL error and resets it, so this must run right after
// the failing call.
std::string EglErrorText(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

// Matches whole names in a space-separated list: for EGL_KHR_a in "EGL_KHR_ab EGL_KHR_a" the first
// hit fails the end test, and the search resumes one byte on and finds the second.
bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
    const bool startOk = p == list || p[-1] == ' ';
    const bool endOk = p[length] == '\0' || p[length] == ' ';
    if (startOk && endOk) return true;
  }
  return false;
}

// A null pointer means the name was not found; LoadFunctions treats any null as missing
// framebuffer objects.
template <typename F>
F Proc(const char* name) {
  return reinterpret_cast<F>(eglGetProcAddress(name));
}

}  // namespace

struct HeadlessContext::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint framebuffer = 0;
  GLuint colour = 0;
  GLuint depthStencil = 0;

  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;

  bool LoadFunctions() {
    genFramebuffers = Proc<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
    deleteFramebuffers = Proc<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
    bindFramebuffer = Proc<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
    framebufferRenderbuffer = Proc<PFNGLFRAMEBUFFERRENDERBUFFERPROC>("glFramebufferRenderbuffer");
    checkFramebufferStatus = Proc<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus");
    genRenderbuffers = Proc<PFNGLGENRENDERBUFFERSPROC>("glGenRenderbuffers");
    deleteRenderbuffers = Proc<PFNGLDELETERENDERBUFFERSPROC>("glDeleteRenderbuffers");
    bindRenderbuffer = Proc<PFNGLBINDRENDERBUFFERPROC>("glBindRenderbuffer");
    renderbufferStorage = Proc<PFNGLRENDERBUFFERSTORAGEPROC>("glRenderbufferStorage");
    return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferRenderbuffer &&
           checkFramebufferStatus && genRenderbuffers && deleteRenderbuffers && bindRenderbuffer &&
           renderbufferStorage;
  }

  // A nonzero framebuffer name marks that all three objects exist; the binding is reset before
  // they are deleted, and this context must be current.
  void ReleaseFramebuffer() {
    if (framebuffer != 0) {
      bindFramebuffer(GL_FRAMEBUFFER, 0);
      deleteFramebuffers(1, &framebuffer);
      deleteRenderbuffers(1, &colour);
      deleteRenderbuffers(1, &depthStencil);
      framebuffer = colour = depthStencil = 0;
    }
  }

  void MakeFramebuffer(int width, int height) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // The size is checked before the old framebuffer is released, so a rejected size leaves the
    // current one bound.
    if (width < 1 || height < 1 || width > largest || height > largest) {
      throw Error("Off-screen picture size " + std::to_string(width) + "x" +
                  std::to_string(height) + " is outside 1.." + std::to_string(largest));
    }
    ReleaseFramebuffer();
    genRenderbuffers(1, &colour);
    bindRenderbuffer(GL_RENDERBUFFER, colour);
    // No alpha planes: blending that reads destination alpha must see 1.
    renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
    genRenderbuffers(1, &depthStencil);
    bindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    bindRenderbuffer(GL_RENDERBUFFER, 0);
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depthStencil);
    if (checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      ReleaseFramebuffer();
      throw Error("The off-screen framebuffer is incomplete (out of memory?)");
    }
    // Drawing and glReadPixels then use the colour renderbuffer, since a context made current
    // without a surface has no default framebuffer.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, width, height);
  }

  ~Impl() {
    if (context != EGL_NO_CONTEXT) {
      // Another context current on this thread stays current.
      const EGLContext previous = eglGetCurrentContext();
      // GL names belong to this context, so it is made current before they are deleted.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
      ReleaseFramebuffer();
      // If this context was the current one, none is left current, since it is destroyed next.
      const bool restore = previous != EGL_NO_CONTEXT && previous != context;
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, restore ? previous : EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
    }
    // The display stays initialised for the rest of the run: terminating it unloads the driver,
    // and the next context would pay for loading it again.
  }
};

std::unique_ptr<HeadlessContext> HeadlessContext::Create(int width, int height) {
  const auto noDevice = [](const std::string& why) {
    return Error("No EGL device for off-screen OpenGL rendering: " + why);
  };
  // Client extensions are queried with EGL_NO_DISPLAY, before any display exists.
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS),
                    "EGL_MESA_platform_surfaceless")) {
    throw noDevice("the EGL library offers no surfaceless platform");
  }
  // From here a throw destroys impl, which releases whatever context was already made.
  auto impl = std::make_unique<Impl>();
  impl->display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (impl->display == EGL_NO_DISPLAY) throw noDevice(EglErrorText("eglGetPlatformDisplay"));
  EGLint major = 0;
  EGLint minor = 0;
  if (!eglInitialize(impl->display, &major, &minor)) {
    const std::string why = EglErrorText("eglInitialize") +
                            "; is Mesa's EGL driver installed (libegl-mesa0, libgl1-mesa-dri)?";
    impl->display = EGL_NO_DISPLAY;
    throw noDevice(why);
  }
  if (!HasExtension(eglQueryString(impl->display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
    throw noDevice("the EGL device cannot make a context current without a surface");
  // The bound API decides which kind of context eglCreateContext makes.
  if (!eglBindAPI(EGL_OPENGL_API)) throw noDevice(EglErrorText("eglBindAPI(OpenGL)"));
  // The framebuffer object carries the pixels; the configuration only has to allow OpenGL.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglChooseConfig(impl->display, configAttributes, &config, 1, &configs) || configs < 1)
    throw noDevice("no OpenGL configuration (" + EglErrorText("eglChooseConfig") + ")");
  // No version requested: the driver then gives its newest compatibility-profile context, where
  // every fixed-function call is available.
  impl->context = eglCreateContext(impl->display, config, EGL_NO_CONTEXT, nullptr);
  if (impl->context == EGL_NO_CONTEXT) throw noDevice(EglErrorText("eglCreateContext"));
  // The GL calls that follow, fetching functions and building the framebuffer, need a current
  // context.
  if (!eglMakeCurrent(impl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, impl->context))
    throw noDevice(EglErrorText("eglMakeCurrent"));
  if (!impl->LoadFunctions()) throw noDevice("the OpenGL driver has no framebuffer objects");
  impl->MakeFramebuffer(width, height);
  // The constructor is private, so make_unique can't reach it.
  std::unique_ptr<HeadlessContext> result(new HeadlessContext(std::move(impl)));
  result->width_ = width;
  result->height_ = height;
  return result;
}

HeadlessContext::HeadlessContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

HeadlessContext::~HeadlessContext() = default;

// Width and height change only once the new framebuffer has been made.
void HeadlessContext::Resize(int width, int height) {
  MakeCurrent();
  impl_->MakeFramebuffer(width, height);
  width_ = width;
  height_ = height;
}

void HeadlessContext::MakeCurrent() {
  eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, impl_->context);
  // The framebuffer is rebound so drawing after the switch lands in the off-screen buffer.
  impl_->bindFramebuffer(GL_FRAMEBUFFER, impl_->framebuffer);
}

}  // namespace qe
