#include "platform/menu_bar.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <string>

#include "platform/menu.h"

namespace trompezula {

namespace {

// ImGui keys its widgets by label: the item's name keeps equal captions apart.
std::string Label(const TMenuItem& item) { return item.Caption + "##" + item.Name; }

// Calls `visit` for every item under `parent`, depth first.
template <typename Visit>
void ForEachItem(const TMenuItem& parent, Visit&& visit) {
  for (const TMenuItem* item : parent.Items()) {
    visit(*item);
    ForEachItem(*item, visit);
  }
}

void AddItems(const TMenuItem& parent, TMenuItem*& chosen) {
  for (TMenuItem* item : parent.Items()) {
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      ImGui::Separator();
    } else if (!item->Items().empty()) {
      if (ImGui::BeginMenu(Label(*item).c_str())) {
        AddItems(*item, chosen);
        ImGui::EndMenu();
      }
    } else if (ImGui::MenuItem(Label(*item).c_str(), ShortCutToText(item->ShortCut).c_str(), item->Checked)) {
      chosen = item;
    }
  }
}

}  // namespace

MenuBar::MenuBar(SDL_Window* window, SDL_Renderer* renderer) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the game writes no file but its options
  // A plain desktop font when the system has one; ImGui's own pixel font otherwise.
  constexpr const char* kMenuFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (SDL_RWops* font = SDL_RWFromFile(kMenuFont, "rb")) {
    SDL_RWclose(font);
    io.Fonts->AddFontFromFileTTF(kMenuFont, 13.0f);
  }
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.FrameRounding = 0;
  style.PopupRounding = 0;
  style.WindowRounding = 0;
  style.Colors[ImGuiCol_MenuBarBg] = ImVec4(0.94f, 0.94f, 0.94f, 1.0f);
  style.Colors[ImGuiCol_PopupBg] = ImVec4(0.97f, 0.97f, 0.97f, 1.0f);
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
}

MenuBar::~MenuBar() {
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool MenuBar::InUse() const { return ImGui::GetIO().WantCaptureMouse; }

void MenuBar::ProcessEvent(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  // Keys do not reach the bar: it is used with the mouse alone.
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_WINDOWEVENT:
      input_since_layout_ = true;
      break;
    default:
      break;
  }
}

bool MenuBar::NeedsLayout(const TMainMenu* menu, bool show_bar, const std::string& note, Foot foot) const {
  if (!laid_out_ || input_since_layout_ || InUse() || menu_open_ || show_bar != shown_bar_) return true;
  if (note != note_ || (!note.empty() && (foot.left != foot_.left || foot.bottom != foot_.bottom))) return true;
  if (!menu) return !look_.empty();
  std::size_t index = 0;
  bool same = true;
  ForEachItem(*menu, [&](const TMenuItem& item) {
    if (!same) return;
    same = index < look_.size() && look_[index].caption == item.Caption && look_[index].checked == item.Checked &&
           look_[index].visible == item.Visible && look_[index].shortcut == item.ShortCut;
    ++index;
  });
  return !same || index != look_.size();
}

TMenuItem* MenuBar::Layout(TMainMenu* menu, bool show_bar, const std::string& note, Foot foot) {
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The pointer as our window's own events place it: the desktop-wide position less the
  // window's position is off by the title bar under some window managers.
  if (SDL_GetMouseFocus() == window_) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    ImGui::GetIO().MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
  }
  ImGui::NewFrame();
  TMenuItem* chosen = nullptr;
  if (menu && show_bar && ImGui::BeginMainMenuBar()) {
    AddItems(*menu, chosen);
    ImGui::EndMainMenuBar();
  }
  if (!note.empty()) {
    // White on a dark band, as wide as the text, over the foot of the picture.
    const ImVec2 size = ImGui::CalcTextSize(note.c_str());
    const ImVec2 from(static_cast<float>(foot.left) + 8, static_cast<float>(foot.bottom) - size.y - 12);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(from, ImVec2(from.x + size.x + 12, from.y + size.y + 8), IM_COL32(0, 0, 0, 200));
    draw->AddText(ImVec2(from.x + 6, from.y + 4), IM_COL32(255, 255, 255, 255), note.c_str());
  }
  covered_before_ = DrawsOverPicture();
  menu_open_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
  note_.assign(note);
  foot_ = foot;
  ImGui::Render();
  std::size_t count = 0;
  if (menu)
    ForEachItem(*menu, [this, &count](const TMenuItem& item) {
      if (count == look_.size()) look_.emplace_back();
      ItemLook& look = look_[count++];
      look.caption.assign(item.Caption);  // within the capacity it has: no allocation
      look.checked = item.Checked;
      look.visible = item.Visible;
      look.shortcut = item.ShortCut;
    });
  look_.resize(count);
  shown_bar_ = show_bar;
  input_since_layout_ = false;
  laid_out_ = true;
  return chosen;
}

void MenuBar::Draw() {
  if (ImDrawData* layout = ImGui::GetDrawData()) ImGui_ImplSDLRenderer_RenderDrawData(layout);
}

}  // namespace trompezula
