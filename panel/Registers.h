// The calculator's program-wide registers. They live from static
// initialisation to the end of the process; every register starts as the
// empty text ("nothing entered"), which is not the same as "0".
#pragma once

#include <cstdint>

#include "DecNumber.h"

enum PendingOp : int32_t {
    kOpNone = 0,
    kOpAdd = 1,
    kOpSubtract = 2,
    kOpMultiply = 3,
    kOpDivide = 4,
    kOpPower = 5,
};

// All registers in one value, so that a key whose result has no value can
// put back a copy taken before it.
struct CRegisters {
    CDecNumber numInput;
    CDecNumber numAccum;
    int32_t nPendingOp = kOpNone;
    CDecNumber numMem1;
    CDecNumber numMem2;

    CRegisters() = default;
    CRegisters(const CRegisters& other) { *this = other; }
    // Byte for byte: CDecNumber's own copy normalises ('5.' would come back
    // as "5").
    CRegisters& operator=(const CRegisters& other);
};

extern CRegisters g_registers;

// The registers by their own names.
extern CDecNumber& g_numInput;  // entry: the number being typed, the right operand
extern CDecNumber& g_numAccum;  // accumulator: the left operand and the last result
extern int32_t& g_nPendingOp;   // a PendingOp code
extern CDecNumber& g_numMem1;   // memory M1
extern CDecNumber& g_numMem2;   // memory M2
