/* read.c -- the AutoLISP reader, for read, load and the host's prompt:
   lists and dotted pairs, 'x, strings with escapes, integers (beyond 32
   bits they become reals, as AutoLISP reads them), reals, symbols (case
   folded), comments with ; and ;| ... |;. */
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

const char *ReadErrorText = "";

#define MAX_NESTING 10000

typedef struct Reader { const char *p; int depth; } Reader;

static int Fail (const char *message)
{
	ReadErrorText = message;
	return -1;
}

/* isspace of the C locale, without its call. */
static int IsBlank (char c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

static void SkipBlanks (Reader *r)
{
	for (;;) {
		while (IsBlank (*r->p)) ++r->p;
		if (r->p [0] == ';' && r->p [1] == '|') {
			const char *end = strstr (r->p + 2, "|;");
			r->p = end ? end + 2 : r->p + strlen (r->p);
		} else if (*r->p == ';') {
			while (*r->p && *r->p != '\n') ++r->p;
		} else {
			return;
		}
	}
}

static int IsDelimiter (char c)
{
	return c == '\0' || IsBlank (c) || c == '(' || c == ')' || c == '\''
		|| c == '"' || c == ';';
}

static int ReadString (Reader *r, SymExp *result)
{
	/* Gathered on the stack while it fits, then copied once. */
	char local [128];
	TextBuffer b = { local, 0, sizeof local };
	local [0] = '\0';
	++r->p;
	for (;;) {
		/* Plain characters go in runs. */
		const char *run = r->p;
		while (*r->p != '"' && *r->p != '\\' && *r->p != '\0') ++r->p;
		if (r->p > run) TextAdd (&b, run, (size_t) (r->p - run));
		char c = *r->p++;
		if (c == '\0') { --r->p; return Fail ("malformed string on input"); }
		if (c == '"') break;
		if (c != '\\') { TextAddChar (&b, c); continue; }
		c = *r->p++;
		switch (c) {
		case 'n': TextAddChar (&b, '\n'); break;
		case 'r': TextAddChar (&b, '\r'); break;
		case 't': TextAddChar (&b, '\t'); break;
		case 'e': TextAddChar (&b, 27); break;
		case '\0': --r->p; return Fail ("malformed string on input");
		default:
			if (c >= '0' && c <= '7') {
				int code = c - '0';
				for (int k = 0; k < 2 && *r->p >= '0' && *r->p <= '7'; ++k)
					code = code * 8 + (*r->p++ - '0');
				TextAddChar (&b, (char) code);
			} else {
				TextAddChar (&b, c);	/* \\ \" and any other */
			}
		}
	}
	*result = b.text == local ? MakeStringN (local, b.length) : MakeStringOwned (b.text);
	return 1;
}

/* A decimal of up to 15 digits with a scale of ten up to 22 is one exact
   product or quotient of two exact doubles, rounded once as strtod
   rounds it; 0 for strtod to decide. */
static int ShortDecimal (const char *token, int digits, double *value)
{
	static const double tens [] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
		1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
	if (digits > 15) return 0;
	const char *p = token + (*token == '+' || *token == '-');
	long long m = 0;
	int scale = 0, fraction = 0;
	for (; *p >= '0' && *p <= '9'; ++p) m = m * 10 + (*p - '0');
	if (*p == '.')
		for (++p; *p >= '0' && *p <= '9'; ++p, ++fraction) m = m * 10 + (*p - '0');
	if (*p == 'e' || *p == 'E') {
		int sign = *++p == '-' ? -1 : 1, e = 0;
		if (*p == '+' || *p == '-') ++p;
		for (; *p && e < 1000; ++p) e = e * 10 + (*p - '0');
		if (*p) return 0;
		scale = sign * e;
	}
	scale -= fraction;
	if (scale < -22 || scale > 22) return 0;
	double v = scale < 0 ? (double) m / tens [-scale] : (double) m * tens [scale];
	*value = *token == '-' ? -v : v;
	return 1;
}

/* A number when the whole token is one, else 0. */
static int ParseNumber (const char *token, SymExp *result)
{
	const char *p = token;
	double real;
	int digits = 0, isReal = 0;
	if (*p == '+' || *p == '-') ++p;
	while (isdigit ((unsigned char) *p)) { ++p; ++digits; }
	if (*p == '.') {
		isReal = 1;
		++p;
		while (isdigit ((unsigned char) *p)) { ++p; ++digits; }
	}
	if (digits == 0) return 0;
	if (*p == 'e' || *p == 'E') {
		const char *q = p + 1;
		if (*q == '+' || *q == '-') ++q;
		if (!isdigit ((unsigned char) *q)) return 0;
		while (isdigit ((unsigned char) *q)) ++q;
		p = q;
		isReal = 1;
	}
	if (*p != '\0') return 0;
	if (!isReal && p - token < 10) {
		/* Nine digits or fewer: surely an int, no strtoll needed. */
		const char *d = token + (*token == '+' || *token == '-');
		int v = 0;
		for (; *d; ++d) v = v * 10 + (*d - '0');
		*result = MakeNumber (*token == '-' ? -v : v);
		return 1;
	}
	if (!isReal) {
		errno = 0;
		long long v = strtoll (token, NULL, 10);
		if (errno == 0 && v >= INT_MIN && v <= INT_MAX) {
			*result = MakeNumber ((int) v);
			return 1;
		}
	}
	*result = MakeReal (ShortDecimal (token, digits, &real) ? real : strtod (token, NULL));
	return 1;
}

static int ReadAny (Reader *r, SymExp *result);

static int ReadList (Reader *r, SymExp *result)
{
	SymExp head = NULL, *tail = &head;
	if (++r->depth > MAX_NESTING) return Fail ("malformed list on input");
	++r->p;
	for (;;) {
		SkipBlanks (r);
		if (*r->p == '\0') return Fail ("malformed list on input");
		if (*r->p == ')') { ++r->p; break; }
		/* A lone dot before the last element makes a dotted list. */
		if (*r->p == '.' && IsDelimiter (r->p [1]) && head != NULL) {
			++r->p;
			SymExp last;
			int s = ReadAny (r, &last);
			if (s <= 0) return s < 0 ? s : Fail ("malformed list on input");
			*tail = last;
			SkipBlanks (r);
			if (*r->p != ')') return Fail ("invalid dotted pair");
			++r->p;
			break;
		}
		SymExp item;
		int s = ReadAny (r, &item);
		if (s <= 0) return s < 0 ? s : Fail ("malformed list on input");
		*tail = Cons (item, NULL);
		tail = &Cdr (*tail);
	}
	--r->depth;
	*result = head;
	return 1;
}

static int ReadAny (Reader *r, SymExp *result)
{
	SkipBlanks (r);
	*result = NULL;
	char c = *r->p;
	if (c == '\0') return 0;
	if (c == '(') return ReadList (r, result);
	if (c == ')') { ++r->p; return Fail ("extra right paren on input"); }
	if (c == '"') return ReadString (r, result);
	if (c == '\'') {
		++r->p;
		SymExp quoted;
		int s = ReadAny (r, &quoted);
		if (s <= 0) return s < 0 ? s : Fail ("malformed list on input");
		*result = Cons (MakeSymbol ("quote"), Cons (quoted, NULL));
		return 1;
	}
	const char *start = r->p;
	while (!IsDelimiter (*r->p)) ++r->p;
	/* Most tokens are short: copied to the stack, not the heap. */
	size_t n = (size_t) (r->p - start);
	char local [64], *token = n < sizeof local ? local : LispStrndup (start, n);
	if (token == local) { memcpy (local, start, n); local [n] = '\0'; }
	if (ParseNumber (token, result)) return 1;
	/* nil is NULL, spared the name lookup its stack copy would miss. */
	if (n == 3 && SameName (token, "nil")) return 1;
	*result = MakeSymbol (token);
	return 1;
}

int ReadDatum (const char *text, const char **end, SymExp *result)
{
	Reader r = { text, 0 };
	int status = ReadAny (&r, result);
	*end = r.p;
	return status;
}

SymExp Fn_Read (int argc, SymExp *argv)
{
	const char *text, *end;
	SymExp value;
	if (!ArgCount (argc, 0, 1)) return NULL;
	if (argc == 0) return NULL;
	if (!ArgString (argv [0], &text)) return NULL;
	if (ReadDatum (text, &end, &value) < 0) return LispError ("%s", ReadErrorText);
	return value;
}
