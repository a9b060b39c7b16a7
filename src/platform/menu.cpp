#include "menu.h"

void TMenuItem::Click() {
  if (OnClick) OnClick();
}

bool TMenuItem::DispatchShortCut(int key) {
  if (key == 0) return false;
  // Hidden items keep their shortcuts: the full-screen display hides the top-level menus,
  // and F1 to F7 must still act there.
  for (TMenuItem* item : items_) {
    if (item->ShortCut == key) {
      item->Click();
      return true;
    }
    if (item->DispatchShortCut(key)) return true;
  }
  return false;
}

std::string ShortCutToText(int key) {
  constexpr int kF1 = 112;
  std::string text;
  if (key >= kF1 && key < kF1 + 12) text = 'F' + std::to_string(key - kF1 + 1);
  return text;
}
