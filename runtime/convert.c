/* convert.c -- distances and angles to text and back (rtos, distof,
   angtos, angtof) in every units mode of the drawing program, and cvunit
   over a small table of real-world units. Defaults come from the system
   variables LUNITS, LUPREC, AUNITS, AUPREC, DIMZIN and UNITMODE. */
#include <ctype.h>
#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"
#include "drawing/drawing.h"

/* More decimals than a double holds only show noise. */
#define MAX_DECIMALS 16
/* Fractions go down to 1/256, as the units precision does. */
#define MAX_FRACTION_BITS 8

/* ---- Settings ---------------------------------------------------------- */

/* A system variable that shapes the text (an integer). */
static int Setting (const char *name)
{
	SymExp value = SysvarGet (name);
	return IsInt (value) ? IntValue (value) : 0;
}

static SymExp Rejected (void)
{
	return LispError ("AutoCAD rejected function");
}

/* An optional integer argument: absent or nil gives the system variable,
   which is read only then. */
static int OptionalInt (int argc, SymExp *argv, int index, const char *fallback, int *value)
{
	if (argc <= index || argv [index] == NULL) {
		*value = Setting (fallback);
		return 1;
	}
	return ArgInt (argv [index], value);
}

/* ---- Numbers to text --------------------------------------------------- */

/* A few units in the last place up, so that a half that binary cannot
   hold exactly (2.675) rounds away from zero as it reads; never enough
   to show in a digit of the rounding unit. */
static double Nudge (double x, double unit)
{
	double up = fabs (x) * 4 * DBL_EPSILON;
	if (up > unit * 1e-3) up = unit * 1e-3;
	return x < 0.0 ? x - up : x + up;
}

static double DecimalUnit (int decimals)
{
	return pow (10.0, -decimals);
}

/* The digits of a number text (its exponent aside) are all zeros. */
static int ShowsZero (const char *text)
{
	for (; *text && *text != 'E'; ++text)
		if (*text >= '1' && *text <= '9') return 0;
	return 1;
}

/* DIMZIN 8 drops trailing zeros of the decimals (and a bare point), 4
   drops the zero before the point. text holds a non-negative number. */
static void Suppress (char *text, int dimzin)
{
	char *point = strchr (text, '.');
	if ((dimzin & 8) && point) {
		char *exponent = strchr (text, 'E');
		char *end = exponent ? exponent : text + strlen (text);
		char *last = end;
		while (last > point + 1 && last [-1] == '0') --last;
		if (last == point + 1) --last;
		memmove (last, end, strlen (end) + 1);
	}
	if ((dimzin & 4) && text [0] == '0' && text [1] == '.') memmove (text, text + 1, strlen (text));
}

/* value >= 0 with a fixed number of decimals. */
static void Fixed (char *out, size_t size, double value, int decimals, int dimzin)
{
	snprintf (out, size, "%.*f", decimals, Nudge (value, DecimalUnit (decimals)));
	Suppress (out, dimzin);
}

/* Units of 1/2^bits split into whole units and a reduced fraction n/d. */
static void Fraction (long long units, int bits, long long *whole, int *numerator, int *denominator)
{
	int d = 1 << bits;
	*whole = units / d;
	int n = (int) (units % d);
	while (n != 0 && n % 2 == 0) { n /= 2; d /= 2; }
	*numerator = n;
	*denominator = d;
}

/* A value as whole units of 1/2^bits. */
static long long Units (double value, int bits)
{
	return llround (Nudge (value, 1.0 / (1 << bits)) * (double) (1 << bits));
}

/* Beyond this a double has no fraction bits left to show. */
#define WHOLE_ONLY 4.5e15

/* "17 1/2" (or "17-1/2" as typed under UNITMODE 1), "1/2", "17"; the
   whole part also when zero if keepZero. */
static void FractionText (TextBuffer *b, long long whole, int n, int d, int typed, int keepZero)
{
	if (n == 0) { TextPrintf (b, "%lld", whole); return; }
	if (whole != 0 || keepZero) TextPrintf (b, "%lld%c", whole, typed ? '-' : ' ');
	TextPrintf (b, "%d/%d", n, d);
}

/* Feet and inches: DIMZIN's two low bits say whether zero feet and zero
   inches show (0 neither, 1 both, 2 only feet, 3 only inches). */
static void FeetInches (TextBuffer *b, double feet, const char *inches, int inchesZero,
	int dimzin, int typed)
{
	int z = dimzin & 3;
	int showFeet = feet != 0.0 || z == 1 || z == 2;
	int showInches = !inchesZero || z == 1 || z == 3 || !showFeet;
	if (showFeet) TextPrintf (b, "%.0f'", feet);
	if (showFeet && showInches && !typed) TextAddChar (b, '-');
	if (showInches) TextPrintf (b, "%s\"", inches);
}

/* The text of rtos for |value| (the caller writes the sign). */
static void DistanceText (TextBuffer *b, double a, int mode, int precision, int dimzin, int typed)
{
	char text [400];
	int decimals = precision > MAX_DECIMALS ? MAX_DECIMALS : precision;
	int bits = precision > MAX_FRACTION_BITS ? MAX_FRACTION_BITS : precision;
	switch (mode) {
	case 1: {
		double magnitude = a > 0.0 ? pow (10.0, floor (log10 (a))) : 1.0;
		snprintf (text, sizeof text, "%.*E", decimals, Nudge (a, magnitude * DecimalUnit (decimals)));
		Suppress (text, dimzin & 8);
		TextAddString (b, text);
		return;
	}
	case 2:
		Fixed (text, sizeof text, a, decimals, dimzin);
		TextAddString (b, text);
		return;
	case 3: {
		double feet = floor (a / 12.0);
		Fixed (text, sizeof text, a - feet * 12.0, decimals, 0);
		if (atof (text) >= 12.0) {
			feet += 1.0;
			Fixed (text, sizeof text, 0.0, decimals, 0);
		}
		int zero = ShowsZero (text);
		Suppress (text, dimzin);
		FeetInches (b, feet, text, zero, dimzin, typed);
		return;
	}
	case 4: {
		if (a >= WHOLE_ONLY) {
			double feet = floor (a / 12.0), rest = floor (a - feet * 12.0);
			snprintf (text, sizeof text, "%.0f", rest);
			FeetInches (b, feet, text, rest == 0.0, dimzin, typed);
			return;
		}
		long long units = Units (a, bits), perFoot = 12LL << bits, whole;
		int n, d;
		double feet = (double) (units / perFoot);
		Fraction (units % perFoot, bits, &whole, &n, &d);
		int z = dimzin & 3;
		int showFeet = feet != 0.0 || z == 1 || z == 2;
		TextBuffer inches;
		TextInit (&inches);
		FractionText (&inches, whole, n, d, typed, showFeet);
		FeetInches (b, feet, inches.text, units % perFoot == 0, dimzin, typed);
		return;
	}
	default: {
		long long whole;
		int n, d;
		if (a >= WHOLE_ONLY) { TextPrintf (b, "%.0f", a); return; }
		Fraction (Units (a, bits), bits, &whole, &n, &d);
		FractionText (b, whole, n, d, typed, 0);
		return;
	}
	}
}

/* (rtos number [mode [precision]]) */
SymExp Fn_Rtos (int argc, SymExp *argv)
{
	double x;
	int mode, precision;
	if (!ArgCount (argc, 1, 3) || !ArgNumber (argv [0], &x)) return NULL;
	if (!OptionalInt (argc, argv, 1, "LUNITS", &mode)) return NULL;
	if (!OptionalInt (argc, argv, 2, "LUPREC", &precision)) return NULL;
	if (mode < 1 || mode > 5 || precision < 0) return Rejected ();
	if (!isfinite (x)) {
		char text [32];
		RealText (text, sizeof text, x);
		return MakeString (text);
	}
	TextBuffer b;
	TextInit (&b);
	/* DIMZIN shapes every mode; UNITMODE only feet and fractions. */
	DistanceText (&b, fabs (x), mode, precision, Setting ("DIMZIN"), mode >= 3 && (Setting ("UNITMODE") & 1));
	/* A negative value that rounds to zero shows no sign. */
	if (x < 0.0 && !ShowsZero (b.text)) {
		TextBuffer s;
		TextInit (&s);
		TextAddChar (&s, '-');
		TextAddString (&s, b.text);
		return MakeStringOwned (s.text);
	}
	return MakeStringOwned (b.text);
}

/* ---- Angles to text ---------------------------------------------------- */

/* An angle reduced to [0, 2 pi). */
static double Circle (double radians)
{
	double r = fmod (radians, 2 * PI);
	if (r < 0.0) r += 2 * PI;
	if (r >= 2 * PI) r = 0.0;
	return r;
}

/* Degrees as degrees, minutes and seconds: precision 0 shows degrees,
   1-2 minutes, 3-4 seconds, more gives seconds decimals. full is the
   value that wraps to 0 (360, or 0 for none); the rounded degrees are
   returned so that a bearing can tell 0 and 90 apart. */
static double DmsText (TextBuffer *b, double degrees, int precision, double full)
{
	int p = precision > MAX_FRACTION_BITS ? MAX_FRACTION_BITS : precision;
	int decimals = p > 4 ? p - 4 : 0;
	double scale = p == 0 ? 1.0 : p <= 2 ? 60.0 : 3600.0 * pow (10.0, decimals);
	long long units = llround (Nudge (degrees, 1.0 / scale) * scale);
	long long perDegree = llround (scale);
	if (full > 0.0 && units >= (long long) full * perDegree) units = 0;
	long long d = units / perDegree, rest = units % perDegree;
	TextPrintf (b, "%lldd", d);
	if (p >= 1) {
		long long perMinute = perDegree / 60;
		TextPrintf (b, "%lld'", rest / perMinute);
		if (p >= 3) {
			long long s = rest % perMinute;
			long long unit = perMinute / 60;	/* 10^decimals */
			if (decimals == 0) TextPrintf (b, "%lld\"", s);
			else TextPrintf (b, "%lld.%0*lld\"", s / unit, decimals, s % unit);
		}
	}
	return (double) units / (double) perDegree;
}

/* A decimal angle text that wraps at full: 360.0000 reads 0.0000. */
static void WrappedFixed (char *out, size_t size, double value, double full, int decimals, int dimzin)
{
	Fixed (out, size, value, decimals, 0);
	if (atof (out) >= full) value = 0.0;
	Fixed (out, size, value, decimals, dimzin);
}

/* Surveyor's units: a bearing from north or south toward east or west. */
static void BearingText (TextBuffer *b, double degrees, int precision, int typed)
{
	char from, to;
	double bearing;
	if (degrees <= 90.0) { from = 'N'; to = 'E'; bearing = 90.0 - degrees; }
	else if (degrees <= 180.0) { from = 'N'; to = 'W'; bearing = degrees - 90.0; }
	else if (degrees <= 270.0) { from = 'S'; to = 'W'; bearing = 270.0 - degrees; }
	else { from = 'S'; to = 'E'; bearing = degrees - 270.0; }
	TextBuffer body;
	TextInit (&body);
	double shown = DmsText (&body, bearing, precision, 0.0);
	if (shown == 0.0) { TextAddChar (b, from); return; }
	if (shown >= 90.0) { TextAddChar (b, to); return; }
	const char *gap = typed ? "" : " ";
	TextPrintf (b, "%c%s%s%s%c", from, gap, body.text, gap, to);
}

/* (angtos angle [unit [precision]]) */
SymExp Fn_Angtos (int argc, SymExp *argv)
{
	double radians;
	int unit, precision;
	char text [400];
	if (!ArgCount (argc, 1, 3) || !ArgNumber (argv [0], &radians)) return NULL;
	if (!OptionalInt (argc, argv, 1, "AUNITS", &unit)) return NULL;
	if (!OptionalInt (argc, argv, 2, "AUPREC", &precision)) return NULL;
	if (unit < 0 || unit > 4 || precision < 0) return Rejected ();
	if (!isfinite (radians)) return NULL;
	int decimals = precision > MAX_DECIMALS ? MAX_DECIMALS : precision;
	int dimzin = Setting ("DIMZIN");
	double r = Circle (radians), degrees = r * 180.0 / PI;
	TextBuffer b;
	TextInit (&b);
	switch (unit) {
	case 0:
		WrappedFixed (text, sizeof text, degrees, 360.0, decimals, dimzin);
		TextAddString (&b, text);
		break;
	case 1:
		DmsText (&b, degrees, precision, 360.0);
		break;
	case 2:
		WrappedFixed (text, sizeof text, r * 200.0 / PI, 400.0, decimals, dimzin);
		TextPrintf (&b, "%sg", text);
		break;
	case 3:
		WrappedFixed (text, sizeof text, r, 2 * PI, decimals, dimzin);
		TextPrintf (&b, "%sr", text);
		break;
	default:
		BearingText (&b, degrees, precision, Setting ("UNITMODE") & 1);
		break;
	}
	return MakeStringOwned (b.text);
}

/* ---- Text to numbers --------------------------------------------------- */

typedef struct Scan { const char *p; } Scan;

static void SkipSpaces (Scan *s)
{
	while (*s->p == ' ' || *s->p == '\t') ++s->p;
}

/* An unsigned decimal number (digits, point, exponent); 0 if none. */
static int ScanDecimal (Scan *s, double *value)
{
	size_t n;
	if (*s->p == '+' || *s->p == '-') return 0;
	if ((n = ScanDecimalNumber (s->p, value)) == 0) return 0;
	s->p += n;
	return 1;
}

static int ScanWhole (Scan *s, double *value)
{
	const char *p = s->p;
	if (!isdigit ((unsigned char) *p)) return 0;
	while (isdigit ((unsigned char) *p)) ++p;
	*value = strtod (s->p, NULL);
	s->p = p;
	return 1;
}

/* n/d with whole numbers. */
static int ScanFraction (Scan *s, double *value)
{
	Scan t = *s;
	double n, d;
	if (!ScanWhole (&t, &n) || *t.p != '/') return 0;
	++t.p;
	if (!ScanWhole (&t, &d) || d == 0.0) return 0;
	*value = n / d;
	*s = t;
	return 1;
}

/* A number as typed: 17.5, 1.75E+01, 1/2, 17 1/2, 17-1/2. */
static int ScanAmount (Scan *s, double *value)
{
	if (ScanFraction (s, value)) return 1;
	Scan t = *s;
	double whole, part;
	if (!ScanDecimal (&t, &whole)) return 0;
	const char *afterWhole = t.p;
	int plainWhole = strspn (s->p, "0123456789") == (size_t) (afterWhole - s->p);
	if (plainWhole && (*t.p == ' ' || *t.p == '-')) {
		Scan f = { t.p + 1 };
		SkipSpaces (&f);
		if (ScanFraction (&f, &part)) {
			*value = whole + part;
			*s = f;
			return 1;
		}
	}
	*value = whole;
	s->p = afterWhole;
	return 1;
}

/* Feet and inches in any of the forms rtos writes or a user types:
   1'-5 1/2", 1'5-1/2", 1'-5.50", 1', 5.5", 17.5 (inches). */
static int ScanFeetInches (Scan *s, double *inches)
{
	double amount, more;
	if (!ScanAmount (s, &amount)) return 0;
	if (*s->p == '"') { ++s->p; *inches = amount; return 1; }
	if (*s->p != '\'') { *inches = amount; return 1; }
	++s->p;
	*inches = amount * 12.0;
	Scan t = *s;
	if (*t.p == '-') ++t.p;
	SkipSpaces (&t);
	if (ScanAmount (&t, &more)) {
		if (*t.p == '"') ++t.p;
		*inches += more;
		*s = t;
	}
	return 1;
}

/* The whole text, blanks around it allowed, must be the number. */
static int AtEnd (Scan *s)
{
	SkipSpaces (s);
	return *s->p == '\0';
}

/* (distof string [mode]): nil when the text is not a distance of the
   mode; modes 3 and 4 read each other's forms. */
SymExp Fn_Distof (int argc, SymExp *argv)
{
	const char *text;
	int mode;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &text)) return NULL;
	if (!OptionalInt (argc, argv, 1, "LUNITS", &mode)) return NULL;
	if (mode < 1 || mode > 5) return Rejected ();
	Scan s = { text };
	double value, sign = 1.0;
	SkipSpaces (&s);
	if (*s.p == '-' || *s.p == '+') sign = *s.p++ == '-' ? -1.0 : 1.0;
	int ok = mode == 3 || mode == 4 ? ScanFeetInches (&s, &value) : ScanAmount (&s, &value);
	if (!ok || !AtEnd (&s)) return NULL;
	return MakeReal (sign * value);
}

/* Degrees, minutes and seconds: 45d30'15.5"; the minutes and seconds
   may be left out. */
static int ScanDms (Scan *s, double *degrees)
{
	Scan t = *s;
	double d, m = 0.0, sec = 0.0;
	if (!ScanDecimal (&t, &d) || (*t.p != 'd' && *t.p != 'D')) return 0;
	++t.p;
	Scan u = t;
	if (ScanDecimal (&u, &m) && *u.p == '\'') {
		t.p = u.p + 1;
		u = t;
	} else {
		m = 0.0;
		u = t;
	}
	if (ScanDecimal (&u, &sec) && *u.p == '"') t.p = u.p + 1;
	else sec = 0.0;
	*degrees = d + m / 60.0 + sec / 3600.0;
	*s = t;
	return 1;
}

/* An angle in radians: DMS text, or a number in the unit's measure or
   with its own suffix (d, g, r). */
static int ScanAngle (Scan *s, int unit, double *radians)
{
	double value;
	if (ScanDms (s, &value)) { *radians = value * PI / 180.0; return 1; }
	if (!ScanDecimal (s, &value)) return 0;
	char suffix = (char) tolower ((unsigned char) *s->p);
	if (suffix == 'd' || suffix == 'g' || suffix == 'r') ++s->p;
	else suffix = unit == 2 ? 'g' : unit == 3 ? 'r' : 'd';
	/* Reduced in its own unit first, so that a large value stays finite. */
	*radians = suffix == 'g' ? fmod (value, 400.0) * PI / 200.0
		: suffix == 'r' ? value : fmod (value, 360.0) * PI / 180.0;
	return 1;
}

/* A bearing: N 45d E, S45d30'W, or one of N, S, E, W alone. */
static int ScanBearing (Scan *s, double *radians)
{
	char from = (char) toupper ((unsigned char) *s->p);
	if (from == 'E' || from == 'W') {
		++s->p;
		*radians = from == 'E' ? 0.0 : PI;
		return 1;
	}
	if (from != 'N' && from != 'S') return 0;
	++s->p;
	SkipSpaces (s);
	if (*s->p == '\0') { *radians = from == 'N' ? PI / 2 : 1.5 * PI; return 1; }
	double bearing;
	if (!ScanAngle (s, 0, &bearing)) return 0;
	SkipSpaces (s);
	char to = (char) toupper ((unsigned char) *s->p);
	if (to != 'E' && to != 'W') return 0;
	++s->p;
	double north = PI / 2, south = 1.5 * PI;
	if (from == 'N') *radians = to == 'E' ? north - bearing : north + bearing;
	else *radians = to == 'E' ? south + bearing : south - bearing;
	return 1;
}

/* (angtof string [unit]): radians in [0, 2 pi), nil for text that is not
   an angle of the unit. */
SymExp Fn_Angtof (int argc, SymExp *argv)
{
	const char *text;
	int unit;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &text)) return NULL;
	if (!OptionalInt (argc, argv, 1, "AUNITS", &unit)) return NULL;
	if (unit < 0 || unit > 4) return Rejected ();
	Scan s = { text };
	double radians, sign = 1.0;
	SkipSpaces (&s);
	int ok = unit == 4 && ScanBearing (&s, &radians);
	if (!ok) {
		s.p = text;
		SkipSpaces (&s);
		if (*s.p == '-' || *s.p == '+') sign = *s.p++ == '-' ? -1.0 : 1.0;
		ok = ScanAngle (&s, unit, &radians);
	}
	if (!ok || !AtEnd (&s) || !isfinite (radians)) return NULL;
	return MakeReal (Circle (sign * radians));
}

/* ---- cvunit ------------------------------------------------------------ */

/* Dimensions: length, mass, time, angle, temperature. A value in a unit
   is value * factor + offset in the base unit of its dimension (metre,
   kilogram, second, radian, kelvin). */
enum { D_LENGTH, D_MASS, D_TIME, D_ANGLE, D_TEMPERATURE, DIMENSIONS };

typedef struct Unit {
	const char *names;		/* '|' between the names */
	double factor, offset;
	signed char power [DIMENSIONS];
} Unit;

static const Unit UnitTable [] = {
	{ "meter|meters|metre|metres|m", 1.0, 0, { 1 } },
	{ "millimeter|millimeters|millimetre|millimetres|mm", 1e-3, 0, { 1 } },
	{ "centimeter|centimeters|centimetre|centimetres|cm", 1e-2, 0, { 1 } },
	{ "decimeter|decimeters|decimetre|decimetres|dm", 0.1, 0, { 1 } },
	{ "kilometer|kilometers|kilometre|kilometres|km", 1000.0, 0, { 1 } },
	{ "micron|microns|micrometer|micrometers", 1e-6, 0, { 1 } },
	{ "angstrom|angstroms", 1e-10, 0, { 1 } },
	{ "inch|inches|in", 0.0254, 0, { 1 } },
	{ "foot|feet|ft", 0.3048, 0, { 1 } },
	{ "yard|yards|yd", 0.9144, 0, { 1 } },
	{ "mile|miles|mi", 1609.344, 0, { 1 } },
	{ "nautical mile|nautical miles|nmi", 1852.0, 0, { 1 } },
	{ "furlong|furlongs", 201.168, 0, { 1 } },
	{ "chain|chains", 20.1168, 0, { 1 } },
	{ "rod|rods|pole|poles|perch|perches", 5.0292, 0, { 1 } },
	{ "fathom|fathoms", 1.8288, 0, { 1 } },
	{ "mil|mils", 2.54e-5, 0, { 1 } },
	{ "acre|acres", 4046.8564224, 0, { 2 } },
	{ "hectare|hectares|ha", 1e4, 0, { 2 } },
	{ "are|ares", 100.0, 0, { 2 } },
	{ "liter|liters|litre|litres|l", 1e-3, 0, { 3 } },
	{ "milliliter|milliliters|millilitre|millilitres|ml", 1e-6, 0, { 3 } },
	{ "gallon|gallons|gal", 3.785411784e-3, 0, { 3 } },
	{ "quart|quarts|qt", 9.46352946e-4, 0, { 3 } },
	{ "pint|pints|pt", 4.73176473e-4, 0, { 3 } },
	{ "fluid ounce|fluid ounces|fl oz", 2.95735295625e-5, 0, { 3 } },
	{ "gram|grams|g", 1e-3, 0, { 0, 1 } },
	{ "milligram|milligrams|mg", 1e-6, 0, { 0, 1 } },
	{ "kilogram|kilograms|kg", 1.0, 0, { 0, 1 } },
	{ "tonne|tonnes|metric ton|metric tons", 1000.0, 0, { 0, 1 } },
	{ "pound|pounds|lb|lbs", 0.45359237, 0, { 0, 1 } },
	{ "ounce|ounces|oz", 0.028349523125, 0, { 0, 1 } },
	{ "ton|tons|short ton|short tons", 907.18474, 0, { 0, 1 } },
	{ "long ton|long tons", 1016.0469088, 0, { 0, 1 } },
	{ "stone|stones", 6.35029318, 0, { 0, 1 } },
	{ "grain|grains", 6.479891e-5, 0, { 0, 1 } },
	{ "second|seconds|sec|s", 1.0, 0, { 0, 0, 1 } },
	{ "millisecond|milliseconds|msec|ms", 1e-3, 0, { 0, 0, 1 } },
	{ "minute|minutes|min", 60.0, 0, { 0, 0, 1 } },
	{ "hour|hours|hr|h", 3600.0, 0, { 0, 0, 1 } },
	{ "day|days", 86400.0, 0, { 0, 0, 1 } },
	{ "week|weeks", 604800.0, 0, { 0, 0, 1 } },
	{ "fortnight|fortnights", 1209600.0, 0, { 0, 0, 1 } },
	{ "year|years|yr", 31557600.0, 0, { 0, 0, 1 } },
	{ "radian|radians|rad", 1.0, 0, { 0, 0, 0, 1 } },
	{ "degree|degrees|deg", PI / 180.0, 0, { 0, 0, 0, 1 } },
	{ "grad|grads|gradian|gradians|gon", PI / 200.0, 0, { 0, 0, 0, 1 } },
	{ "circle|circles|revolution|revolutions|turn|turns", 2 * PI, 0, { 0, 0, 0, 1 } },
	{ "kelvin", 1.0, 0, { 0, 0, 0, 0, 1 } },
	{ "celsius|centigrade", 1.0, 273.15, { 0, 0, 0, 0, 1 } },
	{ "fahrenheit", 5.0 / 9.0, 459.67 * 5.0 / 9.0, { 0, 0, 0, 0, 1 } },
	{ "rankine", 5.0 / 9.0, 0, { 0, 0, 0, 0, 1 } },
};

/* The name without case, blanks around it and runs of blanks inside
   ignored, is one of the names. */
static int NameIn (const char *names, const char *name, size_t length)
{
	for (const char *p = names;;) {
		const char *bar = strchr (p, '|');
		size_t n = bar ? (size_t) (bar - p) : strlen (p);
		if (n == length && StringCompareFoldN (p, name, n) == 0) return 1;
		if (!bar) return 0;
		p = bar + 1;
	}
}

/* A unit by name, with "sq", "square", "cu" or "cubic" before a length
   unit for areas and volumes; 0 for an unknown name. */
static int FindUnit (const char *text, Unit *unit)
{
	char name [128];
	size_t n = 0;
	for (const char *p = text; *p && n + 1 < sizeof name; ++p) {
		if (isspace ((unsigned char) *p)) {
			if (n > 0 && name [n - 1] != ' ') name [n++] = ' ';
		} else {
			name [n++] = *p;
		}
	}
	while (n > 0 && name [n - 1] == ' ') --n;
	name [n] = '\0';
	static const struct { const char *word; int power; } prefixes [] = {
		{ "sq ", 2 }, { "square ", 2 }, { "cu ", 3 }, { "cubic ", 3 },
	};
	int power = 1;
	const char *base = name;
	for (size_t i = 0; i < sizeof prefixes / sizeof prefixes [0]; ++i) {
		size_t w = strlen (prefixes [i].word);
		if (StringCompareFoldN (name, prefixes [i].word, w) == 0) {
			power = prefixes [i].power;
			base = name + w;
			break;
		}
	}
	for (size_t i = 0; i < sizeof UnitTable / sizeof UnitTable [0]; ++i) {
		if (!NameIn (UnitTable [i].names, base, strlen (base))) continue;
		*unit = UnitTable [i];
		if (power == 1) return 1;
		if (unit->power [D_LENGTH] != 1 || unit->offset != 0.0) return 0;
		unit->power [D_LENGTH] = (signed char) power;
		unit->factor = pow (unit->factor, power);
		return 1;
	}
	return 0;
}

static double Convert (double value, const Unit *from, const Unit *to)
{
	return (value * from->factor + from->offset - to->offset) / to->factor;
}

/* (cvunit value from to): a number or a list of numbers (a point); nil
   for an unknown unit or units of different kinds. */
SymExp Fn_Cvunit (int argc, SymExp *argv)
{
	const char *fromName, *toName;
	Unit from, to;
	if (!ArgCount (argc, 3, 3)) return NULL;
	SymExp value = argv [0];
	if (IsCons (value)) {
		for (SymExp p = value; p != NULL; p = Cdr (p))
			if (!IsCons (p) || !IsNumber (Car (p))) return BadArgument ("numberp", value);
	} else if (!IsNumber (value)) {
		return BadArgument ("numberp", value);
	}
	if (!ArgString (argv [1], &fromName) || !ArgString (argv [2], &toName)) return NULL;
	if (!FindUnit (fromName, &from) || !FindUnit (toName, &to)) return NULL;
	if (memcmp (from.power, to.power, sizeof from.power) != 0) return NULL;
	if (!IsCons (value)) return MakeReal (Convert (NumberValue (value), &from, &to));
	SymExp result = NULL, *tail = &result;
	for (SymExp p = value; p != NULL; p = Cdr (p)) {
		*tail = Cons (MakeReal (Convert (NumberValue (Car (p)), &from, &to)), NULL);
		tail = &Cdr (*tail);
	}
	return result;
}
