/* tables.c -- symbol tables (layers, linetypes, text styles, blocks,
   application names ...) and the named object dictionary: tblsearch,
   tblnext, tblobjname, regapp, snvalid, namedobjdict, dictsearch,
   dictnext. Names are kept in capitals, as the drawing program of that
   time kept them, and found without regard to case. */
#include <string.h>

#include "drawing.h"

static const char *const Tables [] = {
	"APPID", "BLOCK", "DIMSTYLE", "LAYER", "LTYPE", "STYLE", "UCS", "VIEW", "VPORT"
};
#define TABLE_COUNT ((int) (sizeof Tables / sizeof Tables [0]))

/* Where tblnext goes on in each table: the object index last returned. */
static int Cursor [TABLE_COUNT];
static int CursorsSet;

static int TableIndex (const char *name)
{
	for (int i = 0; i < TABLE_COUNT; ++i)
		if (SameName (Tables [i], name)) return i;
	return -1;
}

const char *TableName (const char *name)
{
	int i = TableIndex (name);
	return i < 0 ? NULL : Tables [i];
}

static int IsRecordOf (const DrawObject *o, const char *table)
{
	return o->Kind == OBJ_RECORD && !o->Deleted && strcmp (o->Table, table) == 0;
}

DrawObject *FindRecord (const char *table, const char *name)
{
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		SymExp n;
		if (!IsRecordOf (o, table)) continue;
		n = GroupValue (o->Groups, 2);
		if (IsString (n) && SameName (StringText (n), name)) return o;
	}
	return NULL;
}

/* Symbol names of that time: letters, digits, $, _ and -, at most 31
   characters; with pipe, a | inside the name (names of external
   references). */
int ValidSymbolName (const char *name, int pipe)
{
	size_t n = strlen (name);
	if (n == 0 || n > 31) return 0;
	for (size_t i = 0; i < n; ++i) {
		unsigned char c = (unsigned char) name [i];
		if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
			|| c == '$' || c == '_' || c == '-')
			continue;
		if (c == '|' && pipe && i > 0 && i + 1 < n) continue;
		return 0;
	}
	return 1;
}

static SymExp Pair (int code, SymExp value)
{
	return Cons (MakeNumber (code), value);
}

static SymExp Point3 (double x, double y, double z)
{
	return Cons (MakeReal (x), Cons (MakeReal (y), Cons (MakeReal (z), NULL)));
}

/* The groups a new record of the table gets when its list leaves them out. */
static SymExp RecordDefaults (const char *table)
{
	if (strcmp (table, "LAYER") == 0)
		return ListFromArray (2, (SymExp []) { Pair (62, MakeNumber (7)),
			Pair (6, MakeString ("CONTINUOUS")) });
	if (strcmp (table, "LTYPE") == 0)
		return ListFromArray (4, (SymExp []) { Pair (3, MakeString ("")),
			Pair (72, MakeNumber (65)), Pair (73, MakeNumber (0)), Pair (40, MakeReal (0.0)) });
	if (strcmp (table, "STYLE") == 0)
		return ListFromArray (7, (SymExp []) { Pair (40, MakeReal (0.0)), Pair (41, MakeReal (1.0)),
			Pair (50, MakeReal (0.0)), Pair (71, MakeNumber (0)), Pair (42, MakeReal (0.2)),
			Pair (3, MakeString ("txt")), Pair (4, MakeString ("")) });
	if (strcmp (table, "BLOCK") == 0)
		return Cons (Pair (10, Point3 (0, 0, 0)), NULL);
	if (strcmp (table, "UCS") == 0)
		return ListFromArray (3, (SymExp []) { Pair (10, Point3 (0, 0, 0)),
			Pair (11, Point3 (1, 0, 0)), Pair (12, Point3 (0, 1, 0)) });
	return NULL;
}

static char *UpperText (const char *text)
{
	char *p = LispStrdup (text);
	for (char *q = p; *q; ++q)
		if (*q >= 'a' && *q <= 'z') *q = (char) (*q - 'a' + 'A');
	return p;
}

/* (0 . table) (2 . NAME) (70 . flags), the list's other groups in their
   order, then the defaults it left out. */
DrawObject *AddRecord (const char *table, SymExp groups)
{
	SymExp name = GroupValue (groups, 2), flags = GroupValue (groups, 70);
	SymExp head, *tail;
	DrawObject *o;
	if (!IsString (name) || !ValidSymbolName (StringText (name), strcmp (table, "BLOCK") == 0))
		return NULL;
	if (FindRecord (table, StringText (name)) != NULL) return NULL;
	head = ListFromArray (3, (SymExp []) { Pair (0, MakeString (table)),
		Pair (2, MakeString (UpperText (StringText (name)))),
		Pair (70, IsInt (flags) ? flags : MakeNumber (0)) });
	tail = &Cdr (Cdr (Cdr (head)));
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		int code = IntValue (Car (Car (g)));
		if (code == 0 || code == 2 || code == 70 || code == 5 || code == -1 || code == 100
			|| code == -2)
			continue;
		*tail = Cons (Car (g), NULL);
		tail = &Cdr (*tail);
	}
	for (SymExp d = RecordDefaults (table); IsCons (d); d = Cdr (d))
		if (GroupOf (head, IntValue (Car (Car (d)))) == NULL) {
			*tail = Cons (Car (d), NULL);
			tail = &Cdr (*tail);
		}
	o = NewObject (OBJ_RECORD, head);
	o->Table = table;
	return o;
}

DrawObject *LayerOf (const char *name, int make)
{
	DrawObject *layer = FindRecord ("LAYER", name);
	if (layer == NULL && make) {
		layer = AddRecord ("LAYER", Cons (Pair (2, MakeString (name)), NULL));
		if (layer != NULL) MarkModified (1);
	}
	return layer;
}

/* The first entity of a block's definition, or NULL. */
static DrawObject *FirstOfBlock (const DrawObject *record)
{
	int block = ObjectIndex (record) + 1;
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		if (o->Block == block && o->Kind != OBJ_RECORD && !o->Deleted) return o;
	}
	return NULL;
}

/* A record as tblsearch and tblnext give it: no name of its own, and of a
   record read from a later version's file only the groups of that time
   (no handle, subclass markers, owners or reactors); a block names its
   first entity in group -2. */
static SymExp RecordList (const DrawObject *record)
{
	int block = strcmp (record->Table, "BLOCK") == 0;
	DrawObject *first = block ? FirstOfBlock (record) : NULL;
	SymExp head = NULL, *tail = &head;
	if (!(record->Flags & OF_READ) && first == NULL) return record->Groups;
	for (SymExp g = record->Groups; IsCons (g); g = Cdr (g)) {
		int code = IntValue (Car (Car (g)));
		if (code == 5 || code >= 100 || (block && code == 8)) continue;
		*tail = Cons (Car (g), NULL);
		tail = &Cdr (*tail);
	}
	if (first != NULL) *tail = Cons (Pair (-2, NameOf (first)), NULL);
	return head;
}

static int TableArgument (SymExp x, const char **table)
{
	const char *name;
	if (!ArgString (x, &name)) return 0;
	*table = TableName (name);
	return 1;
}

static void InitCursors (void)
{
	if (CursorsSet) return;
	CursorsSet = 1;
	for (int i = 0; i < TABLE_COUNT; ++i) Cursor [i] = -1;
}

void ResetTableCursors (void)
{
	CursorsSet = 0;
}

/* (tblsearch table-name symbol [setnext]) */
SymExp Fn_Tblsearch (int argc, SymExp *argv)
{
	const char *table, *name;
	DrawObject *record;
	if (!ArgCount (argc, 2, 3) || !TableArgument (argv [0], &table)) return NULL;
	if (!ArgString (argv [1], &name)) return NULL;
	EnsureDrawing ();
	if (table == NULL || (record = FindRecord (table, name)) == NULL) return NULL;
	if (argc == 3 && argv [2] != NULL) {
		InitCursors ();
		Cursor [TableIndex (table)] = ObjectIndex (record);
	}
	return RecordList (record);
}

/* (tblnext table-name [rewind]) */
SymExp Fn_Tblnext (int argc, SymExp *argv)
{
	const char *table;
	int t;
	if (!ArgCount (argc, 1, 2) || !TableArgument (argv [0], &table)) return NULL;
	EnsureDrawing ();
	if (table == NULL) return NULL;
	InitCursors ();
	t = TableIndex (table);
	if (argc == 2 && argv [1] != NULL) Cursor [t] = -1;
	for (int i = Cursor [t] + 1; i < ObjectCount (); ++i)
		if (IsRecordOf (ObjectAt (i), table)) {
			Cursor [t] = i;
			return RecordList (ObjectAt (i));
		}
	Cursor [t] = ObjectCount ();
	return NULL;
}

/* (tblobjname table-name symbol) */
SymExp Fn_Tblobjname (int argc, SymExp *argv)
{
	const char *table, *name;
	DrawObject *record;
	if (!ArgCount (argc, 2, 2) || !TableArgument (argv [0], &table)) return NULL;
	if (!ArgString (argv [1], &name)) return NULL;
	EnsureDrawing ();
	if (table == NULL || (record = FindRecord (table, name)) == NULL) return NULL;
	return NameOf (record);
}

/* (regapp application): the name when newly registered, nil when the
   name is invalid or registered already. */
SymExp Fn_Regapp (int argc, SymExp *argv)
{
	const char *name;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &name)) return NULL;
	EnsureDrawing ();
	if (AddRecord ("APPID", Cons (Pair (2, argv [0]), NULL)) == NULL) return NULL;
	MarkModified (1);
	return argv [0];
}

/* (snvalid sym_name [flag]) */
SymExp Fn_Snvalid (int argc, SymExp *argv)
{
	const char *name;
	int flag = 0;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &name)) return NULL;
	if (argc == 2 && !ArgInt (argv [1], &flag)) return NULL;
	return MakeBoolean (ValidSymbolName (name, flag & 1));
}

/* ---- Dictionaries ---------------------------------------------------- */

/* The entries of a dictionary: its (3 . name) (350 . object) pairs.
   dictnext keeps one place for all dictionaries, as the drawing program
   does: the entry last given, in the dictionary last walked. */
static DrawObject *PlaceOwner;
static SymExp Place;		/* the list cell of the entry's (3 . name) */
static int PlaceAtEnd;

static DrawObject *DictionaryArgument (SymExp x)
{
	DrawObject *d;
	EnsureDrawing ();
	if (!TypeIs (x, LT_ENAME)) { BadArgument ("lentityp", x); return NULL; }
	d = ObjectOfName (x);
	return d != NULL && d->Kind == OBJ_DICTIONARY && !d->Deleted ? d : NULL;
}

/* The entry's object as entget gives it. */
static SymExp EntryList (SymExp place)
{
	DrawObject *o = ObjectOfName (SafeCdr (SafeCar (SafeCdr (place))));
	return o != NULL ? EntityList (o, NULL) : NULL;
}

/* The list cell of the next (3 . name) group from groups on. */
static SymExp NextEntry (SymExp groups)
{
	for (; IsCons (groups); groups = Cdr (groups))
		if (IntValue (Car (Car (groups))) == 3) return groups;
	return NULL;
}

static SymExp SetPlace (DrawObject *d, SymExp p)
{
	PlaceOwner = d;
	Place = p;
	PlaceAtEnd = p == NULL;
	return p != NULL ? EntryList (p) : NULL;
}

/* (namedobjdict) */
SymExp Fn_Namedobjdict (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	return NameOf (NamedObjectDictionary ());
}

/* (dictsearch ename symbol [setnext]) */
SymExp Fn_Dictsearch (int argc, SymExp *argv)
{
	const char *name;
	DrawObject *d;
	if (!ArgCount (argc, 2, 3)) return NULL;
	if ((d = DictionaryArgument (argv [0])) == NULL || !ArgString (argv [1], &name)) return NULL;
	for (SymExp p = NextEntry (d->Groups); p != NULL; p = NextEntry (Cdr (p)))
		if (SameName (StringText (Cdr (Car (p))), name))
			return argc == 3 && argv [2] != NULL ? SetPlace (d, p) : EntryList (p);
	return NULL;
}

/* (dictnext ename [rewind]) */
SymExp Fn_Dictnext (int argc, SymExp *argv)
{
	DrawObject *d;
	if (!ArgCount (argc, 1, 2) || (d = DictionaryArgument (argv [0])) == NULL) return NULL;
	if ((argc == 2 && argv [1] != NULL) || d != PlaceOwner || (Place == NULL && !PlaceAtEnd))
		return SetPlace (d, NextEntry (d->Groups));
	return SetPlace (d, PlaceAtEnd ? NULL : NextEntry (Cdr (Place)));
}
