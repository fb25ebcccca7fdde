// The four arithmetic operations, as the routes of CDecNumber's operators
// name them. Internal to the engine.
#pragma once

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };
