// @file presentation_path.h
// Which way the pictures reach the window: through the GPU, or drawn by the processor into the
// window's own pixels. Without a GPU, an OpenGL context only brings a software rasteriser whose
// threads, driver and shader compiler cost many times the picture itself.
#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace trompezula {

enum class PresentationPath { Software, Gpu };

// The player's SDL_RENDER_DRIVER decides when set ("software", or a GPU driver's name);
// otherwise the GPU path is taken only where `window` can reach a GPU: on Linux, an X server that
// offers DRI and a DRM render node this user may open.
PresentationPath ChoosePresentationPath(SDL_Window* window);

// A renderer for `window` on `path`. The GPU path falls back to software when it has no renderer,
// or only a software rasteriser that the player did not ask for. The software renderer draws into
// the window's own pixels, with no OpenGL texture behind them. nullptr when there is none at all.
SDL_Renderer* CreateRenderer(SDL_Window* window, PresentationPath path);

}  // namespace trompezula
