/* atoms.c -- the atom table: interning by name without regard to case,
   values, and the saved values of dynamic binding. A local binding saves
   the atom's value and DelLocal gives it back, so a callee sees the locals
   of its callers, as in AutoLISP. */
#include <stdlib.h>
#include <string.h>

#include "lisp.h"

struct SavedValue {
	SymExp Value;
	struct SavedValue *Next;
};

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
	row->Saved = NULL;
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
	struct SavedValue *s = LispAlloc (sizeof *s);
	s->Value = AtomList [atom].Value;
	s->Next = AtomList [atom].Saved;
	AtomList [atom].Saved = s;
	if (atom != nil) AtomList [atom].Value = value;
}

void PopLocal (int atom)
{
	struct SavedValue *s = AtomList [atom].Saved;
	if (s == NULL) return;		/* unbalanced: keep the value */
	AtomList [atom].Value = s->Value;
	AtomList [atom].Saved = s->Next;
}

void RestoreShadowedAtoms (void)
{
	for (int a = 0; a < Atoms; ++a) {
		struct SavedValue *s = AtomList [a].Saved;
		if (s == NULL) continue;
		while (s->Next) s = s->Next;
		AtomList [a].Value = s->Value;
		AtomList [a].Saved = NULL;
	}
}

int InsLocal (HashTable *table, const char *name, SymExp value)
{
	int a = InternAtom (name);
	PushLocal (a, InitialValue (a, value));
	return a;
}

int InsGlobal (HashTable *table, const char *name, SymExp value)
{
	int a = InternAtom (name);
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

SymExp GetLocal (HashTable *table, int atom)
{
	return AtomList [atom].Value;
}

void PutLocal (HashTable *table, int atom, SymExp value)
{
	if (atom != nil) AtomList [atom].Value = value;
}

char *GetName (SymExp symbol)
{
	if (symbol == NULL) return "nil";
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
