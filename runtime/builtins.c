/* builtins.c -- the LSP_ entry points that generated code calls, and the
   SUBR value of every built-in atom. An entry point collects its arguments
   up to EndArgList and calls the implementation with them as an array. */
#include <string.h>

#include "lisp.h"

/* Does nothing once an error is pending: generated code tests ERROR only
   every few statements, and an error is reported once. */
static SymExp CallCollected (QvrSubrImpl impl, SymExp first, va_list ap)
{
	ArgArray args;
	if (ERROR) return LispErrorPending ();
	ArgArrayInit (&args);
	for (SymExp x = first; x != EndArgList; x = va_arg (ap, SymExp)) ArgArrayPush (&args, x);
	return impl (args.Count, args.Items);
}

/* The entry points in line in generated code (qvr.h) pass their arguments
   as an array that ends in EndArgList. */
SymExp QvrCallBuiltin (QvrBuiltin *impl, SymExp *argv, int count)
{
	int argc = 0;
	if (ERROR) return LispErrorPending ();
	while (argc < count && argv [argc] != EndArgList) ++argc;
	return impl (argc, argv);
}

#define BUILTIN(cname, lispname, impl) \
	SymExp cname (SymExp first, ...) \
	{ \
		va_list ap; \
		va_start (ap, first); \
		SymExp r = CallCollected (impl, first, ap); \
		va_end (ap); \
		return r; \
	}
#define BUILTIN_OWN(cname, lispname, impl)
#include "builtins.def"
#undef BUILTIN

/* Exactly two arguments; the second may be EndArgList for nil. It always
   gives a pair, even with an error pending: a compiled mapcar stores its
   result through the new cell at once. */
SymExp LSP_Cons (SymExp car, ...)
{
	va_list ap;
	va_start (ap, car);
	SymExp cdr = va_arg (ap, SymExp);
	va_end (ap);
	return Cons (car, cdr == EndArgList ? NULL : cdr);
}

/* Elements may be NULL; DOTTED makes the element after it the tail. */
SymExp LSP_List (SymExp first, ...)
{
	va_list ap;
	SymExp head = NULL, *tail = &head;
	if (ERROR) return LispErrorPending ();
	va_start (ap, first);
	for (SymExp x = first; x != EndArgList; x = va_arg (ap, SymExp)) {
		if (x == DOTTED) {
			x = va_arg (ap, SymExp);
			if (x == EndArgList) break;
			*tail = x;
			break;
		}
		*tail = Cons (x, NULL);
		tail = &Cdr (*tail);
	}
	va_end (ap);
	return head;
}

/* (eval x) when the second argument is EndArgList; apply mode when it is
   NULL: x is (f . values) with the values already evaluated. */
SymExp LSP_Eval (SymExp x, ...)
{
	va_list ap;
	va_start (ap, x);
	SymExp second = va_arg (ap, SymExp);
	if (ERROR) { va_end (ap); return LispErrorPending (); }
	if (second == NULL) { va_end (ap); return ApplyForm (x); }
	if (x == EndArgList) { va_end (ap); return LispError ("too few arguments"); }
	int extra = second != EndArgList;
	va_end (ap);
	if (extra) return LispError ("too many arguments");
	return Eval (x);
}

/* Built-ins whose arguments reach them unevaluated. */
static const char *const SpecialForms [] = {
	"and", "cond", "defun", "foreach", "if", "lambda", "or", "progn", "quote",
	"repeat", "setq", "while", "trace", "untrace", "qvr::inline", "qvr::setup", "vlax-for",
};

static int IsSpecialName (const char *name)
{
	for (size_t i = 0; i < sizeof SpecialForms / sizeof SpecialForms [0]; ++i)
		if (strcmp (SpecialForms [i], name) == 0) return 1;
	return 0;
}

void InstallBuiltins (void)
{
#define BUILTIN(cname, lispname, impl) \
	{ \
		int a = InternAtom (lispname); \
		AtomList [a].Builtin = MakeSubr (lispname, impl, IsSpecialName (lispname)); \
		AtomList [a].Value = AtomList [a].Builtin; \
	}
#include "builtins.def"
#undef BUILTIN
	/* Functions programs call by name only: no entry point of their own. */
#define LIBRARY(lispname, impl) \
	{ \
		int a = InternAtom (lispname); \
		AtomList [a].Builtin = MakeSubr (lispname, impl, IsSpecialName (lispname)); \
		AtomList [a].Value = AtomList [a].Builtin; \
	}
#include "vl.def"
#include "vlax.def"
#undef LIBRARY
	InstallObjectConstants ();
}
