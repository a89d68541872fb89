/* pending.c -- built-ins not written yet. Each reports an AutoLISP error
 naming itself, so a program that uses one ends its command cleanly.
 Whoever writes Fn_X in its area file deletes the row here. */
#include "lisp.h"

#define PENDING(impl, name) \
	SymExp impl (int argc, SymExp *argv) \
	{ \
		return LispError ("no function definition: %s", name); \
	}
