// The wave list: how many copies of a wave sound at once, and silence without a device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/mixer_device.h"
#include "platform/sound.h"
#include "support/test_host.h"

namespace trompezula {
namespace {

// A second of a quiet tone, 16-bit mono, so a copy is still sounding when the next starts.
std::vector<std::uint8_t> MakeWav() {
  // The buffer is a 44-byte header followed by 2 bytes per sample, 16044 bytes in all.
  constexpr std::uint32_t kRate = 8000;
  constexpr std::uint32_t kSamples = kRate;
  std::vector<std::uint8_t> wav(44 + kSamples * 2);
  // put writes a value little-endian, lowest byte first, into the given number of bytes, as the
  // RIFF format needs.
  const auto put = [&wav](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  const auto tag = [&wav](std::size_t at, const char* text) {
    for (std::size_t i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(text[i]);
  };
  tag(0, "RIFF");
  // The RIFF size counts everything after its first 8 bytes: 36 more header bytes plus 16000 data
  // bytes, giving 16036.
  put(4, 36 + kSamples * 2, 4);
  tag(8, "WAVE");
  tag(12, "fmt ");
  put(16, 16, 4);
  put(20, 1, 2);  // PCM
  put(22, 1, 2);  // mono
  put(24, kRate, 4);
  // Byte rate is the sample rate times 2 bytes per frame, 8000 × 2 = 16000. The next two fields
  // are the block align of 2 and 16 bits per sample.
  put(28, kRate * 2, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  tag(36, "data");
  put(40, kSamples * 2, 4);
  // Builds a square wave with a 16-sample period: 8 samples of 300, then 8 samples of 0xFED4,
  // which is -300 as a signed 16-bit value.
  for (std::uint32_t i = 0; i < kSamples; ++i) put(44 + 2 * i, i % 16 < 8 ? 300u : 0xFED4u, 2);
  return wav;
}

// Sets SDL_AUDIODRIVER for this process so the next MixerDevice::Open picks it up. Windows uses
// _putenv; elsewhere setenv overwrites any earlier value.
void SetAudioDriver(const std::string& name) {
#if defined(_WIN32)
  _putenv(("SDL_AUDIODRIVER=" + name).c_str());
#else
  setenv("SDL_AUDIODRIVER", name.c_str(), 1);
#endif
}

class MixerTest : public ::testing::Test {
 protected:
  // The test is skipped rather than failed when even the dummy driver yields no device.
  void SetUp() override {
    SetAudioDriver("dummy");
    device = MixerDevice::Open();
    if (!device) GTEST_SKIP() << "no audio driver at all";
  }
  std::unique_ptr<MixerDevice> device;
  std::vector<std::uint8_t> wav = MakeWav();
};

// Load's last argument allows at most 5 copies of slot 0 at once. Each wave lasts a second, so
// none ends during the test, and a sixth Play leaves the count at 5.
TEST_F(MixerTest, FiveCopiesSoundAtOnceAndASixthRestartsOne) {
  ASSERT_TRUE(device->Load(0, "golpe", wav, 5));
  for (int i = 1; i <= 5; ++i) {
    device->Play(0);
    EXPECT_EQ(device->Playing(0), i);
  }
  device->Play(0);
  EXPECT_EQ(device->Playing(0), 5);
}

// Slot 1 allows a single copy, so two plays still count 1, and slot 1's plays leave slot 0's count
// untouched.
TEST_F(MixerTest, SingleCopyWaveRestartsItselfAndGroupsAreSeparate) {
  ASSERT_TRUE(device->Load(0, "golpe", wav, 5));
  ASSERT_TRUE(device->Load(1, "timbre", wav, 1));
  device->Play(1);
  device->Play(1);
  device->Play(0);
  EXPECT_EQ(device->Playing(1), 1);
  EXPECT_EQ(device->Playing(0), 1);
}

// Four bytes that form no wave are refused, so slot 0 holds nothing and reports 0 playing.
TEST_F(MixerTest, DataThatIsNoWaveIsRefused) {
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  EXPECT_FALSE(device->Load(0, "junk", junk, 1));
  device->Play(0);  // nothing to play, nothing breaks
  EXPECT_EQ(device->Playing(0), 0);
}

// Open with an unknown driver returns null and leaves SDL's audio subsystem uninitialised. The
// driver is set back to dummy afterwards so later tests can still open a device.
TEST(MixerWithoutDevice, NoAudioDriverOpensNoDeviceAndLeavesAudioClosed) {
  SetAudioDriver("no-such-driver");
  EXPECT_EQ(MixerDevice::Open(), nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  SetAudioDriver("dummy");
}

using WaveListTest = HostTest;

// The host records each played wave's name. The order shows Play uses the item's own entry: index
// 1 is "timbre".
TEST_F(WaveListTest, PlaysByPositionThroughTheDevice) {
  TDXSound sound;
  sound.Initialize();
  TDXWaveList waves;
  waves.DXSound = &sound;
  const auto wav = MakeWav();
  for (const char* name : {"golpe", "timbre"}) {
    TWaveCollectionItem& item = waves.Add();
    item.Name = name;
    item.Wave = wav;
  }
  waves[1].Play();
  waves[0].Play();
  waves[1].Play();
  EXPECT_EQ(host.sound.played, (std::vector<std::string>{"timbre", "golpe", "timbre"}));
}

// With the host reporting no sound, Initialize leaves Device() null and Play records nothing.
TEST_F(WaveListTest, WithoutADeviceEveryPlayIsSilent) {
  host.has_sound = false;
  TDXSound sound;
  sound.Initialize();
  TDXWaveList waves;
  waves.DXSound = &sound;
  TWaveCollectionItem& item = waves.Add();
  item.Name = "golpe";
  item.Play();
  EXPECT_TRUE(host.sound.played.empty());
  EXPECT_EQ(sound.Device(), nullptr);
}

}  // namespace
}  // namespace trompezula
