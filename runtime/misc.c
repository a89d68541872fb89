/* misc.c -- acad_strlsort and atoms-family. */
#include <string.h>

#include "lisp.h"

/* Merge sort of the strings by their character codes; stable. */
static void SortStrings (SymExp *items, SymExp *scratch, int n)
{
	if (n < 2) return;
	int half = n / 2;
	SortStrings (items, scratch, half);
	SortStrings (items + half, scratch, n - half);
	int i = 0, j = half, k = 0;
	while (i < half && j < n)
		scratch [k++] = strcmp (StringText (items [j]), StringText (items [i])) < 0 ? items [j++] : items [i++];
	while (i < half) scratch [k++] = items [i++];
	while (j < n) scratch [k++] = items [j++];
	memcpy (items, scratch, (size_t) n * sizeof *items);
}

/* (acad_strlsort list): the strings in alphabetical order; nil when the
   argument is not a proper list of strings. */
SymExp Fn_Acad_strlsort (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	int n = ListLength (argv [0]);
	if (n <= 0) return NULL;
	SymExp *items = LispAlloc ((size_t) n * 2 * sizeof *items);
	int k = 0;
	for (SymExp p = argv [0]; p != NULL; p = Cdr (p)) {
		if (!IsString (Car (p))) return NULL;
		items [k++] = Car (p);
	}
	SortStrings (items, items + n, n);
	return ListFromArray (n, items);
}

/* An atom is defined when it has a value (every built-in has one). */
static int Defined (int atom)
{
	return atom > 0 && AtomList [atom].Value != NULL;
}

static SymExp AtomItem (int atom, int asString)
{
	SymExp symbol = AtomSymbol (atom);
	return asString ? MakeString (PrintString (symbol, 1)) : symbol;
}

/* (atoms-family format [names]): the defined symbols, newest first, as
   symbols (format 0) or names (1); with a list of names, each name's
   symbol or nil when it is not defined. */
SymExp Fn_AtomsFamily (int argc, SymExp *argv)
{
	int format;
	if (!ArgCount (argc, 1, 2) || !ArgInt (argv [0], &format)) return NULL;
	if (format != 0 && format != 1) return LispError ("bad argument value: %d", format);
	if (argc == 2) {
		SymExp names = argv [1];
		if (!ArgList (names) || ListLength (names) < 0) return BadArgument ("listp", names);
		SymExp result = NULL, *tail = &result;
		for (SymExp p = names; p != NULL; p = Cdr (p)) {
			const char *name;
			if (!ArgString (Car (p), &name)) return NULL;
			int atom = FindAtom (name);
			*tail = Cons (atom >= 0 && Defined (atom) ? AtomItem (atom, format) : NULL, NULL);
			tail = &Cdr (*tail);
		}
		return result;
	}
	SymExp result = NULL, *tail = &result;
	for (int atom = AtomCount () - 1; atom > 0; --atom) {
		if (!Defined (atom) || AtomList [atom].Name [0] == '\0') continue;
		*tail = Cons (AtomItem (atom, format), NULL);
		tail = &Cdr (*tail);
	}
	return result;
}
