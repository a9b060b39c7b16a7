// @file menu.h
// TMainMenu and TMenuItem: the menu bar's tree of captions, check marks, shortcut keys and
// click handlers. The host draws it; the application dispatches its shortcut keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trompezula {

class TMenuItem {
 public:
  TMenuItem() = default;
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  std::string Name;
  std::string Caption;  // "-" makes a separator
  bool Checked = false;
  bool Visible = true;
  int ShortCut = 0;  // virtual-key code, 0 for none
  std::function<void()> OnClick;

  void Add(TMenuItem& child) { items_.push_back(&child); }
  const std::vector<TMenuItem*>& Items() const { return items_; }
  bool IsSeparator() const { return Caption == "-"; }

  // Performs a click, as the menu does when the item is chosen.
  void Click();

  // Finds the item of this subtree whose shortcut is `key` and clicks it.
  bool DispatchShortCut(int key);

 private:
  std::vector<TMenuItem*> items_;
};

// The key name shown beside a caption for a shortcut ("F5"), empty for none.
std::string ShortCutToText(int key);

class TMainMenu : public TMenuItem {};

}  // namespace trompezula
