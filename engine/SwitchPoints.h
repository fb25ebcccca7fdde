// The lengths at which the limb kernels change their method, in one place so
// that the tests can run the lengths on both sides of each (clamped to the
// lengths the kernels take). Two kinds:
// - speed only: any positive value gives the same results, only the time
//   changes (kTwoChainLimbs, kSpanLimbs, kMinLimbs);
// - limits: the method is right only within the bound asserted beside the
//   value (kRows, kGroup).
// Internal to the engine.
#pragma once

#include <cstdint>

#include "LimbArith.h"

namespace limb {

// Speed only. add_n and mul_1: spans of this many limbs or more run as two
// carry chains side by side.
constexpr int kTwoChainLimbs = 16;

// Speed only. divrem_1: dividends of this many limbs or more are cut into
// spans whose remainder chains run side by side; below it one chain costs
// less than the spans' set-up.
constexpr int kSpanLimbs = 32;

// Speed only. CLimbNumber's product: factors of this many limbs or more whose
// product the cut shortens form only the high limbs; below it the whole
// product costs little.
constexpr int kMinLimbs = 16;

// Limit. mul_basecase and mul_high: rows added per sweep over the cells; the
// sweep (add_four_rows) is written for four.
constexpr int kGroup = 4;

// Limit. mul_basecase and mul_high: rows accumulated in 64-bit cells between
// two carry passes. A carry pass (move_up) leaves every cell below
// kCellAfterCarryPass; kRows more row products, each at most (B - 1)^2, must
// then keep it below 2^64.
constexpr int kRows = 16;
constexpr uint64_t kCellAfterCarryPass = 1200000000000000000u;  // 1.2e18
static_assert(kRows % kGroup == 0, "a carry pass ends a whole group");
static_assert(kRows > 0 && uint64_t(kRows) <= (UINT64_MAX - kCellAfterCarryPass) / (uint64_t(kBase - 1) * (kBase - 1)),
              "kRows row products on top of a carried cell stay below 2^64");
static_assert(kTwoChainLimbs > 0 && kSpanLimbs > 0 && kMinLimbs > 0, "switch lengths are positive");

}  // namespace limb
