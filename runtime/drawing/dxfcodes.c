/* dxfcodes.c -- what reading and writing drawing files share: the kind of
   value each group code carries, numbers as text both ways (decimal only,
   the shortest text that reads back the same value), the versions, and
   the code pages of files older than AC1021. */
#include <errno.h>
#include <iconv.h>
#include <limits.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "dxf.h"

int DxfKindOf (int code)
{
	if (code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399)
		|| code == 480 || code == 481 || code == 1005)
		return DK_HANDLE;
	if ((code >= 310 && code <= 319) || code == 1004) return DK_BINARY;
	if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239)
		|| (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
		return DK_REAL;
	if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289)
		|| (code >= 370 && code <= 389) || (code >= 400 && code <= 409)
		|| (code >= 1060 && code <= 1070))
		return DK_INT16;
	if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459)
		|| code == 1071)
		return DK_INT32;
	if (code >= 160 && code <= 169) return DK_INT64;
	if (code >= 290 && code <= 299) return DK_BOOL;
	return DK_STRING;
}

int DxfIsPointCode (int code)
{
	return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210
		|| (code >= 1010 && code <= 1013);
}

int DxfIsReference (int code)
{
	return code >= 330 && code <= 369;
}

/* Angles are degrees in a file and radians in the drawing, as entget
   shows them; MTEXT keeps its rotation in radians in the file too. */
int DxfIsAngle (int code, const char *type)
{
	return code >= 50 && code <= 58 && !(code == 50 && strcmp (type, "MTEXT") == 0);
}

double DxfRadians (double degrees)
{
	return degrees * (M_PI / 180.0);
}

/* The degrees that give back these radians, in the fewest decimals: an
   angle read and written again keeps the value it had in the file. */
double DxfDegrees (double radians)
{
	double d = radians * (180.0 / M_PI);
	if (!isfinite (d)) return d;
	for (int k = 0; k <= 15; ++k) {
		double scale = pow (10.0, k), c = nearbyint (d * scale) / scale;
		if (DxfRadians (c) == radians) return c;
	}
	for (int step = -4; step <= 4; ++step) {
		double c = d;
		for (int i = 0; i < (step < 0 ? -step : step); ++i) c = nextafter (c, step < 0 ? -INFINITY : INFINITY);
		if (DxfRadians (c) == radians) return c;
	}
	return d;
}

/* The few angles whose degrees do not come back from their radians in
   the fewest decimals (126.8699999999999903 reads back as 126.87): the
   degrees the file had, by the value cell that holds the radians. A file
   being read fills a table of its own, which becomes the drawing's when
   the file is in (or joins it, for a file merged into the drawing). */
typedef struct Remembered { SymExp Cell; double Degrees; } Remembered;
typedef struct AngleTable { Remembered *Slots; size_t Size, Count; } AngleTable;
static AngleTable Drawing, Reading;

static size_t AngleSlot (const AngleTable *t, SymExp cell)
{
	size_t i = ((size_t) cell >> 4) * 2654435761u;
	for (i &= t->Size - 1; t->Slots [i].Cell != NULL && t->Slots [i].Cell != cell; i = (i + 1) & (t->Size - 1))
		continue;
	return i;
}

static void Remember (AngleTable *t, SymExp cell, double degrees)
{
	size_t i;
	if (2 * (t->Count + 1) > t->Size) {
		AngleTable old = *t;
		t->Size = old.Size ? 2 * old.Size : 64;
		t->Slots = LispAlloc (t->Size * sizeof *t->Slots);
		t->Count = 0;
		for (size_t k = 0; k < old.Size; ++k)
			if (old.Slots [k].Cell != NULL) Remember (t, old.Slots [k].Cell, old.Slots [k].Degrees);
	}
	i = AngleSlot (t, cell);
	if (t->Slots [i].Cell == NULL) ++t->Count;
	t->Slots [i].Cell = cell;
	t->Slots [i].Degrees = degrees;
}

void DxfAnglesBegin (void)
{
	memset (&Reading, 0, sizeof Reading);
}

void DxfAnglesEnd (int kept, int whole)
{
	if (kept && whole) Drawing = Reading;
	else if (kept)
		for (size_t k = 0; k < Reading.Size; ++k)
			if (Reading.Slots [k].Cell != NULL) Remember (&Drawing, Reading.Slots [k].Cell, Reading.Slots [k].Degrees);
	memset (&Reading, 0, sizeof Reading);
}

SymExp DxfAngleValue (double degrees)
{
	SymExp cell = MakeReal (DxfRadians (degrees));
	if (DxfDegrees (RealValue (cell)) != degrees && isfinite (degrees)) Remember (&Reading, cell, degrees);
	return cell;
}

double DxfAngleDegrees (SymExp value)
{
	double radians = NumberValue (value);
	if (Drawing.Size != 0 && IsReal (value)) {
		size_t i = AngleSlot (&Drawing, value);
		if (Drawing.Slots [i].Cell == value && DxfRadians (Drawing.Slots [i].Degrees) == radians)
			return Drawing.Slots [i].Degrees;
	}
	return DxfDegrees (radians);
}

/* ---- Numbers ------------------------------------------------------------ */

static const double Tens [] = {
	1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
	1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22
};

static const char *SkipBlanks (const char *p)
{
	while (*p == ' ' || *p == '\t') ++p;
	return p;
}

/* [+-] digits [. digits] [e [+-] digits], at least one digit before the
   exponent. A mantissa below 2^53 scaled by at most 10^22 is exact in a
   double, so one multiplication or division rounds correctly; anything
   else goes to strtod, which sees only text of that shape. */
int DxfParseReal (const char *text, double *value)
{
	const char *p = SkipBlanks (text), *start = p;
	uint64_t mantissa = 0;
	int digits = 0, scale = 0, exponent = 0, negative = 0, exact = 1;
	if (*p == '+' || *p == '-') negative = *p++ == '-';
	for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
		if (mantissa < 1000000000000000000ULL) mantissa = mantissa * 10 + (uint64_t) (*p - '0');
		else exact = 0;
	}
	if (*p == '.') {
		for (++p; *p >= '0' && *p <= '9'; ++p, ++digits) {
			if (mantissa < 1000000000000000000ULL) { mantissa = mantissa * 10 + (uint64_t) (*p - '0'); ++scale; }
			else if (*p != '0') exact = 0;
		}
	}
	if (digits == 0) return 0;
	if (*p == 'e' || *p == 'E') {
		int sign = 1, n = 0;
		++p;
		if (*p == '+' || *p == '-') sign = *p++ == '-' ? -1 : 1;
		if (*p < '0' || *p > '9') return 0;
		for (; *p >= '0' && *p <= '9'; ++p) if (n < 100000) n = n * 10 + (*p - '0');
		exponent = sign * n;
	}
	if (*SkipBlanks (p) != '\0') return 0;
	exponent -= scale;
	if (exact && mantissa < (1ULL << 53) && exponent >= -22 && exponent <= 22) {
		double m = (double) mantissa;
		*value = exponent < 0 ? m / Tens [-exponent] : m * Tens [exponent];
	} else {
		char buffer [128];
		size_t n = (size_t) (p - start);
		char *copy = n < sizeof buffer ? buffer : malloc (n + 1);
		if (copy == NULL) return 0;
		memcpy (copy, start, n);
		copy [n] = '\0';
		errno = 0;
		*value = strtod (copy, NULL);
		if (copy != buffer) free (copy);
		if (!isfinite (*value)) return 0;
		return 1;
	}
	if (negative) *value = -*value;
	return 1;
}

int DxfParseInt (const char *text, long long *value)
{
	const char *p = SkipBlanks (text);
	long long n = 0;
	int negative = 0, digits = 0;
	if (*p == '+' || *p == '-') negative = *p++ == '-';
	for (; *p >= '0' && *p <= '9'; ++p, ++digits) {
		if (n > (LLONG_MAX - 9) / 10) return 0;
		n = n * 10 + (*p - '0');
	}
	if (digits == 0 || *SkipBlanks (p) != '\0') return 0;
	*value = negative ? -n : n;
	return 1;
}

/* Digits of an unsigned number, with a point before the last places. */
static int Digits (uint64_t n, int places, char *out)
{
	char buffer [32];
	int len = 0, written = 0;
	do { buffer [len++] = (char) ('0' + n % 10); n /= 10; } while (n != 0 || len <= places);
	for (int i = len - 1; i >= 0; --i) {
		out [written++] = buffer [i];
		if (i == places && places > 0) out [written++] = '.';
	}
	return written;
}

int DxfFormatReal (double value, int places, char *out)
{
	int n = 0;
	if (!isfinite (value)) value = isnan (value) ? 0.0 : value > 0 ? 1e308 : -1e308;
	if (value == 0.0) return (int) (memcpy (out, "0.0", 4), 3);
	if (places >= 0) {
		if (places > 16) places = 16;
		n = snprintf (out, 32, "%.*f", places, value);
		if (n <= 0 || n >= 32) return snprintf (out, 32, "%.16g", value);
		if (strchr (out, '.') != NULL) {
			while (out [n - 1] == '0' && out [n - 2] != '.') out [--n] = '\0';
		} else {
			memcpy (out + n, ".0", 3);
			n += 2;
		}
		if (strcmp (out, "-0.0") == 0) return (int) (memcpy (out, "0.0", 4), 3);
		return n;
	}
	/* The fewest decimals k for which value is m / 10^k exactly. */
	double magnitude = fabs (value);
	if (magnitude < 9007199254740992.0 && magnitude >= 1e-7) {
		for (int k = 0; k <= 17; ++k) {
			double scaled = magnitude * Tens [k];
			if (scaled >= 9007199254740992.0) break;
			double m = nearbyint (scaled);
			if ((k == 0 ? m : m / Tens [k]) == magnitude) {
				if (value < 0) out [n++] = '-';
				n += Digits ((uint64_t) m, k, out + n);
				if (k == 0) { memcpy (out + n, ".0", 3); n += 2; }
				out [n] = '\0';
				return n;
			}
		}
	}
	for (int precision = 15; precision <= 17; ++precision) {
		n = snprintf (out, 32, "%.*g", precision, value);
		if (strtod (out, NULL) == value) break;
	}
	return n;
}

int DxfVersionNumber (const char *acadver)
{
	if (acadver == NULL || (acadver [0] != 'A' && acadver [0] != 'a')) return 1009;
	return atoi (acadver + 2) > 0 ? atoi (acadver + 2) : 1009;
}

/* ---- Code pages --------------------------------------------------------- */

struct DxfCodepage {
	iconv_t Conversion;
};

/* ANSI_1252 and DOS437 are CP1252 and CP437 to iconv. */
DxfCodepage *DxfCodepageOpen (const char *dwgcodepage, int toFile)
{
	char name [32];
	const char *digits = dwgcodepage;
	iconv_t c;
	DxfCodepage *cp;
	if (dwgcodepage == NULL) return NULL;
	while (*digits && (*digits < '0' || *digits > '9')) ++digits;
	if (*digits == '\0' || strlen (digits) > 8) return NULL;
	snprintf (name, sizeof name, "CP%s", digits);
	c = toFile ? iconv_open (name, "UTF-8") : iconv_open ("UTF-8", name);
	if (c == (iconv_t) -1) return NULL;
	cp = malloc (sizeof *cp);
	if (cp == NULL) { iconv_close (c); return NULL; }
	cp->Conversion = c;
	return cp;
}

char *DxfCodepageConvert (DxfCodepage *cp, const char *text, size_t length)
{
	size_t i = 0, room, left = length;
	char *out, *in = (char *) text, *at;
	if (cp == NULL) return NULL;
	while (i < length && (unsigned char) text [i] < 128) ++i;
	if (i == length) return NULL;
	room = length * 4 + 1;
	out = LispAllocAtomic (room);
	at = out;
	iconv (cp->Conversion, NULL, NULL, NULL, NULL);
	if (iconv (cp->Conversion, &in, &left, &at, &room) == (size_t) -1) return NULL;
	*at = '\0';
	return out;
}

void DxfCodepageClose (DxfCodepage *cp)
{
	if (cp == NULL) return;
	iconv_close (cp->Conversion);
	free (cp);
}
