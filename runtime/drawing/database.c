/* database.c -- the objects of the in-memory drawing, in the order they
   were made. Entity names number graphical objects from 60000014 up, as
   the drawing program of that time printed them, and nongraphical ones
   (records, dictionaries) from 40000014; handles count up in hexadecimal
   for both, and a hash of the handles finds an object by its handle.
   Deleted entities stay, so that entdel can restore them and handent can
   find them; once their command has ended, they wait in a scratch file
   (packed.c). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "drawing.h"

#define GRAPHICAL_BASE 0x60000000L
#define OTHER_BASE 0x40000000L
#define ID_STEP 0x14L

static DrawObject **Objects;
static int Count, Capacity;
/* Object indexes by entity name number, one list per range. */
static int *Graphical, *Other;
static int GraphicalCount, OtherCount;
static unsigned long long HandleSeed = 1;
static int Ready;
/* Every purged entity's place, until its name or handle brings it back. */
static DrawObject Purged = { .Kind = OBJ_ENTITY, .Deleted = 1 };
/* The first place of an entity to purge at the command's end, or -1. */
static int PurgeFrom = -1;

static void PurgeAt (int i)
{
	if (i >= 0 && (PurgeFrom < 0 || i < PurgeFrom)) PurgeFrom = i;
}

/* A purged entity brought back, still deleted: purged again unless
   entdel restores it within the command. */
static void PointHandle (const DrawObject *o, DrawObject *to);

static DrawObject *Revived (DrawObject *o, int place)
{
	if (o != NULL) {
		Objects [place] = o;
		o->Index = place;
		PointHandle (o, o);
		PurgeAt (place);
	}
	return o;
}

/* Open addressing over the handles' values, at most half full. */
typedef struct HandleEntry { unsigned long long Key; DrawObject *Object; } HandleEntry;
static HandleEntry *Handles;
static size_t HandleSlots, HandleCount;

static void *Grow (void *old, size_t used, size_t size)
{
	void *p = LispAlloc (size);
	if (old != NULL) memcpy (p, old, used);
	return p;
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

static HandleEntry *HandleSlot (unsigned long long key)
{
	size_t i = (size_t) ((key * 0x9E3779B97F4A7C15ULL) >> 20);
	for (i &= HandleSlots - 1;; i = (i + 1) & (HandleSlots - 1))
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

/* The handle's entry names the purged place while the entity waits in
   the scratch file, so that the collector can take its memory. */
static void PointHandle (const DrawObject *o, DrawObject *to)
{
	unsigned long long key;
	HandleEntry *slot;
	if (HandleSlots == 0 || !HandleValue (o->Handle, &key)) return;
	slot = HandleSlot (key);
	if (slot->Object != NULL) slot->Object = to;
}

static int HandleTaken (unsigned long long key)
{
	return HandleSlots != 0 && HandleSlot (key)->Object != NULL;
}

/* Appends an object with its name; the handle is the caller's. */
static void Append (DrawObject *o)
{
	int graphical = o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY;
	if (Count == Capacity) {
		int capacity = Capacity ? Capacity * 2 : 64;
		Objects = Grow (Objects, Count * sizeof *Objects, capacity * sizeof *Objects);
		Graphical = Grow (Graphical, GraphicalCount * sizeof (int), capacity * sizeof (int));
		Other = Grow (Other, OtherCount * sizeof (int), capacity * sizeof (int));
		Capacity = capacity;
	}
	if (graphical) {
		Graphical [GraphicalCount++] = Count;
		o->Id = GRAPHICAL_BASE + ID_STEP * GraphicalCount;
	} else {
		Other [OtherCount++] = Count;
		o->Id = OTHER_BASE + ID_STEP * OtherCount;
	}
	o->Index = Count;
	Objects [Count++] = o;
}

static void NewHandle (DrawObject *o)
{
	while (HandleTaken (HandleSeed)) ++HandleSeed;
	snprintf (o->Handle, sizeof o->Handle, "%llX", HandleSeed);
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
		DrawObject *o = Objects [Graphical [n - 1]];
		if (o != &Purged) return o;
		int place = -1;
		o = RevivePurged (Graphical [n - 1], &place);
		return Revived (o, place);
	}
	if (id > OTHER_BASE && id < GRAPHICAL_BASE && (id - OTHER_BASE) % ID_STEP == 0) {
		n = (id - OTHER_BASE) / ID_STEP;
		return n <= OtherCount ? Objects [Other [n - 1]] : NULL;
	}
	return NULL;
}

DrawObject *ObjectAt (int index)
{
	return index >= 0 && index < Count ? Objects [index] : NULL;
}

int ObjectCount (void)
{
	return Count;
}

int ObjectIndex (const DrawObject *object)
{
	return object->Index < Count && Objects [object->Index] == object ? object->Index : -1;
}

DrawObject *ObjectOfHandle (const char *handle)
{
	unsigned long long key;
	HandleEntry *slot;
	if (HandleSlots == 0 || !HandleValue (handle, &key)) return NULL;
	slot = HandleSlot (key);
	if (slot->Object == &Purged) {
		char text [20];
		int place = -1;
		DrawObject *o;
		snprintf (text, sizeof text, "%llX", key);	/* as the entity keeps it */
		o = RevivePurgedHandle (text, &place);
		return Revived (o, place);
	}
	return slot->Object;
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
	if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && Objects [o->Main - 1]->Deleted) return 0;
	return 1;
}


void NoteDeleted (const DrawObject *o)
{
	PurgeAt (ObjectIndex (o));
}

/* At the end of a command: the simple entities entdel deleted give their
   memory back (complex ones keep their subentities with them). */
void PurgeErased (void)
{
	int from = PurgeFrom;
	PurgeFrom = -1;
	if (from < 0) return;
	for (int i = from; i < Count; ++i) {
		DrawObject *o = Objects [i];
		if (o == &Purged || o->Kind != OBJ_ENTITY || !o->Deleted || o->Block != 0) continue;
		if (i + 1 < Count && Objects [i + 1]->Kind == OBJ_SUBENTITY && Objects [i + 1]->Main == i + 1) continue;
		if (SpillDeleted (o, i)) {
			PointHandle (o, &Purged);
			Objects [i] = &Purged;
		}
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
	Graphical = Other = NULL;
	Capacity = 0;
	Count = GraphicalCount = OtherCount = 0;
	Handles = NULL;
	HandleSlots = HandleCount = 0;
	HandleSeed = 1;
	RootDictionary = NULL;
	Ready = 1;	/* what the file lacks is added by DrawingReady */
	ResetTableCursors ();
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
