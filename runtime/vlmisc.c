/* vlmisc.c -- the rest of the later Visual LISP family that needs no
   ActiveX: catching errors, symbols, the blackboard and the document
   namespace (there is one document), the registry (kept in memory for
   the run), and vl-load-com, which has nothing to load here. */
#include <math.h>
#include <string.h>

#include "vl.h"

/* ---- Catching errors ------------------------------------------------------ */

/* What vl-catch-all-apply gives for an error: the message in a cell of
   its own type, so that no other value passes for it. */
static SymExp CatchError (const char *message)
{
	SymExp x = LispAlloc (sizeof (struct LispCell));
	x->Type = LT_CATCHERR;
	x->Cell.String.Text = LispStrdup (message);
	return x;
}

/* (vl-catch-all-apply function list): the function's value, or the error
   it ended in as an object; neither *error* nor the message is shown.
   What the call left bound and the frames it left are given back. */
SymExp Fn_Vl_catch_all_apply (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !VlProperList (argv [1])) return NULL;
	int n = ListLength (argv [1]), k = 0;
	SymExp *items = LispAlloc (sizeof (SymExp) * (size_t) (n + 1));
	for (SymExp p = argv [1]; p != NULL; p = Cdr (p)) items [k++] = Car (p);
	ptrdiff_t mark = QvrBindingTop - QvrBindings;
	int depth = QvrFrameDepth;
	++CatchingErrors;
	SymExp fn = VlCallable (argv [0]);
	SymExp value = fn != NULL ? CallFunction (fn, n, items) : NULL;
	--CatchingErrors;
	if (!ERROR) return value;
	RestoreBindingsTo (mark);
	QvrFrameDepth = depth;
	ERROR = 0;
	return CatchError (LastErrorMessage);
}

SymExp Fn_Vl_catch_all_error_p (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (TypeIs (argv [0], LT_CATCHERR));
}

SymExp Fn_Vl_catch_all_error_message (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	if (!TypeIs (argv [0], LT_CATCHERR)) return BadArgument ("vl-catch-all-apply-error", argv [0]);
	return MakeString (argv [0]->Cell.String.Text);
}

/* With one namespace there is no caller to hand over to: the error ends
   the command with the message given, and the value is simply given. */
SymExp Fn_Vl_exit_with_error (int argc, SymExp *argv)
{
	const char *message;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &message)) return NULL;
	return LispError ("%s", message);
}

SymExp Fn_Vl_exit_with_value (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return argv [0];
}

/* There is no debugger whose stack could be shown. */
SymExp Fn_Vl_bt (int argc, SymExp *argv)
{
	(void) argv;
	if (!ArgCount (argc, 0, 0)) return NULL;
	return NULL;
}

SymExp Fn_Vl_load_com (int argc, SymExp *argv)
{
	(void) argv;
	if (!ArgCount (argc, 0, 0)) return NULL;
	return NULL;
}

/* ---- Symbols and numbers ---------------------------------------------------- */

SymExp Fn_Vl_symbolp (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (IsSymbol (argv [0]));
}

SymExp Fn_Vl_symbol_name (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgSymbol (argv [0])) return NULL;
	return MakeString (PrintString (argv [0], 0));
}

SymExp Fn_Vl_symbol_value (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgSymbol (argv [0])) return NULL;
	return SymbolValue (argv [0]);
}

SymExp Fn_Vl_infp (int argc, SymExp *argv)
{
	double v;
	if (!ArgCount (argc, 1, 1) || !ArgNumber (argv [0], &v)) return NULL;
	return MakeBoolean (isinf (v));
}

SymExp Fn_Vl_nanp (int argc, SymExp *argv)
{
	double v;
	if (!ArgCount (argc, 1, 1) || !ArgNumber (argv [0], &v)) return NULL;
	return MakeBoolean (isnan (v));
}

/* ---- The blackboard and the document ------------------------------------------ */

/* The blackboard: (atom . value) pairs, apart from the symbols' values.
   A static root: the collector scans it. */
static SymExp Blackboard;

static SymExp BlackboardEntry (SymExp symbol)
{
	for (SymExp p = Blackboard; p != NULL; p = Cdr (p))
		if (Car (Car (p)) == symbol) return Car (p);
	return NULL;
}

SymExp Fn_Vl_bb_ref (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgSymbol (argv [0])) return NULL;
	SymExp entry = BlackboardEntry (argv [0]);
	return entry ? Cdr (entry) : NULL;
}

SymExp Fn_Vl_bb_set (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !ArgSymbol (argv [0])) return NULL;
	SymExp entry = BlackboardEntry (argv [0]);
	if (entry != NULL) Cdr (entry) = argv [1];
	else Blackboard = Cons (Cons (argv [0], argv [1]), Blackboard);
	return argv [1];
}

/* The document's namespace is the program's own. */
SymExp Fn_Vl_doc_ref (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgSymbol (argv [0])) return NULL;
	return SymbolValue (argv [0]);
}

SymExp Fn_Vl_doc_set (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !ArgSymbol (argv [0])) return NULL;
	SetSymbolValue (argv [0], argv [1]);
	return argv [1];
}

/* Copies a value into every other open document: there is none. */
SymExp Fn_Vl_propagate (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgSymbol (argv [0])) return NULL;
	return NULL;
}

/* ---- The registry, in memory ----------------------------------------------------- */

/* ((key name . value) ...); keys and names without regard to case, the
   default value of a key under the name "". */
static SymExp Registry;

static SymExp RegistryEntry (const char *key, const char *name)
{
	for (SymExp p = Registry; p != NULL; p = Cdr (p)) {
		SymExp e = Car (p);
		if (StringCompareFold (StringText (Car (e)), key) == 0
		    && StringCompareFold (StringText (Car (Cdr (e))), name) == 0) return e;
	}
	return NULL;
}

static int RegistryArgs (int argc, SymExp *argv, int max, const char **key, const char **name)
{
	return ArgCount (argc, 1, max) && ArgString (argv [0], key) && VlOptString (argc, argv, 1, "", name);
}

SymExp Fn_Vl_registry_read (int argc, SymExp *argv)
{
	const char *key, *name;
	if (!RegistryArgs (argc, argv, 2, &key, &name)) return NULL;
	SymExp e = RegistryEntry (key, name);
	return e ? Cdr (Cdr (e)) : NULL;
}

/* A string or an integer is kept; the value is given back. */
SymExp Fn_Vl_registry_write (int argc, SymExp *argv)
{
	const char *key, *name;
	if (!RegistryArgs (argc, argv, 3, &key, &name)) return NULL;
	SymExp value = argc == 3 ? argv [2] : MakeString ("");
	if (!IsString (value) && !IsInt (value)) return NULL;
	SymExp e = RegistryEntry (key, name);
	if (e != NULL) Cdr (Cdr (e)) = value;
	else Registry = Cons (Cons (MakeString (key), Cons (MakeString (name), value)), Registry);
	return value;
}

/* Without a name the key goes with all its values. */
SymExp Fn_Vl_registry_delete (int argc, SymExp *argv)
{
	const char *key, *name;
	if (!RegistryArgs (argc, argv, 2, &key, &name)) return NULL;
	int whole = argc < 2 || argv [1] == NULL, found = 0;
	SymExp *link = &Registry;
	while (*link != NULL) {
		SymExp e = Car (*link);
		if (StringCompareFold (StringText (Car (e)), key) == 0
		    && (whole || StringCompareFold (StringText (Car (Cdr (e))), name) == 0)) {
			*link = Cdr (*link);
			found = 1;
		} else {
			link = &Cdr (*link);
		}
	}
	return MakeBoolean (found);
}
