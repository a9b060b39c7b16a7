// People at the keyboard and joystick: the key sets, who reads which keys, and one frame of a
// person-driven boxer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "match/mandos.h"
#include "shell/controles.h"
#include "support/game.h"

namespace trompezula {
namespace {

// The command that each of a key set's six keys holds, in key-set order.
Mandos Solo(std::size_t comando) {
  Mandos m;
  bool* const campos[] = {&m.arriba, &m.abajo, &m.izquierda, &m.derecha, &m.golpe_arriba, &m.golpe_abajo};
  *campos[comando] = true;
  return m;
}

class HumanControlTest : public GameTest {
 protected:
  Mandos With(const Control& control, std::initializer_list<int> keys) {
    host.keys.reset();
    for (int key : keys) host.keys.set(static_cast<std::size_t>(key));
    return LeerMandos(host, control);
  }
};

TEST_F(HumanControlTest, EachKeySetHoldsExactlyItsCommands) {
  struct Row {
    Modo modo;
    bool izquierdo;
    std::array<int, 6> keys;  // up, down, left, right, upper glove, lower glove
  };
  const Row rows[] = {{Modo::UnJugador, true, {38, 40, 37, 39, 81, 87}},
                      {Modo::DosJugadores, true, {87, 83, 65, 68, 78, 77}},
                      {Modo::DosJugadores, false, {104, 101, 100, 102, 122, 123}}};
  for (const Row& row : rows) {
    const Control control = ControlDe(row.modo, row.izquierdo);
    for (std::size_t comando = 0; comando < 6; ++comando)
      EXPECT_EQ(With(control, {row.keys[comando]}), Solo(comando)) << row.keys[comando];
    // Keys of the other sets, and the game's own keys, hold nothing.
    for (int other : {38, 87, 104, 122, 113, 32, 80, 27}) {
      if (std::ranges::find(row.keys, other) == row.keys.end()) {
        EXPECT_EQ(With(control, {other}), Mandos{}) << other;
      }
    }
  }
}

TEST_F(HumanControlTest, TheComputerDrivesWhatNoPersonDoes) {
  for (const auto& [modo, izquierdo] : {std::pair{Modo::UnJugador, false}, std::pair{Modo::Demo, true},
                                        std::pair{Modo::Demo, false}, std::pair{Modo::Ninguno, true}}) {
    EXPECT_EQ(ControlDe(modo, izquierdo).teclas, nullptr);
    host.keys.set();
    host.joystick = {.attached = true, .x = 32767, .buttons = 3};
    EXPECT_EQ(LeerMandos(host, ControlDe(modo, izquierdo)), Mandos{});
  }
}

TEST_F(HumanControlTest, ArrowsMoveTheLeftBoxerByTheSpeed) {
  Press(vk::kF2);
  host.keys.set(39);
  host.keys.set(40);
  form->DXTimer1Timer();
  EXPECT_EQ(form->partido.jugador.X, 136);
  EXPECT_EQ(form->partido.jugador.Y, 66);
}

TEST_F(HumanControlTest, LeftAndRightTogetherCancelOut) {
  Press(vk::kF3);
  for (int key : {65, 68, 87, 83}) host.keys.set(static_cast<std::size_t>(key));
  form->partido.jugador.X = 300;
  form->partido.jugador.Y = 200;
  for (int i = 0; i < 5; ++i) form->DXTimer1Timer();
  EXPECT_EQ(form->partido.jugador.X, 300);
  EXPECT_EQ(form->partido.jugador.Y, 200);
}

TEST_F(HumanControlTest, BothPunchButtonsRunUpperThenLower) {
  Press(vk::kF2);
  host.keys.set(81);
  host.keys.set(87);
  form->DXTimer1Timer();
  EXPECT_TRUE(form->partido.jugador.golpe_arriba && form->partido.jugador.golpe_abajo);
  EXPECT_EQ(form->partido.jugador.PatternStart, 10);  // the lower glove's pose was applied last
}

TEST_F(HumanControlTest, RightPlayersJoystickAndKeysCombineAndActFirst) {
  Press(vk::kF3);
  host.joystick = {.attached = true, .x = -32768};
  host.keys.set(102);  // keypad 6
  form->partido.enemigo.X = 400;
  form->partido.enemigo.Y = 200;
  form->DXTimer1Timer();
  EXPECT_EQ(form->partido.enemigo.X, 400);  // left then right: back where it was
  host.keys.reset();
  form->DXTimer1Timer();
  EXPECT_EQ(form->partido.enemigo.X, 399);
}

TEST_F(HumanControlTest, InOnePlayerModeTheRightPlayersInputsDoNothing) {
  form->opciones.dificultad = 0;  // a computer that never attacks
  Press(vk::kF2);
  host.joystick = {.attached = true, .x = 32767, .buttons = 3};
  for (int key : {104, 100, 122, 123}) host.keys.set(static_cast<std::size_t>(key));
  form->DXTimer1Timer();
  EXPECT_FALSE(form->partido.enemigo.golpe_arriba || form->partido.enemigo.golpe_abajo);
}

TEST_F(HumanControlTest, AnInactiveWindowFreezesThePlayerButItsUpdateStillRuns) {
  Press(vk::kF2);
  host.keys.set(39);
  host.active = false;
  form->partido.jugador.orientacion = 'I';  // the update turns it back towards the other boxer
  form->DXTimer1Timer();
  EXPECT_EQ(form->partido.jugador.X, 135);
  EXPECT_EQ(form->partido.jugador.orientacion, 'D');
  host.active = true;
  form->DXTimer1Timer();
  EXPECT_EQ(form->partido.jugador.X, 136);
}

}  // namespace
}  // namespace trompezula
