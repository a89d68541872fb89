/* eval.c -- calling function values, and the interpreter for forms built
   at run time (eval, apply, mapcar, quoted lambdas, defun at run time).
   Function values: SUBR (built-ins; special forms receive their argument
   forms), USUBR (compiled), and lists: (lambda params body...) or a
   defun's (params body...). */
#include <string.h>

#include "lisp.h"

/* Upper-case printed name of a symbol, for messages. */
static const char *ShownName (SymExp x)
{
	return PrintString (x, 1);
}

static int LambdaAtom = -1;

static int IsLambdaForm (SymExp x)
{
	if (LambdaAtom < 0) LambdaAtom = InternAtom ("lambda");
	return IsCons (x) && IsSymbol (Car (x)) && SymbolAtom (Car (x)) == LambdaAtom;
}

/* A defun list: its head is a parameter list of symbols (possibly nil). */
static int IsDefunList (SymExp x)
{
	if (!IsCons (x) || !IsList (Car (x)) || !IsList (Cdr (x))) return 0;
	for (SymExp p = Car (x); p != NULL; p = Cdr (p))
		if (!IsCons (p) || !IsSymbol (Car (p))) return 0;
	return 1;
}

int IsCallable (SymExp x)
{
	if (x == NULL) return 0;
	if (x->Type == LT_SUBR || x->Type == LT_USUBR) return 1;
	return IsLambdaForm (x) || IsDefunList (x);
}

int IsFunction (SymExp x)
{
	return x != NULL && (x->Type == LT_SUBR || x->Type == LT_USUBR);
}

SymExp FunctionOf (SymExp f)
{
	return IsSymbol (f) ? SymbolValue (f) : f;
}

/* ---- Compiled functions ------------------------------------------------ */

#define A(i) argv [i]
static SymExp CallCompiled (SymExp fn, int argc, SymExp *argv)
{
	QvrFunction f = fn->Cell.Usubr.Function;
	int want = fn->Cell.Usubr.ArgCount;
	SymExp E = EndArgList;
	if (want >= 0 && argc < want) return LispError ("too few arguments");
	if (want >= 0 && argc > want) return LispError ("too many arguments");
	switch (argc) {
	case 0: return f (E);
	case 1: return f (A(0), E);
	case 2: return f (A(0), A(1), E);
	case 3: return f (A(0), A(1), A(2), E);
	case 4: return f (A(0), A(1), A(2), A(3), E);
	case 5: return f (A(0), A(1), A(2), A(3), A(4), E);
	case 6: return f (A(0), A(1), A(2), A(3), A(4), A(5), E);
	case 7: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), E);
	case 8: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), E);
	case 9: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), E);
	case 10: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), E);
	case 11: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), E);
	case 12: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), E);
	case 13: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), E);
	case 14: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), E);
	case 15: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), E);
	case 16: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), E);
	case 17: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), E);
	case 18: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), E);
	case 19: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), E);
	case 20: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), A(19), E);
	case 21: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), A(19), A(20), E);
	case 22: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), A(19), A(20), A(21), E);
	case 23: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), A(19), A(20), A(21), A(22), E);
	case 24: return f (A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13), A(14), A(15), A(16), A(17), A(18), A(19), A(20), A(21), A(22), A(23), E);
	default: return LispError ("too many arguments");
	}
}
#undef A

/* ---- Interpreted functions --------------------------------------------- */

static int SlashAtom = -1;

/* Binds parameters and locals of a parameter list (a b / c d) as locals,
   runs the body, restores every binding, error or not. */
static SymExp CallInterpreted (SymExp params, SymExp body, int argc, SymExp *argv)
{
	int bound [64], *atoms = bound, count = 0, capacity = 64, i = 0, locals = 0;
	SymExp result = NULL;
	if (SlashAtom < 0) SlashAtom = InternAtom ("/");
	if (!IsList (params)) return LispError ("bad formal argument list");
	for (SymExp p = params; IsCons (p); p = Cdr (p)) {
		SymExp name = Car (p);
		if (!IsSymbol (name)) {
			result = LispError ("bad formal argument list");
			goto restore;
		}
		if (!locals && SymbolAtom (name) == SlashAtom) { locals = 1; continue; }
		if (!locals && i >= argc) { result = LispError ("too few arguments"); goto restore; }
		if (count == capacity) {
			int *grown = LispAllocAtomic (sizeof (int) * (size_t) capacity * 2);
			memcpy (grown, atoms, sizeof (int) * (size_t) count);
			atoms = grown;
			capacity *= 2;
		}
		atoms [count++] = SymbolAtom (name);
		PushLocal (SymbolAtom (name), locals ? NULL : argv [i++]);
	}
	if (i < argc) { result = LispError ("too many arguments"); goto restore; }
	if (EnterFrame ()) {
		result = EvalBody (body);
		LeaveFrame ();
	}
restore:
	QvrTakeBreak ();	/* *error* sees the function's bindings */
	while (count > 0) PopLocal (atoms [--count]);
	return ERROR ? NULL : result;
}

SymExp CallFunction (SymExp fn, int argc, SymExp *argv)
{
	if (ERROR) return LispErrorPending ();
	if (fn == NULL) return LispError ("bad function: nil");
	switch (fn->Type) {
	case LT_SUBR: return fn->Cell.Subr.Impl (argc, argv);
	case LT_USUBR: return CallCompiled (fn, argc, argv);
	case LT_CONS:
		if (IsLambdaForm (fn) && IsCons (Cdr (fn)))
			return CallInterpreted (Car (Cdr (fn)), Cdr (Cdr (fn)), argc, argv);
		if (IsDefunList (fn)) return CallInterpreted (Car (fn), Cdr (fn), argc, argv);
		break;
	default: break;
	}
	return LispError ("bad function: %s", ShownName (fn));
}

SymExp CallFunction1 (SymExp fn, SymExp a)
{
	return CallFunction (fn, 1, &a);
}

SymExp CallFunction2 (SymExp fn, SymExp a, SymExp b)
{
	SymExp argv [2] = { a, b };
	return CallFunction (fn, 2, argv);
}

/* ---- Function values in generated code --------------------------------- */

/* GetFunction hands out one trampoline and remembers the function; the
   call it feeds follows at once, before anything else can run. */
SymExp QvrPendingFunction;
#define PendingFunction QvrPendingFunction

static SymExp Trampoline (SymExp first, ...)
{
	SymExp fn = PendingFunction;
	ArgArray args;
	va_list ap;
	PendingFunction = NULL;
	ArgArrayInit (&args);
	va_start (ap, first);
	for (SymExp x = first; x != EndArgList; x = va_arg (ap, SymExp)) ArgArrayPush (&args, x);
	va_end (ap);
	if (fn == NULL) return NULL;	/* GetFunction reported the fault */
	return CallFunction (fn, args.Count, args.Items);
}

/* The trampolines of compiled functions of a fixed count (GetFunction
   in line, qvr.h) take their count and one more as plain parameters and
   look at each only while no EndArgList came before it, so that they
   read no argument the call did not pass, and no va_list is made. They
   report as CallFunction does. */
static inline __attribute__ ((always_inline)) int CountOk (int want, const SymExp *a)
{
	int argc = 0;
	while (argc <= want && a [argc] != EndArgList) ++argc;
	if (argc > want) { LispError ("too many arguments"); return 0; }
	if (ERROR) return 0;
	if (argc < want) { LispError ("too few arguments"); return 0; }
	return 1;
}

/* The right count, tested in the same order as CountOk, takes the call
   straight on (a tail call); anything else gets CountOk's report. */
#define FIXED(n, params, right, ...) \
	static SymExp Fixed##n params \
	{ \
		SymExp fn = PendingFunction, E = EndArgList; \
		PendingFunction = NULL; \
		if (__builtin_expect ((right) && !ERROR, 1)) return fn->Cell.Usubr.Function (__VA_ARGS__); \
		SymExp a [n + 1] = { __VA_ARGS__ }; \
		return CountOk (n, a) ? fn->Cell.Usubr.Function (__VA_ARGS__) : NULL; \
	}
#define P SymExp
FIXED (0, (P a0), a0 == E, a0)
FIXED (1, (P a0, P a1), a0 != E && a1 == E, a0, a1)
FIXED (2, (P a0, P a1, P a2), a0 != E && a1 != E && a2 == E, a0, a1, a2)
FIXED (3, (P a0, P a1, P a2, P a3), a0 != E && a1 != E && a2 != E && a3 == E, a0, a1, a2, a3)
FIXED (4, (P a0, P a1, P a2, P a3, P a4),
	a0 != E && a1 != E && a2 != E && a3 != E && a4 == E, a0, a1, a2, a3, a4)
FIXED (5, (P a0, P a1, P a2, P a3, P a4, P a5),
	a0 != E && a1 != E && a2 != E && a3 != E && a4 != E && a5 == E, a0, a1, a2, a3, a4, a5)
FIXED (6, (P a0, P a1, P a2, P a3, P a4, P a5, P a6),
	a0 != E && a1 != E && a2 != E && a3 != E && a4 != E && a5 != E && a6 == E,
	a0, a1, a2, a3, a4, a5, a6)
FIXED (7, (P a0, P a1, P a2, P a3, P a4, P a5, P a6, P a7),
	a0 != E && a1 != E && a2 != E && a3 != E && a4 != E && a5 != E && a6 != E && a7 == E,
	a0, a1, a2, a3, a4, a5, a6, a7)
FIXED (8, (P a0, P a1, P a2, P a3, P a4, P a5, P a6, P a7, P a8),
	a0 != E && a1 != E && a2 != E && a3 != E && a4 != E && a5 != E && a6 != E && a7 != E
	&& a8 == E, a0, a1, a2, a3, a4, a5, a6, a7, a8)
#undef P
#undef FIXED

const QvrFunction QvrArityCalls [QVR_ARITIES] = {
	(QvrFunction) Fixed0, (QvrFunction) Fixed1, (QvrFunction) Fixed2, (QvrFunction) Fixed3,
	(QvrFunction) Fixed4, (QvrFunction) Fixed5, (QvrFunction) Fixed6, (QvrFunction) Fixed7,
	(QvrFunction) Fixed8,
};

QvrFunction GetFunction (SymExp x)
{
	SymExp fn = FunctionOf (x);
	PendingFunction = NULL;
	if (!IsCallable (fn)) {
		if (x == NULL) LispError ("no function definition: nil");
		else LispError ("bad function: %s", ShownName (x));
	} else {
		PendingFunction = fn;
	}
	return (QvrFunction) Trampoline;
}

SymExp LSP_Invoke (char *name, ...)
{
	ArgArray args;
	va_list ap;
	if (ERROR) return LispErrorPending ();
	ArgArrayInit (&args);
	va_start (ap, name);
	for (SymExp x = va_arg (ap, SymExp); x != EndArgList; x = va_arg (ap, SymExp)) ArgArrayPush (&args, x);
	va_end (ap);
	SymExp symbol = MakeSymbol (name);
	SymExp fn = SymbolValue (symbol);
	if (fn == NULL) return LispError ("no function definition: %s", ShownName (symbol));
	return CallFunction (fn, args.Count, args.Items);
}

void ArgArrayGrow (ArgArray *a)
{
	SymExp *grown = LispAlloc (sizeof (SymExp) * (size_t) a->Capacity * 2);
	memcpy (grown, a->Items, sizeof (SymExp) * (size_t) a->Count);
	a->Items = grown;
	a->Capacity *= 2;
}

/* ---- The evaluator ------------------------------------------------------ */

static SymExp HeadFunction (SymExp head)
{
	if (IsSymbol (head)) {
		SymExp fn = SymbolValue (head);
		if (fn == NULL) return LispError ("no function definition: %s", ShownName (head));
		return fn;
	}
	if (IsLambdaForm (head)) return head;
	if (IsCons (head)) return Eval (head);
	return LispError ("bad function: %s", ShownName (head));
}

/* Calls fn with the forms of args: evaluated first unless fn is a
   special form. */
static SymExp CallWithForms (SymExp fn, SymExp args, int evaluate)
{
	ArgArray values;
	ArgArrayInit (&values);
	for (; IsCons (args); args = Cdr (args)) {
		ArgArrayPush (&values, evaluate ? Eval (Car (args)) : Car (args));
		if (ERROR) return NULL;
	}
	return CallFunction (fn, values.Count, values.Items);
}

/* A traced function's call and result, as AutoLISP's trace shows them. */
static SymExp CallTraced (SymExp fn, SymExp name, SymExp args, int evaluate)
{
	SymExp values = NULL, *tail = &values;
	for (; IsCons (args); args = Cdr (args)) {
		*tail = Cons (evaluate ? Eval (Car (args)) : Car (args), NULL);
		if (ERROR) return NULL;
		tail = &Cdr (*tail);
	}
	fprintf (LispOutput, "Entering %s\n", PrintString (Cons (name, values), 1));
	SymExp result = CallWithForms (fn, values, 0);
	if (!ERROR) fprintf (LispOutput, "Result:  %s\n", PrintString (result, 1));
	return result;
}

/* command sends each argument as it is evaluated, as compiled code does:
   a getpoint among them prompts once the command has started. */
static SymExp CommandAsEvaluated (SymExp args)
{
	for (; IsCons (args); args = Cdr (args)) {
		SymExp value = Eval (Car (args));
		if (ERROR) return NULL;
		Fn_Command (1, &value);
		if (ERROR) return NULL;
	}
	return NULL;
}

SymExp Eval (SymExp form)
{
	if (ERROR) return LispErrorPending ();
	if (form == NULL) return NULL;
	if (form->Type == LT_SYM) return SymbolValue (form);
	if (form->Type != LT_CONS) return form;
	SymExp fn = HeadFunction (Car (form));
	if (ERROR) return NULL;
	if (fn == NULL) return LispError ("bad function: nil");
	int special = fn->Type == LT_SUBR && fn->Cell.Subr.Special;
	if (TracedCount > 0 && IsSymbol (Car (form)) && IsTraced (Car (form)))
		return CallTraced (fn, Car (form), Cdr (form), !special);
	if (fn->Type == LT_SUBR && fn->Cell.Subr.Impl == Fn_Command && IsCons (Cdr (form)))
		return CommandAsEvaluated (Cdr (form));
	return CallWithForms (fn, Cdr (form), !special);
}

SymExp EvalBody (SymExp body)
{
	SymExp value = NULL;
	for (; IsCons (body) && !ERROR; body = Cdr (body)) value = Eval (Car (body));
	return ERROR ? NULL : value;
}

/* Apply mode: (f . values) with the values already evaluated. A special
   form receives them as its forms, which evaluates them once more. */
SymExp ApplyForm (SymExp form)
{
	if (ERROR) return NULL;
	if (!IsCons (form)) return LispError ("bad function: %s", ShownName (form));
	SymExp head = Car (form);
	SymExp fn = FunctionOf (head);
	if (fn == NULL) {
		if (head == NULL) return LispError ("no function definition: nil");
		return LispError ("no function definition: %s", ShownName (head));
	}
	return CallWithForms (fn, Cdr (form), 0);
}
