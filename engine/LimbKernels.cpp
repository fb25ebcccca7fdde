// Placeholder until the machine-word kernels land: every operation takes the
// character-by-character path.
#include "LimbKernels.h"

bool LimbAdd(const char*, int, const char*, int, CDecNumber&) { return false; }
bool LimbSubtract(const char*, int, const char*, int, CDecNumber&) { return false; }
bool LimbMultiply(const char*, int, const char*, int, CDecNumber&) { return false; }
bool LimbDivide(const char*, int, const char*, int, CDecNumber&) { return false; }
