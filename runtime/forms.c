/* forms.c -- the special forms as the interpreter runs them (they receive
   their argument forms unevaluated), and the built-ins that work on
   functions and symbols: eval, apply, mapcar, set, boundp, type. */
#include <string.h>

#include "lisp.h"

/* ---- Special forms ------------------------------------------------------ */

SymExp Fn_Quote (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return argv [0];
}

SymExp Fn_Setq (int argc, SymExp *argv)
{
	SymExp value = NULL;
	if (!ArgCount (argc, 2, -1)) return NULL;
	if (argc % 2 != 0) return LispError ("too few arguments");
	for (int k = 0; k < argc; k += 2) {
		if (!ArgSymbol (argv [k])) return NULL;
		value = Eval (argv [k + 1]);
		if (ERROR) return NULL;
		SetSymbolValue (argv [k], value);
	}
	return value;
}

SymExp Fn_If (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 3)) return NULL;
	SymExp test = Eval (argv [0]);
	if (ERROR) return NULL;
	if (test != NULL) return Eval (argv [1]);
	return argc == 3 ? Eval (argv [2]) : NULL;
}

/* The first clause whose test holds gives its last value, or the test's
   value when it has no body. */
SymExp Fn_Cond (int argc, SymExp *argv)
{
	for (int k = 0; k < argc; ++k) {
		SymExp clause = argv [k];
		if (clause == NULL) continue;
		if (!IsCons (clause)) return BadArgument ("listp", clause);
		SymExp test = Eval (Car (clause));
		if (ERROR) return NULL;
		if (test != NULL) return Cdr (clause) == NULL ? test : EvalBody (Cdr (clause));
	}
	return NULL;
}

SymExp Fn_And (int argc, SymExp *argv)
{
	for (int k = 0; k < argc; ++k)
		if (Eval (argv [k]) == NULL) return NULL;
	return ERROR ? NULL : TrueExprPtr;
}

SymExp Fn_Or (int argc, SymExp *argv)
{
	for (int k = 0; k < argc; ++k) {
		if (Eval (argv [k]) != NULL) return TrueExprPtr;
		if (ERROR) return NULL;
	}
	return NULL;
}

static SymExp EvalArray (int argc, SymExp *argv)
{
	SymExp value = NULL;
	for (int k = 0; k < argc && !ERROR; ++k) value = Eval (argv [k]);
	return ERROR ? NULL : value;
}

SymExp Fn_Progn (int argc, SymExp *argv)
{
	return EvalArray (argc, argv);
}

SymExp Fn_While (int argc, SymExp *argv)
{
	SymExp value = NULL;
	if (!ArgCount (argc, 1, -1)) return NULL;
	while (!ERROR && Eval (argv [0]) != NULL) value = EvalArray (argc - 1, argv + 1);
	return ERROR ? NULL : value;
}

SymExp Fn_Repeat (int argc, SymExp *argv)
{
	SymExp value = NULL;
	int count;
	if (!ArgCount (argc, 1, -1)) return NULL;
	SymExp n = Eval (argv [0]);
	if (ERROR || !ArgInt (n, &count)) return NULL;
	for (int k = 0; k < count && !ERROR; ++k) value = EvalArray (argc - 1, argv + 1);
	return ERROR ? NULL : value;
}

/* The loop variable is local to the loop, error or not. */
SymExp Fn_Foreach (int argc, SymExp *argv)
{
	SymExp value = NULL;
	if (!ArgCount (argc, 2, -1) || !ArgSymbol (argv [0])) return NULL;
	SymExp list = Eval (argv [1]);
	if (ERROR || !ArgList (list)) return NULL;
	int atom = SymbolAtom (argv [0]);
	PushLocal (atom, NULL);
	for (; IsCons (list) && !ERROR; list = Cdr (list)) {
		AtomList [atom].Value = Car (list);
		value = EvalArray (argc - 2, argv + 2);
	}
	PopLocal (atom);
	return ERROR ? NULL : value;
}

/* A lambda evaluates to itself: the list is the function. */
SymExp Fn_Lambda (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, -1) || !ArgList (argv [0])) return NULL;
	return Cons (MakeSymbol ("lambda"), ListFromArray (argc, argv));
}

/* The function value is the list (parameters body...), as AutoLISP keeps
   a defun; the result is the name. */
SymExp Fn_Defun (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, -1) || !ArgSymbol (argv [0]) || !ArgList (argv [1])) return NULL;
	SetSymbolValue (argv [0], ListFromArray (argc - 1, argv + 1));
	return argv [0];
}

/* ---- Functions on functions --------------------------------------------- */

SymExp Fn_Eval (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return Eval (argv [0]);
}

/* The function of a symbol or a value, reported when there is none. */
static SymExp CallableOf (SymExp f)
{
	SymExp fn = FunctionOf (f);
	if (fn == NULL) return LispError ("no function definition: %s", PrintString (f, 1));
	if (!IsCallable (fn)) return LispError ("bad function: %s", PrintString (fn, 1));
	return fn;
}

static SymExp *ListArray (SymExp list, int *count)
{
	int n = ListLength (list);
	if (n < 0) { LispError ("bad list: %s", PrintString (list, 1)); return NULL; }
	SymExp *items = LispAlloc (sizeof (SymExp) * (size_t) (n + 1));
	for (int k = 0; k < n; ++k, list = Cdr (list)) items [k] = Car (list);
	*count = n;
	return items;
}

/* A special form receives the values as its forms. */
SymExp Fn_Apply (int argc, SymExp *argv)
{
	int n;
	if (!ArgCount (argc, 2, 2) || !ArgList (argv [1])) return NULL;
	SymExp fn = CallableOf (argv [0]);
	if (fn == NULL) return NULL;
	SymExp *items = ListArray (argv [1], &n);
	if (items == NULL) return NULL;
	return CallFunction (fn, n, items);
}

/* Stops at the end of the shortest list. */
SymExp Fn_Mapcar (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, -1)) return NULL;
	for (int k = 1; k < argc; ++k)
		if (!ArgList (argv [k])) return NULL;
	SymExp fn = CallableOf (argv [0]);
	if (fn == NULL) return NULL;
	int lists = argc - 1;
	SymExp *cursor = LispAlloc (sizeof (SymExp) * (size_t) lists);
	SymExp *items = LispAlloc (sizeof (SymExp) * (size_t) lists);
	memcpy (cursor, argv + 1, sizeof (SymExp) * (size_t) lists);
	SymExp head = NULL, *tail = &head;
	for (;;) {
		for (int k = 0; k < lists; ++k) {
			if (!IsCons (cursor [k])) return head;
			items [k] = Car (cursor [k]);
			cursor [k] = Cdr (cursor [k]);
		}
		SymExp value = CallFunction (fn, lists, items);
		if (ERROR) return NULL;
		*tail = Cons (value, NULL);
		tail = &Cdr (*tail);
	}
}

/* ---- Symbols ------------------------------------------------------------- */

SymExp Fn_Set (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !ArgSymbol (argv [0])) return NULL;
	SetSymbolValue (argv [0], argv [1]);
	return argv [1];
}

SymExp Fn_Boundp (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	if (argv [0] == NULL) return NULL;
	if (!ArgSymbol (argv [0])) return NULL;
	return MakeBoolean (SymbolValue (argv [0]) != NULL);
}

/* Compiled functions are external functions to AutoLISP: EXSUBR. */
SymExp Fn_Type (int argc, SymExp *argv)
{
	static const char *const names [] = {
		[LT_CONS] = "list", [LT_INT] = "int", [LT_REAL] = "real", [LT_STR] = "str",
		[LT_SYM] = "sym", [LT_SUBR] = "subr", [LT_USUBR] = "exsubr", [LT_FILE] = "file",
		[LT_ENAME] = "ename", [LT_PICKSET] = "pickset", [LT_CATCHERR] = "vl-catch-all-apply-error",
		[LT_VLAOBJECT] = "VLA-OBJECT", [LT_VARIANT] = "variant", [LT_SAFEARRAY] = "safearray",
	};
	if (!ArgCount (argc, 1, 1)) return NULL;
	SymExp x = argv [0];
	if (x == NULL || x->Type < 0 || x->Type > LT_SAFEARRAY) return NULL;
	return MakeSymbol (names [x->Type]);
}

/* ---- Tracing: calls of traced functions made by the interpreter are
   shown as AutoLISP shows them. */

static SymExp Traced;	/* list of traced symbols */
int TracedCount;

int IsTraced (SymExp symbol)
{
	for (SymExp p = Traced; p != NULL; p = Cdr (p))
		if (Car (p) == symbol) return 1;
	return 0;
}

static SymExp Untraced (SymExp list, SymExp symbol)
{
	if (list == NULL) return NULL;
	if (Car (list) == symbol) return Cdr (list);
	return Cons (Car (list), Untraced (Cdr (list), symbol));
}

SymExp Fn_Trace (int argc, SymExp *argv)
{
	SymExp last = NULL;
	for (int k = 0; k < argc; ++k) {
		if (!ArgSymbol (argv [k])) return NULL;
		if (!IsTraced (argv [k])) { Traced = Cons (argv [k], Traced); ++TracedCount; }
		last = argv [k];
	}
	return last;
}

SymExp Fn_Untrace (int argc, SymExp *argv)
{
	SymExp last = NULL;
	for (int k = 0; k < argc; ++k) {
		if (!ArgSymbol (argv [k])) return NULL;
		if (IsTraced (argv [k])) { Traced = Untraced (Traced, argv [k]); --TracedCount; }
		last = argv [k];
	}
	return last;
}

/* The compiler's own directives mean nothing to the interpreter, as they
   mean nothing to AutoLISP. */
SymExp Fn_QvrCOLCOLinline (int argc, SymExp *argv)
{
	return LispError ("no function definition: QVR::INLINE");
}

SymExp Fn_QvrCOLCOLsetup (int argc, SymExp *argv)
{
	return LispError ("no function definition: QVR::SETUP");
}
