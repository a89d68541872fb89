#include "forms/forms.h"

QVR_FORM_HANDLER(CompileProgn) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileCommand) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileInline) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
