// The keypad, the operators, "＝", the memories and the dispatch of keys.
// Evaluation is immediate and left to right: every operator key completes
// the pending operation before it becomes the pending one itself.
#include "CalculatorPanel.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "BoundedText.h"
#include "FunctionEvaluation.h"
#include "PastedNumber.h"
#include "UiText.h"
#include "WaitCursor.h"

CCalculatorPanel::CCalculatorPanel(IDisplaySink& display) : m_display(display) {}

void CCalculatorPanel::Start()
{
    g_nPendingOp = kOpNone;
    ShowText("0");  // shown, not held: the entry stays empty
    g_numMem1 = "";
    g_numMem2 = "";
    m_numPi = kPi;
}

namespace {

// Puts a kept text into a register as it was written (it passed the
// checks of a number text, so it fits the register and needs no cut).
void SetRegisterText(CDecNumber& reg, const std::string& text)
{
    if (!IsKeptNumberText(text)) return;
    CopyBoundedText(text.data(), text.size(), reg.m_szText, sizeof reg.m_szText);
    reg.m_nStatus = 0;
}

std::string KeptText(const CDecNumber& reg) { return IsKeptNumberText(reg.m_szText) ? std::string(reg.m_szText) : std::string(); }

}  // namespace

void CCalculatorPanel::RestoreNumbers(const CKeptNumbers& kept)
{
    SetRegisterText(g_numMem1, kept.mem1);
    SetRegisterText(g_numMem2, kept.mem2);
    if (!IsKeptNumberText(kept.result)) return;
    // As "＝" leaves a result: in the accumulator, the entry empty.
    SetRegisterText(g_numAccum, kept.result);
    g_numInput = "";
    ShowNumber(g_numAccum);
}

CKeptNumbers CCalculatorPanel::NumbersToKeep() const
{
    CKeptNumbers kept;
    kept.mem1 = KeptText(g_numMem1);
    kept.mem2 = KeptText(g_numMem2);
    char shown[kPasteMaxChars + 1];
    ReadDisplay(shown);
    if (IsKeptNumberText(shown) && std::strcmp(shown, "0") != 0) kept.result = shown;
    return kept;
}

void CCalculatorPanel::ShowNumber(CDecNumber& reg)
{
    reg.CutDigits();  // the only limit on a typed entry's length
    ShowText(reg.m_szText);
}

void CCalculatorPanel::ShowText(const char* text)
{
    m_shownError = ErrorKind::kNone;
    m_display.SetText(text);
}

void CCalculatorPanel::ShowError(ErrorKind error)
{
    m_shownError = error;
    m_display.SetText(ErrorText(error, m_language));
}

void CCalculatorPanel::SetLanguage(UiLanguage language)
{
    m_language = language;
    if (m_shownError != ErrorKind::kNone) ShowError(m_shownError);
}

void CCalculatorPanel::ReadDisplay(char (&text)[kPasteMaxChars + 1]) const { m_display.GetText(text, sizeof text); }

// ---- Entry keys ------------------------------------------------------------

void CCalculatorPanel::PressDigit(char digit)
{
    g_numInput.AppendChar(digit);
    ShowNumber(g_numInput);
}

void CCalculatorPanel::PressZeros(int count)
{
    g_numInput.CutDigits();
    if (g_numInput.GetLength() == 0) return;  // a number never starts with a typed zero
    for (int i = 0; i < count; ++i) g_numInput.AppendChar('0');
    ShowNumber(g_numInput);
}

void CCalculatorPanel::PressPoint()
{
    g_numInput.CutDigits();
    if (g_numInput.GetLength() == 0) {
        g_numInput.AppendChar('0');
        g_numInput.AppendChar('.');
    } else if (std::strchr(g_numInput.m_szText, '.') == nullptr) {
        g_numInput.AppendChar('.');
    }
    ShowNumber(g_numInput);
}

void CCalculatorPanel::PressClear()
{
    g_numInput = "";
    g_numAccum = "";
    g_nPendingOp = kOpNone;
    m_calculation.Clear();
    ShowNumber(g_numInput);
}

void CCalculatorPanel::PressBackspace()
{
    g_numInput.DeleteLastChar();
    ShowNumber(g_numInput);
}

// ---- Operators -------------------------------------------------------------

// The engine's quotient by zero is 0; as a key's result that would be a
// failure shown as a number, so the key is undone with the undefined error.
// An empty entry counts as zero here, as in the arithmetic.
void CCalculatorPanel::ApplyPendingOp()
{
    switch (g_nPendingOp) {
    case kOpAdd: g_numAccum = g_numAccum + g_numInput; break;
    case kOpSubtract: g_numAccum = g_numAccum - g_numInput; break;
    case kOpMultiply: g_numAccum = g_numAccum * g_numInput; break;
    case kOpDivide:
        if (CDecNumber(g_numInput) == 0) m_keyError = ErrorKind::kUndefined;
        else g_numAccum = g_numAccum / g_numInput;
        break;
    default: break;
    }
    ZeroWithoutSign(g_numAccum);
}

// DecPow gives 0 for 0 to a negative power and for a negative base with a
// power that is not whole; neither has a value, so the key is undone with
// its error instead. "Whole" is exact here: (-8)^(1/3 cut to 990 decimals)
// has no real value either.
void CCalculatorPanel::CompletePower()
{
    CDecNumber exponent(g_numInput);
    CDecNumber base(g_numAccum);
    if (base == 0 && exponent < 0) {
        m_keyError = ErrorKind::kUndefined;
        return;
    }
    if (base < 0) {
        CDecNumber whole(exponent);
        IntegerPart(whole);
        if (whole != exponent) {
            m_keyError = ErrorKind::kDomain;
            return;
        }
    }
    // A power so near 10^999 that its digits cannot tell whether it reaches
    // it: no digit of it can be trusted, so the key says so instead.
    CWaitScope wait;
    CDecNumber result;
    if (!DecPowDecided(*this, result, base, exponent)) {
        m_keyError = ErrorKind::kPrecision;
        return;
    }
    ZeroWithoutSign(result);
    g_numAccum = result;
}

void CCalculatorPanel::PressOperator(int op)
{
    if (g_numInput.GetLength() != 0) {
        TapeExpression expression = m_calculation.Extended(g_numAccum.m_szText, g_nPendingOp, g_numInput.m_szText);
        if (g_nPendingOp == kOpNone) g_numAccum = g_numInput;
        else if (g_nPendingOp == kOpPower) CompletePower();
        else ApplyPendingOp();
        m_calculation.Took(std::move(expression), g_numAccum.m_szText);
    }
    g_nPendingOp = op;
    ShowNumber(g_numAccum);
    g_numInput = "";
}

void CCalculatorPanel::PressMinus()
{
    if (g_numInput.GetLength() == 0) {
        // Starts a negative number, replacing the accumulator; the pending
        // operation stays.
        g_numAccum = "-0";
        g_numInput = "-0";
        ShowNumber(g_numAccum);
        return;
    }
    PressOperator(kOpSubtract);
}

void CCalculatorPanel::PressKeyboardMinus()
{
    const int length = g_numInput.GetLength();
    if (length != 0) {
        const char last = g_numInput.m_szText[length - 1];
        if (last >= '0' && last <= '9') {
            PressMinus();
            return;
        }
    }
    if (g_nPendingOp != kOpNone) {
        PressMinus();
        return;
    }
    if (length == 0) {
        g_numInput.AppendChar('-');  // the accumulator is left alone, unlike the button
        ShowNumber(g_numInput);
        return;
    }
    // The entry ends in a point or a lone sign: flip the sign of its value.
    g_numInput.CutDigits();
    CDecNumber value(g_numInput);
    if (value != 0) g_numInput = value * -1;
    ShowNumber(g_numInput);
}

void CCalculatorPanel::PressEquals()
{
    if (g_nPendingOp == kOpNone) return;  // a second "＝" does nothing
    TapeExpression expression = m_calculation.Extended(g_numAccum.m_szText, g_nPendingOp, g_numInput.m_szText);
    if (g_nPendingOp == kOpPower) CompletePower();
    else ApplyPendingOp();
    g_nPendingOp = kOpNone;
    ShowNumber(g_numAccum);
    g_numInput = "";
    // The tape records only a result the display shows: "5 × =" leaves it
    // blank, and records nothing.
    if (g_numAccum.GetLength() != 0) m_keyEntry = m_calculation.Finished(std::move(expression.text), g_numAccum.m_szText);
    else m_calculation.Clear();
}

// ---- Memories ----------------------------------------------------------------

void CCalculatorPanel::MemoryStore(CDecNumber& memory)
{
    memory = g_numInput;
    g_numInput = "";  // the display keeps showing the stored number
}

void CCalculatorPanel::MemoryRecall(CDecNumber& memory)
{
    g_numInput = memory;
    ShowNumber(g_numInput);
}

void CCalculatorPanel::MemoryAdd(CDecNumber& memory)
{
    if (m_shownError != ErrorKind::kNone) return;  // an error is no value to add
    char text[kPasteMaxChars + 1];
    ReadDisplay(text);                // what is displayed, whichever register it came from
    if (!IsNumberText(text)) return;  // a text written past the panel is no value either
    CDecNumber shown;
    shown = text;
    memory = memory + shown;
    ZeroWithoutSign(memory);
    g_numInput = "";
}

void CCalculatorPanel::MemorySubtract(CDecNumber& memory)
{
    if (m_shownError != ErrorKind::kNone) return;
    char text[kPasteMaxChars + 1];
    ReadDisplay(text);
    if (!IsNumberText(text)) return;
    CDecNumber shown;
    shown = text;
    memory = memory - shown;
    ZeroWithoutSign(memory);
    g_numInput = "";
}

void CCalculatorPanel::MemoryClear(CDecNumber& memory) { memory = ""; }

// ---- Paste -----------------------------------------------------------------

bool CCalculatorPanel::PasteText(const char* utf8)
{
    std::string plain;
    if (ReadPastedNumber(utf8, plain) != PasteVerdict::kNumber) return false;
    // A long digit text keeps its first kPasteMaxChars characters; ShowNumber
    // then cuts it to 999 digits, an input limit and no overflow.
    CopyBoundedText(plain.data(), plain.size(), g_numInput.m_szText, kPasteMaxChars + 1);
    g_numInput.m_nStatus = 0;
    ShowNumber(g_numInput);
    return true;
}

// ---- Function keys -----------------------------------------------------------

void CCalculatorPanel::PressFunction(KeyAction action)
{
    if (!IsFunctionKey(action)) return;
    char shown[kPasteMaxChars + 1];
    ReadDisplay(shown);
    CWaitScope wait;  // a function can take more than a minute
    // An error on the display is no argument (PI, which reads nothing, still works).
    FunctionOutcome outcome = EvaluateFunctionKey(action, *this, m_shownError == ErrorKind::kNone ? shown : nullptr, m_angleUnit);
    switch (outcome.kind) {
    case FunctionOutcome::Kind::kUnchanged: break;
    case FunctionOutcome::Kind::kText:
        ShowText(outcome.text);  // no register changes
        break;
    case FunctionOutcome::Kind::kError: ShowError(outcome.error); break;
    case FunctionOutcome::Kind::kResult:
        g_numInput = outcome.value;
        g_nPendingOp = kOpNone;  // a pending operation is dropped
        ShowText(outcome.value.m_szText);
        // With the operation dropped, the function is a calculation of its own.
        m_keyEntry = m_calculation.Finished(FunctionExpression(action, shown, m_angleUnit), outcome.value.m_szText);
        break;
    }
}

// ---- Dispatch ----------------------------------------------------------------

namespace {

bool AnyRegisterMarked()
{
    for (const CDecNumber* r : {&g_numInput, &g_numAccum, &g_numMem1, &g_numMem2})
        if (r->m_nStatus & kStatusOverflow) return true;
    return false;
}

}  // namespace

// Only arithmetic results carry the mark, so a register can only become
// marked during a key; checking after each key keeps every register a value
// below 10^999 between keys. A result with no value at all (a division by
// zero, a power outside its domain) is noted in m_keyError while the key
// runs, and undone the same way.
//
// The expression in progress is undone with the registers, and an entry the
// key recorded is added to the tape only when the key stands.
void CCalculatorPanel::Press(KeyAction action)
{
    static CRegisters before;  // 8 KB: kept off the stack
    before = g_registers;
    std::optional<CCalculationExpression> calculationBefore;
    if (BuildsExpression(action)) calculationBefore = m_calculation;
    m_keyError = ErrorKind::kNone;
    m_keyEntry.reset();
    Dispatch(action);
    if (AnyRegisterMarked() && m_keyError == ErrorKind::kNone) m_keyError = ErrorKind::kOverflow;
    if (m_keyError != ErrorKind::kNone) {
        g_registers = before;
        if (calculationBefore) m_calculation = std::move(*calculationBefore);
        m_keyEntry.reset();
        ShowError(m_keyError);
        m_keyError = ErrorKind::kNone;
        return;
    }
    if (m_keyEntry) {
        m_tape.Add(std::move(*m_keyEntry));
        m_keyEntry.reset();
        if (m_tapeListener) m_tapeListener->OnTapeEntry(m_tape.At(m_tape.Size() - 1));
    }
}

bool CCalculatorPanel::BuildsExpression(KeyAction action)
{
    switch (action) {
    case KeyAction::kClear:
    case KeyAction::kAdd:
    case KeyAction::kMinus:
    case KeyAction::kKeyboardMinus:
    case KeyAction::kMultiply:
    case KeyAction::kDivide:
    case KeyAction::kPower:
    case KeyAction::kEquals: return true;
    default: return IsFunctionKey(action);
    }
}

void CCalculatorPanel::Dispatch(KeyAction action)
{
    switch (action) {
    case KeyAction::kDigit1:
    case KeyAction::kDigit2:
    case KeyAction::kDigit3:
    case KeyAction::kDigit4:
    case KeyAction::kDigit5:
    case KeyAction::kDigit6:
    case KeyAction::kDigit7:
    case KeyAction::kDigit8:
    case KeyAction::kDigit9:
        PressDigit(static_cast<char>('1' + (static_cast<int>(action) - static_cast<int>(KeyAction::kDigit1))));
        break;
    case KeyAction::kZero: PressZeros(1); break;
    case KeyAction::kThreeZeros: PressZeros(3); break;
    case KeyAction::kPoint: PressPoint(); break;
    case KeyAction::kClear: PressClear(); break;
    case KeyAction::kBackspace: PressBackspace(); break;
    case KeyAction::kAdd: PressOperator(kOpAdd); break;
    case KeyAction::kMinus: PressMinus(); break;
    case KeyAction::kKeyboardMinus: PressKeyboardMinus(); break;
    case KeyAction::kMultiply: PressOperator(kOpMultiply); break;
    case KeyAction::kDivide: PressOperator(kOpDivide); break;
    case KeyAction::kPower: PressOperator(kOpPower); break;
    case KeyAction::kEquals: PressEquals(); break;
    case KeyAction::kMem1Store: MemoryStore(g_numMem1); break;
    case KeyAction::kMem1Recall: MemoryRecall(g_numMem1); break;
    case KeyAction::kMem1Add: MemoryAdd(g_numMem1); break;
    case KeyAction::kMem1Subtract: MemorySubtract(g_numMem1); break;
    case KeyAction::kMem1Clear: MemoryClear(g_numMem1); break;
    case KeyAction::kMem2Store: MemoryStore(g_numMem2); break;
    case KeyAction::kMem2Recall: MemoryRecall(g_numMem2); break;
    case KeyAction::kMem2Add: MemoryAdd(g_numMem2); break;
    case KeyAction::kMem2Subtract: MemorySubtract(g_numMem2); break;
    case KeyAction::kMem2Clear: MemoryClear(g_numMem2); break;
    case KeyAction::kSqrt:
    case KeyAction::kSin:
    case KeyAction::kCos:
    case KeyAction::kTan:
    case KeyAction::kPi:
    case KeyAction::kArcSin:
    case KeyAction::kArcCos:
    case KeyAction::kArcTan:
    case KeyAction::kLog10:
    case KeyAction::kExp:
    case KeyAction::kFactorial:
    case KeyAction::kLn: PressFunction(action); break;
    case KeyAction::kDegrees: SetAngleUnit(EAngleUnit::Degrees); break;
    case KeyAction::kRadians: SetAngleUnit(EAngleUnit::Radians); break;
    }
}

bool CCalculatorPanel::PressControl(int controlId) { return PressRow(FindKeyByControlId(controlId)); }

bool CCalculatorPanel::PressHotKey(int hotKeyId) { return PressRow(FindHotKey(hotKeyId)); }

bool CCalculatorPanel::PressVirtualKey(int virtualKey) { return PressRow(FindKeyDown(virtualKey)); }

bool CCalculatorPanel::PressTypedCharacter(char32_t character) { return PressRow(FindTypedCharacter(character)); }

bool CCalculatorPanel::PressTypedKey(int virtualKey) { return PressRow(FindTypedKey(virtualKey)); }
