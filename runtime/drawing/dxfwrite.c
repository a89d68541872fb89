/* dxfwrite.c -- writing the drawing as a DXF file, in one pass over the
   objects. A drawing read from a file is written in that file's version
   and order: its sections as they came, each object's groups as they came
   (numbers in the shortest text that reads back the same value), what the
   drawing did not model as it was kept; what the program made is given
   the version's form. A new drawing is written as Release 12 wrote one.
   The text goes to a scratch file beside the target, renamed over it only
   once it is complete and on the disk. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dxf.h"

#define OUT_SIZE (1 << 20)

typedef struct Writer {
	int Fd;
	char *Buffer;
	size_t Used;
	int Error;		/* errno of the first failed write */
	int Places;
	int Number;		/* the version */
	int Read;		/* the drawing came from a file */
	const char *Eol;
	size_t EolLength;
	DxfCodepage *Codepage;
	SelectionSet *Only;
	const char *ModelSpace, *PaperSpace;	/* their BLOCK_RECORD handles */
	int *First, *Next;	/* the entities of each block, in order */
	unsigned long long Seed;	/* past every handle the file shows */
	const char *Type;	/* of the object being written, whose angles are radians */
} Writer;

static void Flush (Writer *w)
{
	size_t done = 0;
	while (done < w->Used && w->Error == 0) {
		ssize_t n = write (w->Fd, w->Buffer + done, w->Used - done);
		if (n < 0 && errno == EINTR) continue;
		if (n <= 0) w->Error = n < 0 ? errno : EIO;
		else done += (size_t) n;
	}
	w->Used = 0;
}

static void Put (Writer *w, const char *text, size_t n)
{
	if (w->Used + n > OUT_SIZE) Flush (w);
	if (n > OUT_SIZE) {
		for (size_t at = 0; at < n; at += OUT_SIZE)
			Put (w, text + at, n - at < OUT_SIZE ? n - at : OUT_SIZE);
		return;
	}
	memcpy (w->Buffer + w->Used, text, n);
	w->Used += n;
}

static void PutLine (Writer *w, const char *text, size_t n)
{
	Put (w, text, n);
	Put (w, w->Eol, w->EolLength);
}

/* A number right-aligned in width, as the drawing program wrote codes. */
static void PutNumber (Writer *w, long long v, int width)
{
	char text [32], *p = text + sizeof text;
	unsigned long long u = v < 0 ? 0ULL - (unsigned long long) v : (unsigned long long) v;
	do *--p = (char) ('0' + u % 10); while ((u /= 10) != 0);
	if (v < 0) *--p = '-';
	while (text + sizeof text - p < width) *--p = ' ';
	PutLine (w, p, (size_t) (text + sizeof text - p));
}

static void PutCode (Writer *w, int code)
{
	PutNumber (w, code, 3);
}

/* Text as a line of its own: line ends inside it as ^J and ^M, as the
   drawing program writes control characters. */
static void PutText (Writer *w, int code, const char *text)
{
	size_t n = strlen (text);
	char *converted;
	PutCode (w, code);
	if (strpbrk (text, "\r\n") != NULL) {
		for (const char *p = text; *p; ++p) {
			if (*p == '\n') Put (w, "^J", 2);
			else if (*p == '\r') Put (w, "^M", 2);
			else Put (w, p, 1);
		}
		Put (w, w->Eol, w->EolLength);
		return;
	}
	if ((converted = DxfCodepageConvert (w->Codepage, text, n)) != NULL) text = converted, n = strlen (text);
	PutLine (w, text, n);
}

static void PutReal (Writer *w, int code, double v)
{
	char text [40];
	int n = DxfFormatReal (v, w->Places, text);
	PutCode (w, code);
	PutLine (w, text, (size_t) n);
}

static const char *HandleOf (SymExp ename)
{
	DrawObject *o = ObjectOfName (ename);
	return o != NULL ? o->Handle : "0";
}

static void PutValue (Writer *w, int code, SymExp v)
{
	if (IsInt (v)) {
		int kind = DxfKindOf (code);
		if (w->Type != NULL && DxfIsAngle (code, w->Type)) { PutReal (w, code, DxfDegrees ((double) IntValue (v))); return; }
		if (kind == DK_REAL) { PutReal (w, code, (double) IntValue (v)); return; }
		PutCode (w, code);
		PutNumber (w, IntValue (v), kind == DK_INT16 ? 6 : 0);
	} else if (IsReal (v)) {
		if (w->Type != NULL && DxfIsAngle (code, w->Type)) { PutReal (w, code, DxfAngleDegrees (v)); return; }
		if (DxfKindOf (code) == DK_REAL) { PutReal (w, code, RealValue (v)); return; }
		PutCode (w, code);
		PutNumber (w, (long long) RealValue (v), 0);
	} else if (IsString (v)) {
		PutText (w, code, StringText (v));
	} else if (TypeIs (v, LT_ENAME)) {
		PutText (w, code, HandleOf (v));
	} else if (IsCons (v)) {
		/* a point: X, Y and Z at code, code + 10 and code + 20 */
		int c = code;
		for (SymExp q = v; IsCons (q) && c <= code + 20; q = Cdr (q), c += 10)
			if (IsNumber (Car (q))) PutReal (w, c, NumberValue (Car (q)));
	} else if (v == NULL) {
		PutText (w, code, "");
	}
}

static void PutGroup (Writer *w, SymExp g)
{
	if (IsCons (g) && IsInt (Car (g))) PutValue (w, IntValue (Car (g)), Cdr (g));
}

static void PutGroups (Writer *w, SymExp groups)
{
	for (; IsCons (groups); groups = Cdr (groups)) {
		SymExp g = Car (groups);
		if (IsCons (g) && IsInt (Car (g)) && IntValue (Car (g)) >= 0) PutGroup (w, g);
	}
}

/* ---- Objects ---------------------------------------------------------------- */

static int IsGraphical (const DrawObject *o)
{
	return o->Kind == OBJ_ENTITY || o->Kind == OBJ_SUBENTITY;
}

static int WritesHandle (Writer *w, const DrawObject *o)
{
	if (o->Flags & OF_H105) return 0;
	if (o->Flags & OF_HANDLE) return 1;
	if (w->Number > 1009) return 1;
	/* Release 12: entities carry handles when the drawing's do. */
	return IsGraphical (o) && (!w->Read || DrawingLayout ()->HadHandles);
}

static int HasMarkers (SymExp groups)
{
	for (; IsCons (groups); groups = Cdr (groups))
		if (IntValue (Car (Car (groups))) == 100) return 1;
	return 0;
}

/* The BLOCK_RECORD of a block name, NULL when there is none. */
static DrawObject *BlockRecordOf (const char *name)
{
	return FindRecord ("BLOCK_RECORD", name);
}

static const char *BlockName (int block)
{
	DrawObject *record = ObjectAt (block - 1);
	SymExp name = record != NULL ? GroupValue (record->Groups, 2) : NULL;
	return IsString (name) ? StringText (name) : "";
}

/* Who owns a new object, from AC1015 on. */
static const char *OwnerOf (Writer *w, const DrawObject *o)
{
	if (IsGraphical (o)) {
		DrawObject *r;
		if (o->Block == 0)
			return GroupInt (o->Groups, 67, 0) == 1 && w->PaperSpace ? w->PaperSpace : w->ModelSpace;
		r = BlockRecordOf (BlockName (o->Block));
		return r != NULL ? r->Handle : NULL;
	}
	if (o->Kind == OBJ_RECORD && o->Table != NULL) {
		for (SymExp h = DrawingLayout ()->TableHeads; IsCons (h); h = Cdr (h))
			if (strcmp (StringText (Car (Car (h))), o->Table) == 0)
				return ObjectAt (IntValue (Car (Cdr (Car (h)))))->Handle;
		return NULL;
	}
	if (o->Kind == OBJ_DICTIONARY && o != NamedObjectDictionary ()) return NamedObjectDictionary ()->Handle;
	return "0";
}

static void PutXdata (Writer *w, SymExp xdata)
{
	for (SymExp a = xdata; IsCons (a); a = Cdr (a)) {
		SymExp app = Car (a);
		if (!IsCons (app) || !IsString (Car (app))) continue;
		PutText (w, 1001, StringText (Car (app)));
		PutGroups (w, Cdr (app));
	}
}

static void PutObject (Writer *w, DrawObject *o)
{
	SymExp groups = o->Groups;
	const char *type = TypeOf (o);
	int fresh = !(o->Flags & OF_READ);
	if (!IsCons (groups)) return;
	if (fresh && w->Number > 1009 && !HasMarkers (groups) && o->Kind != OBJ_OBJECT) {
		if (o->Kind == OBJ_DICTIONARY)
			groups = Cons (Car (groups), Cons (Cons (MakeNumber (100), MakeString ("AcDbDictionary")), Cdr (groups)));
		else
			groups = DxfWithMarkers (type, groups, o->Kind == OBJ_RECORD);
	}
	PutGroup (w, Car (groups));
	groups = Cdr (groups);
	/* The handle where the file had it: after the type, or after the
	   groups before it (a TABLE's name). */
	for (int i = 0; i < o->HandleAt && IsCons (groups); groups = Cdr (groups)) {
		if (IntValue (Car (Car (groups))) < 0) continue;
		PutGroup (w, Car (groups));
		++i;
	}
	if (WritesHandle (w, o)) PutText (w, fresh && strcmp (type, "DIMSTYLE") == 0 ? 105 : 5, o->Handle);
	if (fresh && w->Number >= 1015) {
		const char *owner = OwnerOf (w, o);
		if (owner != NULL) PutText (w, 330, owner);
	}
	w->Type = type;
	PutGroups (w, groups);
	w->Type = NULL;
	PutXdata (w, o->Xdata);
}

/* ---- Sections ------------------------------------------------------------------ */

static void Begin (Writer *w, const char *name)
{
	PutText (w, 0, "SECTION");
	PutText (w, 2, name);
}

static void End (Writer *w)
{
	PutText (w, 0, "ENDSEC");
}

static void PutHeaderValue (Writer *w, int code, int dimensions, SymExp value)
{
	if (code == 62 && IsString (value)) {
		const char *t = StringText (value);
		int colour = SameName (t, "BYLAYER") ? 256 : SameName (t, "BYBLOCK") ? 0 : atoi (t);
		PutCode (w, 62);
		PutNumber (w, colour, 6);
		return;
	}
	if (dimensions == 2 && IsCons (value)) value = Cons (Car (value), Cons (SafeCar (Cdr (value)), NULL));
	if (DxfIsAngle (code, "") && IsNumber (value)) value = MakeReal (DxfDegrees (NumberValue (value)));
	PutValue (w, code, value);
}

/* The variable is not named again later in the header: the drawing took
   its value from the last of them. */
static int LastOfName (SymExp entry)
{
	const char *name = DxfVariableName (Car (entry));
	for (SymExp v = Cdr (entry); IsCons (v); v = Cdr (v))
		if (DxfVariableName (Car (v)) != NULL && SameName (DxfVariableName (Car (v)), name)) return 0;
	return 1;
}

/* A value the group code can carry (a colour's name for 62 included). */
static int Fits (int code, SymExp value)
{
	switch (DxfKindOf (code)) {
	case DK_REAL: return IsNumber (value) || (IsCons (value) && DxfIsPointCode (code));
	case DK_INT16: case DK_INT32: case DK_INT64: case DK_BOOL: return IsInt (value) || (code == 62 && IsString (value));
	default: return IsString (value);
	}
}

static void PutSeed (Writer *w, unsigned long long read)
{
	char text [20];
	snprintf (text, sizeof text, "%llX", w->Seed > read ? w->Seed : read);
	PutText (w, 5, text);
}

static void WriteHeader (Writer *w)
{
	DxfLayout *l = DrawingLayout ();
	Begin (w, "HEADER");
	if (!w->Read) {
		PutText (w, 9, "$ACADVER");
		PutText (w, 1, "AC1009");
		for (int i = 0; i < DxfRelease12HeaderCount; ++i) {
			const DxfHeaderVariable *v = &DxfRelease12Header [i];
			char name [40];
			if (SysvarKind (v->Name) == 0) continue;
			snprintf (name, sizeof name, "$%s", v->Name);
			PutText (w, 9, name);
			PutHeaderValue (w, v->Code, v->Dimensions, SysvarGet (v->Name));
		}
		PutText (w, 9, "$HANDLING");
		PutCode (w, 70);
		PutNumber (w, 1, 6);
		PutText (w, 9, "$HANDSEED");
		PutSeed (w, 0);
		End (w);
		return;
	}
	for (SymExp v = l->Header; IsCons (v); v = Cdr (v)) {
		const char *name = DxfVariableName (Car (v));
		SymExp groups = Cdr (Car (v)), now, then;
		char label [80];
		if (name == NULL) { End (w); continue; }	/* the header went on after it */
		snprintf (label, sizeof label, "$%s", name);
		PutText (w, 9, label);
		if (SameName (name, "HANDSEED") && IsString (SafeCdr (SafeCar (groups)))) {
			PutSeed (w, strtoull (StringText (Cdr (Car (groups))), NULL, 16));
			continue;
		}
		if (DxfHeaderFollowsDrawing (name) && IsCons (groups) && LastOfName (v)
			&& (then = DxfHeaderValue (SysvarKind (name), groups)) != NULL
			&& (now = SysvarGet (name)) != NULL && !Equal (now, then, 0.0)
			&& Fits (IntValue (Car (Car (groups))), now)) {
			SymExp first = Cdr (Car (groups));
			PutHeaderValue (w, IntValue (Car (Car (groups))), IsCons (first) ? ListLength (first) : 0, now);
			continue;
		}
		PutGroups (w, groups);
	}
	End (w);
}

static int IsLiveRecord (const DrawObject *o, const char *table)
{
	return o->Kind == OBJ_RECORD && !o->Deleted && o->Table != NULL && strcmp (o->Table, table) == 0;
}

static int RecordCount (const char *table)
{
	int n = 0;
	for (int i = 0; i < ObjectCount (); ++i) n += IsLiveRecord (ObjectAt (i), table);
	return n;
}

static void PutRecords (Writer *w, const char *table)
{
	for (int i = 0; i < ObjectCount (); ++i)
		if (IsLiveRecord (ObjectAt (i), table)) PutObject (w, ObjectAt (i));
}

/* A table's head with the count of its records, which changes only when
   records came or went. */
static void PutTableHead (Writer *w, DrawObject *head, const char *table, int read)
{
	int count = RecordCount (table);
	SymExp groups = head->Groups, out = NULL, *tail = &out;
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		SymExp item = Car (g);
		if (IntValue (Car (item)) == 70 && IsInt (Cdr (item)) && count != read)
			item = Cons (MakeNumber (70), MakeNumber (count));
		*tail = Cons (item, NULL);
		tail = &Cdr (*tail);
	}
	if (GroupOf (out, 70) == NULL) *tail = Cons (Cons (MakeNumber (70), MakeNumber (count)), NULL);
	head->Groups = out;
	PutObject (w, head);
	head->Groups = groups;
}

static const char *const Release12Tables [] = {
	"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE"
};

/* A head for a table the file did not have, kept for the next save. */
static DrawObject *NewTableHead (Writer *w, const char *table)
{
	DxfLayout *l = DrawingLayout ();
	SymExp groups = Cons (Cons (MakeNumber (0), MakeString ("TABLE")),
		Cons (Cons (MakeNumber (2), MakeString (table)), NULL));
	DrawObject *head;
	if (w->Number > 1009)
		groups = Cons (Car (groups), Cons (Cons (MakeNumber (100), MakeString ("AcDbSymbolTable")), Cdr (groups)));
	head = NewObject (OBJ_OBJECT, groups);
	head->Table = table;
	head->Flags = OF_READ | (w->Number > 1009 ? OF_HANDLE : 0);
	l->Tables = ReverseList (Cons (MakeString (table), ReverseList (l->Tables)));
	l->TableHeads = Cons (Cons (MakeString (table), Cons (MakeNumber (head->Index), MakeNumber (-1))),
		l->TableHeads);
	return head;
}

static void WriteTables (Writer *w)
{
	DxfLayout *l = DrawingLayout ();
	Begin (w, "TABLES");
	if (w->Read) {
		for (size_t i = 0; i < sizeof Release12Tables / sizeof Release12Tables [0]; ++i) {
			int known = 0;
			for (SymExp t = l->Tables; IsCons (t); t = Cdr (t))
				known |= strcmp (StringText (Car (t)), Release12Tables [i]) == 0;
			if (!known && RecordCount (Release12Tables [i]) > 0) NewTableHead (w, Release12Tables [i]);
		}
		for (SymExp t = l->Tables; IsCons (t); t = Cdr (t)) {
			const char *table = StringText (Car (t));
			for (SymExp h = l->TableHeads; IsCons (h); h = Cdr (h))
				if (strcmp (StringText (Car (Car (h))), table) == 0) {
					DrawObject *head = ObjectAt (IntValue (Car (Cdr (Car (h)))));
					PutTableHead (w, head, head->Table, IntValue (Cdr (Cdr (Car (h)))));
					PutRecords (w, head->Table);
					PutText (w, 0, "ENDTAB");
					break;
				}
		}
	} else {
		for (size_t i = 0; i < sizeof Release12Tables / sizeof Release12Tables [0]; ++i) {
			PutText (w, 0, "TABLE");
			PutText (w, 2, Release12Tables [i]);
			PutCode (w, 70);
			PutNumber (w, RecordCount (Release12Tables [i]), 6);
			PutRecords (w, Release12Tables [i]);
			PutText (w, 0, "ENDTAB");
		}
	}
	End (w);
}

/* Entities of the drawing or of a block that the file shows. */
static int Shown (Writer *w, const DrawObject *o)
{
	const DrawObject *main = o->Kind == OBJ_SUBENTITY && o->Main > 0 ? ObjectAt (o->Main - 1) : o;
	if (!IsVisibleInChain (o) || main == NULL || main->Deleted) return 0;
	if (w->Only != NULL && o->Block == 0) {
		for (int i = 0; i < w->Only->Count; ++i)
			if (w->Only->Members [i] == main->Id) return 1;
		return 0;
	}
	return 1;
}

static void Chain (Writer *w)
{
	int n = ObjectCount ();
	int *last = LispAllocAtomic ((size_t) (n + 1) * sizeof *last);
	w->First = LispAllocAtomic ((size_t) (n + 1) * sizeof *w->First);
	w->Next = LispAllocAtomic ((size_t) (n + 1) * sizeof *w->Next);
	for (int i = 0; i <= n; ++i) w->First [i] = w->Next [i] = last [i] = -1;
	for (int i = 0; i < n; ++i) {
		DrawObject *o = ObjectAt (i);
		if (!IsGraphical (o) || o->Block < 0 || o->Block > n) continue;
		if (last [o->Block] < 0) w->First [o->Block] = i;
		else w->Next [last [o->Block]] = i;
		last [o->Block] = i;
	}
}

static void PutEntitiesOf (Writer *w, int block)
{
	for (int i = w->First [block]; i >= 0; i = w->Next [i])
		if (Shown (w, ObjectAt (i))) PutObject (w, ObjectAt (i));
}

/* A new block's ENDBLK, with a handle of its own from then on. */
static void NewBlockEnd (Writer *w, DrawObject *record, DrawObject *brec)
{
	char handle [20];
	SymExp *tail;
	if (record->End != NULL || w->Number <= 1009) return;
	snprintf (handle, sizeof handle, "%llX", NextHandle ());
	SetNextHandle (NextHandle () + 1);
	record->End = Cons (Cons (MakeNumber (0), MakeString ("ENDBLK")),
		Cons (Cons (MakeNumber (5), MakeString (handle)), NULL));
	tail = &Cdr (Cdr (record->End));
	if (brec != NULL && w->Number >= 1015) {
		*tail = Cons (Cons (MakeNumber (330), MakeString (brec->Handle)), NULL);
		tail = &Cdr (*tail);
	}
	*tail = ListFromArray (3, (SymExp []) { Cons (MakeNumber (100), MakeString ("AcDbEntity")),
		Cons (MakeNumber (8), MakeString ("0")), Cons (MakeNumber (100), MakeString ("AcDbBlockEnd")) });
}

/* A block the program defined: BLOCK and ENDBLK as the version writes them. */
static void PutNewBlock (Writer *w, DrawObject *record)
{
	SymExp name = GroupValue (record->Groups, 2);
	DrawObject *brec = w->Number > 1009 && IsString (name) ? BlockRecordOf (StringText (name)) : NULL;
	PutText (w, 0, "BLOCK");
	if (w->Number > 1009) {
		PutText (w, 5, record->Handle);
		if (brec != NULL && w->Number >= 1015) PutText (w, 330, brec->Handle);
		PutText (w, 100, "AcDbEntity");
	}
	PutText (w, 8, "0");
	if (w->Number > 1009) PutText (w, 100, "AcDbBlockBegin");
	PutGroups (w, Cdr (record->Groups));
	if (IsString (name)) PutText (w, 3, StringText (name));
	if (w->Number > 1009) PutText (w, 1, "");
	PutEntitiesOf (w, record->Index + 1);
	if (record->End != NULL) PutGroups (w, record->End);
	else { PutText (w, 0, "ENDBLK"); PutText (w, 8, "0"); }
}

static void WriteBlocks (Writer *w)
{
	Begin (w, "BLOCKS");
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		if (!IsLiveRecord (o, "BLOCK")) continue;
		if (!(o->Flags & OF_READ)) { PutNewBlock (w, o); continue; }
		PutObject (w, o);
		PutEntitiesOf (w, o->Index + 1);
		if (o->End != NULL) PutGroups (w, o->End);
		else PutText (w, 0, "ENDBLK");
	}
	End (w);
}

static void WriteEntities (Writer *w)
{
	Begin (w, "ENTITIES");
	PutEntitiesOf (w, 0);
	End (w);
}

static void WriteObjects (Writer *w)
{
	Begin (w, "OBJECTS");
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		if (o->Deleted) continue;
		if (o->Kind == OBJ_DICTIONARY || (o->Kind == OBJ_OBJECT && o->Table == NULL)) PutObject (w, o);
	}
	End (w);
}

static void WriteKept (Writer *w, const char *name)
{
	for (SymExp s = DrawingLayout ()->Sections; IsCons (s); s = Cdr (s))
		if (strcmp (StringText (Car (Car (s))), name) == 0) {
			Begin (w, name);
			PutGroups (w, Cdr (Car (s)));
			End (w);
			return;
		}
}

static void WriteSection (Writer *w, const char *name)
{
	if (SameName (name, "HEADER")) WriteHeader (w);
	else if (SameName (name, "CLASSES")) {
		Begin (w, "CLASSES");
		PutGroups (w, DrawingLayout ()->Classes);
		End (w);
	} else if (SameName (name, "TABLES")) WriteTables (w);
	else if (SameName (name, "BLOCKS")) WriteBlocks (w);
	else if (SameName (name, "ENTITIES")) WriteEntities (w);
	else if (SameName (name, "OBJECTS")) WriteObjects (w);
	else WriteKept (w, name);
}

/* The sections in the file's order; the standard ones it lacked but now
   has something for go where they belong. */
static SymExp Sections (Writer *w)
{
	static const char *const standard [] = { "HEADER", "TABLES", "BLOCKS", "ENTITIES" };
	SymExp order = DrawingLayout ()->Order;
	if (!w->Read) return ListFromArray (4, (SymExp []) { MakeString ("HEADER"), MakeString ("TABLES"),
		MakeString ("BLOCKS"), MakeString ("ENTITIES") });
	for (int k = 3; k >= 0; --k) {
		int present = 0;
		for (SymExp s = order; IsCons (s); s = Cdr (s)) present |= SameName (StringText (Car (s)), standard [k]);
		if (present) continue;
		/* before the first standard section that follows it */
		SymExp head = NULL, *tail = &head;
		int placed = 0;
		for (SymExp s = order; IsCons (s); s = Cdr (s)) {
			for (int j = k + 1; j < 4 && !placed; ++j)
				if (SameName (StringText (Car (s)), standard [j])) {
					*tail = Cons (MakeString (standard [k]), NULL);
					tail = &Cdr (*tail);
					placed = 1;
				}
			*tail = Cons (Car (s), NULL);
			tail = &Cdr (*tail);
		}
		if (!placed) *tail = Cons (MakeString (standard [k]), NULL);
		order = head;
	}
	return order;
}

/* From Release 13 on every block has its BLOCK_RECORD; the program's new
   blocks get theirs before the tables are written. */
static void AddBlockRecords (Writer *w)
{
	if (w->Number <= 1009 || !w->Read) return;
	for (int i = 0, n = ObjectCount (); i < n; ++i) {
		DrawObject *o = ObjectAt (i), *brec;
		SymExp name;
		if (!IsLiveRecord (o, "BLOCK") || (o->Flags & OF_READ)) continue;
		name = GroupValue (o->Groups, 2);
		if (!IsString (name)) continue;
		if ((brec = BlockRecordOf (StringText (name))) == NULL) {
			brec = NewObject (OBJ_RECORD, Cons (Cons (MakeNumber (0), MakeString ("BLOCK_RECORD")),
				Cons (Cons (MakeNumber (2), name), NULL)));
			brec->Table = "BLOCK_RECORD";
		}
		NewBlockEnd (w, o, brec);
	}
	DrawObject *ms = BlockRecordOf ("*Model_Space"), *ps = BlockRecordOf ("*Paper_Space");
	w->ModelSpace = ms != NULL ? ms->Handle : NULL;
	w->PaperSpace = ps != NULL ? ps->Handle : NULL;
}

static int Failure (char *message, size_t size, const char *path, const char *what, int error)
{
	snprintf (message, size, "%s: %s: %s", path, what, strerror (error));
	return -1;
}

int DxfSave (const char *path, int precision, SelectionSet *selection, char *message, size_t size)
{
	Writer w;
	DxfLayout *l = DrawingLayout ();
	char *real = realpath (path, NULL), *scratch, *slash;
	const char *target = real != NULL ? real : path;
	struct stat st;
	mode_t mask;
	int result = 0;
	EnsureDrawing ();
	memset (&w, 0, sizeof w);
	w.Places = precision;
	w.Read = l->Order != NULL;
	w.Number = w.Read ? l->Number : 1009;
	w.Eol = !w.Read || l->Crlf ? "\r\n" : "\n";
	w.EolLength = strlen (w.Eol);
	w.Only = selection;
	if (w.Number < 1021) {
		const char *cp = NULL;
		for (SymExp v = l->Header; IsCons (v); v = Cdr (v))
			if (DxfVariableName (Car (v)) != NULL && SameName (DxfVariableName (Car (v)), "DWGCODEPAGE")
				&& IsString (SafeCdr (SafeCar (Cdr (Car (v))))))
				cp = StringText (Cdr (Car (Cdr (Car (v)))));
		w.Codepage = DxfCodepageOpen (cp, 1);
	}
	if (stat (target, &st) == 0 && !S_ISREG (st.st_mode)) {
		free (real);
		snprintf (message, size, "%s: not a regular file; the drawing is not written there", path);
		return -1;
	}
	scratch = malloc (strlen (target) + 16);
	if (scratch == NULL) { free (real); snprintf (message, size, "%s: not enough memory", path); return -1; }
	strcpy (scratch, target);
	slash = strrchr (scratch, '/');
	sprintf (slash != NULL ? slash + 1 : scratch, ".%s.XXXXXX", slash != NULL ? strrchr (target, '/') + 1 : target);
	if ((w.Fd = mkostemp (scratch, O_CLOEXEC)) < 0) {
		result = Failure (message, size, path, "cannot write in its directory", errno);
		goto done;
	}
	mask = umask (0);
	umask (mask);
	fchmod (w.Fd, stat (target, &st) == 0 ? st.st_mode & 07777 : 0666 & ~mask);
	w.Buffer = malloc (OUT_SIZE);
	if (w.Buffer == NULL) w.Error = ENOMEM;
	if (w.Error == 0) {
		GC_disable ();	/* what the writing allocates is little and brief */
		AddBlockRecords (&w);
		Chain (&w);
		if (w.Read) PutGroups (&w, l->Prefix);
		for (int i = 0; i < ObjectCount (); ++i)
			if (WritesHandle (&w, ObjectAt (i))) {
				unsigned long long h = strtoull (ObjectAt (i)->Handle, NULL, 16);
				if (h >= w.Seed) w.Seed = h + 1;
			}
		if (!w.Read) w.Seed = NextHandle ();
		for (SymExp s = Sections (&w); IsCons (s); s = Cdr (s)) WriteSection (&w, StringText (Car (s)));
		PutText (&w, 0, "EOF");
		Flush (&w);
		GC_enable ();
	}
	if (w.Error == 0 && fsync (w.Fd) != 0 && errno != EINVAL) w.Error = errno;
	if (close (w.Fd) != 0 && w.Error == 0) w.Error = errno;
	if (w.Error == 0 && rename (scratch, target) != 0) w.Error = errno;
	if (w.Error != 0) {
		unlink (scratch);
		result = Failure (message, size, path, "cannot be written", w.Error);
	}
done:
	DxfCodepageClose (w.Codepage);
	free (w.Buffer);
	free (scratch);
	free (real);
	return result;
}
