/* Calls written as generated code writes them, compiled with qvr.h alone,
   so that its paths in line run: the tests compare them with the
   interpreter and with the runtime's own functions. */
#include <string.h>

#include "qvr.h"

/* One built-in by its Lisp name with 0 to 3 arguments (and EndArgList),
   each count a call of its own as in generated code. */
#define CALLS(entry) \
	switch (argc) { \
	case 0: return entry (EndArgList); \
	case 1: return entry (a [0], EndArgList); \
	case 2: return entry (a [0], a [1], EndArgList); \
	default: return entry (a [0], a [1], a [2], EndArgList); \
	}
#define ENTRY(lisp, entry) if (strcmp (name, lisp) == 0) CALLS (entry)

SymExp FastPathCall (const char *name, int argc, SymExp *a)
{
	ENTRY ("+", LSP_Plus) ENTRY ("-", LSP_Minus) ENTRY ("*", LSP_Times) ENTRY ("/", LSP_Divide)
	ENTRY ("1+", LSP_OnePlus) ENTRY ("1-", LSP_OneMinus)
	ENTRY ("=", LSP_NumEq) ENTRY ("/=", LSP_NumNotEq) ENTRY ("<", LSP_LessThan)
	ENTRY ("<=", LSP_LessEqual) ENTRY (">", LSP_MoreThan) ENTRY (">=", LSP_MoreEqual)
	ENTRY ("car", LSP_Car) ENTRY ("cdr", LSP_Cdr) ENTRY ("cadr", LSP_Cadr) ENTRY ("cddr", LSP_Cddr)
	ENTRY ("null", LSP_Null) ENTRY ("not", LSP_Not) ENTRY ("strcat", LSP_StrCat)
	return NULL;
}

/* cons: two arguments with or without the closing EndArgList, or one. */
SymExp FastPathCons (int form, SymExp car, SymExp cdr)
{
	switch (form) {
	case 0: return LSP_Cons (car, cdr, EndArgList);
	case 1: return LSP_Cons (car, cdr);
	default: return LSP_Cons (car, EndArgList);
	}
}

/* Binds fp-a, fp-b and fp-c to 1, 2, 3 as a compiled function binds its
   locals, deletes them in the order given (a permutation of 0 1 2), and
   tells whether every value was seen while bound and came back after. */
int FastPathBindings (const int order [3])
{
	int atoms [3];
	SymExp before [3];
	before [0] = GetLocal (AtomList, InsGlobal (AtomList, "fp-a", NULL));
	before [1] = GetLocal (AtomList, InsGlobal (AtomList, "fp-b", NULL));
	before [2] = GetLocal (AtomList, InsGlobal (AtomList, "fp-c", NULL));
	ptrdiff_t depth = QvrBindingTop - QvrBindings;	/* the stack may move as it grows */
	atoms [0] = InsLocal (AtomList, "fp-a", MakeNumber (1));
	atoms [1] = InsLocal (AtomList, "fp-b", MakeNumber (2));
	atoms [2] = InsLocal (AtomList, "fp-c", MakeNumber (3));
	int ok = 1;
	for (int k = 0; k < 3; ++k)
		ok = ok && GetLocal (AtomList, atoms [k])->Cell.Number == k + 1;
	for (int k = 0; k < 3; ++k) {
		DelLocal (AtomList, atoms [order [k]]);
		ok = ok && GetLocal (AtomList, atoms [order [k]]) == before [order [k]];
	}
	return ok && QvrBindingTop - QvrBindings == depth;
}

/* Binds n atoms fp-m0 ... (n at most 16) to 0 ... n-1 and deletes them in
   the order k * step mod n (step prime to n), as a function with many
   locals does: after each deletion every atom must show its value, bound
   or from before, and the stack its old depth at the end. */
int FastPathManyBindings (int n, int step)
{
	int atoms [16];
	SymExp before [16];
	char name [16];
	for (int k = 0; k < n; ++k) {
		snprintf (name, sizeof name, "fp-m%d", k);
		before [k] = GetLocal (AtomList, InsGlobal (AtomList, name, NULL));
	}
	ptrdiff_t depth = QvrBindingTop - QvrBindings;
	for (int k = 0; k < n; ++k) {
		snprintf (name, sizeof name, "fp-m%d", k);
		atoms [k] = InsLocal (AtomList, name, MakeNumber (k));
	}
	int gone [16] = { 0 }, ok = 1;
	for (int k = 0; k < n; ++k) {
		int d = k * step % n;
		DelLocal (AtomList, atoms [d]);
		gone [d] = 1;
		for (int j = 0; j < n; ++j)
			ok = ok && GetLocal (AtomList, atoms [j]) == (gone [j] ? before [j] : MakeNumber (j));
	}
	return ok && QvrBindingTop - QvrBindings == depth;
}

/* A real and a string constant as generated code makes them, at one place
   evaluated n times: the values of MakeReal and MakeString, the same cell
   each time. 1 when so. */
int FastPathConstants (int n)
{
	SymExp real = NULL, text = NULL;
	int ok = 1;
	for (int k = 0; k < n; ++k) {
		SymExp r = MakeReal (2.5), t = MakeString ("qvr \"const\"");
		ok = ok && r->Type == LT_REAL && r->Cell.Real == 2.5 && t->Type == LT_STR
			&& strcmp (t->Cell.String.Text, "qvr \"const\"") == 0 && (k == 0 || (r == real && t == text));
		real = r;
		text = t;
	}
	double d = 0.5 * n;
	char name [8] = "abc";
	SymExp a = MakeReal (d), b = MakeString (name);
	name [0] = 'x';
	SymExp c = MakeString (name);
	return ok && a->Cell.Real == d && strcmp (b->Cell.String.Text, "abc") == 0
		&& strcmp (c->Cell.String.Text, "xbc") == 0;
}

/* n levels of (defun deep (n / fp-d) (setq fp-d n) (deep (1- n))), the
   locals made in line; each level checks its own value afterwards. */
int FastPathDeepBindings (int n)
{
	SymExp stack [1];
	int D = InsLocal (AtomList, "fp-d", MakeNumber (n));
	InsertStack (stack, 1);
	int ok = n == 0 || FastPathDeepBindings (n - 1);
	ok = ok && GetLocal (AtomList, D)->Cell.Number == n;
	DelLocal (AtomList, D);
	RemoveStack ();
	return ok;
}

/* A name that is not a literal (the general InsLocal), or with NULL car
   bound to the built-in marker in line. Returns the value seen while
   bound. */
SymExp FastPathBindByName (const char *name)
{
	int atom = name ? InsLocal (AtomList, name, MakeNumber (7)) : InsLocal (AtomList, "car", QVRSubr);
	SymExp seen = GetLocal (AtomList, atom);
	DelLocal (AtomList, atom);
	return seen;
}

/* Compiled functions of 0, 2, 8 and 9 parameters that list their
   arguments, and calls of each with one argument too few, the right
   count and one too many. */
static SymExp Args0 (SymExp e) { return LSP_List (EndArgList); }
static SymExp Args2 (SymExp a, SymExp b, SymExp e) { return LSP_List (a, b, EndArgList); }
static SymExp Args8 (SymExp a, SymExp b, SymExp c, SymExp d, SymExp f, SymExp g, SymExp h, SymExp i, SymExp e)
{
	return LSP_List (a, b, c, d, f, g, h, i, EndArgList);
}
static SymExp Args9 (SymExp a, SymExp b, SymExp c, SymExp d, SymExp f, SymExp g, SymExp h, SymExp i,
	SymExp j, SymExp e)
{
	return LSP_List (a, b, c, d, f, g, h, i, j, EndArgList);
}

SymExp FastPathCallCount (int parameters, int arguments)
{
	SymExp fn, x = MakeNumber (1);
	switch (parameters) {
	case 0: fn = MakeFunction ((QvrFunction) Args0, 0); break;
	case 2: fn = MakeFunction ((QvrFunction) Args2, 2); break;
	case 8: fn = MakeFunction ((QvrFunction) Args8, 8); break;
	default: fn = MakeFunction ((QvrFunction) Args9, 9); break;
	}
	if (!IsFunction (fn)) return NULL;
	SymExp (*f)() = GetFunction (fn);
	switch (arguments) {
	case 0: return f (EndArgList);
	case 1: return f (x, EndArgList);
	case 2: return f (x, x, EndArgList);
	case 3: return f (x, x, x, EndArgList);
	case 7: return f (x, x, x, x, x, x, x, EndArgList);
	case 8: return f (x, x, x, x, x, x, x, x, EndArgList);
	case 9: return f (x, x, x, x, x, x, x, x, x, EndArgList);
	default: return f (x, x, x, x, x, x, x, x, x, x, EndArgList);
	}
}
