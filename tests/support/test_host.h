// @file test_host.h
// A fixture that puts the application on a fresh headless host for each test.
#pragma once

#include <gtest/gtest.h>

#include "application.h"
#include "headless_host.h"

class HostTest : public ::testing::Test {
 protected:
  HostTest() { Application.Initialize(host); }
  HeadlessHost host;
};
