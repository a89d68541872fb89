/* math.c -- the rest of AutoLISP's numeric built-ins: trigonometry,
   logarithms and powers, conversions between integers and reals, integer
   remainders and bit operations, extremes and numeric predicates. Integer
   results wrap around at 32 bits as the arithmetic does. */
#include <limits.h>
#include <math.h>

#include "lisp.h"

/* One numeric argument, its value as a double. */
static int OneNumber (int argc, SymExp *argv, double *x)
{
	return ArgCount (argc, 1, 1) && ArgNumber (argv [0], x);
}

static SymExp Undefined (SymExp argument)
{
	return LispError ("function undefined for argument: %s", PrintString (argument, 1));
}

SymExp Fn_Sin (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeReal (sin (x)) : NULL;
}

SymExp Fn_Cos (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeReal (cos (x)) : NULL;
}

/* (atan y [x]): with x, the angle of the vector (x, y), so a zero x gives
   plus or minus a right angle by the sign of y. */
SymExp Fn_Atan (int argc, SymExp *argv)
{
	double y, x = 1.0;
	if (!ArgCount (argc, 1, 2) || !ArgNumber (argv [0], &y)) return NULL;
	if (argc == 2 && !ArgNumber (argv [1], &x)) return NULL;
	return MakeReal (argc == 2 ? atan2 (y, x) : atan (y));
}

SymExp Fn_Exp (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeReal (exp (x)) : NULL;
}

SymExp Fn_Log (int argc, SymExp *argv)
{
	double x;
	if (!OneNumber (argc, argv, &x)) return NULL;
	if (!(x > 0.0)) return Undefined (argv [0]);
	return MakeReal (log (x));
}

SymExp Fn_Sqrt (int argc, SymExp *argv)
{
	double x;
	if (!OneNumber (argc, argv, &x)) return NULL;
	if (x < 0.0) return Undefined (argv [0]);
	return MakeReal (sqrt (x));
}

/* Integer powers of integers stay integers (wrapping; a negative power
   truncates toward zero as integer division does); anything else is a
   real. */
SymExp Fn_Expt (int argc, SymExp *argv)
{
	double base, power;
	if (!ArgCount (argc, 2, 2) || !ArgNumber (argv [0], &base) || !ArgNumber (argv [1], &power))
		return NULL;
	if (IsInt (argv [0]) && IsInt (argv [1])) {
		int b = IntValue (argv [0]), p = IntValue (argv [1]);
		if (p < 0) {
			if (b == 0) return LispError ("divide by zero");
			if (b == 1) return MakeNumber (1);
			if (b == -1) return MakeNumber (p % 2 ? -1 : 1);
			return MakeNumber (0);
		}
		unsigned result = 1, factor = (unsigned) b;
		for (unsigned n = (unsigned) p; n != 0; n >>= 1) {
			if (n & 1) result *= factor;
			factor *= factor;
		}
		return MakeNumber ((int) result);
	}
	double r = pow (base, power);
	if (isnan (r)) return Undefined (argv [0]);
	if (base == 0.0 && power < 0.0) return LispError ("divide by zero");
	return MakeReal (r);
}

/* Truncation toward zero; a real beyond the integer range stays a real,
   truncated. */
SymExp Fn_Fix (int argc, SymExp *argv)
{
	double x;
	if (!OneNumber (argc, argv, &x)) return NULL;
	if (IsInt (argv [0])) return argv [0];
	double t = trunc (x);
	if (t >= -2147483648.0 && t <= 2147483647.0) return MakeNumber ((int) t);
	return MakeReal (t);
}

SymExp Fn_Float (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeReal (x) : NULL;
}

/* (rem a b c ...) is (rem (rem a b) c); the sign follows the dividend.
   No argument gives 0, one gives itself. */
SymExp Fn_Rem (int argc, SymExp *argv)
{
	double x;
	if (argc == 0) return MakeNumber (0);
	if (!ArgNumber (argv [0], &x)) return NULL;
	SymExp acc = argv [0];
	for (int k = 1; k < argc; ++k) {
		double y;
		if (!ArgNumber (argv [k], &y)) return NULL;
		if (y == 0.0) return LispError ("divide by zero");
		if (IsInt (acc) && IsInt (argv [k])) {
			int a = IntValue (acc), b = IntValue (argv [k]);
			acc = MakeNumber (b == -1 ? 0 : a % b);
		} else {
			acc = MakeReal (fmod (NumberValue (acc), y));
		}
	}
	return acc;
}

/* Two positive integers. */
SymExp Fn_Gcd (int argc, SymExp *argv)
{
	int a, b;
	if (!ArgCount (argc, 2, 2) || !ArgInt (argv [0], &a) || !ArgInt (argv [1], &b)) return NULL;
	if (a <= 0) return LispError ("improper argument: %d", a);
	if (b <= 0) return LispError ("improper argument: %d", b);
	while (b != 0) {
		int t = a % b;
		a = b;
		b = t;
	}
	return MakeNumber (a);
}

SymExp Fn_BitNot (int argc, SymExp *argv)
{
	int n;
	if (!ArgCount (argc, 1, 1) || !ArgInt (argv [0], &n)) return NULL;
	return MakeNumber (~n);
}

/* The 4-bit operator of boole gives the result bit for each pair of
   argument bits: 8 for (0 0), 4 for (0 1), 2 for (1 0), 1 for (1 1). So
   1 is and, 6 exclusive or, 7 or, 8 nor. */
static unsigned BooleStep (int op, unsigned a, unsigned b)
{
	unsigned r = 0;
	if (op & 8) r |= ~a & ~b;
	if (op & 4) r |= ~a & b;
	if (op & 2) r |= a & ~b;
	if (op & 1) r |= a & b;
	return r;
}

/* Folds the integers of argv from index first with the operator; no
   integer gives 0. */
static SymExp BitFold (int op, int argc, SymExp *argv, int first)
{
	unsigned acc = 0;
	for (int k = first; k < argc; ++k) {
		int n;
		if (!ArgInt (argv [k], &n)) return NULL;
		acc = k == first ? (unsigned) n : BooleStep (op, acc, (unsigned) n);
	}
	return MakeNumber ((int) acc);
}

SymExp Fn_Logand (int argc, SymExp *argv)
{
	return BitFold (1, argc, argv, 0);
}

SymExp Fn_Logior (int argc, SymExp *argv)
{
	return BitFold (7, argc, argv, 0);
}

SymExp Fn_Boole (int argc, SymExp *argv)
{
	int op;
	if (!ArgCount (argc, 2, -1) || !ArgInt (argv [0], &op)) return NULL;
	return BitFold (op & 15, argc, argv, 1);
}

/* A logical shift of the 32 bits: left for a positive count, right for a
   negative one, zeros shifted in either way. */
SymExp Fn_Lsh (int argc, SymExp *argv)
{
	int n = 0, bits = 0;
	if (!ArgCount (argc, 0, 2)) return NULL;
	if (argc >= 1 && !ArgInt (argv [0], &n)) return NULL;
	if (argc == 2 && !ArgInt (argv [1], &bits)) return NULL;
	unsigned u = (unsigned) n;
	if (bits >= 32 || bits <= -32) return MakeNumber (0);
	return MakeNumber ((int) (bits >= 0 ? u << bits : u >> -bits));
}

/* max and min: a real among the arguments makes the result real. */
static SymExp Extreme (int argc, SymExp *argv, int wantMax)
{
	if (argc == 0) return MakeNumber (0);
	int anyReal = 0, best = 0;
	double bestValue = 0.0;
	for (int k = 0; k < argc; ++k) {
		double x;
		if (!ArgNumber (argv [k], &x)) return NULL;
		if (IsReal (argv [k])) anyReal = 1;
		if (k == 0 || (wantMax ? x > bestValue : x < bestValue)) {
			best = k;
			bestValue = x;
		}
	}
	if (anyReal && IsInt (argv [best])) return MakeReal (bestValue);
	return argv [best];
}

SymExp Fn_Max (int argc, SymExp *argv)
{
	return Extreme (argc, argv, 1);
}

SymExp Fn_Min (int argc, SymExp *argv)
{
	return Extreme (argc, argv, 0);
}

SymExp Fn_Abs (int argc, SymExp *argv)
{
	double x;
	if (!OneNumber (argc, argv, &x)) return NULL;
	if (IsInt (argv [0])) {
		int n = IntValue (argv [0]);
		return n < 0 ? MakeNumber ((int) (0u - (unsigned) n)) : argv [0];
	}
	return x < 0.0 ? MakeReal (-x) : argv [0];
}

SymExp Fn_Minusp (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeBoolean (x < 0.0) : NULL;
}

SymExp Fn_Zerop (int argc, SymExp *argv)
{
	double x;
	return OneNumber (argc, argv, &x) ? MakeBoolean (x == 0.0) : NULL;
}

SymExp Fn_Numberp (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (IsNumber (argv [0]));
}
