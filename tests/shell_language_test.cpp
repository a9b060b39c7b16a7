// The menu in Spanish and English, and help on F1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game.h"

namespace trompezula {
namespace {

using namespace vk;

// Pairs a pointer to a TForm1 menu-item member with the caption that item must show in Spanish and
// in English. WrongCaptions picks a column through a pointer to one of the two text members, so
// one table serves both languages.
struct Caption {
  TMenuItem TForm1::*item;
  const char* spanish;
  const char* english;
};

// Every item that shows a caption, in menu order; the last six read the same in both languages.
const Caption kCaptions[] = {
    {&TForm1::Juego1, "Juego", "Game"},
    {&TForm1::Empezar1, "Empezar", "Start"},
    {&TForm1::N2Jugadores1, "2 Jugadores", "2 Players"},
    {&TForm1::Multiplayer1, "2 Jugadores Red(!!!)", "2 Players LAN"},
    {&TForm1::PausaP1, "Pausa", "Pause"},
    {&TForm1::Salir1, "Salir", "Exit"},
    {&TForm1::Opciones1, "Opciones", "Options"},
    {&TForm1::Velocidad1, "Velocidad", "Velocity"},
    {&TForm1::Lenta1, "Lenta", "Slow"},
    {&TForm1::Media1, "Media", "Medium"},
    {&TForm1::Rpida1, "Rápida", "Fast"},
    {&TForm1::Dificultad1, "Dificultad", "Dificulty"},
    {&TForm1::Fcil1, "Fácil", "Easy"},
    {&TForm1::Meda1, "Media", "Not so easy..."},
    {&TForm1::Difcil1, "Difícil", "Hard"},
    {&TForm1::PantallaCompleta1, "Pantalla Completa", "Fullscreen"},
    {&TForm1::Ayuda1, "Ayuda", "Help"},
    {&TForm1::Acercade1, "Acerca de...", "About..."},
    {&TForm1::Demo1, "Demo", "Demo"},
    {&TForm1::Idioma1, "Idioma - Language", "Idioma - Language"},
    {&TForm1::Espaol1, "Español", "Español"},
    {&TForm1::English1, "English", "English"},
    {&TForm1::Calumbreta1, "Calumbreta", "Calumbreta"},
    {&TForm1::N1, "-", "-"},
    {&TForm1::N2, "-", "-"},
};

// Choose puts a click in the host's event queue and runs one message-loop pass, so the click
// reaches the form the way a user's click does. The tests that call Click() directly skip that
// path.
class LanguageTest : public GameTest {
 protected:
  LanguageTest() = default;
  explicit LanguageTest(std::string_view options) : GameTest(options) {}

  void Choose(TMenuItem& item) {
    host.events.push_back({HostEvent::Kind::MenuClick, 0, &item});
    Application.ProcessMessages();
  }
  // Each pass first moves the host clock on 17 ms. The match test below expects every pass to run
  // exactly one frame, and each frame adds 2 to tiempo, so five passes add 10.
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.now += 17;
      Application.ProcessMessages();
    }
  }
  // The captions that differ from the language's, one line each.
  std::string WrongCaptions(const char* Caption::*language) const {
    // Collects one "Name: Caption" line per mismatch. An empty result means every item in
    // kCaptions matches, and a failing EXPECT_EQ prints only the items that are wrong.
    std::string wrong;
    for (const Caption& caption : kCaptions) {
      // caption.item is a pointer to member, applied with ->* to the plain form pointer that get()
      // returns.
      const TMenuItem& item = form.get()->*caption.item;
      if (item.Caption == caption.*language) continue;
      wrong += item.Name;
      wrong += ": ";
      wrong += item.Caption;
      wrong += '\n';
    }
    return wrong;
  }
};

TEST_F(LanguageTest, EachLanguageSetsItsCaptionsAndItsCheckMark) {
  // No options file was given, so this is a first run and the menu must read in Spanish. Each
  // language item must also clear the other's check mark.
  EXPECT_EQ(WrongCaptions(&Caption::spanish), "");  // a first run is in Spanish
  Choose(form->English1);
  EXPECT_EQ(WrongCaptions(&Caption::english), "");
  EXPECT_TRUE(form->English1.Checked && !form->Espaol1.Checked);
  Choose(form->Espaol1);
  EXPECT_EQ(WrongCaptions(&Caption::spanish), "");
  EXPECT_TRUE(form->Espaol1.Checked && !form->English1.Checked);
}

TEST_F(LanguageTest, ChangingTheLanguageDuringAMatchLeavesTheMatchRunning) {
  Press(kF2);
  RunFrames(10);
  const std::int32_t clock = form->partido.tiempo;
  const double x = form->partido.jugador.X;
  // The click's pass leaves host.now unchanged, so no frame is due. The clock and the left boxer
  // must stand exactly where they were, which shows that changing the language runs no frame and
  // resets nothing.
  Choose(form->English1);
  EXPECT_EQ(form->Empezar1.Caption, "Start");
  EXPECT_TRUE(EnJuego(form->partido) && form->DXTimer1.Enabled());
  EXPECT_EQ(form->partido.tiempo, clock);
  EXPECT_EQ(form->partido.jugador.X, x);
  RunFrames(5);
  // Five frames at 2 each: the match kept its cadence through the language change.
  EXPECT_EQ(form->partido.tiempo, clock + 10);
}

TEST_F(LanguageTest, TheChosenLanguageIsWrittenAtCloseAndShownAtTheNextStart) {
  Choose(form->English1);
  Press(kEscape);
  // Line four of OPC holds the language, 0 for English and 1 for Spanish. The other three lines
  // keep the first-run values.
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n0\r\n");
  Restart();
  EXPECT_EQ(WrongCaptions(&Caption::english), "");
  Choose(form->Espaol1);
  Press(kEscape);
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");
}

class OtherLanguageValueTest : public LanguageTest {
 protected:
  // A language value of -1 is neither 0 nor 1.
  OtherLanguageValueTest() : LanguageTest("1\r\n1\r\n0\r\n-1\r\n") {}
};

TEST_F(OtherLanguageValueTest, KeepsTheDesignedMenuWithSpanishCheckedAndSavesSpanish) {
  // With neither language applied, the captions stay as designed, with the keys in brackets, and
  // differ from both columns of kCaptions. The Spanish item is still the checked one, and closing
  // writes that check back as 1.
  EXPECT_EQ(form->PausaP1.Caption, "Pausa (P)");
  EXPECT_EQ(form->Salir1.Caption, "Salir (ESC)");
  EXPECT_EQ(form->Multiplayer1.Caption, "2 Jugadores Red (!!!)");
  EXPECT_TRUE(form->Espaol1.Checked && !form->English1.Checked);
  Press(kEscape);
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");
}

TEST_F(LanguageTest, F1AsksTheDesktopToOpenTheHelpInAWindowAndInFullScreen) {
  // F1 hands the help file's name to the host to open. After F5, which goes full screen and hides
  // Calumbreta1, a second F1 must open it again without leaving full screen or raising a message.
  folder.Write("ayuda.htm", "<html></html>");
  Press(kF1);
  EXPECT_EQ(host.opened_documents, std::vector<std::string>{"ayuda.htm"});
  Press(kF5);
  ASSERT_FALSE(form->Calumbreta1.Visible);
  Press(kF1);
  EXPECT_EQ(host.opened_documents, (std::vector<std::string>{"ayuda.htm", "ayuda.htm"}));
  EXPECT_TRUE(host.full_screen);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LanguageTest, HelpThatCannotOpenSaysWhereItIsOrThatItIsMissing) {
  // Both messages carry the full path, built here from the test folder. The first is in Spanish;
  // after the switch to English the second is in English.
  const std::string ayuda = (folder.Path() / "ayuda.htm").string();
  Press(kF1);  // no document
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Falta el documento de ayuda " + ayuda);
  EXPECT_TRUE(host.opened_documents.empty());
  folder.Write("ayuda.htm", "<html></html>");
  host.can_open_documents = false;  // no program to open it with
  // Click() calls the handler directly, outside the message loop.
  form->English1.Click();
  Press(kF1);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1], "No program to open the help with; it is at " + ayuda);
}

TEST_F(LanguageTest, TheCaptionSaysWhenAMatchStandsPaused) {
  // The title gains a pause suffix only while a match stands paused, and the suffix follows the
  // current language, so switching to English rewrites it at once. Losing activation and opening
  // the about screen with F7 both pause the match and so show the suffix.
  EXPECT_EQ(host.caption, "Trompezula");
  Press(kF2);
  EXPECT_EQ(host.caption, "Trompezula");
  Press('P');
  EXPECT_EQ(host.caption, "Trompezula - pausa");
  form->English1.Click();
  EXPECT_EQ(host.caption, "Trompezula - paused");
  Press('P');
  EXPECT_EQ(host.caption, "Trompezula");
  // The window losing the focus pauses the match, and says so.
  host.active = false;
  host.events.push_back({HostEvent::Kind::ActiveChanged});
  Application.ProcessMessages();
  EXPECT_EQ(host.caption, "Trompezula - paused");
  host.active = true;
  host.events.push_back({HostEvent::Kind::ActiveChanged});
  Application.ProcessMessages();
  EXPECT_EQ(host.caption, "Trompezula");
  Press(kF7);  // the about screen stops the match too
  EXPECT_EQ(host.caption, "Trompezula - paused");
}

}  // namespace
}  // namespace trompezula
