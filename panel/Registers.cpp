#include "Registers.h"

CDecNumber g_numInput;
CDecNumber g_numAccum;
int32_t g_nPendingOp = kOpNone;
CDecNumber g_numMem1;
CDecNumber g_numMem2;
