// People at the keyboard and joystick: the key sets, who reads which keys, and one frame of
// Controlar.
#include <gtest/gtest.h>

#include "control.h"
#include "modos.h"
#include "opciones.h"
#include "support/game.h"

namespace {

constexpr int VK_F2 = 113, VK_F3 = 114;

TEST(AsignarTeclas, ClearsTheSlotAndKeepsAtMostThreeCodes) {
  TKeyAssignList lista{};
  lista[4] = {9, 9, 9};
  const std::int32_t una[] = {81};
  AsignarTeclas(lista, 4, una);
  EXPECT_EQ(lista[4], (TKeyAssign{81, 0, 0}));
  const std::int32_t cinco[] = {1, 2, 3, 4, 5};
  AsignarTeclas(lista, 0, cinco);
  EXPECT_EQ(lista[0], (TKeyAssign{1, 2, 3}));
  AsignarTeclas(lista, 0, {});
  EXPECT_EQ(lista[0], (TKeyAssign{0, 0, 0}));
}

class HumanControlTest : public GameTest {
 protected:
  TDXInputStates StatesWith(TDXInput& input, std::initializer_list<int> keys) {
    host.keys.reset();
    for (int key : keys) host.keys.set(static_cast<std::size_t>(key));
    input.Update();
    return input.States;
  }
};

TEST_F(HumanControlTest, EachKeySetTurnsOnExactlyItsStates) {
  struct Row {
    int start_key;
    bool right_boxer;
    std::array<int, 6> keys;
  };
  const Row rows[] = {{VK_F2, false, {38, 40, 37, 39, 81, 87}},
                      {VK_F3, false, {87, 83, 65, 68, 78, 77}},
                      {VK_F3, true, {104, 101, 100, 102, 122, 123}}};
  for (const Row& row : rows) {
    Press(row.start_key);
    TDXInput& input = row.right_boxer ? form->entrada_2pl : form->entrada;
    for (std::size_t state = 0; state < 6; ++state)
      EXPECT_EQ(StatesWith(input, {row.keys[state]}), TDXInputStates().set(state)) << row.keys[state];
    // Keys of other sets, and F2 of the right boxer's stored list, turn on nothing the game reads.
    for (int other : {38, 87, 104, 122, 113, 32}) {
      if (std::find(row.keys.begin(), row.keys.end(), other) == row.keys.end()) {
        EXPECT_EQ(StatesWith(input, {other}) & TDXInputStates(0x3F), TDXInputStates()) << other;
      }
    }
  }
}

TEST_F(HumanControlTest, OnePlayerMatchAfterATwoPlayerOneMakesWTheLowerGlove) {
  Press(VK_F3);
  Press(VK_F2);
  EXPECT_EQ(StatesWith(form->entrada, {87}), TDXInputStates().set(isButton2));
  EXPECT_EQ(form->entrada.Keyboard.KeyAssigns[12], (TKeyAssign{0, 0, 0}));  // the stored F2 is gone
  EXPECT_EQ(form->entrada_2pl.Keyboard.KeyAssigns[12], (TKeyAssign{113, 0, 0}));
}

TEST_F(HumanControlTest, ArrowsMoveTheLeftBoxerByTheSpeed) {
  Press(VK_F2);
  host.keys.set(39);
  host.keys.set(40);
  form->DXTimer1Timer();
  EXPECT_EQ(jugador->X, 136);
  EXPECT_EQ(jugador->Y, 66);
}

TEST_F(HumanControlTest, LeftAndRightTogetherCancelOut) {
  Press(VK_F3);
  for (int key : {65, 68, 87, 83}) host.keys.set(static_cast<std::size_t>(key));
  jugador->X = 300;
  jugador->Y = 200;
  for (int i = 0; i < 5; ++i) form->dos_jugTimer();
  EXPECT_EQ(jugador->X, 300);
  EXPECT_EQ(jugador->Y, 200);
}

TEST_F(HumanControlTest, BothPunchButtonsRunUpperThenLower) {
  Press(VK_F2);
  host.keys.set(81);
  host.keys.set(87);
  form->DXTimer1Timer();
  EXPECT_TRUE(jugador->golpe_arriba && jugador->golpe_abajo);
  EXPECT_EQ(jugador->PatternStart, 10);  // the lower glove's pose was applied last
}

TEST_F(HumanControlTest, RightPlayersJoystickAndKeysCombineAndActFirst) {
  Press(VK_F3);
  host.joystick = {.attached = true, .x = -32768};
  host.keys.set(102);  // keypad 6
  enemigo->X = 400;
  enemigo->Y = 200;
  form->dos_jugTimer();
  EXPECT_EQ(enemigo->X, 400);  // left then right: back where it was
  host.keys.reset();
  form->dos_jugTimer();
  EXPECT_EQ(enemigo->X, 399);
}

TEST_F(HumanControlTest, InOnePlayerModeTheRightPlayersInputsDoNothing) {
  dificultad = 0;
  Press(VK_F2);
  host.joystick = {.attached = true, .x = 32767, .buttons = 3};
  for (int key : {104, 100, 122, 123}) host.keys.set(static_cast<std::size_t>(key));
  form->DXTimer1Timer();
  EXPECT_TRUE(form->entrada_2pl.States.none());  // never refreshed
  EXPECT_FALSE(enemigo->golpe_arriba || enemigo->golpe_abajo);
  dificultad = 1;
}

TEST_F(HumanControlTest, AnInactiveWindowFreezesThePlayerButItsUpdateStillRuns) {
  Press(VK_F2);
  host.keys.set(39);
  host.active = false;
  jugador->orientacion = 'I';  // the update turns it back towards the other boxer
  form->DXTimer1Timer();
  EXPECT_EQ(jugador->X, 135);
  EXPECT_EQ(jugador->orientacion, 'D');
  host.active = true;
  form->DXTimer1Timer();
  EXPECT_EQ(jugador->X, 136);
}

}  // namespace
