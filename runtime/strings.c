/* strings.c -- strings and their conversions to and from integers. */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

SymExp Fn_StrCat (int argc, SymExp *argv)
{
	/* Each argument is measured once; the lengths of the first few are
	   kept for the copy. */
	size_t total = 0, lengths [8];
	for (int k = 0; k < argc; ++k) {
		if (!IsString (argv [k])) return BadArgument ("stringp", argv [k]);
		size_t n = strlen (StringText (argv [k]));
		if (k < 8) lengths [k] = n;
		total += n;
	}
	char *text = LispAllocAtomic (total + 1), *p = text;
	for (int k = 0; k < argc; ++k) {
		size_t n = k < 8 ? lengths [k] : strlen (StringText (argv [k]));
		memcpy (p, StringText (argv [k]), n);
		p += n;
	}
	*p = '\0';
	return MakeStringOwned (text);
}

SymExp Fn_StrLen (int argc, SymExp *argv)
{
	size_t total = 0;
	for (int k = 0; k < argc; ++k) {
		if (!IsString (argv [k])) return BadArgument ("stringp", argv [k]);
		total += strlen (StringText (argv [k]));
	}
	return MakeNumber ((int) total);
}

/* Positions count from 1; a start past the end gives "". */
SymExp Fn_SubStr (int argc, SymExp *argv)
{
	const char *text;
	int start, length = -1;
	if (!ArgCount (argc, 2, 3) || !ArgString (argv [0], &text) || !ArgInt (argv [1], &start)) return NULL;
	if (argc == 3 && argv [2] != NULL && !ArgInt (argv [2], &length)) return NULL;
	if (start < 1) return LispError ("bad argument value: positive %d", start);
	if (argc == 3 && argv [2] != NULL && length < 0) return LispError ("bad argument value: positive %d", length);
	size_t size = strlen (text), from = (size_t) start - 1;
	if (from >= size) return MakeString ("");
	size_t n = size - from;
	if (length >= 0 && (size_t) length < n) n = (size_t) length;
	return MakeStringN (text + from, n);
}

/* Upper case, or lower case when the second argument is not nil. */
SymExp Fn_StrCase (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &text)) return NULL;
	int lower = argc == 2 && argv [1] != NULL;
	char *copy = LispStrdup (text);
	for (char *p = copy; *p; ++p) {
		unsigned char c = (unsigned char) *p;
		if (lower && c >= 'A' && c <= 'Z') *p = (char) (c + 'a' - 'A');
		if (!lower && c >= 'a' && c <= 'z') *p = (char) (c - 'a' + 'A');
	}
	return MakeStringOwned (copy);
}

SymExp Fn_Itoa (int argc, SymExp *argv)
{
	int n;
	char text [16];
	if (!ArgCount (argc, 1, 1) || !ArgInt (argv [0], &n)) return NULL;
	IntText (text, n);
	return MakeString (text);
}

/* The leading integer of the text, 0 when there is none; beyond 32 bits
   it wraps as the arithmetic does. */
SymExp Fn_Atoi (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &text)) return NULL;
	while (isspace ((unsigned char) *text)) ++text;
	int negative = *text == '-';
	if (*text == '-' || *text == '+') ++text;
	unsigned value = 0;
	for (; isdigit ((unsigned char) *text); ++text) value = value * 10u + (unsigned) (*text - '0');
	return MakeNumber ((int) (negative ? 0u - value : value));
}

size_t ScanDecimalNumber (const char *text, double *value)
{
	const char *p = text;
	int digits = 0;
	if (*p == '+' || *p == '-') ++p;
	while (isdigit ((unsigned char) *p)) { ++p; ++digits; }
	if (*p == '.') {
		++p;
		while (isdigit ((unsigned char) *p)) { ++p; ++digits; }
	}
	if (digits == 0) return 0;
	if (*p == 'e' || *p == 'E') {
		const char *q = p + 1;
		if (*q == '+' || *q == '-') ++q;
		if (isdigit ((unsigned char) *q)) {
			while (isdigit ((unsigned char) *q)) ++q;
			p = q;
		}
	}
	/* strtod reads no further than the decimal text, a copy of it. */
	char *copy = LispStrndup (text, (size_t) (p - text));
	*value = strtod (copy, NULL);
	return (size_t) (p - text);
}

/* The leading decimal number, 0.0 when there is none: AutoLISP reads
   decimal text only, never C's hexadecimal floats. */
SymExp Fn_Atof (int argc, SymExp *argv)
{
	const char *text;
	double value = 0.0;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &text)) return NULL;
	while (isspace ((unsigned char) *text)) ++text;
	ScanDecimalNumber (text, &value);
	return MakeReal (value);
}

SymExp Fn_Ascii (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &text)) return NULL;
	return MakeNumber ((unsigned char) text [0]);
}

SymExp Fn_Chr (int argc, SymExp *argv)
{
	int code;
	if (!ArgCount (argc, 1, 1) || !ArgInt (argv [0], &code)) return NULL;
	char text [2] = { (char) code, '\0' };
	return MakeString (text);
}
