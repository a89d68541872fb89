/* numbers.c -- arithmetic and comparison. Integers are 32 bits and wrap
   around as AutoLISP's do; one real among the arguments makes the result
   real from that argument on. Comparisons take numbers or strings. */
#include <limits.h>
#include <string.h>

#include "lisp.h"

/* Wrapping int32 operations, done in unsigned arithmetic. */
static int WrapAdd (int a, int b) { return (int) ((unsigned) a + (unsigned) b); }
static int WrapSub (int a, int b) { return (int) ((unsigned) a - (unsigned) b); }
static int WrapMul (int a, int b) { return (int) ((unsigned) a * (unsigned) b); }

enum { OP_ADD, OP_SUB, OP_MUL, OP_DIV };

/* An accumulator that stays an integer until a real turns up. */
typedef struct Acc { int isReal; int i; double r; } Acc;

static int Apply (Acc *acc, int op, SymExp x)
{
	if (!IsNumber (x)) { BadArgument ("numberp", x); return 0; }
	if (!acc->isReal && IsInt (x)) {
		int b = IntValue (x);
		switch (op) {
		case OP_ADD: acc->i = WrapAdd (acc->i, b); return 1;
		case OP_SUB: acc->i = WrapSub (acc->i, b); return 1;
		case OP_MUL: acc->i = WrapMul (acc->i, b); return 1;
		default:
			if (b == 0) { LispError ("divide by zero"); return 0; }
			/* INT_MIN / -1 overflows; it wraps to INT_MIN. */
			acc->i = b == -1 ? WrapSub (0, acc->i) : acc->i / b;
			return 1;
		}
	}
	if (!acc->isReal) { acc->isReal = 1; acc->r = acc->i; }
	double b = NumberValue (x);
	switch (op) {
	case OP_ADD: acc->r += b; return 1;
	case OP_SUB: acc->r -= b; return 1;
	case OP_MUL: acc->r *= b; return 1;
	default:
		if (b == 0.0) { LispError ("divide by zero"); return 0; }
		acc->r /= b;
		return 1;
	}
}

static SymExp AccValue (const Acc *acc)
{
	return acc->isReal ? MakeReal (acc->r) : MakeNumber (acc->i);
}

/* No argument gives 0, one gives itself (negated by -), more fold from
   the first. */
static SymExp Arithmetic (int op, int argc, SymExp *argv)
{
	Acc acc = { 0, 0, 0.0 };
	/* Two integers, the common case, directly. */
	if (argc == 2 && IsInt (argv [0]) && IsInt (argv [1]) && op != OP_DIV) {
		int a = IntValue (argv [0]), b = IntValue (argv [1]);
		return MakeNumber (op == OP_ADD ? WrapAdd (a, b) : op == OP_SUB ? WrapSub (a, b) : WrapMul (a, b));
	}
	if (argc == 0) return MakeNumber (0);
	if (!IsNumber (argv [0])) return BadArgument ("numberp", argv [0]);
	if (IsInt (argv [0])) acc.i = IntValue (argv [0]);
	else { acc.isReal = 1; acc.r = RealValue (argv [0]); }
	if (argc == 1 && op == OP_SUB) {
		acc.i = WrapSub (0, acc.i);
		acc.r = -acc.r;
	}
	for (int k = 1; k < argc; ++k)
		if (!Apply (&acc, op, argv [k])) return NULL;
	return AccValue (&acc);
}

SymExp Fn_Plus (int argc, SymExp *argv) { return Arithmetic (OP_ADD, argc, argv); }
SymExp Fn_Minus (int argc, SymExp *argv) { return Arithmetic (OP_SUB, argc, argv); }
SymExp Fn_Times (int argc, SymExp *argv) { return Arithmetic (OP_MUL, argc, argv); }
SymExp Fn_Divide (int argc, SymExp *argv) { return Arithmetic (OP_DIV, argc, argv); }

static SymExp Step (int argc, SymExp *argv, int delta)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	SymExp x = argv [0];
	if (IsInt (x)) return MakeNumber (WrapAdd (IntValue (x), delta));
	if (IsReal (x)) return MakeReal (RealValue (x) + delta);
	return BadArgument ("numberp", x);
}

SymExp Fn_OnePlus (int argc, SymExp *argv) { return Step (argc, argv, 1); }
SymExp Fn_OneMinus (int argc, SymExp *argv) { return Step (argc, argv, -1); }

/* <0, 0, >0; *ok 0 after a reported fault. Numbers compare by value
   (1 = 1.0), strings by their bytes; a number never meets a string. */
static int Compare (SymExp a, SymExp b, int *ok)
{
	*ok = 1;
	if (IsNumber (a) && IsNumber (b)) {
		if (IsInt (a) && IsInt (b)) return (IntValue (a) > IntValue (b)) - (IntValue (a) < IntValue (b));
		double x = NumberValue (a), y = NumberValue (b);
		return (x > y) - (x < y);
	}
	if (IsString (a) && IsString (b)) {
		int c = strcmp (StringText (a), StringText (b));
		return (c > 0) - (c < 0);
	}
	*ok = 0;
	SymExp bad = (IsNumber (a) || IsString (a)) ? b : a;
	BadArgument (IsString (a) ? "stringp" : "numberp", bad);
	return 0;
}

static int Ordered (SymExp x)
{
	return IsNumber (x) || IsString (x);
}

enum { CMP_EQ, CMP_NE, CMP_LT, CMP_LE, CMP_GT, CMP_GE };

static int Holds (int relation, int c)
{
	switch (relation) {
	case CMP_EQ: return c == 0;
	case CMP_NE: return c != 0;
	case CMP_LT: return c < 0;
	case CMP_LE: return c <= 0;
	case CMP_GT: return c > 0;
	default: return c >= 0;
	}
}

/* Every argument against its right neighbour; /= too, as AutoLISP
   defines it (only successive arguments are compared). */
static SymExp Comparison (int relation, int argc, SymExp *argv)
{
	int ok, truth = 1;
	if (argc == 2 && IsInt (argv [0]) && IsInt (argv [1])) {
		int a = IntValue (argv [0]), b = IntValue (argv [1]);
		return MakeBoolean (Holds (relation, (a > b) - (a < b)));
	}
	/* = and /= take the other values by identity, as every program's
	   (= (type x) 'INT) relies on; the others order numbers and strings. */
	int identity = relation == CMP_EQ || relation == CMP_NE;
	if (!ArgCount (argc, 1, -1)) return NULL;
	if (argc == 1) {
		if (!identity && !Ordered (argv [0])) return BadArgument ("numberp", argv [0]);
		return TrueExprPtr;
	}
	for (int k = 0; k + 1 < argc; ++k) {
		int c;
		ok = 1;
		if (identity && !(Ordered (argv [k]) && Ordered (argv [k + 1]))) c = !Eq (argv [k], argv [k + 1]);
		else c = Compare (argv [k], argv [k + 1], &ok);
		if (!ok) return NULL;
		if (!Holds (relation, c)) truth = 0;
	}
	return MakeBoolean (truth);
}

SymExp Fn_NumEq (int argc, SymExp *argv) { return Comparison (CMP_EQ, argc, argv); }
SymExp Fn_NumNotEq (int argc, SymExp *argv) { return Comparison (CMP_NE, argc, argv); }
SymExp Fn_LessThan (int argc, SymExp *argv) { return Comparison (CMP_LT, argc, argv); }
SymExp Fn_LessEqual (int argc, SymExp *argv) { return Comparison (CMP_LE, argc, argv); }
SymExp Fn_MoreThan (int argc, SymExp *argv) { return Comparison (CMP_GT, argc, argv); }
SymExp Fn_MoreEqual (int argc, SymExp *argv) { return Comparison (CMP_GE, argc, argv); }
