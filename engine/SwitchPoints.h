// The lengths at which the limb kernels change their method, in one place so
// that the tests can run the lengths on both sides of each. A change here is
// a speed decision only: every method gives the same result.
#pragma once

namespace limb {

// add_n and mul_1: spans of this many limbs or more run as two carry chains
// side by side.
constexpr int kTwoChainLimbs = 16;

// divrem_1: dividends of this many limbs or more are cut into spans whose
// remainder chains run side by side; below it one chain costs less than the
// spans' set-up.
constexpr int kSpanLimbs = 32;

// mul_basecase and mul_high: rows accumulated in 64-bit cells between two
// carry passes, and rows added per sweep over the cells.
constexpr int kRows = 16;
constexpr int kGroup = 4;
static_assert(kRows % kGroup == 0, "a carry pass ends a whole group");

// CLimbNumber's product: factors of this many limbs or more whose product the
// cut shortens form only the high limbs; below it the whole product costs
// little.
constexpr int kMinLimbs = 16;

}  // namespace limb
