/* database.c -- the objects of the in-memory drawing, in the order they
   were made. Entity names number graphical objects from 60000014 up, as
   the drawing program of that time printed them, and nongraphical ones
   (records, dictionaries) from 40000014; handles count up in hexadecimal
   for both, and a hash of the handles finds an object by its handle.
   Deleted entities stay, so that entdel can restore them and handent can
   find them; once their command has ended, they wait in a scratch file
   (packed.c), and a chunk of places that holds only such entities is let
   go: erased entities cost the drawing no memory. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "drawing.h"

#define GRAPHICAL_BASE 0x60000000L
#define OTHER_BASE 0x40000000L
#define ID_STEP 0x14L

/* The objects in chunks of places; a chunk of purged entities only is
   NULL. Graphical objects' places by name number, in chunks likewise: -1
   for a purged entity, NULL for a chunk of them. */
#define CHUNK_BITS 10
#define CHUNK (1 << CHUNK_BITS)
static DrawObject ***Objects;
static int **Graphical;
static int ObjectChunks, GraphicalChunks;	/* the directories' sizes */
static int *Other;
static int Count, GraphicalCount, OtherCount, OtherCapacity;
static unsigned long long HandleSeed = 1;
static int Ready;
/* Every purged entity's place, until its name or handle brings it back. */
static DrawObject Purged = { .Kind = OBJ_ENTITY, .Deleted = 1 };
/* The first place of an entity to purge at the command's end, or -1. */
static int PurgeFrom = -1;

static void *Grow (void *old, size_t used, size_t size)
{
	void *p = LispAlloc (size);
	if (old != NULL) memcpy (p, old, used);
	return p;
}

/* Room for chunk c in a directory of *slots chunks. */
static void *GrowDirectory (void *directory, int *slots, int c)
{
	if (c < *slots) return directory;
	int n = *slots ? *slots * 2 : 16;
	while (n <= c) n *= 2;
	directory = Grow (directory, (size_t) *slots * sizeof (void *), (size_t) n * sizeof (void *));
	*slots = n;
	return directory;
}

/* Place i, its chunk made (of purged places) when it was let go. */
static DrawObject **Place (int i)
{
	int c = i >> CHUNK_BITS;
	Objects = GrowDirectory (Objects, &ObjectChunks, c);
	if (Objects [c] == NULL) {
		Objects [c] = LispAlloc (CHUNK * sizeof *Objects [c]);
		for (int k = 0; k < CHUNK; ++k) Objects [c] [k] = &Purged;
	}
	return &Objects [c] [i & (CHUNK - 1)];
}

/* The place of name number n (from 1) likewise. */
static int *NamePlace (long n)
{
	int c = (int) ((n - 1) >> CHUNK_BITS);
	Graphical = GrowDirectory (Graphical, &GraphicalChunks, c);
	if (Graphical [c] == NULL) {
		Graphical [c] = LispAllocAtomic (CHUNK * sizeof *Graphical [c]);
		for (int k = 0; k < CHUNK; ++k) Graphical [c] [k] = -1;
	}
	return &Graphical [c] [(n - 1) & (CHUNK - 1)];
}

static int PlaceOfName (long n)
{
	int c = (int) ((n - 1) >> CHUNK_BITS);
	return c < GraphicalChunks && Graphical [c] != NULL ? Graphical [c] [(n - 1) & (CHUNK - 1)] : -1;
}

static long NameNumber (const DrawObject *o)
{
	return (o->Id - GRAPHICAL_BASE) / ID_STEP;
}

static void PurgeAt (int i)
{
	if (i >= 0 && (PurgeFrom < 0 || i < PurgeFrom)) PurgeFrom = i;
}

/* Open addressing over the handles' values, at most half full. Purged
   entities leave it; packed.c knows their handles. */
typedef struct HandleEntry { unsigned long long Key; DrawObject *Object; } HandleEntry;
static HandleEntry *Handles;
static size_t HandleSlots, HandleCount;
static void IndexHandle (DrawObject *o, unsigned long long key);
static int HandleValue (const char *handle, unsigned long long *value);

/* A purged entity brought back to its place, still deleted: purged again
   unless entdel restores it within the command. */
static DrawObject *Revived (DrawObject *o)
{
	unsigned long long key;
	if (o == NULL) return NULL;
	int place = o->Index;
	long n = NameNumber (o);
	if (place < 0 || place >= Count || ObjectAt (place) != &Purged || n < 1 || n > GraphicalCount
		|| !HandleValue (o->Handle, &key))
		return NULL;
	*Place (place) = o;
	*NamePlace (n) = place;
	IndexHandle (o, key);
	PurgeAt (place);
	return o;
}

/* A handle's value: 1 to 16 hexadecimal digits, in either case. */
static int HandleValue (const char *handle, unsigned long long *value)
{
	unsigned long long v = 0;
	int n = 0;
	for (; *handle; ++handle, ++n) {
		int c = (unsigned char) *handle, d = c >= '0' && c <= '9' ? c - '0'
			: c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
		if (d < 0 || (v >> 60) != 0) return 0;
		v = v << 4 | (unsigned) d;
	}
	*value = v;
	return n > 0;
}

static size_t HandleHome (unsigned long long key)
{
	return (size_t) ((key * 0x9E3779B97F4A7C15ULL) >> 20) & (HandleSlots - 1);
}

static HandleEntry *HandleSlot (unsigned long long key)
{
	for (size_t i = HandleHome (key);; i = (i + 1) & (HandleSlots - 1))
		if (Handles [i].Object == NULL || Handles [i].Key == key) return &Handles [i];
}

static void IndexHandle (DrawObject *o, unsigned long long key)
{
	HandleEntry *slot;
	if (2 * (HandleCount + 1) > HandleSlots) {
		HandleEntry *old = Handles;
		size_t n = HandleSlots;
		HandleSlots = n ? n * 2 : 256;
		Handles = LispAlloc (HandleSlots * sizeof *Handles);
		for (size_t i = 0; i < n; ++i)
			if (old [i].Object != NULL) *HandleSlot (old [i].Key) = old [i];
	}
	slot = HandleSlot (key);
	if (slot->Object == NULL) ++HandleCount;
	slot->Key = key;
	slot->Object = o;
}

/* A purged entity's handle leaves the table: the entries after it that
   could have stood in its slot move up, so that every probe still ends at
   the first empty slot. */
static void UnindexHandle (unsigned long long key)
{
	if (HandleSlots == 0) return;
	HandleEntry *slot = HandleSlot (key);
	if (slot->Object == NULL) return;
	size_t mask = HandleSlots - 1, hole = (size_t) (slot - Handles);
	for (size_t j = (hole + 1) & mask; Handles [j].Object != NULL; j = (j + 1) & mask) {
		size_t home = HandleHome (Handles [j].Key);
		int between = hole <= j ? home > hole && home <= j : home > hole || home <= j;
		if (!between) {
			Handles [hole] = Handles [j];
			hole = j;
		}
	}
	Handles [hole].Object = NULL;
	Handles [hole].Key = 0;
	--HandleCount;
}

static int HandleTaken (unsigned long long key)
{
	return (HandleSlots != 0 && HandleSlot (key)->Object != NULL) || PurgedHandle (key);
}

/* Appends an object with its name; the handle is the caller's. */
static void Append (DrawObject *o)
{
	int graphical = o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY;
	if (graphical) {
		*NamePlace (++GraphicalCount) = Count;
		o->Id = GRAPHICAL_BASE + ID_STEP * GraphicalCount;
	} else {
		if (OtherCount == OtherCapacity) {
			int capacity = OtherCapacity ? OtherCapacity * 2 : 64;
			Other = Grow (Other, OtherCount * sizeof (int), capacity * sizeof (int));
			OtherCapacity = capacity;
		}
		Other [OtherCount++] = Count;
		o->Id = OTHER_BASE + ID_STEP * OtherCount;
	}
	o->Index = Count;
	*Place (Count++) = o;
}

static void NewHandle (DrawObject *o)
{
	while (HandleTaken (HandleSeed)) ++HandleSeed;
	/* As %llX writes it, without the formatter. */
	char digits [16], *p = digits + sizeof digits;
	unsigned long long v = HandleSeed;
	do *--p = "0123456789ABCDEF" [v & 15]; while ((v >>= 4) != 0);
	size_t n = (size_t) (digits + sizeof digits - p);
	memcpy (o->Handle, p, n);
	o->Handle [n] = '\0';
	IndexHandle (o, HandleSeed++);
}

DrawObject *NewObject (int kind, SymExp groups)
{
	DrawObject *o = LispAlloc (sizeof *o);
	o->Kind = kind;
	o->Groups = groups;
	NewHandle (o);
	Append (o);
	return o;
}

int AdoptObject (DrawObject *o)
{
	unsigned long long key;
	int kept = HandleValue (o->Handle, &key) && !HandleTaken (key);
	if (kept) IndexHandle (o, key);
	else NewHandle (o);
	Append (o);
	return kept;
}

unsigned long long NextHandle (void)
{
	return HandleSeed;
}

void SetNextHandle (unsigned long long seed)
{
	HandleSeed = seed;
}

DrawObject *ObjectOfName (SymExp ename)
{
	long id, n;
	if (!TypeIs (ename, LT_ENAME)) return NULL;
	id = ename->Cell.Handle.Id;
	if (id > GRAPHICAL_BASE && (id - GRAPHICAL_BASE) % ID_STEP == 0) {
		n = (id - GRAPHICAL_BASE) / ID_STEP;
		if (n > GraphicalCount) return NULL;
		int place = PlaceOfName (n);
		if (place >= 0) return ObjectAt (place);
		return Revived (RevivePurged ((unsigned long long) n));
	}
	if (id > OTHER_BASE && id < GRAPHICAL_BASE && (id - OTHER_BASE) % ID_STEP == 0) {
		n = (id - OTHER_BASE) / ID_STEP;
		return n <= OtherCount ? ObjectAt (Other [n - 1]) : NULL;
	}
	return NULL;
}

DrawObject *ObjectAt (int index)
{
	if (index < 0 || index >= Count) return NULL;
	DrawObject **chunk = Objects [index >> CHUNK_BITS];
	return chunk != NULL ? chunk [index & (CHUNK - 1)] : &Purged;
}

int ObjectCount (void)
{
	return Count;
}

int ObjectIndex (const DrawObject *object)
{
	return ObjectAt (object->Index) == object ? object->Index : -1;
}

DrawObject *ObjectOfHandle (const char *handle)
{
	unsigned long long key;
	if (!HandleValue (handle, &key)) return NULL;
	if (HandleSlots != 0 && HandleSlot (key)->Object != NULL) return HandleSlot (key)->Object;
	return Revived (RevivePurgedHandle (key));
}

SymExp NameOf (const DrawObject *object)
{
	return MakeHandle (LT_ENAME, object->Id);
}

int IsLiveEntity (const DrawObject *o)
{
	return o->Kind == OBJ_ENTITY && !o->Deleted && o->Block == 0;
}

int IsVisibleInChain (const DrawObject *o)
{
	if (o->Deleted) return 0;
	if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && ObjectAt (o->Main - 1)->Deleted) return 0;
	return 1;
}


void NoteDeleted (const DrawObject *o)
{
	PurgeAt (ObjectIndex (o));
}

/* At the end of a command: the simple entities entdel deleted give their
   memory back (complex ones keep their subentities with them), and so do
   the chunks of places and of names left with purged entities only. */
void PurgeErased (void)
{
	int from = PurgeFrom;
	long first = GraphicalCount + 1;
	PurgeFrom = -1;
	if (from < 0) return;
	for (int i = from; i < Count; ++i) {
		DrawObject *o = ObjectAt (i), *next = ObjectAt (i + 1);
		if (o == &Purged || o->Kind != OBJ_ENTITY || !o->Deleted || o->Block != 0) continue;
		if (next != NULL && next->Kind == OBJ_SUBENTITY && next->Main == i + 1) continue;
		unsigned long long key;
		long n = NameNumber (o);
		if (!HandleValue (o->Handle, &key) || !SpillDeleted (o, (unsigned long long) n, key)) continue;
		UnindexHandle (key);
		*Place (i) = &Purged;
		*NamePlace (n) = -1;
		if (n < first) first = n;
	}
	for (int c = from >> CHUNK_BITS; c < ObjectChunks; ++c) {
		if (Objects [c] == NULL) continue;
		int k = 0, end = Count - (c << CHUNK_BITS);
		if (end > CHUNK) end = CHUNK;
		while (k < end && Objects [c] [k] == &Purged) ++k;
		if (k == end) Objects [c] = NULL;
	}
	for (int c = (int) ((first - 1) >> CHUNK_BITS); c < GraphicalChunks; ++c) {
		if (Graphical [c] == NULL) continue;
		int k = 0, end = (int) (GraphicalCount - ((long) c << CHUNK_BITS));
		if (end > CHUNK) end = CHUNK;
		while (k < end && Graphical [c] [k] < 0) ++k;
		if (k == end) Graphical [c] = NULL;
	}
}

void MarkModified (int bits)
{
	SysvarForce ("DBMOD", MakeNumber (SysvarInt ("DBMOD") | bits));
}

/* An empty dictionary named in its parent. */
static DrawObject *AddDictionary (DrawObject *parent, const char *name)
{
	DrawObject *d = NewObject (OBJ_DICTIONARY,
		Cons (Cons (MakeNumber (0), MakeString ("DICTIONARY")), NULL));
	if (parent != NULL) {
		SymExp tail = Cons (Cons (MakeNumber (3), MakeString (name)),
			Cons (Cons (MakeNumber (350), NameOf (d)), NULL));
		SymExp *p = &parent->Groups;
		while (*p != NULL) p = &Cdr (*p);
		*p = tail;
	}
	return d;
}

static DrawObject *RootDictionary;

DrawObject *NamedObjectDictionary (void)
{
	EnsureDrawing ();
	return RootDictionary;
}

/* What every drawing holds: layer 0, the continuous linetype, the
   standard text style and the program's own application name. */
static void AddDefaults (void)
{
	if (FindRecord ("LTYPE", "CONTINUOUS") == NULL)
		AddRecord ("LTYPE", Cons (Cons (MakeNumber (2), MakeString ("CONTINUOUS")),
			Cons (Cons (MakeNumber (3), MakeString ("Solid line")), NULL)));
	if (FindRecord ("LAYER", "0") == NULL)
		AddRecord ("LAYER", Cons (Cons (MakeNumber (2), MakeString ("0")), NULL));
	if (FindRecord ("STYLE", "STANDARD") == NULL)
		AddRecord ("STYLE", Cons (Cons (MakeNumber (2), MakeString ("STANDARD")), NULL));
	if (FindRecord ("APPID", "ACAD") == NULL)
		AddRecord ("APPID", Cons (Cons (MakeNumber (2), MakeString ("ACAD")), NULL));
}

/* A new drawing: the defaults and the named object dictionary with its
   two standard dictionaries. */
void EnsureDrawing (void)
{
	if (Ready) return;
	Ready = 1;
	AddDefaults ();
	RootDictionary = AddDictionary (NULL, NULL);
	AddDictionary (RootDictionary, "ACAD_GROUP");
	AddDictionary (RootDictionary, "ACAD_MLINESTYLE");
	SysvarForce ("DBMOD", MakeNumber (0));
}

void DrawingReset (void)
{
	/* The old objects go with their arrays, for the collector. */
	Objects = NULL;
	Graphical = NULL;
	Other = NULL;
	ObjectChunks = GraphicalChunks = OtherCapacity = 0;
	Count = GraphicalCount = OtherCount = 0;
	PurgeFrom = -1;
	ForgetPurged ();
	Handles = NULL;
	HandleSlots = HandleCount = 0;
	HandleSeed = 1;
	RootDictionary = NULL;
	Ready = 1;	/* what the file lacks is added by DrawingReady */
	ResetTableCursors ();
}

/* A new drawing's defaults are made again when first needed. */
void DrawingUnready (void)
{
	Ready = 0;
}

/* The defaults a drawing file lacks are not added: what was read is what
   is written (layer 0 is made when it is first needed). */
void DrawingReady (DrawObject *root)
{
	if (root == NULL) {
		/* A file without dictionaries keeps its handle seed: the new
		   root is never written there, and later handles skip its own. */
		unsigned long long seed = HandleSeed;
		root = AddDictionary (NULL, NULL);
		HandleSeed = seed;
	}
	RootDictionary = root;
	SysvarForce ("DBMOD", MakeNumber (0));
}
