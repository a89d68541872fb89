/* database.c -- the objects of the in-memory drawing, in the order they
   were made. Entity names number graphical objects from 60000014 up, as
   the drawing program of that time printed them, and nongraphical ones
   (records, dictionaries) from 40000014; handles count up in hexadecimal
   for both, and a hash of the handles finds an object by its handle.
   Deleted objects stay until the process ends, so that entdel can restore
   them and handent can find them. */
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

/* Open addressing over the handles, at most half full. */
static DrawObject **Handles;
static size_t HandleSlots, HandleCount;

static void *Grow (void *old, size_t used, size_t size)
{
	void *p = LispAlloc (size);
	if (old != NULL) memcpy (p, old, used);
	return p;
}

/* Handles compare without leading zeros and without case. */
static const char *HandleKey (const char *handle)
{
	while (*handle == '0' && handle [1] != '\0') ++handle;
	return handle;
}

static size_t HandleHash (const char *key)
{
	size_t h = 5381;
	for (; *key; ++key) h = h * 33 + (unsigned char) (*key >= 'a' && *key <= 'z' ? *key - 32 : *key);
	return h;
}

/* Objects keep their handles in capitals without leading zeros. */
static DrawObject **HandleSlot (const char *handle)
{
	char key [17];
	size_t i, n = 0;
	if (HandleSlots == 0) return NULL;
	for (handle = HandleKey (handle); *handle && n < sizeof key - 1; ++handle)
		key [n++] = (char) (*handle >= 'a' && *handle <= 'z' ? *handle - 32 : *handle);
	key [n] = '\0';
	for (i = HandleHash (key) & (HandleSlots - 1);; i = (i + 1) & (HandleSlots - 1))
		if (Handles [i] == NULL || strcmp (Handles [i]->Handle, key) == 0) return &Handles [i];
}

static void IndexHandle (DrawObject *o)
{
	DrawObject **slot;
	if (2 * (HandleCount + 1) > HandleSlots) {
		DrawObject **old = Handles;
		size_t n = HandleSlots;
		HandleSlots = n ? n * 2 : 256;
		Handles = LispAlloc (HandleSlots * sizeof *Handles);
		HandleCount = 0;
		for (size_t i = 0; i < n; ++i)
			if (old [i] != NULL) { *HandleSlot (old [i]->Handle) = old [i]; ++HandleCount; }
	}
	slot = HandleSlot (o->Handle);
	if (*slot == NULL) ++HandleCount;
	*slot = o;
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
	if (HandleSlots == 0) {
		HandleSlots = 256;
		Handles = LispAlloc (HandleSlots * sizeof *Handles);
	}
	do snprintf (o->Handle, sizeof o->Handle, "%llX", HandleSeed++);
	while (*HandleSlot (o->Handle) != NULL);
	IndexHandle (o);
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
	int kept = o->Handle [0] != '\0' && (HandleSlots == 0 || *HandleSlot (o->Handle) == NULL);
	if (kept) IndexHandle (o);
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
		return n <= GraphicalCount ? Objects [Graphical [n - 1]] : NULL;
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
	DrawObject **slot = HandleSlot (handle);
	return slot != NULL ? *slot : NULL;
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
