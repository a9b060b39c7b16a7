/*
 * Moves and draws sprites kept in one vector ordered by Z. Insert puts each new sprite before the
 * first one of equal or greater depth, so Draw paints lower Z first and later sprites cover it.
 */
#include "sprite_engine.h"

#include <algorithm>
#include <cmath>

#include "dxdraw.h"
#include "image_list.h"
#include "types.h"

void TImageSprite::DoMove(double move_count) {
  PatternPos += PatternSpeed * move_count;
  if (PatternLooped) {
    // With 4 patterns, position 5.5 wraps to 1.5; a zero count leaves the position as it is rather
    // than dividing by zero.
    if (PatternCount > 0) PatternPos = std::fmod(PatternPos, PatternCount);
    return;
  }
  // With PatternCount 0 this clamp gives -1, and the check below brings it back to 0.
  if (PatternPos >= PatternCount) {
    PatternPos = PatternCount - 1;
    PatternSpeed = 0;
  }
  if (PatternPos < 0) {
    PatternPos = 0;
    PatternSpeed = 0;
  }
}

std::int32_t TImageSprite::ShownPattern() const {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(PatternStart) + Trunc(PatternPos));
}

void TSpriteEngine::Insert(std::unique_ptr<TImageSprite> sprite) {
  const auto first_not_shallower = std::ranges::find_if(
      sprites_, [z = sprite->Z](const std::unique_ptr<TImageSprite>& s) { return s->Z >= z; });
  sprites_.insert(first_not_shallower, std::move(sprite));
}

void TSpriteEngine::Move(double move_count) {
  for (const auto& sprite : sprites_) sprite->DoMove(move_count);
}

void TSpriteEngine::Draw(TDXDraw& display) {
  TDirectDrawSurface& surface = display.Surface();
  for (const auto& sprite : sprites_) {
    if (!sprite->Visible || !sprite->Sheet) continue;
    const std::int64_t x = Trunc(sprite->X);
    const std::int64_t y = Trunc(sprite->Y);
    // The sprite's own bounds decide whether it is drawn, strictly inside the surface.
    if (!(x < surface.Width() && x + sprite->Width > 0 && y < surface.Height() && y + sprite->Height > 0))
      continue;
    const TPictureCollectionItem& sheet = *sprite->Sheet;
    // A sprite 32 wide with a 48-wide pattern gives x - 8, which centres the pattern on the
    // sprite's box.
    const auto left = static_cast<int>(x + (sprite->Width - sheet.PatternWidth) / 2);
    const auto top = static_cast<int>(y + (sprite->Height - sheet.PatternHeight) / 2);
    sheet.Draw(surface, left, top, sprite->ShownPattern());
  }
}

void TDXSpriteEngine::Draw() {
  if (DXDraw && DXDraw->Initialized()) Engine.Draw(*DXDraw);
}
