#include "forms/forms.h"

QVR_FORM_HANDLER(CompileWhile) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileRepeat) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileForeach) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
