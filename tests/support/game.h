// @file game.h
// A fixture with the whole main window on a headless host, and ways to look at its pictures.
#pragma once

#include <memory>

#include "main.h"
#include "support/test_host.h"

class GameTest : public HostTest {
 protected:
  GameTest();
  ~GameTest() override;

  // A key pressed on the window, handled by the message loop.
  void Press(int key);
  // Whether every drawn (not keyed) pixel of the carried picture `file` shows on `surface`
  // with its top-left corner at (x, y).
  static bool Shows(const TDirectDrawSurface& surface, const char* file, int x, int y);

  std::unique_ptr<TForm1> form;
};

inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_P = 80;
inline constexpr int VK_F1 = 112;
