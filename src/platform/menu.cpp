#include "platform/menu.h"

#include "platform/virtual_key_codes.h"

namespace trompezula {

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
  std::string text;
  if (key >= vk::kF1 && key < vk::kF1 + 12) text = 'F' + std::to_string(key - vk::kF1 + 1);
  return text;
}

}  // namespace trompezula
