/*
 * Holds the single register set and binds each register's global name to its member of that set,
 * so copying the whole set with the byte-for-byte assignment changes what each of those names
 * shows.
 */
#include "Registers.h"

#include <cstring>

namespace {

void CopyRegister(CDecNumber& to, const CDecNumber& from)
{
    // Copies the whole buffer, bytes past the terminator included.
    std::memcpy(to.m_szText, from.m_szText, sizeof to.m_szText);
    to.m_nStatus = from.m_nStatus;
}

}  // namespace

CRegisters& CRegisters::operator=(const CRegisters& other)
{
    CopyRegister(numInput, other.numInput);
    CopyRegister(numAccum, other.numAccum);
    nPendingOp = other.nPendingOp;
    CopyRegister(numMem1, other.numMem1);
    CopyRegister(numMem2, other.numMem2);
    return *this;
}

CRegisters g_registers;
CDecNumber& g_numInput = g_registers.numInput;
CDecNumber& g_numAccum = g_registers.numAccum;
int32_t& g_nPendingOp = g_registers.nPendingOp;
CDecNumber& g_numMem1 = g_registers.numMem1;
CDecNumber& g_numMem2 = g_registers.numMem2;
