#include "platform/sound.h"

#include "platform/application.h"

namespace trompezula {

void TDXSound::Initialize() { device_ = Application.GetHost().Sound(); }

void TWaveCollectionItem::Play() {
  SoundDevice* device = owner_.DXSound ? owner_.DXSound->Device() : nullptr;
  if (!device) return;
  // The device's copy of the wave is made on first play.
  if (!prepared_) prepared_ = device->Load(index_, Name, Wave, MaxPlayingCount);
  if (prepared_) device->Play(index_);
}

TWaveCollectionItem& TDXWaveList::Add() {
  items_.push_back(std::make_unique<TWaveCollectionItem>(*this, Count()));
  return *items_.back();
}

}  // namespace trompezula
