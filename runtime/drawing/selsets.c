/* selsets.c -- selection sets: ssget in its modes (X and A the whole
   drawing, L the last entity, P the previous set, I the implied one, W
   and C windows, WP and CP polygons, F a fence, a point, or objects named
   on standard input), ssadd, ssdel, sslength, ssname, ssmemb, ssnamex,
   ssgetfirst and sssetfirst. A set holds entity names; it prints with its
   number, counted from 1 as the drawing program of that time counted.

   Without a mode, ssget reads objects from standard input, one answer a
   line after "Select objects: ", until an empty line:
     x,y or x,y,z        the newest entity within the pick box there
     W x,y x,y           a window;   C x,y x,y   a crossing window
     WP x,y x,y x,y ...  a window polygon; CP ... crossing; F ... a fence
     L  ALL  P           the last entity, every entity, the previous set
     #handle             the entity of that handle (group 5)
     R  A                remove the objects of the answers after ("Remove
                         objects: "), add again
   Each answer says "N found"; an answer that is none of these says
   "*Invalid selection*". */
#include <string.h>

#include "../input.h"
#include "drawing.h"

enum Method { BY_NAME = 0, BY_PICK = 1, BY_WINDOW = 2, BY_CROSSING = 3, BY_POLYGON = 4,
	BY_FENCE = 6 };

static SelectionSet **Sets;
static int SetCount, SetCapacity;
static SelectionSet *Previous;	/* the last set ssget made */
static SelectionSet *Implied;	/* what sssetfirst selected */

SelectionSet *NewSelectionSet (void)
{
	SelectionSet *set = LispAlloc (sizeof *set);
	if (SetCount == SetCapacity) {
		int capacity = SetCapacity ? SetCapacity * 2 : 16;
		SelectionSet **p = LispAlloc (capacity * sizeof *p);
		if (Sets != NULL) memcpy (p, Sets, SetCount * sizeof *p);
		Sets = p;
		SetCapacity = capacity;
	}
	Sets [SetCount++] = set;
	set->Id = SetCount;
	return set;
}

SymExp SelectionValue (SelectionSet *set)
{
	return MakeHandle (LT_PICKSET, set->Id);
}

SelectionSet *SetOfValue (SymExp pickset)
{
	long id;
	if (!TypeIs (pickset, LT_PICKSET)) return NULL;
	id = pickset->Cell.Handle.Id;
	return id >= 1 && id <= SetCount ? Sets [id - 1] : NULL;
}

static int MemberIndex (const SelectionSet *set, long id)
{
	for (int i = 0; i < set->Count; ++i)
		if (set->Members [i] == id) return i;
	return -1;
}

void SetAdd (SelectionSet *set, long id, int method)
{
	if (MemberIndex (set, id) >= 0) return;
	if (set->Count == set->Capacity) {
		int capacity = set->Capacity ? set->Capacity * 2 : 16;
		long *members = LispAllocAtomic (capacity * sizeof *members);
		int *methods = LispAllocAtomic (capacity * sizeof *methods);
		if (set->Count) {
			memcpy (members, set->Members, set->Count * sizeof *members);
			memcpy (methods, set->Methods, set->Count * sizeof *methods);
		}
		set->Members = members;
		set->Methods = methods;
		set->Capacity = capacity;
	}
	set->Members [set->Count] = id;
	set->Methods [set->Count++] = method;
}

static int SetRemove (SelectionSet *set, long id)
{
	int i = MemberIndex (set, id);
	if (i < 0) return 0;
	memmove (set->Members + i, set->Members + i + 1, (set->Count - i - 1) * sizeof *set->Members);
	memmove (set->Methods + i, set->Methods + i + 1, (set->Count - i - 1) * sizeof *set->Methods);
	--set->Count;
	return 1;
}

/* ---- Choosing entities ------------------------------------------------- */

/* Entities on frozen layers are out of reach of everything but X. */
static int OnThawedLayer (const DrawObject *o)
{
	SymExp layer = GroupValue (o->Groups, 8);
	DrawObject *record = IsString (layer) ? FindRecord ("LAYER", StringText (layer)) : NULL;
	return record == NULL || !(GroupInt (record->Groups, 70, 0) & 1);
}

typedef struct Choice {
	int Method;
	double (*Points) [3];	/* corners, polygon or fence */
	int Count;
} Choice;

static int Chosen (const DrawObject *o, const Choice *c)
{
	switch (c->Method) {
	case BY_WINDOW: return WindowSelects (o, c->Points [0], c->Points [1], 0);
	case BY_CROSSING: return WindowSelects (o, c->Points [0], c->Points [1], 1);
	case BY_POLYGON: return PolygonSelects (o, c->Points, c->Count, 0);
	case BY_POLYGON + 1: return PolygonSelects (o, c->Points, c->Count, 1);
	case BY_FENCE: return PolygonSelects (o, c->Points, c->Count, 2);
	}
	return 0;
}

/* Adds (or with remove, takes out) what a choice reaches; the count. */
static int Apply (SelectionSet *set, const Choice *c, SymExp filter, int remove)
{
	int n = 0;
	for (int i = 0; i < ObjectCount (); ++i) {
		DrawObject *o = ObjectAt (i);
		if (!IsLiveEntity (o) || !OnThawedLayer (o) || !Chosen (o, c)) continue;
		if (filter != NULL && !FilterMatch (filter, o)) continue;
		++n;
		if (remove) SetRemove (set, o->Id);
		else SetAdd (set, o->Id, c->Method == BY_POLYGON + 1 ? BY_POLYGON : c->Method);
	}
	return n;
}

static int ApplyOne (SelectionSet *set, DrawObject *o, SymExp filter, int method, int remove)
{
	if (o == NULL || !IsLiveEntity (o)) return 0;
	if (filter != NULL && !FilterMatch (filter, o)) return 0;
	if (remove) SetRemove (set, o->Id);
	else SetAdd (set, o->Id, method);
	return 1;
}

static DrawObject *LastEntity (void)
{
	for (int i = ObjectCount () - 1; i >= 0; --i)
		if (IsLiveEntity (ObjectAt (i))) return ObjectAt (i);
	return NULL;
}

/* Points of an answer after its keyword: "x,y x,y ..." */
static int AnswerPoints (char *text, double (**points) [3])
{
	int n = 0, capacity = 8;
	*points = LispAllocAtomic (capacity * sizeof **points);
	for (char *word = strtok (text, " \t"); word != NULL; word = strtok (NULL, " \t")) {
		if (n == capacity) {
			double (*more) [3] = LispAllocAtomic (2 * capacity * sizeof **points);
			memcpy (more, *points, n * sizeof **points);
			*points = more;
			capacity *= 2;
		}
		if (!ParsePointText (word, (*points) [n])) return -1;
		++n;
	}
	return n;
}

static int Keyword (const char *word, const char *full, const char *shortest)
{
	if (*word == '_') ++word;
	return StringCompareFold (word, full) == 0 || StringCompareFold (word, shortest) == 0;
}

/* One answer to "Select objects: ": the objects found, -1 when it is no
   answer, -2 when it switches between adding and removing. */
static int Answer (SelectionSet *set, char *answer, SymExp filter, int *remove)
{
	char *rest = answer + strcspn (answer, " \t");
	double p [3];
	Choice c = { 0 };
	if (*rest) *rest++ = '\0';
	if (*answer == '#') return ApplyOne (set, ObjectOfHandle (answer + 1), filter, BY_NAME, *remove);
	if (Keyword (answer, "LAST", "L")) return ApplyOne (set, LastEntity (), filter, BY_NAME, *remove);
	if (Keyword (answer, "REMOVE", "R")) { *remove = 1; return -2; }
	if (Keyword (answer, "ADD", "A")) { *remove = 0; return -2; }
	if (Keyword (answer, "ALL", "ALL")) {
		int n = 0;
		for (int i = 0; i < ObjectCount (); ++i)
			if (OnThawedLayer (ObjectAt (i)))
				n += ApplyOne (set, ObjectAt (i), filter, BY_NAME, *remove);
		return n;
	}
	if (Keyword (answer, "PREVIOUS", "P")) {
		int n = 0;
		for (int i = 0; Previous != NULL && i < Previous->Count; ++i)
			n += ApplyOne (set, ObjectOfName (MakeHandle (LT_ENAME, Previous->Members [i])),
				filter, BY_NAME, *remove);
		return n;
	}
	if (Keyword (answer, "WINDOW", "W") || Keyword (answer, "CROSSING", "C")) {
		c.Method = Keyword (answer, "WINDOW", "W") ? BY_WINDOW : BY_CROSSING;
		if ((c.Count = AnswerPoints (rest, &c.Points)) != 2) return -1;
		return Apply (set, &c, filter, *remove);
	}
	if (Keyword (answer, "WPOLYGON", "WP") || Keyword (answer, "CPOLYGON", "CP")
		|| Keyword (answer, "FENCE", "F")) {
		c.Method = Keyword (answer, "FENCE", "F") ? BY_FENCE
			: Keyword (answer, "WPOLYGON", "WP") ? BY_POLYGON : BY_POLYGON + 1;
		if ((c.Count = AnswerPoints (rest, &c.Points)) < (c.Method == BY_FENCE ? 2 : 3)) return -1;
		return Apply (set, &c, filter, *remove);
	}
	if (*rest == '\0' && ParsePointText (answer, p)) {
		DrawObject *o = PickEntity (p);
		if (o != NULL && !OnThawedLayer (o)) o = NULL;
		return ApplyOne (set, o, filter, BY_PICK, *remove);
	}
	return -1;
}

int SelectionAnswer (SelectionSet *set, char *answer, int *remove)
{
	return Answer (set, answer, NULL, remove);
}

int ReadSelection (SelectionSet *set, const char *prompt, int single)
{
	int remove = 0;
	for (int first = 1;; first = 0) {
		char *answer;
		int n;
		fputs (first && prompt ? prompt : remove ? "\nRemove objects: " : "\nSelect objects: ", stdout);
		if ((answer = ReadInputLine ()) == NULL) { LispError ("Function cancelled"); return -1; }
		while (*answer == ' ' || *answer == '\t') ++answer;
		if (*answer == '\0') return set->Count;
		n = Answer (set, answer, NULL, &remove);
		if (n == -1) fputs ("*Invalid selection*", stdout);
		else if (n >= 0) printf ("%d found", n);
		if (single && n > 0) return set->Count;
	}
}

/* ---- ssget ------------------------------------------------------------ */

static int IsPoint (SymExp x)
{
	int n = ListLength (x);
	if (n < 2 || n > 3) return 0;
	for (; IsCons (x); x = Cdr (x))
		if (!IsNumber (Car (x))) return 0;
	return 1;
}

static int PointArgument (SymExp x, double p [3])
{
	if (!IsPoint (x)) { LispError ("bad point argument"); return 0; }
	return ArgPoint (x, p, NULL);
}

/* The points of a WP, CP or F point list. */
static int PointListArgument (SymExp x, double (**points) [3], int *count)
{
	int n = ListLength (x), i = 0;
	if (n < 1) { LispError ("bad point argument"); return 0; }
	*points = LispAllocAtomic (n * sizeof **points);
	for (; IsCons (x); x = Cdr (x), ++i)
		if (!PointArgument (Car (x), (*points) [i])) return 0;
	*count = n;
	return 1;
}

/* Keeps only what passes the filter. */
static void FilterSet (SelectionSet *set, SymExp filter)
{
	for (int i = set->Count - 1; i >= 0; --i) {
		DrawObject *o = ObjectOfName (MakeHandle (LT_ENAME, set->Members [i]));
		if (o == NULL || !IsLiveEntity (o) || (filter != NULL && !FilterMatch (filter, o)))
			SetRemove (set, set->Members [i]);
	}
}

/* The sets made stay valid (their ids are in values of the program);
   what refers to the drawing's last selection goes with the drawing. */
void SelectionsForget (void)
{
	Previous = Implied = NULL;
}

void SetPrevious (SelectionSet *set)
{
	if (set != NULL && set->Count > 0) Previous = set;
}

static SymExp Result (SelectionSet *set)
{
	if (set->Count == 0) return NULL;
	Previous = set;
	return SelectionValue (set);
}

/* The filter, when there is an argument after those of the mode. */
static int FilterArgument (int argc, SymExp *argv, int at, SymExp *filter)
{
	*filter = NULL;
	if (argc > at + 1) { LispError ("too many arguments"); return 0; }
	if (argc == at + 1) {
		if (!ArgList (argv [at])) return 0;
		*filter = argv [at];
	}
	return 1;
}

/* (ssget [mode] [pt1 [pt2]] [pt-list] [filter-list]) */
SymExp Fn_Ssget (int argc, SymExp *argv)
{
	SelectionSet *set;
	SymExp filter = NULL;
	char mode [16] = "";
	int next = 0;
	Choice c = { 0 };
	if (!ArgCount (argc, 0, 4)) return NULL;
	EnsureDrawing ();
	if (argc > 0 && IsString (argv [0])) {
		const char *m = StringText (argv [0]);
		while (*m == '_') ++m;
		if (strlen (m) >= sizeof mode) return LispError ("bad ssget mode string");
		for (int i = 0; m [i]; ++i) mode [i] = (char) (m [i] >= 'a' && m [i] <= 'z' ? m [i] - 32 : m [i]);
		next = 1;
	}
	set = NewSelectionSet ();
	if (next == 0 && argc > 0 && IsPoint (argv [0])) {
		/* (ssget pt [filter]): the entity at the point. */
		double p [3];
		DrawObject *o;
		if (!FilterArgument (argc, argv, 1, &filter) || !PointArgument (argv [0], p)) return NULL;
		if ((o = PickEntity (p)) != NULL && OnThawedLayer (o)) SetAdd (set, o->Id, BY_PICK);
	} else if (strcmp (mode, "") == 0 || strcmp (mode, ":S") == 0 || strcmp (mode, ":E") == 0
		|| strcmp (mode, ":N") == 0 || strcmp (mode, ":S:E") == 0 || strcmp (mode, ":E:S") == 0) {
		if (!FilterArgument (argc, argv, next, &filter)) return NULL;
		if (filter != NULL && !FilterValid (filter)) return NULL;
		if (ReadSelection (set, NULL, strchr (mode, 'S') != NULL) < 0) return NULL;
	} else if (strcmp (mode, "X") == 0 || strcmp (mode, "A") == 0) {
		if (!FilterArgument (argc, argv, next, &filter)) return NULL;
		for (int i = 0; i < ObjectCount (); ++i)
			if (IsLiveEntity (ObjectAt (i)) && (mode [0] == 'X' || OnThawedLayer (ObjectAt (i))))
				SetAdd (set, ObjectAt (i)->Id, BY_NAME);
	} else if (strcmp (mode, "L") == 0) {
		DrawObject *last = LastEntity ();
		if (!FilterArgument (argc, argv, next, &filter)) return NULL;
		if (last != NULL) SetAdd (set, last->Id, BY_NAME);
	} else if (strcmp (mode, "P") == 0 || strcmp (mode, "I") == 0) {
		SelectionSet *from = mode [0] == 'P' ? Previous : Implied;
		if (!FilterArgument (argc, argv, next, &filter)) return NULL;
		for (int i = 0; from != NULL && i < from->Count; ++i) SetAdd (set, from->Members [i], BY_NAME);
	} else if (strcmp (mode, "W") == 0 || strcmp (mode, "C") == 0) {
		double corners [2] [3];
		if (argc < next + 2) return LispError ("bad point argument");
		if (!PointArgument (argv [next], corners [0]) || !PointArgument (argv [next + 1], corners [1])
			|| !FilterArgument (argc, argv, next + 2, &filter))
			return NULL;
		c.Method = mode [0] == 'W' ? BY_WINDOW : BY_CROSSING;
		c.Points = corners;
		c.Count = 2;
		Apply (set, &c, NULL, 0);
	} else if (strcmp (mode, "WP") == 0 || strcmp (mode, "CP") == 0 || strcmp (mode, "F") == 0) {
		if (argc < next + 1) return LispError ("bad point argument");
		if (!PointListArgument (argv [next], &c.Points, &c.Count)
			|| !FilterArgument (argc, argv, next + 1, &filter))
			return NULL;
		c.Method = mode [0] == 'F' ? BY_FENCE : mode [0] == 'W' ? BY_POLYGON : BY_POLYGON + 1;
		if (c.Count < (c.Method == BY_FENCE ? 2 : 3)) return NULL;
		Apply (set, &c, NULL, 0);
	} else {
		return LispError ("bad ssget mode string");
	}
	if (filter != NULL && !FilterValid (filter)) return NULL;
	FilterSet (set, filter);
	return Result (set);
}

/* ---- The other selection-set functions -------------------------------- */

static int SetArgument (SymExp x, SelectionSet **set)
{
	if ((*set = SetOfValue (x)) == NULL) { BadArgument ("lselsetp", x); return 0; }
	return 1;
}

static int NameArgument (SymExp x)
{
	if (!TypeIs (x, LT_ENAME)) { BadArgument ("lentityp", x); return 0; }
	return 1;
}

/* (ssadd [ename [ss]]) */
SymExp Fn_Ssadd (int argc, SymExp *argv)
{
	SelectionSet *set = NULL;
	DrawObject *o;
	if (!ArgCount (argc, 0, 2)) return NULL;
	EnsureDrawing ();
	if (argc == 0) return SelectionValue (NewSelectionSet ());
	if (!NameArgument (argv [0])) return NULL;
	if (argc == 2 && !SetArgument (argv [1], &set)) return NULL;
	if ((o = ObjectOfName (argv [0])) == NULL || o->Kind != OBJ_ENTITY || o->Deleted) return NULL;
	if (argc == 1) set = NewSelectionSet ();
	SetAdd (set, o->Id, BY_NAME);
	return argc == 2 ? argv [1] : SelectionValue (set);
}

/* (ssdel ename ss) */
SymExp Fn_Ssdel (int argc, SymExp *argv)
{
	SelectionSet *set;
	if (!ArgCount (argc, 2, 2) || !NameArgument (argv [0]) || !SetArgument (argv [1], &set))
		return NULL;
	return SetRemove (set, argv [0]->Cell.Handle.Id) ? argv [1] : NULL;
}

/* (sslength ss): a real beyond the integers of the drawing program. */
SymExp Fn_Sslength (int argc, SymExp *argv)
{
	SelectionSet *set;
	if (!ArgCount (argc, 1, 1) || !SetArgument (argv [0], &set)) return NULL;
	return set->Count <= 32767 ? MakeNumber (set->Count) : MakeReal ((double) set->Count);
}

/* (ssname ss index): the index an integer, or a real for big sets. */
SymExp Fn_Ssname (int argc, SymExp *argv)
{
	SelectionSet *set;
	double index;
	if (!ArgCount (argc, 2, 2) || !SetArgument (argv [0], &set)) return NULL;
	if (!IsNumber (argv [1])) return BadArgument ("fixnump", argv [1]);
	index = NumberValue (argv [1]);
	if (index < 0 || index >= set->Count) return NULL;
	return MakeHandle (LT_ENAME, set->Members [(int) index]);
}

/* (ssmemb ename ss) */
SymExp Fn_Ssmemb (int argc, SymExp *argv)
{
	SelectionSet *set;
	if (!ArgCount (argc, 2, 2) || !NameArgument (argv [0]) || !SetArgument (argv [1], &set))
		return NULL;
	return MemberIndex (set, argv [0]->Cell.Handle.Id) >= 0 ? argv [0] : NULL;
}

/* How a member was selected: (method ename), with a 0 after the name for
   the methods that work by position. */
static SymExp HowSelected (const SelectionSet *set, int i)
{
	SymExp name = MakeHandle (LT_ENAME, set->Members [i]);
	if (set->Methods [i] == BY_NAME) return ListFromArray (2, (SymExp []) { MakeNumber (0), name });
	return ListFromArray (3, (SymExp []) { MakeNumber (set->Methods [i]), name, MakeNumber (0) });
}

/* (ssnamex ss [index]) */
SymExp Fn_Ssnamex (int argc, SymExp *argv)
{
	SelectionSet *set;
	SymExp head = NULL;
	int index;
	if (!ArgCount (argc, 1, 2) || !SetArgument (argv [0], &set)) return NULL;
	if (argc == 2) {
		if (!ArgInt (argv [1], &index)) return NULL;
		if (index < 0 || index >= set->Count) return NULL;
		return Cons (HowSelected (set, index), NULL);
	}
	for (int i = set->Count - 1; i >= 0; --i) head = Cons (HowSelected (set, i), head);
	return head;
}

/* (ssgetfirst): (nil selected), grips on unselected objects being gone. */
SymExp Fn_Ssgetfirst (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	return Cons (NULL, Cons (Implied != NULL && Implied->Count > 0 ? SelectionValue (Implied) : NULL,
		NULL));
}

/* (sssetfirst gripset [pickset]) */
SymExp Fn_Sssetfirst (int argc, SymExp *argv)
{
	SelectionSet *set = NULL;
	if (!ArgCount (argc, 1, 2)) return NULL;
	if (argv [0] != NULL && !SetArgument (argv [0], &set)) return NULL;
	if (argc == 2 && argv [1] != NULL && !SetArgument (argv [1], &set)) return NULL;
	Implied = set;
	return ListFromArray (argc, argv);
}
