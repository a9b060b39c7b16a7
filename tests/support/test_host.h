// @file test_host.h
// A fixture that puts the application on a fresh headless host for each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/headless_host.h"

namespace trompezula {

class HostTest : public ::testing::Test {
 protected:
  HostTest() { Application.Initialize(host); }
  HeadlessHost host;
};

}  // namespace trompezula
