/* packed.c -- a deleted entity's groups kept as bytes in memory that the
   collector does not scan, until entdel brings the entity back: a program
   that erases many entities in one command would otherwise have every
   collection mark all of them. Lists, integers, reals, strings and entity
   names are packed; a group list holding anything else stays as it is.
   When the command ends, a deleted entity moves on to a scratch file, and
   the drawing keeps nothing of it in memory: its name or its handle
   (handent) bring it back from there, deleted, for entdel to restore it
   until the drawing ends. */
#define _GNU_SOURCE	/* fseeko and off_t, for offsets beyond 2 GB */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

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

/* A purged entity costs the drawing no memory: its record (the object's
   own fields, its place among them, then its packed bytes) goes to the
   end of a scratch file, and two more scratch files index the records by
   the entity's name number and by its handle's value, eight bytes a key:
   the record's offset plus one, 0 (a hole never written) for none. The
   index writes of one purge are mostly consecutive keys, so a run of them
   waits here and goes in one write. */
enum { RUN = 512 };
typedef struct Index {
	FILE *File;
	unsigned long long First;	/* key of the waiting run's first entry */
	int Count;
	long long Run [RUN];
} Index;

static FILE *Records;
static long long RecordsEnd;	/* where the next record goes */
static int RecordsRead;		/* a read moved the position: seek before writing */
static Index ByName, ByHandle;
static unsigned long long HandleTop;	/* no purged handle above it */

/* Keys up to this stay well inside what a file can hold. */
#define MAX_KEY (1ULL << 36)

static int FlushIndex (Index *x)
{
	int ok = x->Count == 0
		|| (fseeko (x->File, (off_t) (x->First * sizeof x->Run [0]), SEEK_SET) == 0
			&& fwrite (x->Run, sizeof x->Run [0], (size_t) x->Count, x->File) == (size_t) x->Count
			&& fflush (x->File) == 0);
	x->Count = 0;
	if (!ok) clearerr (x->File);
	return ok;
}

static int PutIndex (Index *x, unsigned long long key, long long value)
{
	if (x->File == NULL && (x->File = tmpfile ()) == NULL) return 0;
	if (x->Count > 0 && (key != x->First + (unsigned) x->Count || x->Count == RUN) && !FlushIndex (x))
		return 0;
	if (x->Count == 0) x->First = key;
	x->Run [x->Count++] = value;
	return 1;
}

static long long GetIndex (Index *x, unsigned long long key)
{
	long long value = 0;
	if (x->File == NULL) return 0;
	if (key >= x->First && key < x->First + (unsigned) x->Count) return x->Run [key - x->First];
	if (fseeko (x->File, (off_t) (key * sizeof value), SEEK_SET) != 0
		|| fread (&value, sizeof value, 1, x->File) != 1) {
		clearerr (x->File);
		return 0;
	}
	return value;
}

int SpillDeleted (DrawObject *o, unsigned long long name, unsigned long long handle)
{
	if (name >= MAX_KEY || handle >= MAX_KEY) return 0;
	PackDeleted (o);
	if (o->Packed == NULL) return 0;
	if (Records == NULL && (Records = tmpfile ()) == NULL) return 0;
	size_t size;
	memcpy (&size, o->Packed, sizeof size);
	/* Written one after the other without seeking, which would flush. */
	if (RecordsRead && fseeko (Records, (off_t) RecordsEnd, SEEK_SET) != 0) return 0;
	RecordsRead = 0;
	long long offset = RecordsEnd;
	/* The pointers in the copy mean nothing once read back. */
	if (fwrite (o, sizeof *o, 1, Records) != 1 || fwrite (o->Packed, size, 1, Records) != 1) {
		clearerr (Records);
		RecordsRead = 1;
		return 0;
	}
	RecordsEnd += (long long) (sizeof *o + size);
	if (!PutIndex (&ByName, name, offset + 1) || !PutIndex (&ByHandle, handle, offset + 1)) return 0;
	if (handle > HandleTop) HandleTop = handle;
	return 1;
}

/* The record at the offset read back as a deleted entity, at its place
   (its Index); NULL when there is none. */
static DrawObject *Revive (long long at)
{
	if (at-- <= 0 || Records == NULL) return NULL;
	DrawObject *o = LispAlloc (sizeof *o);
	size_t size;
	RecordsRead = 1;
	if (fflush (Records) != 0 || fseeko (Records, (off_t) at, SEEK_SET) != 0
		|| fread (o, sizeof *o, 1, Records) != 1 || fread (&size, sizeof size, 1, Records) != 1
		|| size < sizeof size) {
		clearerr (Records);
		return NULL;
	}
	char *bytes = LispAllocAtomic (size);
	memcpy (bytes, &size, sizeof size);
	if (fread (bytes + sizeof size, size - sizeof size, 1, Records) != 1 && size > sizeof size) {
		clearerr (Records);
		return NULL;
	}
	o->Groups = o->Xdata = o->End = NULL;
	o->Table = NULL;
	o->Packed = bytes;
	return o;
}

/* The index entries of a revived entity stay: the drawing finds it in
   memory first, and a new purge writes new ones. */
DrawObject *RevivePurged (unsigned long long name)
{
	return name < MAX_KEY ? Revive (GetIndex (&ByName, name)) : NULL;
}

DrawObject *RevivePurgedHandle (unsigned long long handle)
{
	return PurgedHandle (handle) ? Revive (GetIndex (&ByHandle, handle)) : NULL;
}

int PurgedHandle (unsigned long long handle)
{
	return handle <= HandleTop && handle < MAX_KEY && GetIndex (&ByHandle, handle) != 0;
}

/* A new drawing: the old one's purged entities are gone for good. */
void ForgetPurged (void)
{
	FILE *files [] = { Records, ByName.File, ByHandle.File };
	for (size_t i = 0; i < sizeof files / sizeof files [0]; ++i)
		if (files [i] != NULL) fclose (files [i]);
	Records = ByName.File = ByHandle.File = NULL;
	ByName.Count = ByHandle.Count = 0;
	RecordsEnd = 0;
	RecordsRead = 0;
	HandleTop = 0;
}
