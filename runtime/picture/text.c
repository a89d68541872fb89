/* text.c -- the strings of TEXT and MTEXT as plain UTF-8 for the font:
   the %% control codes of text, the formatting codes of MTEXT, \U+XXXX
   escapes, and bytes that are not UTF-8 (a drawing's code page) taken as
   Latin-1, so that the font never sees an invalid string. Control
   characters become spaces. */
#include <stdlib.h>
#include <string.h>

#include "render.h"

#define MAX_TEXT 4000	/* bytes of a string that are drawn */

static void AddCode (TextBuffer *b, unsigned long c)
{
	char u [4];
	if (c < 0x20 || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = c == '\n' ? '\n' : ' ';
	if (c < 0x80) { TextAddChar (b, (char) c); return; }
	if (c < 0x800) {
		u [0] = (char) (0xC0 | c >> 6), u [1] = (char) (0x80 | (c & 0x3F));
		TextAdd (b, u, 2);
	} else if (c < 0x10000) {
		u [0] = (char) (0xE0 | c >> 12), u [1] = (char) (0x80 | (c >> 6 & 0x3F));
		u [2] = (char) (0x80 | (c & 0x3F));
		TextAdd (b, u, 3);
	} else {
		u [0] = (char) (0xF0 | c >> 18), u [1] = (char) (0x80 | (c >> 12 & 0x3F));
		u [2] = (char) (0x80 | (c >> 6 & 0x3F)), u [3] = (char) (0x80 | (c & 0x3F));
		TextAdd (b, u, 4);
	}
}

/* One character at p, decoded as UTF-8 when it is valid, else one byte
   as Latin-1; the bytes it took. */
static int NextChar (const unsigned char *p, unsigned long *c)
{
	int n = *p >= 0xF0 ? 4 : *p >= 0xE0 ? 3 : *p >= 0xC0 ? 2 : 1;
	unsigned long v = n == 1 ? *p : *p & (0x3F >> (n - 1));
	if (*p >= 0x80 && *p < 0xC0) n = 1;
	for (int i = 1; i < n; ++i) {
		if ((p [i] & 0xC0) != 0x80) { *c = *p; return 1; }
		v = v << 6 | (p [i] & 0x3F);
	}
	if (n > 1 && (v < (n == 2 ? 0x80UL : n == 3 ? 0x800UL : 0x10000UL))) { *c = *p; return 1; }
	*c = v;
	return n;
}

static int HexValue (const char *p, int digits, unsigned long *c)
{
	unsigned long v = 0;
	for (int i = 0; i < digits; ++i) {
		char d = p [i];
		int x = d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10
			: d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
		if (x < 0) return 0;
		v = v << 4 | (unsigned long) x;
	}
	*c = v;
	return 1;
}

/* The %% code at p (after the two %), the bytes it took; what it stands
   for is added to b. Underline and overline switches add nothing. */
static int PercentCode (TextBuffer *b, const char *p)
{
	switch (p [0]) {
	case 'd': case 'D': AddCode (b, 0xB0); return 1;
	case 'p': case 'P': AddCode (b, 0xB1); return 1;
	case 'c': case 'C': AddCode (b, 0x2300); return 1;
	case '%': TextAddChar (b, '%'); return 1;
	case 'u': case 'U': case 'o': case 'O': case 'k': case 'K': return 1;
	}
	if (p [0] >= '0' && p [0] <= '9') {
		int n = 0, v = 0;
		while (n < 3 && p [n] >= '0' && p [n] <= '9') v = v * 10 + p [n++] - '0';
		AddCode (b, (unsigned long) v);
		return n;
	}
	TextAdd (b, "%%", 2);
	return 0;
}

static char *Plain (const char *text, int mtext)
{
	TextBuffer b;
	const char *p = text, *end = text + strlen (text);
	unsigned long c;
	TextInit (&b);
	if (end - text > MAX_TEXT) end = text + MAX_TEXT;
	while (p < end) {
		if (p [0] == '%' && p [1] == '%') { p += 2 + PercentCode (&b, p + 2); continue; }
		if (p [0] == '\\' && (p [1] == 'U' || p [1] == 'u') && p [2] == '+' && HexValue (p + 3, 4, &c)) {
			AddCode (&b, c);
			p += 7;
			continue;
		}
		if (mtext && (*p == '{' || *p == '}')) { ++p; continue; }
		if (mtext && *p == '\\' && p [1] != '\0') {
			const char *semi;
			char code = p [1];
			p += 2;
			switch (code) {
			case 'P': case 'X': TextAddChar (&b, '\n'); break;
			case '~': TextAddChar (&b, ' '); break;
			case '\\': case '{': case '}': TextAddChar (&b, code); break;
			case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
			case 'M': case 'm':	/* a double-byte character: not shown */
				if (*p == '+') p += strlen (p) >= 6 ? 6 : strlen (p);
				TextAddChar (&b, '?');
				break;
			case 'S':	/* stacked: numerator, ^ / or #, denominator */
				semi = strchr (p, ';');
				if (semi == NULL) semi = end;
				for (; p < semi && p < end; ++p)
					TextAddChar (&b, *p == '^' || *p == '#' ? '/' : *p);
				if (p < end) ++p;
				break;
			default:	/* \f \H \W \Q \T \A \C \p ...: an argument up to ; */
				semi = strchr (p, ';');
				p = semi != NULL && semi < end ? semi + 1 : end;
				break;
			}
			continue;
		}
		p += NextChar ((const unsigned char *) p, &c);
		AddCode (&b, c == '\t' ? ' ' : c);
	}
	TextAddChar (&b, '\0');
	return b.text;
}

char *PicPlainText (const char *text)
{
	char *t = Plain (text, 0);
	for (char *q = t; *q; ++q)
		if (*q == '\n') *q = ' ';
	return t;
}

char *PicPlainMtext (const char *text)
{
	return Plain (text, 1);
}
