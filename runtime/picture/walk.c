/* walk.c -- the walk over the drawing: model space entity by entity, each
   turned into the primitives of canvas.c in its colour; inserts (and the
   blocks of dimensions) walk their block's entities under the insert's
   transform, to a depth limit, and everything drawn is paid for from a
   budget, so that a block that inserts itself, or a pile of nested
   arrays, ends. The indexes made first (layers and blocks by name, the
   entities of each block, the subentities of each entity) keep the walk
   linear in the size of the drawing. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

/* Walks the model space entities and hands each to its drawer with a matrix, a colour and a scope.
   PicIndex must succeed before PicWalk, which relies on its hashes and chains, and it expects
   nlayers to start at 0; PicRelease frees them afterwards. Entity settles layer and colour, then
   calls a drawer or Insert. Insert and PicDrawDimension come back to Entity through Block, with a
   PicScope one level deeper that carries what the block's contents inherit. Once pic->truncated is
   set, the loops at every level stop. */
#define MAX_DEPTH 32		/* nested inserts */
#define MAX_ARRAY 100000	/* instances of one MINSERT, rows times columns */

/* ---- Layers and blocks by name ------------------------------------------ */

static unsigned long HashName (const char *s)
{
	/* Small letters are folded to capitals before hashing, so names that differ only in ASCII case
	   start their search at the same slot. */
	unsigned long h = 2166136261UL;
	for (; *s; ++s) {
		unsigned char c = (unsigned char) *s;
		if (c >= 'a' && c <= 'z') c = (unsigned char) (c - 'a' + 'A');
		h = (h ^ c) * 16777619UL;
	}
	return h;
}

/* The size is a power of two and at least twice the entries, so that "& mask" can wrap an index
   and there is always an empty slot to end a search. For 20 entries it grows 16, 32, 64 and the
   mask is 63. */
static int *NewHash (int entries, int *mask)
{
	int size = 16, *h;
	while (size < 2 * entries) size *= 2;
	h = malloc (size * sizeof *h);
	/* Filling each byte with -1 makes each int -1, the mark of an empty slot. */
	if (h != NULL) memset (h, -1, size * sizeof *h);
	*mask = size - 1;
	return h;
}

static const char *RecordName (const DrawObject *o)
{
	const char *n = PicStr (o->Groups, 2);
	return n != NULL ? n : "";
}

/* Tries slot after slot from the hash until the name matches or an empty slot ends the search. The
   result is never NULL: a name that is not there gives the address of unknownLayer, which PicIndex
   compares with to find duplicates. */
static const PicLayer *Layer (const Pic *pic, const char *name)
{
	for (unsigned long i = HashName (name) & pic->layerMask;; i = (i + 1) & pic->layerMask) {
		int k = pic->layerHash [i];
		if (k < 0) return &pic->unknownLayer;
		if (SameName (pic->layers [k].name, name)) return &pic->layers [k];
	}
}

/* Searches as Layer does, but the slots hold object indexes, so the names are read from the
   records themselves; -1 means no such block. */
static int BlockOf (const Pic *pic, const char *name)
{
	for (unsigned long i = HashName (name) & pic->blockMask;; i = (i + 1) & pic->blockMask) {
		int k = pic->blockHash [i];
		if (k < 0) return -1;
		if (SameName (RecordName (ObjectAt (k)), name)) return k;
	}
}

static unsigned LayerColour (SymExp g)
{
	SymExp tc = PicFind (g, 420);
	/* The sign only tells whether the layer is off, so it is dropped here: 62 = -3 is colour 3 on
	   a layer that is off. A true colour in group 420 goes before it. */
	int c = abs (PicInt (g, 62, 7));
	if (IsInt (tc)) return (unsigned) IntValue (tc) & 0xFFFFFF;
	return PicAci (c);
}

int PicIndex (Pic *pic)
{
	int n = ObjectCount (), layers = 0, blocks = 0;
	pic->count = n;
	pic->defaultLayer = (PicLayer) { "0", PIC_FOREGROUND, 0, 0 };
	pic->unknownLayer = (PicLayer) { "", PIC_FOREGROUND, 0, 0 };
	/* One allocation holds six arrays of n + 1 ints, laid end to end: with n = 9 each has 10, and
	   subFirst starts at 30. The extra one keeps the size above zero for an empty drawing. */
	pic->blockFirst = malloc ((n + 1) * sizeof (int) * 6);
	if (pic->blockFirst == NULL) return -1;
	/* -1 stands for "none" in all six, both for an owner without entities and for the end of a
	   chain. */
	memset (pic->blockFirst, -1, (n + 1) * sizeof (int) * 6);
	pic->blockLast = pic->blockFirst + (n + 1);
	pic->blockNext = pic->blockLast + (n + 1);
	pic->subFirst = pic->blockNext + (n + 1);
	pic->subLast = pic->subFirst + (n + 1);
	pic->subNext = pic->subLast + (n + 1);
	/* This pass only counts, because the hashes have to be large enough before the second pass
	   fills them. */
	for (int i = 0; i < n; ++i) {
		const DrawObject *o = ObjectAt (i);
		if (o->Kind != OBJ_RECORD || o->Deleted || o->Table == NULL) continue;
		if (strcmp (o->Table, "LAYER") == 0) ++layers;
		else if (strcmp (o->Table, "BLOCK") == 0) ++blocks;
	}
	pic->layers = malloc ((layers + 1) * sizeof *pic->layers);
	pic->layerHash = NewHash (layers, &pic->layerMask);
	pic->blockHash = NewHash (blocks, &pic->blockMask);
	if (pic->layers == NULL || pic->layerHash == NULL || pic->blockHash == NULL) return -1;
	for (int i = 0; i < n; ++i) {
		const DrawObject *o = ObjectAt (i);
		int *first, *last, *next, owner;
		if (o->Deleted) continue;
		if (o->Kind == OBJ_RECORD && o->Table != NULL && strcmp (o->Table, "LAYER") == 0) {
			const char *name = RecordName (o);
			PicLayer *l;
			unsigned long h;
			/* The first record of a name wins; later ones are left out of the table. */
			if (Layer (pic, name) != &pic->unknownLayer) continue;
			l = &pic->layers [pic->nlayers];
			l->name = name;
			l->rgb = LayerColour (o->Groups);
			l->off = PicInt (o->Groups, 62, 7) < 0;
			l->frozen = (PicInt (o->Groups, 70, 0) & 1) != 0;
			for (h = HashName (name) & pic->layerMask; pic->layerHash [h] >= 0; h = (h + 1) & pic->layerMask) {}
			pic->layerHash [h] = pic->nlayers++;
			/* Entities that name no layer use this copy, so it has to take over the colour and
			   state of the drawing's own layer 0. */
			if (strcmp (name, "0") == 0) pic->defaultLayer = *l;
			continue;
		}
		if (o->Kind == OBJ_RECORD && o->Table != NULL && strcmp (o->Table, "BLOCK") == 0) {
			unsigned long h;
			if (BlockOf (pic, RecordName (o)) >= 0) continue;
			for (h = HashName (RecordName (o)) & pic->blockMask; pic->blockHash [h] >= 0; h = (h + 1) & pic->blockMask) {}
			pic->blockHash [h] = i;
			continue;
		}
		/* Block and Main count from 1, with 0 for no owner, hence the - 1 to get an object index. */
		if (o->Kind == OBJ_ENTITY && o->Block > 0 && o->Block <= n) {
			first = pic->blockFirst, last = pic->blockLast, next = pic->blockNext, owner = o->Block - 1;
		} else if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && o->Main <= n) {
			first = pic->subFirst, last = pic->subLast, next = pic->subNext, owner = o->Main - 1;
		} else {
			continue;
		}
		/* Adding at the tail keeps the order of the drawing. If record 2 owns the entities 4, 7
		   and 9, first [2] is 4, next [4] is 7, next [7] is 9 and next [9] stays -1. */
		if (first [owner] < 0) first [owner] = i;
		else next [last [owner]] = i;
		last [owner] = i;
	}
	return 0;
}

void PicRelease (Pic *pic)
{
	/* This frees all six index arrays, as the other five point into the same memory. */
	free (pic->blockFirst);
	free (pic->layers);
	free (pic->layerHash);
	free (pic->blockHash);
	pic->blockFirst = NULL, pic->layers = NULL, pic->layerHash = pic->blockHash = NULL;
}


/* ---- Inserts and the walk -------------------------------------------------- */

static void Entity (Pic *pic, const PicScope *s, const PicMatrix *m, int index);

static void Block (Pic *pic, const PicScope *s, const PicMatrix *m, int record)
{
	for (int i = pic->blockFirst [record]; i >= 0 && !pic->truncated; i = pic->blockNext [i])
		Entity (pic, s, m, i);
}

static void Insert (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g,
	const PicLayer *layer, unsigned rgb)
{
	const char *name = PicStr (g, 2);
	int record = name != NULL ? BlockOf (pic, name) : -1;
	/* Past the limit the block is left out and noted in tooDeep, but the insert's attributes are
	   still drawn below. */
	if (record >= 0 && s->depth >= MAX_DEPTH) pic->tooDeep = 1;
	else if (record >= 0) {
		/* What the contents inherit: this layer for entities on layer 0, this colour for those
		   coloured by block. */
		PicScope inner = { layer, rgb, s->depth + 1 };
		double base [3], at [3], sx = PicReal (g, 41, 1), sy = PicReal (g, 42, 1), sz = PicReal (g, 43, 1);
		double rot = PicReal (g, 50, 0), dc = PicReal (g, 44, 0), dr = PicReal (g, 45, 0);
		int cols = PicInt (g, 70, 1), rows = PicInt (g, 71, 1);
		PicMatrix o, local;
		PicPoint (ObjectAt (record)->Groups, 10, base);
		PicPoint (g, 10, at);
		if (cols < 1) cols = 1;
		if (rows < 1) rows = 1;
		if ((long) cols * rows > MAX_ARRAY) { pic->truncated = 1; cols = rows = 1; }
		PicWithOcs (m, g, &o);
		/* Each instance costs one unit besides its entities, so a large array of an empty block
		   uses up the budget too. */
		for (int r = 0; r < rows && !pic->truncated; ++r)
			for (int c = 0; c < cols && PicSpend (pic, 1); ++c) {
				/* at + rotation (array offset + scale (p - base)) */
				double cr = cos (rot), sr = sin (rot);
				/* The base point is scaled but the array offset is not, and both are then rotated.
				   With base x 1, scale 2, column spacing 4, no rotation and at x 10, column 1 has
				   tx = 4 - 2 = 2 and shift 12, so the base point lands on 2 + 12 = 14, which is 10
				   + 4. */
				double tx = c * dc - sx * base [0], ty = r * dr - sy * base [1];
				memset (&local, 0, sizeof local);
				local.m [0][0] = cr * sx, local.m [0][1] = -sr * sy, local.m [0][3] = at [0] + cr * tx - sr * ty;
				local.m [1][0] = sr * sx, local.m [1][1] = cr * sy, local.m [1][3] = at [1] + sr * tx + cr * ty;
				local.m [2][2] = sz, local.m [2][3] = at [2] - sz * base [2];
				PicMatrix full;
				PicMultiply (&full, &o, &local);
				Block (pic, &inner, &full, record);
			}
	}
	/* its attributes stand where they are, in the insert's own space */
	for (int i = pic->subFirst [index]; i >= 0 && !pic->truncated; i = pic->subNext [i])
		if (strcmp (TypeOf (ObjectAt (i)), "ATTRIB") == 0) Entity (pic, s, m, i);
}

/* A dimension draws its block, whose entities stand where they show. */
void PicDrawDimension (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	const char *name = PicStr (g, 2);
	int record = name != NULL ? BlockOf (pic, name) : -1;
	PicLayer layer;
	if (record < 0) return;
	if (s->depth >= MAX_DEPTH) { pic->tooDeep = 1; return; }
	/* Drawers are given a colour but no layer, so the layer is worked out again here by the rule
	   Entity uses. The copy must last until Block returns, as inner points to it. */
	layer = *Layer (pic, PicStr (g, 8) != NULL ? PicStr (g, 8) : "0");
	if (s->layer != NULL && (PicStr (g, 8) == NULL || strcmp (PicStr (g, 8), "0") == 0)) layer = *s->layer;
	PicScope inner = { &layer, rgb, s->depth + 1 };
	Block (pic, &inner, m, record);
}

/* Types without a row draw nothing. INSERT is taken care of before the table is searched, because
   Insert also needs the layer. */
static const struct { const char *type; PicDrawer *draw; } Drawers [] = {
#define ROW(type, draw) { type, draw },
	PIC_DRAWERS (ROW)
#undef ROW
};

static void Entity (Pic *pic, const PicScope *s, const PicMatrix *m, int index)
{
	const DrawObject *o = ObjectAt (index);
	const PicLayer *layer;
	const char *type, *name;
	SymExp g, tc;
	unsigned rgb;
	int colour;
	if (o == NULL || o->Deleted || !PicSpend (pic, 1)) return;
	g = o->Groups;
	if ((type = PicStr (g, 0)) == NULL) return;
	name = PicStr (g, 8);
	layer = name != NULL ? Layer (pic, name) : &pic->defaultLayer;	/* no layer: layer 0 */
	/* Inside a block, an entity on layer 0 or on no layer takes the layer of the insert; at the
	   top s->layer is NULL and it keeps its own. */
	if (s->layer != NULL && (name == NULL || strcmp (name, "0") == 0)) layer = s->layer;
	if (layer->frozen) return;
	/* A true colour goes first, then 0 takes the colour of the insert, 1 to 255 are palette
	   colours, and anything else, such as the default 256, takes the layer's colour. */
	colour = PicInt (g, 62, 256);
	tc = PicFind (g, 420);
	if (IsInt (tc)) rgb = (unsigned) IntValue (tc) & 0xFFFFFF;
	else if (colour == 0) rgb = s->byBlock;
	else if (colour < 0 || colour > 255) rgb = layer->rgb;
	else rgb = PicAci (colour);
	/* Comes after the frozen test but before the off test: a frozen layer hides an insert with all
	   its contents, while on a layer that is off the contents are still walked and judged by their
	   own layers. */
	if (strcmp (type, "INSERT") == 0) { Insert (pic, s, m, index, g, layer, rgb); return; }
	if (layer->off) return;
	for (size_t i = 0; i < sizeof Drawers / sizeof Drawers [0]; ++i)
		if (strcmp (Drawers [i].type, type) == 0) { Drawers [i].draw (pic, s, m, index, g, rgb); return; }
}

void PicWalk (Pic *pic)
{
	/* At the top there is no layer to inherit, and colour by block means the foreground. */
	PicScope top = { NULL, PIC_FOREGROUND, 0 };
	PicMatrix identity;
	PicIdentity (&identity);
	for (int i = 0; i < pic->count && !pic->truncated; ++i) {
		const DrawObject *o = ObjectAt (i);
		/* Group 67 = 1 marks an entity of paper space, which is not drawn. */
		if (IsLiveEntity (o) && PicInt (o->Groups, 67, 0) != 1) Entity (pic, &top, &identity, i);
	}
	PicFlush (pic);
}
