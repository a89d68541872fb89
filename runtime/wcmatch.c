/* wcmatch.c -- wild-card pattern matching. A pattern is a list of
   alternatives separated by commas; each is matched against the whole
   text, a leading tilde turning it into "anything but". Inside brackets
   every character is literal but a leading ~ (negation), a ] right after
   the opening (or after that ~) and a - between two characters (range). */
#include <string.h>

#include "lisp.h"
#include "wcmatch.h"

static int IsDigit (int c) { return c >= '0' && c <= '9'; }
static int IsLetter (int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

static int Same (int a, int b, int fold)
{
	return a == b || (fold && FoldCase (a) == FoldCase (b));
}

/* The closing bracket of a class that opens at p ('['), or NULL when it
   is never closed (the [ is then an ordinary character). */
static const char *ClassEnd (const char *p, const char *end)
{
	const char *q = p + 1;
	if (q < end && *q == '~') ++q;
	if (q < end && *q == ']') ++q;
	for (; q < end; ++q)
		if (*q == ']') return q;
	return NULL;
}

/* c against the class between open and close (the brackets). */
static int InClass (const char *open, const char *close, int c, int fold)
{
	const char *q = open + 1;
	int negate = 0, found = 0;
	if (*q == '~' && q + 1 < close) { negate = 1; ++q; }
	for (; q < close; ++q) {
		int from = (unsigned char) *q;
		/* A - first or last is itself. */
		if (q + 2 < close && q [1] == '-') {
			int to = (unsigned char) q [2];
			if ((c >= from && c <= to)
				|| (fold && FoldCase (c) >= FoldCase (from) && FoldCase (c) <= FoldCase (to)))
				found = 1;
			q += 2;
		} else if (Same (c, from, fold)) {
			found = 1;
		}
	}
	return found != negate;
}

/* One element of the pattern at p against the character c; *next gets
   the element's end. */
static int ElementMatches (const char *p, const char *end, int c, int fold, const char **next)
{
	*next = p + 1;
	switch (*p) {
	case '#': return IsDigit (c);
	case '@': return IsLetter (c);
	case '.': return !IsDigit (c) && !IsLetter (c);
	case '?': return 1;
	case '`':
		if (p + 1 < end) {
			*next = p + 2;
			return Same (c, (unsigned char) p [1], fold);
		}
		return c == '`';
	case '[': {
		const char *close = ClassEnd (p, end);
		if (close == NULL) return c == '[';
		*next = close + 1;
		return InClass (p, close, c, fold);
	}
	default:
		return Same (c, (unsigned char) *p, fold);
	}
}

/* The whole text against one alternative [p, end) without its tilde.
   Every element but * stands for one character, so a star only has to
   be retried one character further on. */
static int MatchAlternative (const char *text, const char *p, const char *end, int fold)
{
	const char *star = NULL, *starText = NULL, *next;
	while (*text) {
		if (p < end && *p == '*') {
			star = ++p;
			starText = text;
		} else if (p < end && ElementMatches (p, end, (unsigned char) *text, fold, &next)) {
			p = next;
			++text;
		} else if (star) {
			p = star;
			text = ++starText;
		} else {
			return 0;
		}
	}
	while (p < end && *p == '*') ++p;
	return p == end;
}

/* Where the alternative that starts at p ends: the next comma that is
   neither escaped nor inside brackets. */
static const char *AlternativeEnd (const char *p, const char *end)
{
	while (p < end && *p != ',') {
		if (*p == '`' && p + 1 < end) {
			p += 2;
		} else if (*p == '[') {
			const char *close = ClassEnd (p, end);
			p = close ? close + 1 : p + 1;
		} else {
			++p;
		}
	}
	return p;
}

int WildcardMatch (const char *text, const char *pattern, int fold)
{
	const char *end = pattern + strlen (pattern);
	for (const char *p = pattern;;) {
		const char *stop = AlternativeEnd (p, end);
		int negate = p < stop && *p == '~';
		if (MatchAlternative (text, p + negate, stop, fold) != negate) return 1;
		if (stop == end) return 0;
		p = stop + 1;
	}
}

/* (wcmatch string pattern): letters match with their case. */
SymExp Fn_Wcmatch (int argc, SymExp *argv)
{
	const char *text, *pattern;
	if (!ArgCount (argc, 2, 2) || !ArgString (argv [0], &text) || !ArgString (argv [1], &pattern))
		return NULL;
	return MakeBoolean (WildcardMatch (text, pattern, 0));
}
