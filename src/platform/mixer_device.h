// @file mixer_device.h
// The sound device on SDL_mixer: each wave gets its own group of channels, one per copy that
// may sound at once.
#pragma once

#include <map>
#include <memory>

#include "platform/host.h"

struct Mix_Chunk;

namespace trompezula {

class MixerDevice final : public SoundDevice {
 public:
  // Opens the audio device; nullptr when there is none (the game then runs silent).
  static std::unique_ptr<MixerDevice> Open();
  ~MixerDevice() override;

  bool Load(int id, std::string_view name, std::span<const std::uint8_t> wav, int max_playing) override;
  void Play(int id) override;
  int Playing(int id) const override;

 private:
  MixerDevice() = default;
  struct Wave {
    Mix_Chunk* chunk;
    int first_channel;
    int channel_count;
  };
  std::map<int, Wave> waves_;
  int channels_ = 0;
};

}  // namespace trompezula
