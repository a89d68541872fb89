/* vlstrings.c -- the string functions of the later Visual LISP family.
   Positions count from 0, as these functions define them (substr counts
   from 1). */
#include <string.h>

#include "vl.h"

/* ---- Helpers shared by the vl*.c files ---------------------------------- */

SymExp VlCallable (SymExp f)
{
	SymExp fn = FunctionOf (f);
	if (fn == NULL) return LispError ("no function definition: %s", PrintString (f, 1));
	if (!IsCallable (fn)) return LispError ("bad function: %s", PrintString (fn, 1));
	return fn;
}

int VlOptInt (int argc, SymExp *argv, int k, int fallback, int *value)
{
	if (k >= argc || argv [k] == NULL) { *value = fallback; return 1; }
	return ArgInt (argv [k], value);
}

int VlOptString (int argc, SymExp *argv, int k, const char *fallback, const char **text)
{
	if (k >= argc || argv [k] == NULL) { *text = fallback; return 1; }
	return ArgString (argv [k], text);
}

int VlProperList (SymExp x)
{
	if (!ArgList (x)) return 0;
	if (ListLength (x) < 0) { BadArgument ("listp", x); return 0; }
	return 1;
}

/* ---- Searching ------------------------------------------------------------ */

/* A start past the end finds nothing; a negative one is refused. */
static int StartPosition (int argc, SymExp *argv, int k, size_t length, size_t *start)
{
	int pos;
	if (!VlOptInt (argc, argv, k, 0, &pos)) return 0;
	if (pos < 0) { LispError ("bad argument value: non-negative: %d", pos); return 0; }
	*start = (size_t) pos < length ? (size_t) pos : length;
	return 1;
}

/* (vl-string-search pattern string [start]): where pattern first occurs. */
SymExp Fn_Vl_string_search (int argc, SymExp *argv)
{
	const char *pattern, *text;
	size_t start;
	if (!ArgCount (argc, 2, 3) || !ArgString (argv [0], &pattern) || !ArgString (argv [1], &text)) return NULL;
	if (!StartPosition (argc, argv, 2, strlen (text), &start)) return NULL;
	const char *hit = strstr (text + start, pattern);
	return hit ? MakeNumber ((int) (hit - text)) : NULL;
}

/* (vl-string-subst new pattern string [start]): the first occurrence
   replaced. */
SymExp Fn_Vl_string_subst (int argc, SymExp *argv)
{
	const char *with, *pattern, *text;
	size_t start;
	if (!ArgCount (argc, 3, 4) || !ArgString (argv [0], &with) || !ArgString (argv [1], &pattern)
	    || !ArgString (argv [2], &text)) return NULL;
	if (!StartPosition (argc, argv, 3, strlen (text), &start)) return NULL;
	const char *hit = strstr (text + start, pattern);
	if (hit == NULL) return argv [2];
	TextBuffer b;
	TextInit (&b);
	TextAdd (&b, text, (size_t) (hit - text));
	TextAddString (&b, with);
	TextAddString (&b, hit + strlen (pattern));
	return MakeStringOwned (b.text);
}

/* (vl-string-position code string [start [from-end]]) */
SymExp Fn_Vl_string_position (int argc, SymExp *argv)
{
	int code;
	const char *text;
	size_t start;
	if (!ArgCount (argc, 2, 4) || !ArgInt (argv [0], &code) || !ArgString (argv [1], &text)) return NULL;
	size_t length = strlen (text);
	if (!StartPosition (argc, argv, 2, length, &start)) return NULL;
	if (code <= 0 || code > 255) return NULL;
	if (argc == 4 && argv [3] != NULL) {
		for (size_t i = length; i > start; --i)
			if ((unsigned char) text [i - 1] == code) return MakeNumber ((int) i - 1);
		return NULL;
	}
	const char *hit = strchr (text + start, code);
	return hit ? MakeNumber ((int) (hit - text)) : NULL;
}

/* (vl-string-mismatch s1 s2 [pos1 pos2 ignore-case]): the length of the
   common prefix from the positions given. */
SymExp Fn_Vl_string_mismatch (int argc, SymExp *argv)
{
	const char *a, *b;
	size_t from1, from2;
	if (!ArgCount (argc, 2, 5) || !ArgString (argv [0], &a) || !ArgString (argv [1], &b)) return NULL;
	if (!StartPosition (argc, argv, 2, strlen (a), &from1) || !StartPosition (argc, argv, 3, strlen (b), &from2))
		return NULL;
	int fold = argc == 5 && argv [4] != NULL, n = 0;
	for (a += from1, b += from2; a [n] && b [n]; ++n)
		if (fold ? FoldCase ((unsigned char) a [n]) != FoldCase ((unsigned char) b [n]) : a [n] != b [n]) break;
	return MakeNumber (n);
}

/* (vl-string-elt string position): the character code there. */
SymExp Fn_Vl_string_elt (int argc, SymExp *argv)
{
	const char *text;
	int pos;
	if (!ArgCount (argc, 2, 2) || !ArgString (argv [0], &text) || !ArgInt (argv [1], &pos)) return NULL;
	if (pos < 0 || (size_t) pos >= strlen (text))
		return LispError ("bad argument value: string position out of range %d", pos);
	return MakeNumber ((unsigned char) text [pos]);
}

/* ---- Changing -------------------------------------------------------------- */

/* (vl-string-translate from to string): each character of from becomes
   the one at its place in to; characters past the end of to stay. */
SymExp Fn_Vl_string_translate (int argc, SymExp *argv)
{
	const char *from, *to, *text;
	if (!ArgCount (argc, 3, 3) || !ArgString (argv [0], &from) || !ArgString (argv [1], &to)
	    || !ArgString (argv [2], &text)) return NULL;
	size_t toLength = strlen (to);
	char *copy = LispStrdup (text);
	for (char *p = copy; *p; ++p) {
		const char *at = strchr (from, *p);
		if (at != NULL && (size_t) (at - from) < toLength) *p = to [at - from];
	}
	return MakeStringOwned (copy);
}

enum { TRIM_LEFT = 1, TRIM_RIGHT = 2 };

static SymExp Trim (int argc, SymExp *argv, int sides)
{
	const char *set, *text;
	if (!ArgCount (argc, 2, 2) || !ArgString (argv [0], &set) || !ArgString (argv [1], &text)) return NULL;
	size_t from = 0, to = strlen (text);
	if (sides & TRIM_LEFT)
		while (from < to && strchr (set, text [from])) ++from;
	if (sides & TRIM_RIGHT)
		while (to > from && strchr (set, text [to - 1])) --to;
	return MakeStringN (text + from, to - from);
}

SymExp Fn_Vl_string_trim (int argc, SymExp *argv) { return Trim (argc, argv, TRIM_LEFT | TRIM_RIGHT); }
SymExp Fn_Vl_string_left_trim (int argc, SymExp *argv) { return Trim (argc, argv, TRIM_LEFT); }
SymExp Fn_Vl_string_right_trim (int argc, SymExp *argv) { return Trim (argc, argv, TRIM_RIGHT); }

/* ---- Strings and lists of codes ------------------------------------------- */

SymExp Fn_Vl_string_to_list (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &text)) return NULL;
	SymExp head = NULL, *tail = &head;
	for (; *text; ++text) {
		*tail = Cons (MakeNumber ((unsigned char) *text), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

/* A string cannot hold the code 0, so it is refused rather than cutting
   the string short. */
SymExp Fn_Vl_list_to_string (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !VlProperList (argv [0])) return NULL;
	TextBuffer b;
	TextInit (&b);
	for (SymExp p = argv [0]; p != NULL; p = Cdr (p)) {
		int code;
		if (!ArgInt (Car (p), &code)) return NULL;
		if (code <= 0 || code > 255) return LispError ("bad argument value: %d", code);
		TextAddChar (&b, (char) code);
	}
	return MakeStringOwned (b.text);
}

/* ---- Printed forms ---------------------------------------------------------- */

SymExp Fn_Vl_princ_to_string (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeString (PrintString (argv [0], 0));
}

SymExp Fn_Vl_prin1_to_string (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeString (PrintString (argv [0], 1));
}
