#include "forms/forms.h"

QVR_FORM_HANDLER(CompileAnd) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileOr) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileIf) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileCond) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
