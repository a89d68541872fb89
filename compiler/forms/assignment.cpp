#include "forms/forms.h"

QVR_FORM_HANDLER(CompileSetq) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
QVR_FORM_HANDLER(CompileSet) { return CompileCall(out, expr, target, stackBits, stackHigh, intBits, intHigh, globals, own, refs, depth, indent); }
