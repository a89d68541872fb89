#include "forms/forms.h"

QVR_FORM_HANDLER(CompileCall) { return target == NoValue ? NoValue : NoResult; }
QVR_FORM_HANDLER(CompileComputedCall) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
