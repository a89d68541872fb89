#include "forms/forms.h"

QVR_FORM_HANDLER(CompileLambda) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileInnerDefun) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileApply) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileMapcar) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
const char* SpecialFormName(int) { return nullptr; }
