/* atoms.c -- the atom table: interning by name without regard to case,
   values, and dynamic binding. A local binding saves the atom's value on
   the binding stack and DelLocal gives it back, so a callee sees the
   locals of its callers, as in AutoLISP. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

/* The binding stack: one entry per shadowed value. DelLocal need not come
   in the reverse order of InsLocal (generated code deletes the locals of a
   function in declaration order), so an entry is found from the top and,
   when it is not the top, marked done; done entries leave with the top. */
struct Binding { int Atom; SymExp Saved; };
static struct Binding *Bindings;	/* GC memory: the saved values stay alive */
static int BindingCount, BindingCapacity;
/* Bindings below the floor outlive commands: a program compiled with /l1
   binds its own symbols with InsLocal in initApp, once for the run. */
static int BindingFloor;

HashTable *AtomList;
static int Atoms, Capacity;
static int *Buckets;		/* first atom of each bucket, -1 for none */
static int BucketCount;

static unsigned FoldedHash (const char *name)
{
	unsigned h = 5381;
	for (; *name; ++name) {
		unsigned c = (unsigned char) *name;
		if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
		h = h * 33 + c;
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
		AtomList [a].Next = Buckets [b];
		Buckets [b] = a;
	}
}

int FindAtom (const char *name)
{
	if (BucketCount == 0) return -1;
	int a = Buckets [FoldedHash (name) % (unsigned) BucketCount];
	for (; a >= 0; a = AtomList [a].Next)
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
		AtomList = grown;
		Capacity = cap;
	}
	a = Atoms++;
	HashTable *row = &AtomList [a];
	char *copy = LispStrdup (name);
	for (char *p = copy; *p; ++p)
		if (*p >= 'A' && *p <= 'Z') *p += 'a' - 'A';
	row->Name = copy;
	row->Value = NULL;
	row->Builtin = NULL;
	row->Symbol = NewSymbolCell (a);
	if (Atoms > BucketCount * 2) {
		Rehash (BucketCount ? BucketCount * 4 + 1 : 4099);
	} else {
		unsigned b = FoldedHash (copy) % (unsigned) BucketCount;
		row->Next = Buckets [b];
		Buckets [b] = a;
	}
	return a;
}

/* Generated code names atoms by string literals, the same pointer at every
   call: a cache by pointer spares the hashing. A hit is checked against
   the atom's (lower-case) name, so a reused buffer can never mislead it. */
#define NAME_CACHE 1024
static struct { const char *Key; int Atom; } NameCache [NAME_CACHE];

int AtomOfName (const char *name)
{
	unsigned slot = (unsigned) (((uintptr_t) name >> 3) % NAME_CACHE);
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

void PushLocal (int atom, SymExp value)
{
	if (BindingCount == BindingCapacity) {
		int cap = BindingCapacity ? BindingCapacity * 2 : 1024;
		struct Binding *grown = LispAlloc (sizeof *grown * (size_t) cap);
		if (BindingCount) memcpy (grown, Bindings, sizeof *grown * (size_t) BindingCount);
		Bindings = grown;
		BindingCapacity = cap;
	}
	Bindings [BindingCount].Atom = atom;
	Bindings [BindingCount].Saved = AtomList [atom].Value;
	++BindingCount;
	if (atom != nil) AtomList [atom].Value = value;
}

void PopLocal (int atom)
{
	int k = BindingCount - 1;
	while (k >= 0 && Bindings [k].Atom != atom) --k;
	if (k < 0) return;		/* unbalanced: keep the value */
	AtomList [atom].Value = Bindings [k].Saved;
	Bindings [k].Atom = -1;
	Bindings [k].Saved = NULL;
	while (BindingCount > BindingFloor && Bindings [BindingCount - 1].Atom < 0) --BindingCount;
}

/* Undoes what is left above the floor, newest first: every atom gets the
   value it had before the command. */
void RestoreShadowedAtoms (void)
{
	while (BindingCount > BindingFloor) {
		struct Binding *b = &Bindings [--BindingCount];
		if (b->Atom >= 0) AtomList [b->Atom].Value = b->Saved;
		b->Saved = NULL;
	}
}

void KeepBindings (void)
{
	BindingFloor = BindingCount;
}

int InsLocal (HashTable *table, const char *name, SymExp value)
{
	int a = AtomOfName (name);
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
