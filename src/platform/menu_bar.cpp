/*
 * Draws the window's menu bar, its dropped menus and a one-line note with ImGui on an SDL
 * renderer, and turns SDL key, mouse and window events into menu navigation. ProcessEvent updates
 * the navigation and reports whether an event was swallowed, an item chosen or the view changed.
 * NeedsLayout compares the navigation, scale, note and each item's caption, check mark, visibility
 * and shortcut with what the last Layout recorded; Layout builds and renders one ImGui frame from
 * them, and Draw submits that frame.
 */
#include "platform/menu_bar.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <string>

#include "platform/menu.h"
#include "platform/virtual_keys.h"

namespace trompezula {

namespace {

// A plain desktop font when the system has one; ImGui's own pixel font otherwise.
constexpr const char* kMenuFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr ImU32 kBarColour = IM_COL32(240, 240, 240, 255);
constexpr ImU32 kMenuColour = IM_COL32(248, 248, 248, 255);
constexpr ImU32 kEdgeColour = IM_COL32(160, 160, 160, 255);
constexpr ImU32 kSeparatorColour = IM_COL32(200, 200, 200, 255);
constexpr ImU32 kLitColour = IM_COL32(51, 120, 215, 255);
constexpr ImU32 kTextColour = IM_COL32(0, 0, 0, 255);
constexpr ImU32 kLitTextColour = IM_COL32(255, 255, 255, 255);

// End gives the far corner, so a box at x 10 with w 30 ends at 40.
ImVec2 At(int x, int y) { return ImVec2(static_cast<float>(x), static_cast<float>(y)); }
ImVec2 End(const MenuBox& box) { return At(box.x + box.w, box.y + box.h); }

// Calls `visit` for every item under `parent`, depth first.
template <typename Visit>
void ForEachItem(const TMenuItem& parent, Visit&& visit) {
  // Parents come before their children, in the same order on every walk, which lets look_ be
  // matched to the tree by position.
  for (const TMenuItem* item : parent.Items()) {
    visit(*item);
    ForEachItem(*item, visit);
  }
}

bool IsAlt(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }

}  // namespace

MenuBar::MenuBar(SDL_Renderer* renderer) : renderer_(renderer) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the game writes no file but its options
  io.DeltaTime = 1.0f / 60.0f;
  ImGui_ImplSDLRenderer_Init(renderer);
}

MenuBar::~MenuBar() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext();
}

MenuBar::Outcome MenuBar::ProcessEvent(const SDL_Event& event, TMainMenu* menu) {
  // Marked before the early return, so a window change forces a new layout even while no bar is
  // shown.
  if (event.type == SDL_WINDOWEVENT) window_changed_ = true;
  // With no menu or no bar shown, every event passes through untouched and a pending Alt tap is
  // forgotten.
  if (!menu || !shown_bar_) {
    alt_alone_ = false;
    return {};
  }
  const MenuNavigation before = navigation_;
  Outcome outcome;
  switch (event.type) {
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (IsAlt(key)) {
        // An Alt press starts a lone tap that key repeats leave alone; any other key or a click
        // before the release cancels it, so Alt combinations never toggle the menu.
        if (!event.key.repeat) alt_alone_ = true;
        outcome.swallowed = Active();
        break;
      }
      alt_alone_ = false;
      // F10 toggles the menu and is always swallowed; other keys reach the navigation, as
      // virtual-key codes, only while the menu is active.
      if (key == SDLK_F10) {
        navigation_.Toggle(*menu);
        outcome.swallowed = true;
      } else if (Active()) {
        outcome.chosen = navigation_.Key(*menu, VirtualKeyFromSdlKey(key));
        outcome.swallowed = true;
      }
      break;
    }
    case SDL_KEYUP:
      // Releasing Alt with no other key or click since its press toggles the menu. Any key release
      // is swallowed while the menu is active, judged after that toggle.
      if (IsAlt(event.key.keysym.sym) && alt_alone_) {
        alt_alone_ = false;
        navigation_.Toggle(*menu);
      }
      outcome.swallowed = Active();
      break;
    case SDL_MOUSEBUTTONDOWN:
      alt_alone_ = false;
      // Only the left button clicks; other buttons just cancel the Alt tap.
      if (event.button.button == SDL_BUTTON_LEFT) outcome = Point(*menu, event.button.x, event.button.y, true);
      break;
    case SDL_MOUSEMOTION:
      // Motion passes clicked as false, and Point swallows nothing that is not a click.
      outcome = Point(*menu, event.motion.x, event.motion.y, false);
      break;
    case SDL_WINDOWEVENT:
      // A window that loses the keyboard closes its menus, as desktop windows do.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        alt_alone_ = false;
        navigation_.Leave();
      }
      break;
    default:
      break;
  }
  // changed is true when an item was chosen or the navigation differs from the copy taken on
  // entry.
  outcome.changed = outcome.chosen || !(navigation_ == before);
  return outcome;
}

MenuBar::Outcome MenuBar::Point(TMainMenu& menu, int x, int y, bool clicked) {
  Outcome outcome;
  const MenuLayout::Hit hit = layout_.At(x, y);
  switch (hit.where) {
    case MenuLayout::Hit::Where::kBar:
      // A click on the bar outside every entry closes the menus; clicks on the bar or a menu are
      // swallowed even when they hit no entry or row.
      if (hit.index >= 0)
        navigation_.PointAtBar(hit.index, clicked);
      else if (clicked)
        navigation_.Leave();
      outcome.swallowed = clicked;
      break;
    case MenuLayout::Hit::Where::kMenu:
      if (hit.index >= 0) outcome.chosen = navigation_.PointAtMenu(menu, hit.depth, hit.index, clicked);
      outcome.swallowed = clicked;
      break;
    case MenuLayout::Hit::Where::kNothing:
      // A click elsewhere closes the menus, and does nothing else.
      if (clicked && Active()) {
        navigation_.Leave();
        outcome.swallowed = true;
      }
      break;
  }
  return outcome;
}

bool MenuBar::NeedsLayout(const TMainMenu* menu, bool show_bar, int scale, const std::string& note, Foot foot) const {
  // Cheap comparisons first; the foot position only matters while a note is shown.
  if (!laid_out_ || window_changed_ || !(navigation_ == laid_out_navigation_) || show_bar != shown_bar_ ||
      scale != font_scale_)
    return true;
  if (note != note_ || (!note.empty() && (foot.left != foot_.left || foot.bottom != foot_.bottom))) return true;
  // Without a menu, a new layout is needed only if items from an earlier one are still remembered.
  if (!menu) return !look_.empty();
  std::size_t index = 0;
  bool same = true;
  // Walks the tree in Layout's order, so toggling one item's check mark or adding an item both
  // make this return true.
  ForEachItem(*menu, [&](const TMenuItem& item) {
    if (!same) return;
    same = index < look_.size() && look_[index].caption == item.Caption && look_[index].checked == item.Checked &&
           look_[index].visible == item.Visible && look_[index].shortcut == item.ShortCut;
    ++index;
  });
  return !same || index != look_.size();
}

void MenuBar::UseFontOfScale(int scale) {
  // The font atlas is rebuilt only when the scale changes; scale 2 asks for twice kFontPixels.
  if (scale == font_scale_) return;
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  const float pixels = MenuLayout::kFontPixels * static_cast<float>(scale);
  // The file is probed first, so a missing font falls back to ImGui's built-in font at the same
  // size.
  SDL_RWops* font = SDL_RWFromFile(kMenuFont, "rb");
  if (font) {
    SDL_RWclose(font);
    io.Fonts->AddFontFromFileTTF(kMenuFont, pixels);
  } else {
    ImFontConfig config;
    config.SizePixels = pixels;
    io.Fonts->AddFontDefault(&config);
  }
  ImGui_ImplSDLRenderer_DestroyFontsTexture();  // made again from the new atlas at the next frame
  font_scale_ = scale;
}

void MenuBar::Layout(TMainMenu* menu, bool show_bar, int scale, const std::string& note, Foot foot) {
  // A menu cannot stay down on a bar that is no longer shown (full screen).
  if (!menu || !show_bar) navigation_.Leave();
  UseFontOfScale(scale);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  ImGui::GetIO().DisplaySize = At(width, height);
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
  if (menu && show_bar) {
    // Text widths are measured with the font just chosen, so the layout follows the scale.
    layout_ = MenuLayout::Of(*menu, navigation_.Open(), width, height, scale,
                             [](const std::string& text) { return static_cast<int>(ImGui::CalcTextSize(text.c_str()).x); });
    DrawBar(*menu);
    DrawMenus(*menu);
  } else {
    layout_ = {};
  }
  if (!note.empty()) {
    // White on a dark band, as wide as the text, over the foot of the picture.
    const ImVec2 size = ImGui::CalcTextSize(note.c_str());
    // The band starts 8 px right of foot.left and, being the text height plus 8 tall, ends 4 px
    // above foot.bottom; the text sits 6 px in and 4 px down.
    const ImVec2 from(static_cast<float>(foot.left) + 8, static_cast<float>(foot.bottom) - size.y - 12);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(from, ImVec2(from.x + size.x + 12, from.y + size.y + 8), IM_COL32(0, 0, 0, 200));
    draw->AddText(ImVec2(from.x + 6, from.y + 4), IM_COL32(255, 255, 255, 255), note.c_str());
  }
  covered_before_ = DrawsOverPicture();
  laid_out_navigation_ = navigation_;
  note_.assign(note);
  foot_ = foot;
  // Finishes this frame's draw data, which Draw submits until the next Layout.
  ImGui::Render();
  std::size_t count = 0;
  if (menu)
    ForEachItem(*menu, [this, &count](const TMenuItem& item) {
      // Entries are reused and grow only when the tree has more items than before; the resize
      // below drops any left over.
      if (count == look_.size()) look_.emplace_back();
      ItemLook& look = look_[count++];
      look.caption.assign(item.Caption);  // within the capacity it has: no allocation
      look.checked = item.Checked;
      look.visible = item.Visible;
      look.shortcut = item.ShortCut;
    });
  look_.resize(count);
  // ProcessEvent reads this to let events pass while no bar is shown.
  shown_bar_ = menu && show_bar;
  window_changed_ = false;
  laid_out_ = true;
}

void MenuBar::DrawBar(const TMainMenu& menu) {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled(At(layout_.bar.x, layout_.bar.y), End(layout_.bar), kBarColour);
  const std::vector<int>& open = navigation_.Open();
  // The top open menu's entry is lit; with none open, the navigation's lit entry shows only while
  // the menu is active.
  const int lit = open.empty() ? (Active() ? navigation_.Lit() : -1) : open.front();
  const float font = ImGui::GetFontSize();
  for (std::size_t index = 0; index < layout_.entries.size(); ++index) {
    const MenuBox& entry = layout_.entries[index];
    // Entries laid out with zero width are not drawn; the index still matches menu.Items().
    if (entry.w == 0) continue;
    const bool is_lit = static_cast<int>(index) == lit;
    if (is_lit) draw->AddRectFilled(At(entry.x, entry.y), End(entry), kLitColour);
    const std::string& caption = menu.Items()[index]->Caption;
    // Centred: an entry at x 100, 60 wide, with a 40-wide caption puts the text at 110.
    const float text_x = static_cast<float>(entry.x) + (static_cast<float>(entry.w) - ImGui::CalcTextSize(caption.c_str()).x) / 2;
    draw->AddText(ImVec2(text_x, static_cast<float>(entry.y) + (static_cast<float>(entry.h) - font) / 2),
                  is_lit ? kLitTextColour : kTextColour, caption.c_str());
  }
}

void MenuBar::DrawMenus(const TMainMenu& menu) {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const std::vector<int>& open = navigation_.Open();
  const float font = ImGui::GetFontSize();
  const auto scale = static_cast<float>(layout_.scale);
  const TMenuItem* parent = &menu;
  for (std::size_t depth = 0; depth < open.size(); ++depth) {
    // open holds one child index per level, each into the menu opened above it, with
    // layout_.menus[depth] as its box.
    const TMenuItem& dropped = *parent->Items()[static_cast<std::size_t>(open[depth])];
    const MenuLayout::Dropped& box = layout_.menus[depth];
    draw->AddRectFilled(At(box.frame.x, box.frame.y), End(box.frame), kMenuColour);
    draw->AddRect(At(box.frame.x, box.frame.y), End(box.frame), kEdgeColour, 0.0f, 0, scale);
    // The lit row: the one the keyboard or pointer is on, or the one whose submenu is down.
    const int lit = depth + 1 < open.size() ? open[depth + 1] : navigation_.Lit();
    for (std::size_t index = 0; index < box.rows.size(); ++index) {
      const MenuBox& row = box.rows[index];
      const TMenuItem& item = *dropped.Items()[index];
      if (row.h == 0) continue;
      if (item.IsSeparator()) {
        // A separator is a line across the row's middle, inset 2 px per scale step on each side
        // and one scale step thick.
        const float y = static_cast<float>(row.y) + static_cast<float>(row.h) / 2;
        draw->AddLine(ImVec2(static_cast<float>(row.x) + 2 * scale, y),
                      ImVec2(static_cast<float>(row.x + row.w) - 2 * scale, y), kSeparatorColour, scale);
        continue;
      }
      const bool is_lit = static_cast<int>(index) == lit;
      const ImU32 text = is_lit ? kLitTextColour : kTextColour;
      if (is_lit) draw->AddRectFilled(At(row.x, row.y), End(row), kLitColour);
      const float text_y = static_cast<float>(row.y) + (static_cast<float>(row.h) - font) / 2;
      if (item.Checked) {
        // The check mark is 80% of the font size, centred in the gutter left of caption_x.
        const float mark = font * 0.8f;
        ImGui::RenderCheckMark(draw, ImVec2(static_cast<float>(row.x) + (static_cast<float>(box.caption_x) - mark) / 2,
                                            static_cast<float>(row.y) + (static_cast<float>(row.h) - mark) / 2),
                               text, mark);
      }
      draw->AddText(ImVec2(static_cast<float>(row.x + box.caption_x), text_y), text, item.Caption.c_str());
      const std::string shortcut = ShortCutToText(item.ShortCut);
      // Shortcut text ends shortcut_right before the row's right edge; a submenu arrow goes into
      // that margin, 0.35 of it further right.
      const float right = static_cast<float>(row.x + row.w - box.shortcut_right);
      if (!shortcut.empty())
        draw->AddText(ImVec2(right - ImGui::CalcTextSize(shortcut.c_str()).x, text_y), text, shortcut.c_str());
      if (!item.Items().empty())
        ImGui::RenderArrow(draw, ImVec2(right + 0.35f * static_cast<float>(box.shortcut_right), text_y), text,
                           ImGuiDir_Right, 0.7f);
    }
    parent = &dropped;
  }
}

void MenuBar::Draw() {
  // GetDrawData is null until the first Render, so nothing is drawn before the first Layout.
  if (ImDrawData* layout = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(layout);
}

}  // namespace trompezula
