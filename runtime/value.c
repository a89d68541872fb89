/* value.c -- allocation, constructors, type tests and list helpers. */
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

SymExp NullSymbol;

static void OutOfMemory (void)
{
	fputs ("; error: insufficient memory\n", stderr);
	exit (1);
}

void *LispAlloc (size_t size)
{
	void *p = GC_MALLOC (size);
	if (p == NULL) OutOfMemory ();
	return p;
}

void *LispAllocAtomic (size_t size)
{
	void *p = GC_MALLOC_ATOMIC (size);
	if (p == NULL) OutOfMemory ();
	return p;
}

char *LispStrndup (const char *text, size_t length)
{
	char *p = LispAllocAtomic (length + 1);
	memcpy (p, text, length);
	p [length] = '\0';
	return p;
}

char *LispStrdup (const char *text)
{
	return LispStrndup (text, strlen (text));
}

/* A cell takes the room its type needs: a pair, an integer or a symbol
   fits in half of what a function's cell needs (the collector adds a
   byte to every object and rounds up to 16). */
#define CELL_SIZE(member) \
	(offsetof (struct LispCell, Cell.member) + sizeof (((struct LispCell *) 0)->Cell.member))

/* Three sizes: pairs, integers and symbols; reals, strings and handles;
   functions and files. */
enum { PAIR_CELL, VALUE_CELL, WHOLE_CELL };
#define PAIR_SIZE CELL_SIZE (Number)
#define VALUE_SIZE CELL_SIZE (Real)
_Static_assert (CELL_SIZE (Cons) <= PAIR_SIZE && CELL_SIZE (Symbol) <= PAIR_SIZE, "pair cell");
_Static_assert (CELL_SIZE (String) <= VALUE_SIZE && CELL_SIZE (Handle) <= VALUE_SIZE, "value cell");

/* Cells come from lists that the collector hands out a block at a time,
   one list for each size: one call into it per block, not per cell. The
   lists hang from this array, so the collector keeps them. */
static void *FreeCells [3];

static inline SymExp NewCell (int kind)
{
	size_t size = kind == PAIR_CELL ? PAIR_SIZE : kind == VALUE_CELL ? VALUE_SIZE : sizeof (struct LispCell);
	void *p = FreeCells [kind];
	if (p == NULL && (p = GC_malloc_many (size)) == NULL) OutOfMemory ();
	FreeCells [kind] = GC_NEXT (p);
	memset (p, 0, size);
	return p;
}

/* An atom cell: its first two words make it read as the list (atom). */
static SymExp NewAtom (int type, int kind)
{
	SymExp x = NewCell (kind);
	x->Type = type;
	x->Cell.AtomCar = x;
	return x;
}

SymExp Cons (SymExp car, SymExp cdr)
{
	SymExp x = NewCell (PAIR_CELL);
	x->Type = LT_CONS;
	x->Cell.Cons.Car = car;
	x->Cell.Cons.Cdr = cdr;
	return x;
}

/* Small integers are made once, before main: loops and counters use them
   by the million, and generated code picks them from the table in line.
   The cells hold no pointer the collector must see, so plain memory. */
struct LispCell *QvrIntCells;

__attribute__ ((constructor)) static void MakeSmallIntegers (void)
{
	QvrIntCells = calloc (QVR_INT_COUNT, sizeof (struct LispCell));
	if (QvrIntCells == NULL) OutOfMemory ();
	for (int k = 0; k < QVR_INT_COUNT; ++k) {
		SymExp x = &QvrIntCells [k];
		x->Type = LT_INT;
		x->Cell.AtomCar = x;
		x->Cell.Number = QVR_INT_MIN + k;
	}
}

SymExp MakeNumber (int value)
{
	unsigned k = (unsigned) value - (unsigned) QVR_INT_MIN;
	if (k < (unsigned) QVR_INT_COUNT) return &QvrIntCells [k];
	SymExp x = NewAtom (LT_INT, PAIR_CELL);
	x->Cell.Number = value;
	return x;
}

SymExp MakeReal (double value)
{
	SymExp x = NewAtom (LT_REAL, VALUE_CELL);
	x->Cell.Real = value;
	return x;
}

SymExp MakeStringOwned (char *gcText)
{
	SymExp x = NewAtom (LT_STR, VALUE_CELL);
	x->Cell.String.Text = gcText;
	return x;
}

SymExp MakeStringN (const char *text, size_t length)
{
	return MakeStringOwned (LispStrndup (text, length));
}

SymExp MakeString (const char *text)
{
	return MakeStringOwned (LispStrdup (text ? text : ""));
}

SymExp MakeSymbol (const char *name)
{
	return AtomSymbol (AtomOfName (name));
}

/* Called by atoms.c for every new atom. */
SymExp NewSymbolCell (int atom)
{
	SymExp x = NewAtom (LT_SYM, PAIR_CELL);
	x->Cell.Symbol.Atom = atom;
	return x;
}

/* Printed forms of functions and files carry a number; a counter keeps
   them the same from run to run. */
static int NextId = 0x1000;

SymExp MakeFunction (QvrFunction function, int argumentCount)
{
	SymExp x = NewAtom (LT_USUBR, WHOLE_CELL);
	x->Cell.Usubr.Function = function;
	x->Cell.Usubr.ArgCount = argumentCount;
	x->Cell.Usubr.Id = NextId++;
	return x;
}

SymExp MakeSubr (const char *name, QvrSubrImpl impl, int special)
{
	SymExp x = NewAtom (LT_SUBR, WHOLE_CELL);
	x->Cell.Subr.Impl = impl;
	x->Cell.Subr.Name = name;
	x->Cell.Subr.Special = special;
	x->Cell.Subr.Id = NextId++;
	return x;
}

SymExp MakeFile (FILE *stream, const char *name, int mode)
{
	SymExp x = NewAtom (LT_FILE, WHOLE_CELL);
	x->Cell.File.Stream = stream;
	x->Cell.File.Name = LispStrdup (name ? name : "");
	x->Cell.File.Mode = mode;
	x->Cell.File.Id = NextId++;
	return x;
}

SymExp MakeHandle (int type, long id)
{
	SymExp x = NewAtom (type, VALUE_CELL);
	x->Cell.Handle.Id = id;
	return x;
}

SymExp MakeObjectValue (int type, int kind, long id, void *data)
{
	SymExp x = NewAtom (type, WHOLE_CELL);
	x->Cell.Object.Kind = kind;
	x->Cell.Object.Id = id;
	x->Cell.Object.Data = data;
	return x;
}

SymExp MakeBoolean (int truth)
{
	return truth ? TrueExprPtr : NULL;
}

/* repeat's count: an integer, as AutoLISP requires. */
int GetNumber (SymExp x)
{
	if (IsInt (x)) return x->Cell.Number;
	BadArgument ("fixnump", x);
	return 0;
}

double NumberValue (SymExp x)
{
	return x->Type == LT_INT ? (double) x->Cell.Number : x->Cell.Real;
}

int ListLength (SymExp list)
{
	int n = 0;
	for (; IsCons (list); list = Cdr (list)) ++n;
	return list == NULL ? n : -1;
}

SymExp ListFromArray (int n, SymExp *items)
{
	SymExp list = NULL;
	while (n > 0) list = Cons (items [--n], list);
	return list;
}

SymExp NthCdr (SymExp list, int n)
{
	while (n-- > 0 && IsCons (list)) list = Cdr (list);
	return list;
}

SymExp ReverseList (SymExp list)
{
	SymExp r = NULL;
	for (; IsCons (list); list = Cdr (list)) r = Cons (Car (list), r);
	return r;
}

void TextInit (TextBuffer *b)
{
	b->capacity = 64;
	b->length = 0;
	b->text = LispAllocAtomic (b->capacity);
	b->text [0] = '\0';
}

void TextAdd (TextBuffer *b, const char *text, size_t length)
{
	if (b->length + length + 1 > b->capacity) {
		size_t cap = b->capacity * 2;
		while (cap < b->length + length + 1) cap *= 2;
		char *p = LispAllocAtomic (cap);
		memcpy (p, b->text, b->length);
		b->text = p;
		b->capacity = cap;
	}
	memcpy (b->text + b->length, text, length);
	b->length += length;
	b->text [b->length] = '\0';
}

void TextAddString (TextBuffer *b, const char *text)
{
	TextAdd (b, text, strlen (text));
}

void TextAddChar (TextBuffer *b, char c)
{
	if (b->length + 2 <= b->capacity) {
		b->text [b->length++] = c;
		b->text [b->length] = '\0';
		return;
	}
	TextAdd (b, &c, 1);
}

void TextPrintf (TextBuffer *b, const char *format, ...)
{
	char small [256];
	va_list ap;
	va_start (ap, format);
	int n = vsnprintf (small, sizeof small, format, ap);
	va_end (ap);
	if (n < 0) return;
	if ((size_t) n < sizeof small) {
		TextAdd (b, small, (size_t) n);
		return;
	}
	char *big = LispAllocAtomic ((size_t) n + 1);
	va_start (ap, format);
	vsnprintf (big, (size_t) n + 1, format, ap);
	va_end (ap);
	TextAdd (b, big, (size_t) n);
}

int StringCompareFoldN (const char *a, const char *b, size_t n)
{
	for (; n > 0; --n, ++a, ++b) {
		int ca = FoldCase ((unsigned char) *a), cb = FoldCase ((unsigned char) *b);
		if (ca != cb || ca == 0) return ca - cb;
	}
	return 0;
}

int StringCompareFold (const char *a, const char *b)
{
	return StringCompareFoldN (a, b, (size_t) -1);
}

int SameName (const char *a, const char *b)
{
	return StringCompareFold (a, b) == 0;
}
