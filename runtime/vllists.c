/* vllists.c -- the list functions of the later Visual LISP family:
   building, searching with equal or a predicate, and sorting. */
#include <string.h>

#include "vl.h"

/* (vl-list* first ... last): the last object becomes the tail. */
SymExp Fn_Vl_list_star (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, -1)) return NULL;
	SymExp result = argv [argc - 1];
	for (int k = argc - 2; k >= 0; --k) result = Cons (argv [k], result);
	return result;
}

/* The length of a proper list, nil for a dotted one. */
SymExp Fn_Vl_list_length (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1) || !ArgList (argv [0])) return NULL;
	int n = ListLength (argv [0]);
	return n < 0 ? NULL : MakeNumber (n);
}

SymExp Fn_Vl_consp (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	return MakeBoolean (IsCons (argv [0]));
}

/* (vl-position item list): the index of the first element equal to item. */
SymExp Fn_Vl_position (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !VlProperList (argv [1])) return NULL;
	int k = 0;
	for (SymExp p = argv [1]; p != NULL; p = Cdr (p), ++k)
		if (Equal (argv [0], Car (p), 0.0)) return MakeNumber (k);
	return NULL;
}

/* (vl-remove item list): a copy without the elements equal to item. */
SymExp Fn_Vl_remove (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !VlProperList (argv [1])) return NULL;
	SymExp head = NULL, *tail = &head;
	for (SymExp p = argv [1]; p != NULL; p = Cdr (p)) {
		if (Equal (argv [0], Car (p), 0.0)) continue;
		*tail = Cons (Car (p), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

/* ---- With a predicate ------------------------------------------------------ */

/* The predicate of argv [0] and a proper list in argv [1]; NULL after a
   reported fault. */
static SymExp Predicate (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 2, 2) || !VlProperList (argv [1])) return NULL;
	return VlCallable (argv [0]);
}

/* Keeps the elements whose test is not nil (keep 1) or nil (keep 0). */
static SymExp Filter (int argc, SymExp *argv, int keep)
{
	SymExp fn = Predicate (argc, argv), head = NULL, *tail = &head;
	if (fn == NULL) return NULL;
	for (SymExp p = argv [1]; p != NULL; p = Cdr (p)) {
		int truth = CallFunction1 (fn, Car (p)) != NULL;
		if (ERROR) return NULL;
		if (truth != keep) continue;
		*tail = Cons (Car (p), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

SymExp Fn_Vl_remove_if (int argc, SymExp *argv) { return Filter (argc, argv, 0); }
SymExp Fn_Vl_remove_if_not (int argc, SymExp *argv) { return Filter (argc, argv, 1); }

/* The rest of the list from the first element whose test is (not) nil. */
static SymExp MemberIf (int argc, SymExp *argv, int wanted)
{
	SymExp fn = Predicate (argc, argv);
	if (fn == NULL) return NULL;
	for (SymExp p = argv [1]; p != NULL; p = Cdr (p)) {
		int truth = CallFunction1 (fn, Car (p)) != NULL;
		if (ERROR) return NULL;
		if (truth == wanted) return p;
	}
	return NULL;
}

SymExp Fn_Vl_member_if (int argc, SymExp *argv) { return MemberIf (argc, argv, 1); }
SymExp Fn_Vl_member_if_not (int argc, SymExp *argv) { return MemberIf (argc, argv, 0); }

/* vl-some and vl-every take the elements of all lists side by side and
   stop at the end of the shortest. vl-some gives the first value that is
   not nil; vl-every T when no value is nil. */
static SymExp Across (int argc, SymExp *argv, int every)
{
	if (!ArgCount (argc, 2, -1)) return NULL;
	for (int k = 1; k < argc; ++k)
		if (!ArgList (argv [k])) return NULL;
	SymExp fn = VlCallable (argv [0]);
	if (fn == NULL) return NULL;
	int lists = argc - 1;
	SymExp *cursor = LispAlloc (sizeof (SymExp) * (size_t) lists);
	SymExp *items = LispAlloc (sizeof (SymExp) * (size_t) lists);
	memcpy (cursor, argv + 1, sizeof (SymExp) * (size_t) lists);
	for (;;) {
		for (int k = 0; k < lists; ++k) {
			if (!IsCons (cursor [k])) return every ? TrueExprPtr : NULL;
			items [k] = Car (cursor [k]);
			cursor [k] = Cdr (cursor [k]);
		}
		SymExp value = CallFunction (fn, lists, items);
		if (ERROR) return NULL;
		if (every && value == NULL) return NULL;
		if (!every && value != NULL) return value;
	}
}

SymExp Fn_Vl_some (int argc, SymExp *argv) { return Across (argc, argv, 0); }
SymExp Fn_Vl_every (int argc, SymExp *argv) { return Across (argc, argv, 1); }

/* ---- Sorting ----------------------------------------------------------------- */

/* Stable merge sort of items by the user's function: an item moves
   before an earlier one only when the function says it precedes it.
   Returns 0 when the function reported an error. */
static int SortItems (SymExp fn, SymExp *items, SymExp *scratch, int n)
{
	if (n < 2) return 1;
	int half = n / 2;
	if (!SortItems (fn, items, scratch, half) || !SortItems (fn, items + half, scratch, n - half)) return 0;
	int i = 0, j = half, k = 0;
	while (i < half && j < n) {
		int before = CallFunction2 (fn, Car (items [j]), Car (items [i])) != NULL;
		if (ERROR) return 0;
		scratch [k++] = before ? items [j++] : items [i++];
	}
	while (i < half) scratch [k++] = items [i++];
	while (j < n) scratch [k++] = items [j++];
	memcpy (items, scratch, (size_t) n * sizeof *items);
	return 1;
}

/* (vl-sort list function), (vl-sort-i list function): sorts (element .
   index) pairs; the pairs of the list's elements are
   taken last first, so that equal elements come out latest first, as
   vl-sort-i gives them. */
static SymExp *SortedPairs (int argc, SymExp *argv, int *count)
{
	if (!ArgCount (argc, 2, 2) || !VlProperList (argv [0])) return NULL;
	SymExp fn = VlCallable (argv [1]);
	if (fn == NULL) return NULL;
	int n = ListLength (argv [0]);
	SymExp *items = LispAlloc (sizeof (SymExp) * (size_t) (2 * n + 1));
	int k = n;
	for (SymExp p = argv [0]; p != NULL; p = Cdr (p), --k) items [k - 1] = Cons (Car (p), MakeNumber (n - k));
	if (!SortItems (fn, items, items + n, n)) return NULL;
	*count = n;
	return items;
}

/* Two elements vl-sort keeps once: the same object, or equal integers
   or symbols (which AutoLISP shares). */
static int SameAtom (SymExp a, SymExp b)
{
	if (a == b) return 1;
	return IsInt (a) && IsInt (b) && IntValue (a) == IntValue (b);
}

SymExp Fn_Vl_sort (int argc, SymExp *argv)
{
	int n;
	SymExp *items = SortedPairs (argc, argv, &n);
	if (items == NULL) return NULL;
	SymExp head = NULL, *tail = &head, last = NULL;
	for (int k = 0; k < n; ++k) {
		SymExp x = Car (items [k]);
		if (k > 0 && (IsInt (x) || IsSymbol (x)) && SameAtom (x, last)) continue;
		*tail = Cons (x, NULL);
		tail = &Cdr (*tail);
		last = x;
	}
	return head;
}

SymExp Fn_Vl_sort_i (int argc, SymExp *argv)
{
	int n;
	SymExp *items = SortedPairs (argc, argv, &n);
	if (items == NULL) return NULL;
	SymExp head = NULL, *tail = &head;
	for (int k = 0; k < n; ++k) {
		*tail = Cons (Cdr (items [k]), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}
