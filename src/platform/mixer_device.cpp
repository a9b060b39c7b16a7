#include "platform/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trompezula {

namespace {

// The sound libraries below SDL print their own lines, several of them, when they find no
// device; while the device is opened stderr goes nowhere, and the game says it once, itself.
class StderrSilenciado {
 public:
#if !defined(_WIN32)
  StderrSilenciado() : guardado_(dup(2)) {
    const int nada = open("/dev/null", O_WRONLY);
    if (nada >= 0) {
      dup2(nada, 2);
      close(nada);
    }
  }
  ~StderrSilenciado() {
    if (guardado_ < 0) return;
    dup2(guardado_, 2);
    close(guardado_);
  }

 private:
  int guardado_;
#endif
};

bool AbrirSonido() {
  [[maybe_unused]] const StderrSilenciado silencio;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 512) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open() {
  // Audio is opened on its own, after video: a machine without a sound card must still play.
  if (!AbrirSonido()) {
    std::fputs("trompezula: no sound device: playing without sound\n", stderr);
    return nullptr;
  }
  Mix_AllocateChannels(0);
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  for (auto& [id, wave] : waves_) Mix_FreeChunk(wave.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::Load(int id, std::string_view, std::span<const std::uint8_t> wav, int max_playing) {
  if (waves_.contains(id) || max_playing < 1) return false;
  // The mixer does not free its source when it cannot read the data, so close it here.
  SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  if (!chunk) return false;
  const int first = channels_;
  waves_[id] = Wave{chunk, first, max_playing};
  channels_ += max_playing;
  Mix_AllocateChannels(channels_);
  Mix_GroupChannels(first, channels_ - 1, id);
  return true;
}

void MixerDevice::Play(int id) {
  const auto found = waves_.find(id);
  if (found == waves_.end()) return;
  int channel = Mix_GroupAvailable(id);
  if (channel == -1) channel = Mix_GroupOldest(id);
  // Playing on a sounding channel restarts it from the beginning.
  Mix_PlayChannel(channel, found->second.chunk, 0);
}

int MixerDevice::Playing(int id) const {
  const auto found = waves_.find(id);
  if (found == waves_.end()) return 0;
  int playing = 0;
  for (int i = 0; i < found->second.channel_count; ++i) playing += Mix_Playing(found->second.first_channel + i);
  return playing;
}

}  // namespace trompezula
