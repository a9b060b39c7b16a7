// The main window: its start-up, the display switch, the title and about screens, the cursor
// and closing.
#include <gtest/gtest.h>

#include <memory>

#include "support/game.h"
#include "support/pictures.h"

namespace trompezula {
namespace {

using namespace vk;

// Adds helpers that bring the window to a known state and read the presented picture back.
class WindowTest : public GameTest {
 protected:
  // A two-player match one frame from its end: the right boxer is down.
  void EndAMatch() {
    // F3 starts a two-player match, and the right boxer's health is set to 0; 17 ms of host time
    // lets one frame run, after which the result must be held on screen.
    Press(kF3);
    form->partido.enemigo.salud = 0;
    host.now += 17;
    Application.ProcessMessages();
    ASSERT_TRUE(Application.Holding());
  }

  // Whether the last picture presented is the title screen.
  bool ShowsTitle() const {
    // Four samples: a black pixel left of the picture, two pixels of interf.bmp drawn with its
    // corner at (125, 15), so its (200, 100) shows at (325, 115), and a black pixel below the
    // picture.
    return host.ScreenPixel(100, 100) == 0 && host.ScreenPixel(125 + 200, 15 + 100) == AssetPixel("interf.bmp", 200, 100) &&
           host.ScreenPixel(125 + 412, 15 + 441) == AssetPixel("interf.bmp", 412, 441) && host.ScreenPixel(125, 460) == 0;
  }
  bool ShowsAbout() const {
    // The about picture is drawn from column 125 at the top edge; columns 124 and 502 must stay
    // black.
    return host.ScreenPixel(124, 100) == 0 && host.ScreenPixel(125, 0) == AssetPixel("acerca.bmp", 0, 0) &&
           host.ScreenPixel(125 + 376, 479) == AssetPixel("acerca.bmp", 376, 479) && host.ScreenPixel(502, 10) == 0;
  }
};

TEST_F(WindowTest, StartsWindowedWithTheTitleScreen) {
  // The start-up state: windowed with a border and the menus shown, with Lenta1, Fcil1 and Espaol1
  // checked. Timer1 runs while the frame timer DXTimer1 is stopped.
  EXPECT_EQ(host.caption, "Trompezula");
  EXPECT_TRUE(form->DXDraw1.Initialized());
  EXPECT_FALSE(host.full_screen);
  EXPECT_TRUE(host.bordered);
  EXPECT_TRUE(form->Juego1.Visible && form->Opciones1.Visible && form->Calumbreta1.Visible);
  EXPECT_EQ(host.menu, &form->MainMenu1);
  EXPECT_TRUE(ShowsTitle());
  EXPECT_TRUE(form->Lenta1.Checked);
  EXPECT_TRUE(form->Fcil1.Checked);
  EXPECT_TRUE(form->Espaol1.Checked);
  EXPECT_FALSE(form->PantallaCompleta1.Checked);
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_FALSE(form->DXTimer1.Enabled());
}

TEST_F(WindowTest, ClosingDuringTheResultEndsAtOnceAndSavesTheOptions) {
  EndAMatch();
  form->Rpida1.Click();  // speed 3, saved at close
  // Kept so the test can show that closing spends no host time, even though 1000 ms are offered
  // and the result would otherwise still be held.
  const std::uint64_t ended = host.now;
  host.events.push_back({HostEvent::Kind::Repaint});
  host.events.push_back({HostEvent::Kind::CloseRequest});
  Application.ProcessMessages(1000);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(host.now, ended);
  // The options file has four CRLF-ended lines, the first holding the speed chosen just before.
  EXPECT_EQ(folder.Read("OPC"), "3\r\n1\r\n0\r\n1\r\n");
}

TEST_F(WindowTest, KeysDuringTheResultActOnceItHasGone) {
  EndAMatch();
  const int presents = host.presents;
  host.events.push_back({HostEvent::Kind::Repaint});
  // F2 is queued while the result is held; only the repaint acts at once.
  host.events.push_back({HostEvent::Kind::KeyDown, kF2});
  Application.ProcessMessages(1000);
  EXPECT_EQ(host.presents, presents + 1);  // repainted, nothing else
  EXPECT_FALSE(EnJuego(form->partido));
  // Once the hold has passed, the queued F2 starts a one-player match, and the frame timer takes
  // over from Timer1.
  Settle();
  EXPECT_EQ(form->partido.modo, Modo::UnJugador);
  EXPECT_TRUE(EnJuego(form->partido));
  EXPECT_TRUE(form->DXTimer1.Enabled());
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(WindowTest, SeedsTheGeneratorFromTheTimeOfDay) {
  // The new form's seed is the host's time of day in milliseconds, taken as it stands.
  host.time_of_day_ms = 12345678;
  TForm1 another;
  EXPECT_EQ(another.partido.azar.semilla, 12345678u);
}

TEST_F(WindowTest, F5SwitchesToFullScreenAndBack) {
  Press(kF5);
  EXPECT_TRUE(form->PantallaCompleta1.Checked);
  EXPECT_TRUE(host.full_screen);
  EXPECT_FALSE(host.bordered);
  // In full screen all three top menus are hidden.
  EXPECT_FALSE(form->Juego1.Visible || form->Opciones1.Visible || form->Calumbreta1.Visible);
  EXPECT_TRUE(ShowsTitle());
  Press(kF7);  // shortcut keys still act with the menus hidden
  EXPECT_TRUE(ShowsAbout());
  Press(kF5);
  EXPECT_FALSE(form->PantallaCompleta1.Checked);
  EXPECT_FALSE(host.full_screen);
  EXPECT_TRUE(host.bordered);
  EXPECT_TRUE(form->Juego1.Visible && form->Opciones1.Visible && form->Calumbreta1.Visible);
  EXPECT_TRUE(ShowsTitle());  // no frame timer runs, so the switch shows the title
}

TEST_F(WindowTest, F5DuringARunningLoopDrawsNoTitle) {
  // The frame timer counts as running but draws nothing, so any title seen after F5 could only
  // come from the switch itself.
  form->DXTimer1.SetEnabled(true);
  form->DXTimer1.OnTimer = nullptr;
  Press(kF5);
  EXPECT_TRUE(host.full_screen);
  EXPECT_FALSE(ShowsTitle());
}

TEST_F(WindowTest, RefusedFullScreenLeavesAUsableWindow) {
  // The host refuses full screen: the switch must write exactly one line to stderr and leave a
  // working window that still shows the title and takes shortcut keys.
  host.full_screen_allowed = false;
  testing::internal::CaptureStderr();
  Press(kF5);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(host.full_screen);
  EXPECT_TRUE(form->DXDraw1.Initialized());
  EXPECT_TRUE(ShowsTitle());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  Press(kF7);
  EXPECT_TRUE(ShowsAbout());
}

TEST_F(WindowTest, AboutScreenStopsTheLoopsAndRestartsTheAttractCount) {
  form->DXTimer1.SetEnabled(true);
  // With the clock at 20000 ms, F7 must stop the frame timer and set Timer1 to fall due a full
  // 30000 ms after the key, not counting from any earlier start.
  host.now = 20000;
  Press(kF7);
  EXPECT_TRUE(ShowsAbout());
  EXPECT_FALSE(form->DXTimer1.Enabled());
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(form->Timer1.MillisecondsToDue(host.now), 30000u);
}

TEST_F(WindowTest, CursorHidesOnlyOnceMovedOverTheFullScreenPicture) {
  EXPECT_TRUE(host.cursor_visible);
  Press(kF5);
  // Entering full screen alone leaves the cursor shown; only a mouse move over the picture hides
  // it.
  EXPECT_TRUE(host.cursor_visible);
  host.events.push_back({HostEvent::Kind::MouseMove});
  Application.ProcessMessages();
  EXPECT_FALSE(host.cursor_visible);
  Press(kF5);
  // Going back to a window does not show the cursor again; mouse moves in the window do.
  EXPECT_FALSE(host.cursor_visible);
  host.events.push_back({HostEvent::Kind::MouseMove});
  host.events.push_back({HostEvent::Kind::MouseMove});
  Application.ProcessMessages();
  EXPECT_TRUE(host.cursor_visible);
}

TEST_F(WindowTest, RepaintPresentsTheBackSurfaceAgain) {
  const int before = host.presents;
  // The screen is blanked, so only the presented back surface can bring the title back.
  host.screen.assign(host.screen.size(), 0);
  host.events.push_back({HostEvent::Kind::Repaint});
  Application.ProcessMessages();
  EXPECT_EQ(host.presents, before + 1);
  EXPECT_TRUE(ShowsTitle());
}

TEST_F(WindowTest, EscapeInFullScreenReturnsToAWindowAndCloses) {
  Press(kF5);
  Press(kEscape);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_FALSE(host.full_screen);
  EXPECT_TRUE(form->PantallaCompleta1.Checked);  // the check mark is what the options keep
}

TEST_F(WindowTest, EveryWayOfClosingEndsTheProgram) {
  host.events.push_back({HostEvent::Kind::CloseRequest});
  Application.ProcessMessages();
  EXPECT_TRUE(Application.Terminated());
  // Initialize starts the application again, so that a second way of closing can be checked.
  Application.Initialize(host);
  form->Salir1.Click();
  EXPECT_TRUE(Application.Terminated());
}

TEST_F(WindowTest, MenuClickRunsTheItemsHandler) {
  // The event names Acercade1 as the clicked item, and dispatch must run its handler.
  host.events.push_back({HostEvent::Kind::MenuClick, 0, &form->Acercade1});
  Application.ProcessMessages();
  EXPECT_TRUE(ShowsAbout());
}

// The designed captions show only when the options file holds a language value other than 0
// and 1: with those, start-up sets the captions of one of the two languages.
class DesignedMenuTest : public GameTest {
 protected:
  // The options text is handed to GameTest, which provides it as the options file at start-up.
  DesignedMenuTest() : GameTest("1\r\n1\r\n0\r\n2\r\n") {}
};

TEST_F(DesignedMenuTest, MenuTreeHasItsDesignedCaptionsAndShortcuts) {
  // An item, its expected caption and its shortcut code, where 0 means no shortcut.
  struct Row {
    TMenuItem* item;
    const char* caption;
    int shortcut;
  };
  const Row rows[] = {
      {&form->Empezar1, "Empezar", 113},       {&form->N2Jugadores1, "2 Jugadores", 114},
      {&form->Multiplayer1, "2 Jugadores Red (!!!)", 115}, {&form->Demo1, "Demo", 117},
      {&form->PausaP1, "Pausa (P)", 0},        {&form->Salir1, "Salir (ESC)", 0},
      {&form->PantallaCompleta1, "Pantalla Completa", 116}, {&form->Ayuda1, "Ayuda", 112},
      {&form->Acercade1, "Acerca de...", 118}, {&form->Rpida1, "Rápida", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.item->Caption, row.caption);
    EXPECT_EQ(row.item->ShortCut, row.shortcut) << row.caption;
  }
  const auto& top = form->MainMenu1.Items();
  // Three top menus; the game menu has seven entries, a separator in sixth place and Salir1 last.
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0], &form->Juego1);
  EXPECT_EQ(top[1], &form->Opciones1);
  EXPECT_EQ(top[2], &form->Calumbreta1);
  const auto& game = form->Juego1.Items();
  ASSERT_EQ(game.size(), 7u);
  EXPECT_TRUE(game[5]->IsSeparator());
  EXPECT_EQ(game[6], &form->Salir1);
}

}  // namespace
}  // namespace trompezula
