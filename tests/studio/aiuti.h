// Small helpers shared by the study's tests.
#pragma once

#include <cstring>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

#include "studio/decimale.h"

inline constexpr double Pi = std::numbers::pi;

// A decimal as the fields' syntax reads it; the test fails when it does not.
inline Decimale D(const char* testo) {
  const std::optional<Decimale> d = LeggiDecimale(testo);
  EXPECT_TRUE(d.has_value()) << testo;
  return d.value_or(Decimale{});
}

// The same double, the sign of a zero included.
inline bool Identici(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
