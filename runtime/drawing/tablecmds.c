/* tablecmds.c -- the commands on the symbol tables and the system
   variables: LAYER, LINETYPE Load and Set, STYLE, SETVAR and system
   variables typed as commands. */
#include <stdlib.h>
#include <string.h>

#include "command.h"

/* Carries out the table and variable commands one answer at a time. The Step functions take the
   answer and return 0 while they want more, 1 when the command is done; between calls the state
   lives in the Command: Count, Need for the answers still expected, Option for the chosen word,
   Values for the answers, newest first. Once enough answers are in, the changes go to table
   records through AddRecord, LayerOf and SetGroup, and to system variables through SysvarSet. */
int ColourNumber (const char *text)
{
	static const char *const names [] = {
		"BYBLOCK", "RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"
	};
	char *end;
	long n = strtol (text, &end, 10);
	/* The whole text must be digits to count as a number: "3" gives 3, while "3x" goes on to the
	   names and ends as 256. The index in names is the colour number, so "GREEN" also gives 3. */
	if (end != text && *end == '\0') return (int) n;
	for (int i = 0; i < 8; ++i)
		if (SameName (text, names [i])) return i;
	/* 256 lies outside the 1 to 255 that LAYER accepts, so an unknown name changes no layer. */
	return 256;
}

/* ---- LAYER ------------------------------------------------------------- */

static void SetGroup (DrawObject *record, int code, SymExp value)
{
	/* The list is built anew rather than changed in place: RecordList can hand out record->Groups
	   itself, and a caller holding the old list must not see it change. */
	SymExp head = NULL, *tail = &head;
	int done = 0;
	for (SymExp g = record->Groups; IsCons (g); g = Cdr (g)) {
		SymExp item = Car (g);
		/* Only the first group with the code is replaced, at its old position; later groups with
		   the same code stay. */
		if (!done && IntValue (Car (item)) == code) { item = Pair (code, value); done = 1; }
		*tail = Cons (item, NULL);
		tail = &Cdr (*tail);
	}
	if (!done) *tail = Cons (Pair (code, value), NULL);
	record->Groups = head;
	MarkModified (2);
}

/* Calls fn for each layer a comma-separated list names (patterns
   allowed); "" is the current layer. */
static void ForLayers (SymExp names, void (*fn) (DrawObject *, void *), void *data)
{
	/* An empty or non-text answer falls back to the current layer. */
	const char *list = IsString (names) && StringText (names) [0] ? StringText (names) : SysvarText ("CLAYER");
	/* strtok writes into the text it splits, so it gets a copy. It also keeps its place between
	   calls, so fn must not call strtok itself. */
	char *copy = LispStrdup (list);
	for (char *name = strtok (copy, ","); name != NULL; name = strtok (NULL, ",")) {
		while (*name == ' ') ++name;
		for (int i = 0; i < ObjectCount (); ++i) {
			DrawObject *o = ObjectAt (i);
			if (o->Kind != OBJ_RECORD || o->Deleted || strcmp (o->Table, "LAYER") != 0) continue;
			if (MatchName (StringText (GroupValue (o->Groups, 2)), name)) fn (o, data);
		}
	}
}

static void LayerOn (DrawObject *layer, void *on)
{
	/* The sign of group 62 holds on or off: colour 3 is stored as -3 while the layer is off.
	   Taking abs first makes a second OFF leave -3 instead of turning the layer on again. */
	int colour = GroupInt (layer->Groups, 62, 0);
	SetGroup (layer, 62, MakeNumber (*(int *) on ? abs (colour) : -abs (colour)));
}

static void LayerColour (DrawObject *layer, void *colour)
{
	/* Keeps the sign, so a layer that is off stays off: -3 given colour 5 becomes -5. */
	int old = GroupInt (layer->Groups, 62, 0);
	SetGroup (layer, 62, MakeNumber (old < 0 ? -*(int *) colour : *(int *) colour));
}

static void LayerLinetype (DrawObject *layer, void *name)
{
	SetGroup (layer, 6, MakeString ((const char *) name));
}

/* bits: the flag; set or clear in the high half. The current layer is
   not frozen. */
static void LayerFlag (DrawObject *layer, void *change)
{
	/* Example: 260 splits into bit 4 and set 1, so flags 1 become 5; a plain 4 has set 0 and turns
	   5 back into 1. */
	int bit = *(int *) change & 0xff, set = *(int *) change >> 8;
	int flags = GroupInt (layer->Groups, 70, 0);
	/* Skips quietly rather than failing, so freezing by a pattern still freezes the other layers
	   it matches. */
	if (bit == 1 && set && SameName (StringText (GroupValue (layer->Groups, 2)), SysvarText ("CLAYER")))
		return;
	SetGroup (layer, 70, MakeNumber (set ? flags | bit : flags & ~bit));
}

static void ApplyLayerOption (Command *c)
{
	/* StepLayer puts each answer at the front, so the list is reversed to have them in the order
	   given. */
	SymExp values = ReverseList (c->Values);
	SymExp first = SafeCar (values), second = SafeCar (SafeCdr (values));
	const char *o = c->Option;
	const char *name = IsString (first) ? StringText (first) : "";
	DrawObject *layer;
	int n;
	if (strcmp (o, "M") == 0 || strcmp (o, "MAKE") == 0) {
		/* CLAYER takes the name from the record, not from the answer, so it has the table's
		   spelling. LayerOf gives NULL for a name AddRecord refuses, and the current layer then
		   stays. */
		if (*name && (layer = LayerOf (name, 1)) != NULL) SysvarSet ("CLAYER", GroupValue (layer->Groups, 2));
	} else if (strcmp (o, "S") == 0 || strcmp (o, "SET") == 0) {
		if (*name) SysvarSet ("CLAYER", first);
	} else if (strcmp (o, "N") == 0 || strcmp (o, "NEW") == 0) {
		/* LayerOf returns a layer that exists already as it is, so repeated names do no harm; the
		   current layer does not change. */
		char *copy = LispStrdup (name);
		for (char *p = strtok (copy, ","); p != NULL; p = strtok (NULL, ",")) LayerOf (p, 1);
	} else if (strcmp (o, "ON") == 0 || strcmp (o, "OFF") == 0) {
		n = strcmp (o, "ON") == 0;
		ForLayers (first, LayerOn, &n);
	} else if (strcmp (o, "C") == 0 || strcmp (o, "COLOR") == 0) {
		n = IsNumber (first) ? (int) NumberValue (first) : ColourNumber (name);
		/* The range keeps out 0 (BYBLOCK) and 256, and also negative numbers, whose sign would be
		   mixed up with the on/off state. */
		if (n >= 1 && n <= 255) ForLayers (second, LayerColour, &n);
	} else if (strcmp (o, "L") == 0 || strcmp (o, "LTYPE") == 0) {
		/* An unknown linetype leaves the layers alone; a known one is written in the spelling of
		   its record. */
		if (FindRecord ("LTYPE", name) != NULL) {
			DrawObject *lt = FindRecord ("LTYPE", name);
			ForLayers (second, LayerLinetype, (void *) StringText (GroupValue (lt->Groups, 2)));
		}
	} else {
		static const struct { const char *a, *b; int change; } flags [] = {
			{ "F", "FREEZE", 1 | 256 }, { "T", "THAW", 1 }, { "LO", "LOCK", 4 | 256 }, { "U", "UNLOCK", 4 },
		};
		for (size_t i = 0; i < sizeof flags / sizeof flags [0]; ++i)
			if (strcmp (o, flags [i].a) == 0 || strcmp (o, flags [i].b) == 0) {
				/* ForLayers hands on only the address, and n stays valid because the callbacks run
				   before it returns. */
				n = flags [i].change;
				ForLayers (first, LayerFlag, &n);
			}
	}
}

/* LAYER: options, each with its answers, up to an empty answer. */
int StepLayer (Command *c, SymExp a)
{
	static const struct { const char *a, *b; int answers; } options [] = {
		{ "?", NULL, 1 }, { "M", "MAKE", 1 }, { "S", "SET", 1 }, { "N", "NEW", 1 }, { "ON", NULL, 1 },
		{ "OFF", NULL, 1 }, { "C", "COLOR", 2 }, { "L", "LTYPE", 2 }, { "LT", NULL, 2 },
		{ "F", "FREEZE", 1 }, { "T", "THAW", 1 }, { "LO", "LOCK", 1 }, { "U", "UNLOCK", 1 },
		{ "P", "PLOT", 2 }, { "LW", "LWEIGHT", 2 },
	};
	/* Expected answers are taken before the test for an empty one. In C, 3, "" the last answer
	   therefore means the current layer and does not end the command. */
	if (c->Need > 0) {
		c->Values = Cons (a, c->Values);
		if (--c->Need == 0) ApplyLayerOption (c);
		return 0;
	}
	if (IsEnter (a)) return 1;
	for (size_t i = 0; i < sizeof options / sizeof options [0]; ++i)
		if (IsWord (a, options [i].a, options [i].b)) {
			/* LT is stored as L, the form ApplyLayerOption compares with. */
			snprintf (c->Option, sizeof c->Option, "%s", strcmp (options [i].a, "LT") == 0 ? "L" : options [i].a);
			c->Need = options [i].answers;
			c->Values = NULL;
		}
	/* A word that is no option leaves Need at 0, so the next answer is read as an option again. */
	return 0;
}

/* LINETYPE: ? Load Set Create, each with its answers, up to an empty one.
   Load makes the names known (their patterns are not read). */
int StepLinetype (Command *c, SymExp a)
{
	if (c->Need > 0) {
		c->Values = Cons (a, c->Values);
		if (--c->Need > 0) return 0;
		SymExp first = Car (ReverseList (c->Values));
		if (strcmp (c->Option, "L") == 0 && IsString (first)) {
			/* Names with wildcards are passed over, since a pattern names no single record.
			   AddRecord refuses names already in the table, so loading one twice keeps the first
			   record. */
			char *copy = LispStrdup (StringText (first));
			for (char *p = strtok (copy, ","); p != NULL; p = strtok (NULL, ","))
				if (strpbrk (p, "*?") == NULL)
					AddRecord ("LTYPE", Cons (Pair (2, MakeString (p)), NULL));
		} else if (strcmp (c->Option, "S") == 0 && IsString (first)) {
			SysvarSet ("CELTYPE", first);
		}
		return 0;
	}
	if (IsEnter (a)) return 1;
	/* Need set below counts the answers that belong to the option; they are collected before
	   another option word is read. */
	c->Values = NULL;
	if (IsWord (a, "?", NULL)) { strcpy (c->Option, "?"); c->Need = 1; }
	else if (IsWord (a, "L", "LOAD")) { strcpy (c->Option, "L"); c->Need = 2; }
	else if (IsWord (a, "S", "SET")) { strcpy (c->Option, "S"); c->Need = 1; }
	else if (IsWord (a, "C", "CREATE")) { strcpy (c->Option, "C"); c->Need = 4; }
	return 0;
}

/* STYLE: name, font, height, width factor, obliquing angle, backwards,
   upside down, and for a shape font vertical; the style becomes current. */
int StepStyle (Command *c, SymExp a)
{
	double v;
	c->Values = Cons (a, c->Values);
	if (c->Count == 2 && IsString (a)) {
		const char *font = StringText (a);
		size_t n = strlen (font);
		/* A .ttf font has no question about vertical text, so the command ends after seven answers
		   instead of eight. */
		c->Need = n > 4 && SameName (font + n - 4, ".ttf") ? 7 : 8;
	}
	if (c->Count < 2 || c->Count < c->Need) return 0;
	SymExp values = ReverseList (c->Values);
	SymExp name = Car (values), font = Car (Cdr (values));
	/* An answer that is no number gives the default: height 0, width factor 1, angle 0. v is read
	   only after NumberAnswer succeeds. */
	double height = NumberAnswer (Car (NthCdr (values, 2)), &v) ? v : 0.0;
	double width = NumberAnswer (Car (NthCdr (values, 3)), &v) ? v : 1.0;
	double oblique = NumberAnswer (Car (NthCdr (values, 4)), &v) ? v : 0.0;
	/* Bit 2 is backwards and bit 4 upside down; both together give 6. */
	int flags = (IsWord (Car (NthCdr (values, 5)), "Y", "YES") ? 2 : 0)
		| (IsWord (Car (NthCdr (values, 6)), "Y", "YES") ? 4 : 0);
	if (IsString (name) && IsString (font) && StringText (name) [0]) {
		/* The angle is typed in degrees and stored in radians, 15 becoming about 0.262. The name
		   must stay first, because the update of an existing style skips the first group. */
		SymExp groups = ListFromArray (6, (SymExp []) { Pair (2, name), Pair (40, MakeReal (height)),
			Pair (41, MakeReal (width)), Pair (50, MakeReal (oblique * PI / 180.0)),
			Pair (71, MakeNumber (flags)), Pair (3, font) });
		/* An existing style gets only the groups listed here; its others, such as 42 or 4, keep
		   their values. */
		DrawObject *style = FindRecord ("STYLE", StringText (name));
		if (style == NULL) AddRecord ("STYLE", groups);
		else for (SymExp g = Cdr (groups); IsCons (g); g = Cdr (g))
			SetGroup (style, IntValue (Car (Car (g))), Cdr (Car (g)));
		SysvarSet ("TEXTSTYLE", name);
	}
	return 1;
}

/* A system variable's answer as typed: numbers from text for numeric
   variables. */
static void SetFromAnswer (const char *name, SymExp value)
{
	/* The type of the current value decides the conversion: "7.9" typed for an integer variable
	   becomes 7, for a real one 7.9. An answer that fits no case goes to SysvarSet unchanged. */
	SymExp current = SysvarGet (name);
	double v, p [3];
	if (IsString (value) && IsInt (current) && NumberAnswer (value, &v)) value = MakeNumber ((int) v);
	else if (IsString (value) && IsReal (current) && NumberAnswer (value, &v)) value = MakeReal (v);
	else if (IsInt (current) && IsReal (value)) value = MakeNumber ((int) RealValue (value));
	else if (IsCons (current) && IsString (value) && ParsePointText (StringText (value), p))
		value = Point3 (p);
	/* Text variables stay text even when the answer was read as a number. */
	if (IsString (current) && !IsString (value)) value = MakeString (TypedAnswer (value));
	SysvarSet (name, value);
}

/* The first answer names the variable and is kept in c->Text, cut to its size; the second is the
   value. */
int StepSetvar (Command *c, SymExp a)
{
	if (c->Count == 1) {
		snprintf (c->Text, sizeof c->Text, "%s", IsString (a) ? StringText (a) : "");
		return 0;
	}
	if (strcmp (c->Text, "?") != 0) SetFromAnswer (c->Text, a);	/* else a list */
	return 1;
}

/* A system variable typed as a command takes its new value. */
int StepVariable (Command *c, SymExp a)
{
	/* c->Text must already hold the variable's name, as this step receives only the value. */
	SetFromAnswer (c->Text, a);
	return 1;
}
