/* print.c -- printed forms of values, as AutoLISP shows them: symbols in
   capitals, reals with six significant digits and always a decimal point,
   strings quoted with escapes by prin1 and raw by princ. */
#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

int IntText (char *buffer, int value)
{
	char digits [12], *p = digits + sizeof digits;
	unsigned u = value < 0 ? 0u - (unsigned) value : (unsigned) value;
	int n = 0;
	do *--p = (char) ('0' + u % 10); while ((u /= 10) != 0);
	if (value < 0) buffer [n++] = '-';
	while (p < digits + sizeof digits) buffer [n++] = *p++;
	buffer [n] = '\0';
	return n;
}

/* %.6g without the formatter where the six digits are surely those it
   would give: no exponent (1e-4 <= |x| < 1e6), and the scaled value not
   so near a half that the one rounding of the scaling could matter.
   Powers of ten up to 1e9 are exact. 0 when the formatter must decide. */
static int ShortReal (char *buffer, size_t size, double value)
{
	static const double tens [] = { 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };
	double a = fabs (value);
	if (!(a >= 1e-4 && a < 1e6) || size < 24) return 0;
	/* The decimal exponent by comparison; one off at a boundary, the
	   digits' range check below leaves the value to the formatter. */
	static const double small [] = { 1e-4, 1e-3, 1e-2, 1e-1 };
	int e = 5;
	while (e > -4 && a < (e >= 0 ? tens [e] : small [e + 4])) --e;
	double m = a * tens [5 - e], r = floor (m + 0.5);
	if (fabs (m - floor (m) - 0.5) < 1e-6 || r < 1e5 || r > 999999) return 0;
	char digits [7];
	IntText (digits, (int) r);
	int whole = e >= 0 ? e + 1 : 0, last = 6, n = 0;
	while (last > whole && digits [last - 1] == '0') --last;
	if (value < 0) buffer [n++] = '-';
	if (whole == 0) {
		buffer [n++] = '0';
		buffer [n++] = '.';
		for (int z = -e - 1; z > 0; --z) buffer [n++] = '0';
	} else {
		memcpy (buffer + n, digits, (size_t) whole);
		n += whole;
		buffer [n++] = '.';
		if (last == whole) buffer [n++] = '0';
	}
	memcpy (buffer + n, digits + whole, (size_t) (last - whole));
	n += last - whole;
	buffer [n] = '\0';
	return 1;
}

void RealText (char *buffer, size_t size, double value)
{
	char text [64], *e;
	if (isnan (value)) { snprintf (buffer, size, "-1.#IND"); return; }
	if (isinf (value)) { snprintf (buffer, size, value > 0 ? "1.#INF" : "-1.#INF"); return; }
	if (ShortReal (buffer, size, value)) return;
	snprintf (text, sizeof text, "%.6g", value);
	e = strchr (text, 'e');
	char mantissa [80], exponent [16] = "";
	if (e) {
		/* Three exponent digits: 1.0e+006. */
		int ex = atoi (e + 1);
		snprintf (exponent, sizeof exponent, "e%c%03d", ex < 0 ? '-' : '+', ex < 0 ? -ex : ex);
		*e = '\0';
	}
	snprintf (mantissa, sizeof mantissa, "%s%s", text, strchr (text, '.') ? "" : ".0");
	snprintf (buffer, size, "%s%s", mantissa, exponent);
}

/* TextAddChar in line, for the punctuation of lists. */
static void AddChar (TextBuffer *b, char c)
{
	if (b->length + 2 > b->capacity) { TextAdd (b, &c, 1); return; }
	b->text [b->length++] = c;
	b->text [b->length] = '\0';
}

static void AddName (TextBuffer *b, const char *name)
{
	char upper [64];
	size_t n = 0;
	for (; *name; ++name) {
		char c = *name;
		if (n == sizeof upper) { TextAdd (b, upper, n); n = 0; }
		upper [n++] = c >= 'a' && c <= 'z' ? (char) (c - 'a' + 'A') : c;
	}
	TextAdd (b, upper, n);
}

static void AddString (TextBuffer *b, const char *text, int escape)
{
	if (!escape) { TextAddString (b, text); return; }
	TextAddChar (b, '"');
	for (const unsigned char *p = (const unsigned char *) text; *p; ++p) {
		/* Plain characters go in runs. */
		const unsigned char *q = p;
		while (*q >= 32 && *q != 127 && *q != '\\' && *q != '"') ++q;
		if (q > p) TextAdd (b, (const char *) p, (size_t) (q - p));
		if (*(p = q) == '\0') break;
		switch (*p) {
		case '\\': TextAddString (b, "\\\\"); break;
		case '"': TextAddString (b, "\\\""); break;
		case 27: TextAddString (b, "\\e"); break;
		case '\n': TextAddString (b, "\\n"); break;
		case '\r': TextAddString (b, "\\r"); break;
		case '\t': TextAddString (b, "\\t"); break;
		default:
			if (*p < 32 || *p == 127) TextPrintf (b, "\\%03o", *p);
			else TextAddChar (b, (char) *p);
		}
	}
	TextAddChar (b, '"');
}

void PrintText (TextBuffer *b, SymExp x, int escape)
{
	char number [64];
	if (x == NULL) { TextAddString (b, "nil"); return; }
	switch (x->Type) {
	case LT_INT: TextAdd (b, number, (size_t) IntText (number, x->Cell.Number)); return;
	case LT_REAL: RealText (number, sizeof number, x->Cell.Real); TextAddString (b, number); return;
	case LT_STR: AddString (b, x->Cell.String.Text, escape); return;
	case LT_SYM: AddName (b, AtomList [x->Cell.Symbol.Atom].Name); return;
	case LT_SUBR: TextPrintf (b, "<Subr: #%x>", x->Cell.Subr.Id); return;
	case LT_USUBR: TextPrintf (b, "<Exsubr: #%x>", x->Cell.Usubr.Id); return;
	case LT_FILE: TextPrintf (b, "<File: #%x>", x->Cell.File.Id); return;
	case LT_ENAME: TextPrintf (b, "<Entity name: %lx>", x->Cell.Handle.Id); return;
	case LT_PICKSET: TextPrintf (b, "<Selection set: %lx>", x->Cell.Handle.Id); return;
	case LT_CATCHERR: TextAddString (b, "#<%catch-all-apply-error%>"); return;
	case LT_VLAOBJECT: case LT_VARIANT: case LT_SAFEARRAY: ObjectValueText (b, x, escape); return;
	case LT_CONS: break;
	default: TextAddString (b, "<?>"); return;
	}
	AddChar (b, '(');
	for (;;) {
		PrintText (b, Car (x), escape);
		x = Cdr (x);
		if (x == NULL) break;
		if (!IsCons (x)) {
			TextAddString (b, " . ");
			PrintText (b, x, escape);
			break;
		}
		AddChar (b, ' ');
	}
	AddChar (b, ')');
}

char *PrintString (SymExp x, int escape)
{
	TextBuffer b;
	TextInit (&b);
	PrintText (&b, x, escape);
	return b.text;
}

/* Most printed forms fit the local buffer, which spares the heap; a
   longer one moves on to text of the collector's. */
void PrintValue (FILE *stream, SymExp x, int escape)
{
	char local [512];
	TextBuffer b = { local, 0, sizeof local };
	local [0] = '\0';
	PrintText (&b, x, escape);
	fwrite (b.text, 1, b.length, stream);
}

/* The stream of an optional file argument: nil or absent is the screen. */
static FILE *OutputStream (int argc, SymExp *argv, int index)
{
	if (argc <= index || argv [index] == NULL) return LispOutput;
	SymExp f = argv [index];
	if (!TypeIs (f, LT_FILE) || f->Cell.File.Stream == NULL || f->Cell.File.Mode == 'r') {
		BadArgument ("streamp", f);
		return NULL;
	}
	return f->Cell.File.Stream;
}

static SymExp PrintCommon (int argc, SymExp *argv, int escape, const char *before, const char *after)
{
	if (!ArgCount (argc, 0, 2)) return NULL;
	if (argc == 0) return NullSymbol;
	FILE *out = OutputStream (argc, argv, 1);
	if (out == NULL) return NULL;
	errno = 0;
	if (*before) fputs (before, out);
	PrintValue (out, argv [0], escape);
	if (*after) fputs (after, out);
	if (argc > 1 && FileWriteFailed (argv [1], out)) return NULL;
	return argv [0];
}

SymExp Fn_Prin1 (int argc, SymExp *argv)
{
	return PrintCommon (argc, argv, 1, "", "");
}

SymExp Fn_Princ (int argc, SymExp *argv)
{
	return PrintCommon (argc, argv, 0, "", "");
}

SymExp Fn_Print (int argc, SymExp *argv)
{
	return PrintCommon (argc, argv, 1, "\n", " ");
}

SymExp Fn_Terpri (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	fputc ('\n', LispOutput);
	return NULL;
}

SymExp Fn_Prompt (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &text)) return NULL;
	fputs (text, LispOutput);
	return NULL;
}
