// The unit of the trigonometric keys' angles: what sin, cos and tan take and
// what arcsin, arccos and arctan give.
#pragma once

enum class EAngleUnit { Degrees, Radians };
