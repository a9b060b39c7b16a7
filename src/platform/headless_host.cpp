/*
 * Gives the headless host its few behaviours beyond plain fields: sounds are recorded by name,
 * events come only from the hand-filled queue, and each present is counted and, when
 * keep_presented is set, copied into screen for reading back through ScreenPixel.
 */
#include "platform/headless_host.h"

#include <SDL.h>

#include <cstring>

#include "platform/dxdraw.h"

namespace trompezula {

bool RecordingSoundDevice::Load(int id, std::string_view name, std::span<const std::uint8_t>, int) {
  if (id < 0) return false;
  // Slots grow to fit the highest id, so loading id 5 first leaves slots 0 to 4 empty.
  if (static_cast<std::size_t>(id) >= names_.size()) names_.resize(static_cast<std::size_t>(id) + 1);
  names_[static_cast<std::size_t>(id)] = name;
  return true;
}

// An id past the last slot throws std::out_of_range from at().
void RecordingSoundDevice::Play(int id) { played.push_back(names_.at(static_cast<std::size_t>(id))); }

bool HeadlessHost::NextEvent(HostEvent& event, std::uint32_t timeout_ms) {
  if (events.empty()) {
    // Only an empty queue moves the clock on; a queued event returns at once with now unchanged.
    now += timeout_ms;
    return false;
  }
  event = events.front();
  events.pop_front();
  return true;
}

bool HeadlessHost::SetFullScreen(bool value) {
  // A refused full screen returns false and leaves full_screen as it was.
  if (value && !full_screen_allowed) return false;
  full_screen = value;
  return true;
}

void HeadlessHost::Present(const TDirectDrawSurface& back) {
  ++presents;
  if (!keep_presented) return;
  const SDL_Surface* surface = back.Sdl();
  // Copied row by row because the surface's pitch may be larger than its width times 2 bytes per
  // RGB565 pixel.
  screen.resize(static_cast<std::size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(&screen[static_cast<std::size_t>(y) * surface->w],
                static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(surface->w) * 2);
}

std::uint16_t HeadlessHost::ScreenPixel(int x, int y) const {
  // Bounds are the fixed 640x480 display, and 0 comes back before any picture has been kept.
  if (screen.empty() || x < 0 || y < 0 || x >= TDXDraw::kWidth || y >= TDXDraw::kHeight) return 0;
  return screen[static_cast<std::size_t>(y) * TDXDraw::kWidth + x];
}

}  // namespace trompezula
