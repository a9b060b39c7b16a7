// @file sprite_engine.h
// TDXSpriteEngine and TImageSprite: sprites that animate through the patterns of a picture
// and are drawn centred on their position, in depth order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TDXDraw;
class TPictureCollectionItem;

class TImageSprite {
 public:
  TImageSprite() = default;
  virtual ~TImageSprite() = default;
  TImageSprite(const TImageSprite&) = delete;
  TImageSprite& operator=(const TImageSprite&) = delete;

  double X = 0;
  double Y = 0;
  std::int32_t Z = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool Visible = true;
  std::int32_t PatternStart = 0;
  std::int32_t PatternCount = 0;
  double PatternPos = 0;
  double PatternSpeed = 0;
  bool PatternLooped = false;
  TPictureCollectionItem* Sheet = nullptr;

  // Advances the animation by PatternSpeed x move_count patterns. A non-looped animation
  // stops at its last pattern (and at its first when running backwards).
  void DoMove(double move_count);
  // The pattern of Sheet shown now.
  std::int32_t ShownPattern() const;
};

// The sprite engine proper: owns its sprites and keeps them in drawing order.
class TSpriteEngine {
 public:
  // Takes ownership; the sprite is drawn before every sprite already there with the same depth.
  template <class Sprite>
  Sprite& Add(std::unique_ptr<Sprite> sprite) {
    Sprite& added = *sprite;
    Insert(std::move(sprite));
    return added;
  }
  void Move(double move_count);
  // Draws every visible sprite whose anchor lies strictly inside the surface.
  void Draw(TDXDraw& display);
  const std::vector<std::unique_ptr<TImageSprite>>& DrawList() const { return sprites_; }

 private:
  void Insert(std::unique_ptr<TImageSprite> sprite);
  std::vector<std::unique_ptr<TImageSprite>> sprites_;
};

class TDXSpriteEngine {
 public:
  TDXDraw* DXDraw = nullptr;
  TSpriteEngine Engine;

  void Move(double move_count) { Engine.Move(move_count); }
  // Does nothing while the display is not initialised.
  void Draw();
};
