// The wave list: how many copies of a wave sound at once, and silence without a device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mixer_device.h"
#include "sound.h"
#include "support/test_host.h"

namespace {

// A second of a quiet tone, 16-bit mono, so a copy is still sounding when the next starts.
std::vector<std::uint8_t> MakeWav() {
  const std::uint32_t rate = 8000;
  const std::uint32_t samples = rate;
  std::vector<std::uint8_t> wav;
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const auto put16 = [&](std::uint16_t v) {
    wav.push_back(static_cast<std::uint8_t>(v));
    wav.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  tag("RIFF");
  put32(36 + samples * 2);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>(i % 16 < 8 ? 300 : -300));
  return wav;
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device = MixerDevice::Open();
    if (!device) GTEST_SKIP() << "no audio driver at all";
  }
  std::unique_ptr<MixerDevice> device;
  std::vector<std::uint8_t> wav = MakeWav();
};

TEST_F(MixerTest, FiveCopiesSoundAtOnceAndASixthRestartsOne) {
  ASSERT_TRUE(device->Load(0, "golpe", wav, 5));
  for (int i = 1; i <= 5; ++i) {
    device->Play(0);
    EXPECT_EQ(device->Playing(0), i);
  }
  device->Play(0);
  EXPECT_EQ(device->Playing(0), 5);
}

TEST_F(MixerTest, SingleCopyWaveRestartsItselfAndGroupsAreSeparate) {
  ASSERT_TRUE(device->Load(0, "golpe", wav, 5));
  ASSERT_TRUE(device->Load(1, "timbre", wav, 1));
  device->Play(1);
  device->Play(1);
  device->Play(0);
  EXPECT_EQ(device->Playing(1), 1);
  EXPECT_EQ(device->Playing(0), 1);
}

TEST_F(MixerTest, DataThatIsNoWaveIsRefused) {
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  EXPECT_FALSE(device->Load(0, "junk", junk, 1));
  device->Play(0);  // nothing to play, nothing breaks
  EXPECT_EQ(device->Playing(0), 0);
}

using WaveListTest = HostTest;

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
