#include "platform/presentation_path.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_syswm.h>

#include <array>
#include <filesystem>
#include <string_view>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace trompezula {

namespace {

bool PlayerChoseDriver() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked && *asked;
}

// A GPU that Mesa can drive shows as a DRM render node; a virtual machine without one, a
// container or a remote desktop server has none, or none this user may open.
bool RenderNodeReachable() {
#if defined(__linux__)
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD") && access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  return false;
#else
  return true;
#endif
}

// An X server that hands no GPU to its clients (Xvfb, a VNC or RDP server) offers no DRI; Mesa then
// rasterises in software even on a machine with a GPU.
bool ServerOffersDri(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  // Xlib as SDL itself loaded it, so that the program does not link it.
  void* xlib = SDL_LoadObject("libX11.so.6");
  const auto query = reinterpret_cast<decltype(&XQueryExtension)>(SDL_LoadFunction(xlib, "XQueryExtension"));
  bool offered = true;
  if (query) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    offered = query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
              query(info.info.x11.display, "DRI2", &opcode, &event, &error);
  }
  SDL_UnloadObject(xlib);
  return offered;
#else
  (void)window;
  return true;
#endif
}

// Mesa without a GPU for this display (Xvfb, a VNC server, a driver it lacks) still offers
// OpenGL, drawn by the processor.
bool RastersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  if (!SDL_GL_GetCurrentContext()) return false;  // Direct3D or Metal: the system's own
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
  if (!name) return false;
  constexpr std::array<std::string_view, 5> kRasterisers = {"llvmpipe", "softpipe", "Software Rasterizer", "SWR",
                                                            "GDI Generic"};
  for (const std::string_view rasteriser : kRasterisers)
    if (std::string_view(name).find(rasteriser) != std::string_view::npos) return true;
  return false;
}

int SoftwareDriverIndex() {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software") return index;
  }
  return -1;
}

}  // namespace

PresentationPath ChoosePresentationPath(SDL_Window* window) {
  if (PlayerChoseDriver())
    return SDL_strcasecmp(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "software") == 0 ? PresentationPath::Software
                                                                               : PresentationPath::Gpu;
  const char* video = SDL_GetCurrentVideoDriver();
  const std::string_view driver = video ? video : "";
  if (driver == "offscreen" || driver == "dummy") return PresentationPath::Software;
  if (driver == "x11" || driver == "wayland")
    return ServerOffersDri(window) && RenderNodeReachable() ? PresentationPath::Gpu : PresentationPath::Software;
  return PresentationPath::Gpu;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, PresentationPath path) {
  if (path == PresentationPath::Gpu) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !PlayerChoseDriver() && RastersInSoftware(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
    if (renderer) return renderer;
  }
  // Without this SDL would build the window's own pixels on an OpenGL texture when it can.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
}

}  // namespace trompezula
