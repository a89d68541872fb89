/* packed.c -- a deleted entity's groups kept as bytes in memory that the
   collector does not scan, until entdel brings the entity back: a program
   that erases many entities in one command would otherwise have every
   collection mark all of them. Lists, integers, reals, strings and entity
   names are packed; a group list holding anything else stays as it is.
   When the command ends, a deleted entity moves on to a scratch file, and
   the drawing keeps only its place: its name or its handle (handent)
   bring it back from there, deleted, for entdel to restore it until the
   drawing ends. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "drawing.h"

/* One tag byte per value, then its bytes; a list is its length, its
   elements and its tail. */
enum { P_NIL, P_INT, P_REAL, P_STR, P_ENAME, P_LIST };

static void Put (TextBuffer *b, const void *data, size_t n)
{
	TextAdd (b, data, n);
}

static int PackValue (TextBuffer *b, SymExp x)
{
	char tag;
	if (x == NULL) { tag = P_NIL; Put (b, &tag, 1); return 1; }
	switch (x->Type) {
	case LT_INT:
		tag = P_INT; Put (b, &tag, 1); Put (b, &x->Cell.Number, sizeof x->Cell.Number);
		return 1;
	case LT_REAL:
		tag = P_REAL; Put (b, &tag, 1); Put (b, &x->Cell.Real, sizeof x->Cell.Real);
		return 1;
	case LT_STR: {
		size_t n = strlen (StringText (x));
		tag = P_STR; Put (b, &tag, 1); Put (b, &n, sizeof n); Put (b, StringText (x), n);
		return 1;
	}
	case LT_ENAME:
		tag = P_ENAME; Put (b, &tag, 1); Put (b, &x->Cell.Handle.Id, sizeof x->Cell.Handle.Id);
		return 1;
	case LT_CONS: {
		size_t n = 0;
		SymExp p = x;
		for (; IsCons (p); p = Cdr (p)) ++n;
		tag = P_LIST; Put (b, &tag, 1); Put (b, &n, sizeof n);
		for (p = x; IsCons (p); p = Cdr (p))
			if (!PackValue (b, Car (p))) return 0;
		return PackValue (b, p);
	}
	default:
		return 0;
	}
}

static SymExp UnpackValue (const char **at)
{
	const char *p = *at;
	SymExp x = NULL;
	switch (*p++) {
	case P_INT: { int v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeNumber (v); break; }
	case P_REAL: { double v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeReal (v); break; }
	case P_STR: {
		size_t n;
		memcpy (&n, p, sizeof n);
		p += sizeof n;
		char *text = LispAllocAtomic (n + 1);
		memcpy (text, p, n);
		text [n] = '\0';
		p += n;
		x = MakeStringOwned (text);
		break;
	}
	case P_ENAME: { long v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeHandle (LT_ENAME, v); break; }
	case P_LIST: {
		size_t n;
		memcpy (&n, p, sizeof n);
		p += sizeof n;
		SymExp head = NULL, *tail = &head;
		for (size_t i = 0; i < n; ++i) {
			*tail = Cons (UnpackValue (&p), NULL);
			tail = &Cdr (*tail);
		}
		*tail = UnpackValue (&p);
		x = head;
		break;
	}
	default: break;
	}
	*at = p;
	return x;
}

/* Packed bytes start with their length. */
void PackDeleted (DrawObject *o)
{
	if (o->Packed != NULL) return;
	TextBuffer b;
	TextInit (&b);
	size_t n = 0;
	Put (&b, &n, sizeof n);
	if (!PackValue (&b, o->Groups) || !PackValue (&b, o->Xdata)) return;
	memcpy (b.text, &b.length, sizeof b.length);
	o->Packed = b.text;
	o->Groups = o->Xdata = NULL;
}

void UnpackDeleted (DrawObject *o)
{
	if (o->Packed == NULL) return;
	const char *p = o->Packed + sizeof (size_t);
	o->Groups = UnpackValue (&p);
	o->Xdata = UnpackValue (&p);
	o->Packed = NULL;
}

/* ---- Purged entities -------------------------------------------------- */

/* One per purged entity: its place and handle, and where its object and
   packed bytes are in the scratch file. Plain memory: nothing in it points
   into the collector's heap. */
typedef struct Spilled {
	int Index;
	char Handle [sizeof ((DrawObject *) 0)->Handle];
	long Offset;
} Spilled;

static Spilled *Spills;
static int SpillCount, SpillCapacity;
static FILE *Scratch;
static long ScratchEnd;		/* where the next record goes */
static int ScratchRead;		/* a read moved the position: seek before writing */

int SpillDeleted (DrawObject *o, int index)
{
	PackDeleted (o);
	if (o->Packed == NULL) return 0;
	if (Scratch == NULL && (Scratch = tmpfile ()) == NULL) return 0;
	if (SpillCount == SpillCapacity) {
		int capacity = SpillCapacity ? SpillCapacity * 2 : 256;
		Spilled *grown = realloc (Spills, sizeof *Spills * (size_t) capacity);
		if (grown == NULL) return 0;
		Spills = grown;
		SpillCapacity = capacity;
	}
	size_t size;
	memcpy (&size, o->Packed, sizeof size);
	/* Written one after the other without seeking, which would flush. */
	if (ScratchRead && fseek (Scratch, ScratchEnd, SEEK_SET) != 0) return 0;
	ScratchRead = 0;
	long offset = ScratchEnd;
	/* The object's own fields, then the packed bytes; the pointers in the
	   copy mean nothing once read back. */
	if (fwrite (o, sizeof *o, 1, Scratch) != 1 || fwrite (o->Packed, size, 1, Scratch) != 1) {
		clearerr (Scratch);
		ScratchRead = 1;
		return 0;
	}
	ScratchEnd += (long) (sizeof *o + size);
	Spilled *s = &Spills [SpillCount++];
	s->Index = index;
	memcpy (s->Handle, o->Handle, sizeof s->Handle);
	s->Offset = offset;
	return 1;
}

/* The purged entity at the place, or with the handle, read back as a
   deleted entity and no longer in the list; NULL when there is none. */
static DrawObject *Revive (int k)
{
	DrawObject *o = LispAlloc (sizeof *o);
	size_t size;
	ScratchRead = 1;
	if (fflush (Scratch) != 0 || fseek (Scratch, Spills [k].Offset, SEEK_SET) != 0
		|| fread (o, sizeof *o, 1, Scratch) != 1 || fread (&size, sizeof size, 1, Scratch) != 1
		|| size < sizeof size) {
		clearerr (Scratch);
		return NULL;
	}
	char *bytes = LispAllocAtomic (size);
	memcpy (bytes, &size, sizeof size);
	if (fread (bytes + sizeof size, size - sizeof size, 1, Scratch) != 1 && size > sizeof size) {
		clearerr (Scratch);
		return NULL;
	}
	o->Groups = o->Xdata = NULL;
	o->Table = NULL;
	o->Packed = bytes;
	Spills [k] = Spills [--SpillCount];
	return o;
}

DrawObject *RevivePurged (int index, int *place)
{
	for (int k = 0; k < SpillCount; ++k)
		if (Spills [k].Index == index) {
			*place = index;
			return Revive (k);
		}
	return NULL;
}

DrawObject *RevivePurgedHandle (const char *handle, int *place)
{
	for (int k = 0; k < SpillCount; ++k)
		if (SameName (Spills [k].Handle, handle)) {
			*place = Spills [k].Index;
			return Revive (k);
		}
	return NULL;
}
