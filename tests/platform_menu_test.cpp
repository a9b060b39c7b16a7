// The menu bar's keyboard and pointer, as desktop menus behave, and where its parts lie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/menu_layout.h"
#include "platform/menu_navigation.h"
#include "platform/virtual_key_codes.h"

namespace trompezula {
namespace {

using namespace vk;

// Juego | (hidden) | Opciones | Calumbreta, with separators, submenus and a hidden entry.
class MenuTreeTest : public ::testing::Test {
 protected:
  // The bar's slots are 0 Juego, 1 the hidden Escondido, 2 Opciones and 3 Calumbreta. Juego has
  // rows 0 to 3 with the separator at 2; Opciones has Velocidad and Idioma, both submenus, then
  // Pantalla Completa; Calumbreta has Ayuda, a separator and Acerca de.
  MenuTreeTest() {
    Add(bar, juego, "Juego");
    Add(juego, empezar, "Empezar", kF2);
    Add(juego, demo, "Demo", kF6);
    Add(juego, separator, "-");
    Add(juego, salir, "Salir");
    Add(bar, hidden, "Escondido");
    hidden.Visible = false;
    Add(bar, opciones, "Opciones");
    Add(opciones, velocidad, "Velocidad");
    Add(velocidad, lenta, "Lenta");
    Add(velocidad, media, "Media");
    Add(velocidad, rapida, "Rápida");
    Add(opciones, idioma, "Idioma");
    Add(idioma, espanol, "Español");
    Add(idioma, english, "English");
    Add(opciones, pantalla, "Pantalla Completa", kF5);
    Add(bar, calumbreta, "Calumbreta");
    Add(calumbreta, ayuda, "Ayuda", kF1);
    Add(calumbreta, separator2, "-");
    Add(calumbreta, acerca, "Acerca de...", kF7);
  }

  // Sets the caption and shortcut before appending the item; a caption of "-" is what these tests
  // treat as a separator.
  static void Add(TMenuItem& parent, TMenuItem& item, const char* caption, int shortcut = 0) {
    item.Caption = caption;
    item.ShortCut = shortcut;
    parent.Add(item);
  }

  TMainMenu bar;
  TMenuItem juego, empezar, demo, separator, salir, hidden, opciones, velocidad, lenta, media, rapida, idioma,
      espanol, english, pantalla, calumbreta, ayuda, separator2, acerca;
};

using MenuNavigationTest = MenuTreeTest;

TEST_F(MenuNavigationTest, KeysMoveOpenCloseAndChooseAsOnTheDesktop) {
  // open is the path of dropped menus, first a bar slot and then one row per submenu level. lit is
  // the highlighted bar slot, or else the lit row of the deepest dropped menu, and -1 once
  // inactive. chosen is the item from the last key that returned one.
  struct Case {
    const char* what;
    std::vector<int> keys;  // after F10
    bool active;
    std::vector<int> open;
    int lit;
    const TMenuItem* chosen;
  };
  // "down passes the separator" goes Empezar, Demo, then skips row 2 to Salir at 3. "enter opens a
  // submenu" goes right to Opciones; down drops it with Velocidad lit; enter opens {2,0}; down
  // lights Media; enter returns Media and lets go.
  const std::vector<Case> cases = {
      {"F10 lights the bar's first menu", {}, true, {}, 0, nullptr},
      {"right passes the hidden menu", {kRight}, true, {}, 2, nullptr},
      {"left goes round the end", {kLeft}, true, {}, 3, nullptr},
      {"down drops the menu with its first entry lit", {kDown}, true, {0}, 0, nullptr},
      {"enter drops it too", {kReturn}, true, {0}, 0, nullptr},
      {"down passes the separator", {kDown, kDown, kDown}, true, {0}, 3, nullptr},
      {"down goes round the end", {kDown, kDown, kDown, kDown}, true, {0}, 0, nullptr},
      {"up from the first entry goes to the last", {kDown, kUp}, true, {0}, 3, nullptr},
      {"right on an entry without a submenu drops the next menu", {kDown, kRight}, true, {2}, 0, nullptr},
      {"left in a menu under the bar drops the one before", {kDown, kLeft}, true, {3}, 0, nullptr},
      {"right opens a submenu", {kDown, kRight, kRight}, true, {2, 0}, 0, nullptr},
      {"left closes only the submenu", {kDown, kRight, kRight, kLeft}, true, {2}, 0, nullptr},
      {"esc closes one level", {kDown, kRight, kRight, kEscape}, true, {2}, 0, nullptr},
      {"esc twice leaves the bar lit", {kDown, kRight, kRight, kEscape, kEscape}, true, {}, 2, nullptr},
      {"esc three times lets go", {kDown, kRight, kRight, kEscape, kEscape, kEscape}, false, {}, -1, nullptr},
      {"enter chooses an entry", {kDown, kDown, kReturn}, false, {}, -1, &demo},
      {"enter opens a submenu and chooses in it",
       {kRight, kDown, kReturn, kDown, kReturn},
       false,
       {},
       -1,
       &media},
      {"other keys are the menu's and do nothing", {kDown, 'P', kF2}, true, {0}, 0, nullptr},
  };
  // Each case starts from a fresh navigation, so no state carries over between cases.
  for (const Case& c : cases) {
    MenuNavigation navigation;
    navigation.Toggle(bar);
    const TMenuItem* chosen = nullptr;
    // Key returns null unless an entry is chosen, so chosen keeps the latest choice.
    for (const int key : c.keys)
      if (TMenuItem* item = navigation.Key(bar, key)) chosen = item;
    EXPECT_EQ(navigation.Active(), c.active) << c.what;
    EXPECT_EQ(navigation.Open(), c.open) << c.what;
    EXPECT_EQ(navigation.Lit(), c.lit) << c.what;
    EXPECT_EQ(chosen, c.chosen) << c.what;
  }
}

// Right, Down and Return leave Opciones and Velocidad open, two levels deep, before the second
// Toggle.
TEST_F(MenuNavigationTest, F10AgainOrALeaveLetsGoFromAnyDepth) {
  MenuNavigation navigation;
  navigation.Toggle(bar);
  navigation.Key(bar, kRight);
  navigation.Key(bar, kDown);
  navigation.Key(bar, kReturn);
  ASSERT_EQ(navigation.Open().size(), 2u);
  navigation.Toggle(bar);
  EXPECT_FALSE(navigation.Active());
  EXPECT_TRUE(navigation.Open().empty());
  EXPECT_EQ(navigation.Key(bar, kReturn), nullptr) << "an inactive menu takes no keys";
}

// PointAtBar takes a bar slot and a pressed flag; PointAtMenu takes a depth in the open path, a
// row and the same flag. A press on the bar drops a menu with no row lit, and after that, mere
// motion over other slots or rows switches menus and opens submenus.
TEST_F(MenuNavigationTest, ThePointerDropsSwitchesOpensAndChooses) {
  MenuNavigation navigation;
  navigation.PointAtBar(2, false);
  EXPECT_FALSE(navigation.Active()) << "passing over a closed bar does nothing";
  navigation.PointAtBar(0, true);
  EXPECT_EQ(navigation.Open(), std::vector<int>{0});
  EXPECT_EQ(navigation.Lit(), -1) << "dropped by the pointer: nothing lit yet";
  navigation.PointAtBar(2, false);
  EXPECT_EQ(navigation.Open(), std::vector<int>{2}) << "passing over another menu drops it instead";
  // Depth 0 row 1 is Idioma, so its submenu opens as {2,1}.
  navigation.PointAtMenu(bar, 0, 1, false);
  EXPECT_EQ(navigation.Open(), (std::vector<int>{2, 1})) << "passing over a submenu's entry opens it";
  navigation.PointAtMenu(bar, 0, 1, false);
  // Depth 1 row 1 lights English inside Idioma.
  navigation.PointAtMenu(bar, 1, 1, false);
  EXPECT_EQ(navigation.Lit(), 1);
  navigation.PointAtMenu(bar, 0, 1, false);
  EXPECT_EQ(navigation.Open(), (std::vector<int>{2, 1})) << "moving within its own entry keeps the submenu as it is";
  EXPECT_EQ(navigation.Lit(), 1);
  navigation.PointAtMenu(bar, 0, 2, false);
  EXPECT_EQ(navigation.Open(), std::vector<int>{2}) << "another entry closes the submenu";
  // Depth 3 lies past the two open levels, so the press chooses nothing.
  EXPECT_EQ(navigation.PointAtMenu(bar, 3, 0, true), nullptr) << "a menu that is not open";
  // A press on row 2 of Opciones, Pantalla Completa, returns that item and closes the whole menu.
  EXPECT_EQ(navigation.PointAtMenu(bar, 0, 2, true), &pantalla);
  EXPECT_FALSE(navigation.Active());

  // Row 1 of Calumbreta is its separator.
  navigation.PointAtBar(3, true);
  navigation.PointAtMenu(bar, 0, 1, true);
  EXPECT_EQ(navigation.Lit(), -1) << "a separator is never lit";
  EXPECT_TRUE(navigation.Active()) << "nor chosen";
  navigation.PointAtBar(3, true);
  EXPECT_FALSE(navigation.Active()) << "a click on the open menu's own entry closes it";
}

// Eight pixels a letter at scale 1, as a fixed-width font would measure.
int Measure(const std::string& text, int scale) { return static_cast<int>(text.size()) * 8 * scale; }

using MenuLayoutTest = MenuTreeTest;

// At each scale, path {2,0} drops Opciones and its Velocidad submenu. Every row is hit-tested at
// its right edge and vertical middle and must report kMenu with its level and row.
TEST_F(MenuLayoutTest, EntriesMenusAndRowsLieWhereThePointerFindsThem) {
  for (const int scale : {1, 2, 3}) {
    const MenuLayout layout = MenuLayout::Of(bar, {2, 0}, 640 * scale, 499 * scale, scale,
                                             [scale](const std::string& text) { return Measure(text, scale); });
    EXPECT_EQ(layout.bar.h, MenuLayout::kBarHeight * scale);
    ASSERT_EQ(layout.entries.size(), 4u);
    EXPECT_EQ(layout.entries[1].w, 0) << "a hidden menu takes no room";
    EXPECT_EQ(layout.entries[2].x, layout.entries[0].x + layout.entries[0].w);
    ASSERT_EQ(layout.menus.size(), 2u);
    const MenuLayout::Dropped& options = layout.menus[0];
    EXPECT_EQ(options.frame.x, layout.entries[2].x) << "under its entry";
    EXPECT_EQ(options.frame.y, layout.bar.h);
    const MenuLayout::Dropped& speed = layout.menus[1];
    // The submenu may overlap its parent's right edge by up to 3 pixels per unit of scale.
    EXPECT_GE(speed.frame.x, options.frame.x + options.frame.w - 3 * scale) << "beside its row";
    EXPECT_EQ(speed.rows[0].y, options.rows[0].y) << "its first row level with its entry";
    for (const auto& [menu, depth] : {std::pair{&options, 0}, std::pair{&speed, 1}})
      for (std::size_t row = 0; row < menu->rows.size(); ++row) {
        const MenuBox& box = menu->rows[row];
        // box.x + box.w - 1 is the last column inside the row, so the hit test must cover the
        // row's full width.
        const MenuLayout::Hit hit = layout.At(box.x + box.w - 1, box.y + box.h / 2);
        EXPECT_EQ(hit.where, MenuLayout::Hit::Where::kMenu) << "scale " << scale;
        EXPECT_EQ(hit.depth, depth) << "scale " << scale;
        EXPECT_EQ(hit.index, static_cast<int>(row)) << "scale " << scale;
      }
    // One pixel right of Calumbreta's left edge and one pixel down lies inside the bar.
    const MenuLayout::Hit entry = layout.At(layout.entries[3].x + 1, 1);
    EXPECT_EQ(entry.where, MenuLayout::Hit::Where::kBar);
    EXPECT_EQ(entry.index, 3);
    // A point below and to the right of every open menu hits nothing.
    EXPECT_EQ(layout.At(600 * scale, 400 * scale).where, MenuLayout::Hit::Where::kNothing);
  }
}

// With Demo hidden, its row keeps its index at zero height. The separator follows Empezar directly
// and is shorter than a text row.
TEST_F(MenuLayoutTest, SeparatorsAreThinAndHiddenRowsTakeNoRoom) {
  demo.Visible = false;
  const MenuLayout layout =
      MenuLayout::Of(bar, {0}, 640, 499, 1, [](const std::string& text) { return Measure(text, 1); });
  const std::vector<MenuBox>& rows = layout.menus[0].rows;
  EXPECT_EQ(rows[1].h, 0);
  EXPECT_EQ(rows[2].y, rows[0].y + rows[0].h);
  EXPECT_LT(rows[2].h, rows[0].h);
  EXPECT_EQ(rows[3].y, rows[2].y + rows[2].h);
  // The frame ends 3 pixels below the last row at scale 1.
  EXPECT_EQ(layout.menus[0].frame.h, rows[3].y + rows[3].h + 3 - layout.menus[0].frame.y);
}

TEST_F(MenuLayoutTest, MenusStayInsideANarrowWindow) {
  // No room on the right of the last menu: its submenu opens on the left instead.
  acerca.Add(english);
  constexpr int kNarrow = 400;
  const MenuLayout layout =
      MenuLayout::Of(bar, {3, 2}, kNarrow, 499, 1, [](const std::string& text) { return Measure(text, 1); });
  for (const MenuLayout::Dropped& menu : layout.menus) {
    EXPECT_GE(menu.frame.x, 0);
    EXPECT_LE(menu.frame.x + menu.frame.w, kNarrow);
  }
  // In a window 400 pixels wide, the submenu lies to the left of its parent.
  EXPECT_LT(layout.menus[1].frame.x, layout.menus[0].frame.x);
}

}  // namespace
}  // namespace trompezula
