// @file sound.h
// TDXSound (the sound output) and TDXWaveList (the named waves, played by position).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace trompezula {

class SoundDevice;
class TDXWaveList;

class TDXSound {
 public:
  // Opens the host's sound device; without one every play is silent and nothing is reported.
  void Initialize();
  SoundDevice* Device() const { return device_; }

 private:
  SoundDevice* device_ = nullptr;
};

class TWaveCollectionItem {
 public:
  TWaveCollectionItem(TDXWaveList& owner, int index) : owner_(owner), index_(index) {}

  std::string Name;
  int MaxPlayingCount = 1;
  std::span<const std::uint8_t> Wave;  // the WAV file's bytes

  // Plays the wave once from its start, without waiting for its end.
  void Play();

 private:
  TDXWaveList& owner_;
  int index_;
  bool prepared_ = false;
};

class TDXWaveList {
 public:
  TDXSound* DXSound = nullptr;

  TWaveCollectionItem& Add();
  int Count() const { return static_cast<int>(items_.size()); }
  TWaveCollectionItem& operator[](int index) { return *items_.at(index); }

 private:
  std::vector<std::unique_ptr<TWaveCollectionItem>> items_;
};

}  // namespace trompezula
