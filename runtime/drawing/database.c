/* database.c -- the objects of the in-memory drawing, in the order they
   were made. Entity names number graphical objects from 60000014 up, as
   the drawing program of that time printed them, and nongraphical ones
   (records, dictionaries) from 40000014; handles count up in hexadecimal
   for both. Deleted entities stay, so that entdel can restore them and
   handent can find them; once their command has ended, they wait in a
   scratch file (packed.c). */
#include <stdio.h>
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
static long HandleSeed = 1;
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
static DrawObject *Revived (DrawObject *o, int place)
{
	if (o != NULL) {
		Objects [place] = o;
		PurgeAt (place);
	}
	return o;
}

static void *Grow (void *old, size_t used, size_t size)
{
	void *p = LispAlloc (size);
	if (old != NULL) memcpy (p, old, used);
	return p;
}

DrawObject *NewObject (int kind, SymExp groups)
{
	DrawObject *o = LispAlloc (sizeof *o);
	int graphical = kind == OBJ_ENTITY || kind == OBJ_SUBENTITY;
	if (Count == Capacity) {
		int capacity = Capacity ? Capacity * 2 : 64;
		Objects = Grow (Objects, Count * sizeof *Objects, capacity * sizeof *Objects);
		Graphical = Grow (Graphical, GraphicalCount * sizeof (int), capacity * sizeof (int));
		Other = Grow (Other, OtherCount * sizeof (int), capacity * sizeof (int));
		Capacity = capacity;
	}
	o->Kind = kind;
	o->Groups = groups;
	snprintf (o->Handle, sizeof o->Handle, "%lX", HandleSeed++);
	if (graphical) {
		Graphical [GraphicalCount++] = Count;
		o->Id = GRAPHICAL_BASE + ID_STEP * GraphicalCount;
	} else {
		Other [OtherCount++] = Count;
		o->Id = OTHER_BASE + ID_STEP * OtherCount;
	}
	Objects [Count++] = o;
	return o;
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
	for (int i = Count - 1; i >= 0; --i)
		if (Objects [i] == object) return i;
	return -1;
}

DrawObject *ObjectOfHandle (const char *handle)
{
	while (*handle == '0' && handle [1] != '\0') ++handle;
	for (int i = 0; i < Count; ++i)
		if (SameName (Objects [i]->Handle, handle)) return Objects [i];
	int place = -1;
	DrawObject *o = RevivePurgedHandle (handle, &place);
	return Revived (o, place);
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
		if (SpillDeleted (o, i)) Objects [i] = &Purged;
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

void EnsureDrawing (void)
{
	if (Ready) return;
	Ready = 1;
	/* What a new drawing holds: layer 0, the continuous linetype, the
	   standard text style, the program's own application name, and the
	   named object dictionary with its two standard dictionaries. */
	AddRecord ("LTYPE", Cons (Cons (MakeNumber (2), MakeString ("CONTINUOUS")),
		Cons (Cons (MakeNumber (3), MakeString ("Solid line")), NULL)));
	AddRecord ("LAYER", Cons (Cons (MakeNumber (2), MakeString ("0")), NULL));
	AddRecord ("STYLE", Cons (Cons (MakeNumber (2), MakeString ("STANDARD")), NULL));
	AddRecord ("APPID", Cons (Cons (MakeNumber (2), MakeString ("ACAD")), NULL));
	RootDictionary = AddDictionary (NULL, NULL);
	AddDictionary (RootDictionary, "ACAD_GROUP");
	AddDictionary (RootDictionary, "ACAD_MLINESTYLE");
	SysvarForce ("DBMOD", MakeNumber (0));
}
