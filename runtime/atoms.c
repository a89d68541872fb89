/* atoms.c -- the atom table: interning by name without regard to case,
   values, and dynamic binding. A local binding saves the atom's value on
   the binding stack and DelLocal gives it back, so a callee sees the
   locals of its callers, as in AutoLISP. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

/* The binding stack (qvr.h): one entry per shadowed value, in GC memory
   so that the saved values stay alive. DelLocal need not come in the
   reverse order of InsLocal (generated code deletes the locals of a
   function in declaration order), so an entry is found from the top and,
   when it is not the top, marked done; done entries leave with the top.
   Bindings below the floor outlive commands: a program compiled with /l1
   binds its own symbols with InsLocal in initApp, once for the run. Until
   the first binding the stack is an empty static one. */
static struct QvrBinding NoBindings [1];
struct QvrBinding *QvrBindings = NoBindings, *QvrBindingTop = NoBindings,
	*QvrBindingEnd = NoBindings, *QvrBindingFloor = NoBindings;
#define Bindings QvrBindings
#define Top QvrBindingTop
#define Floor QvrBindingFloor

HashTable *AtomList;
static int Atoms, Capacity;
static int *Buckets;		/* first atom of each bucket, -1 for none */
static int BucketCount;
static int *Chain;		/* the next atom of the same bucket, -1 at the end */

static unsigned FoldedHash (const char *name)
{
	unsigned h = 5381;
	for (; *name; ++name) {
		unsigned c = (unsigned char) *name;
		h = h * 33 + (unsigned) FoldCase ((int) c);
	}
	return h;
}

static void Rehash (int count)
{
	free (Buckets);
	BucketCount = count;
	Buckets = malloc (sizeof (int) * (size_t) count);
	if (Buckets == NULL) { fputs ("; error: insufficient memory\n", stderr); exit (1); }
	for (int i = 0; i < count; ++i) Buckets [i] = -1;
	for (int a = 0; a < Atoms; ++a) {
		unsigned b = FoldedHash (AtomList [a].Name) % (unsigned) count;
		Chain [a] = Buckets [b];
		Buckets [b] = a;
	}
}

int FindAtom (const char *name)
{
	if (BucketCount == 0) return -1;
	int a = Buckets [FoldedHash (name) % (unsigned) BucketCount];
	for (; a >= 0; a = Chain [a])
		if (StringCompareFold (AtomList [a].Name, name) == 0) return a;
	return -1;
}

int InternAtom (const char *name)
{
	/* nil is always atom 0, whatever is interned first. */
	if (Atoms == 0 && StringCompareFold (name, "nil") != 0) InternAtom ("nil");
	int a = FindAtom (name);
	if (a >= 0) return a;
	if (Atoms == Capacity) {
		/* Generated code re-reads AtomList at every use, so it may move. */
		int cap = Capacity ? Capacity * 2 : 1024;
		HashTable *grown = LispAlloc (sizeof (HashTable) * (size_t) cap);
		if (Atoms) memcpy (grown, AtomList, sizeof (HashTable) * (size_t) Atoms);
		int *chain = realloc (Chain, sizeof (int) * (size_t) cap);
		if (chain == NULL) { fputs ("; error: insufficient memory\n", stderr); exit (1); }
		AtomList = grown;
		Chain = chain;
		Capacity = cap;
	}
	a = Atoms++;
	HashTable *row = &AtomList [a];
	char *copy = LispStrdup (name);
	for (char *p = copy; *p; ++p)
		*p = (char) FoldCase ((unsigned char) *p);
	row->Name = copy;
	row->Value = NULL;
	row->Builtin = NULL;
	row->Symbol = NewSymbolCell (a);
	if (Atoms > BucketCount * 2) {
		Rehash (BucketCount ? BucketCount * 4 + 1 : 4099);
	} else {
		unsigned b = FoldedHash (copy) % (unsigned) BucketCount;
		Chain [a] = Buckets [b];
		Buckets [b] = a;
	}
	return a;
}

/* Generated code names atoms by string literals, the same address at
   every call: a cache by address spares the hashing. A hit is checked
   against the atom's (lower-case) name, so a reused buffer can never
   mislead it. */
#define NAME_BITS 10
static struct { const char *Key; int Atom; } NameCache [1 << NAME_BITS];

/* Fibonacci hashing of the address: literals lie a few bytes apart. */
static unsigned AddressSlot (const char *name, int bits)
{
	return (unsigned) (((unsigned long long) (size_t) name * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

int AtomOfName (const char *name)
{
	unsigned slot = AddressSlot (name, NAME_BITS);
	int a = NameCache [slot].Atom;
	if (NameCache [slot].Key == name && strcmp (AtomList [a].Name, name) == 0) return a;
	a = InternAtom (name);
	NameCache [slot].Key = name;
	NameCache [slot].Atom = a;
	return a;
}

int AtomCount (void)
{
	return Atoms;
}

SymExp AtomSymbol (int atom)
{
	return atom == nil ? NULL : AtomList [atom].Symbol;
}

SymExp SymbolValue (SymExp symbol)
{
	return symbol == NULL ? NULL : AtomList [symbol->Cell.Symbol.Atom].Value;
}

void SetSymbolValue (SymExp symbol, SymExp value)
{
	if (symbol == NULL) return;
	int a = symbol->Cell.Symbol.Atom;
	if (a != nil) AtomList [a].Value = value;
}

/* An initial value as InsLocal and InsGlobal receive it: the markers stand
   for the atom's built-in function. */
static SymExp InitialValue (int atom, SymExp value)
{
	if (value == QVRSubr || value == QVRExtSubr) return AtomList [atom].Builtin;
	return value;
}

static void GrowBindings (void)
{
	size_t count = (size_t) (Top - Bindings), floor = (size_t) (Floor - Bindings);
	size_t cap = (size_t) (QvrBindingEnd - Bindings);
	cap = cap ? cap * 2 : 1024;
	struct QvrBinding *grown = LispAlloc (sizeof *grown * cap);
	memcpy (grown, Bindings, sizeof *grown * count);
	Bindings = grown;
	Top = grown + count;
	Floor = grown + floor;
	QvrBindingEnd = grown + cap;
}

void PushLocal (int atom, SymExp value)
{
	if (Top == QvrBindingEnd) GrowBindings ();
	struct QvrBinding *b = Top++;
	b->Atom = atom;
	b->Saved = AtomList [atom].Value;
	if (atom != nil) AtomList [atom].Value = value;
}

void PopLocal (int atom)
{
	struct QvrBinding *b = Top;
	while (b > Bindings && b [-1].Atom != atom) --b;
	if (b == Bindings) return;	/* unbalanced: keep the value */
	--b;
	AtomList [atom].Value = b->Saved;
	b->Atom = -1;
	b->Saved = NULL;
	struct QvrBinding *top = Top;
	while (top > Floor && top [-1].Atom < 0) --top;
	Top = top;
}

/* Undoes what is left above the floor, newest first: every atom gets the
   value it had before the command. */
void RestoreShadowedAtoms (void)
{
	while (Top > Floor) {
		struct QvrBinding *b = --Top;
		if (b->Atom >= 0) AtomList [b->Atom].Value = b->Saved;
		b->Saved = NULL;
	}
}

void RestoreBindingsTo (ptrdiff_t mark)
{
	struct QvrBinding *to = Bindings + mark;
	if (to < Floor) to = Floor;
	while (Top > to) {
		struct QvrBinding *b = --Top;
		if (b->Atom >= 0) AtomList [b->Atom].Value = b->Saved;
		b->Saved = NULL;
	}
}

void KeepBindings (void)
{
	Floor = Top;
}

int InsLocal (HashTable *table, const char *name, SymExp value)
{
	int a = AtomOfName (name);
	PushLocal (a, InitialValue (a, value));
	return a;
}

/* InsLocal of generated code (qvr.h) for a literal name: each place that
   binds one keeps its atom, found here the first time. */
int QvrInsSite (int *site, const char *name, SymExp value)
{
	if (*site < 0) *site = InternAtom (name);
	int a = *site;
	PushLocal (a, InitialValue (a, value));
	return a;
}

int InsGlobal (HashTable *table, const char *name, SymExp value)
{
	int a = AtomOfName (name);
	/* A marker never replaces a value the atom already has. */
	if (value == QVRSubr || value == QVRExtSubr) {
		if (AtomList [a].Value == NULL) AtomList [a].Value = AtomList [a].Builtin;
	} else if (value != NULL && a != nil) {
		AtomList [a].Value = value;
	}
	return a;
}

void InsTmpLocal (HashTable *table, int atom)
{
	PushLocal (atom, AtomList [atom].Value);
}

void DelLocal (HashTable *table, int atom)
{
	QvrTakeBreak ();
	PopLocal (atom);
}

char *GetName (SymExp symbol)
{
	if (!IsSymbol (symbol)) {
		BadArgument ("symbolp", symbol);
		return NULL;
	}
	return AtomList [symbol->Cell.Symbol.Atom].Name;
}

void PutSymbol (HashTable *table, char *name, SymExp value)
{
	/* GetName has reported a value that is no symbol. */
	if (name == NULL || ERROR) return;
	int a = InternAtom (name);
	if (a == nil) { LispError ("attempt to set nil"); return; }
	AtomList [a].Value = value;
}
