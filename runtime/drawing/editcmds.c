/* editcmds.c -- the commands that select objects and change them (ERASE,
   MOVE, COPY, ARRAY, BREAK, FILLET, PEDIT, HATCH ...) and the other
   commands whose answers are only counted (ZOOM, VPORTS, UCS, UNDO,
   LIMITS, AREA): how many answers each prompt takes and when the command
   ends; ERASE deletes its selection. */
#include <string.h>

#include "command.h"

/* ---- Selecting objects in a command ---------------------------------- */

/* One answer to the "Select objects:" prompt of a command; 1 when the
   selection ended. */
static int Selecting (Command *c, SymExp a)
{
	SelectionSet *set;
	char *text;
	if (c->Selection == NULL) c->Selection = NewSelectionSet ();
	if (c->Collect [0]) {
		/* W and C take two corners; WP, CP and F points up to an empty answer. */
		if (IsEnter (a) || IsPointAnswer (a)) {
			if (!IsEnter (a)) {
				double p [3];
				PointAnswer (a, p);
				TextPrintf (&c->Gathered, " %.17g,%.17g,%.17g", p [0], p [1], p [2]);
			}
			if ((c->Wanted > 0 && --c->Wanted == 0) || (c->Wanted < 0 && IsEnter (a))) {
				SelectionAnswer (c->Selection, c->Gathered.text, &c->Remove);
				c->Collect [0] = '\0';
			}
		}
		return 0;
	}
	if (IsEnter (a)) {
		SetPrevious (c->Selection);
		return 1;
	}
	if (TypeIs (a, LT_ENAME) || (IsCons (a) && TypeIs (Car (a), LT_ENAME))) {
		DrawObject *o = ObjectOfName (IsCons (a) ? Car (a) : a);
		if (o != NULL && IsLiveEntity (o)) SetAdd (c->Selection, o->Id, 1);
		return 0;
	}
	if ((set = SetOfValue (a)) != NULL) {
		for (int i = 0; i < set->Count; ++i) SetAdd (c->Selection, set->Members [i], 0);
		return 0;
	}
	if (IsKeyword (a)) {
		const char *w = AnswerWord (a);
		static const char *const gather [] = { "W", "C", "BOX", "WP", "CP", "F" };
		for (int i = 0; i < 6; ++i)
			if (strcmp (w, gather [i]) == 0) {
				snprintf (c->Collect, sizeof c->Collect, "%s", i == 2 ? "C" : w);
				c->Wanted = i < 3 ? 2 : -1;
				TextInit (&c->Gathered);
				TextAddString (&c->Gathered, c->Collect);
				return 0;
			}
		text = LispStrdup (StringText (a));
		SelectionAnswer (c->Selection, text, &c->Remove);
		return 0;
	}
	if (IsPointAnswer (a)) {
		double p [3];
		char point [96];
		PointAnswer (a, p);
		snprintf (point, sizeof point, "%.17g,%.17g,%.17g", p [0], p [1], p [2]);
		SelectionAnswer (c->Selection, point, &c->Remove);
	}
	return 0;
}

int CommandSelecting (Command *c, SymExp a)
{
	return Selecting (c, a);
}

static void EraseSelection (Command *c)
{
	for (int i = 0; c->Selection != NULL && i < c->Selection->Count; ++i) {
		DrawObject *o = ObjectOfName (MakeHandle (LT_ENAME, c->Selection->Members [i]));
		if (o != NULL && !o->Deleted) {
			o->Deleted = 1;
			MarkModified (1);
		}
	}
}

/* ---- The commands ------------------------------------------------------ */

/* The phases of a command that selects objects first. */
enum SelectPhase { SELECT_OBJECTS, SELECT_ANSWERS };

/* Objects, then a fixed number of answers. */
int StepSelectThen (Command *c, SymExp a)
{
	if (c->Phase == SELECT_OBJECTS) {
		if (!Selecting (c, a)) return 0;
		if (strcmp (c->Row->Name, "ERASE") == 0) EraseSelection (c);
		c->Phase = SELECT_ANSWERS;
		c->Need = c->Row->N;
		return c->Need == 0;
	}
	return --c->Need <= 0;
}

/* Objects, then answers up to an empty one (CHPROP, TRIM ...). */
int StepSelectLoop (Command *c, SymExp a)
{
	if (c->Phase == SELECT_OBJECTS) {
		if (Selecting (c, a)) c->Phase = SELECT_ANSWERS;
		return 0;
	}
	return IsEnter (a);
}

enum ArrayPhase { ARRAY_OBJECTS, ARRAY_TYPE, ARRAY_ROWS, ARRAY_COLUMNS, ARRAY_DISTANCES, ARRAY_POLAR };

/* ARRAY: objects, then R rows columns and the distances that apply, or P
   centre count angle rotate. */
int StepArray (Command *c, SymExp a)
{
	double v;
	switch (c->Phase) {
	case ARRAY_OBJECTS:
		if (Selecting (c, a)) c->Phase = ARRAY_TYPE;
		return 0;
	case ARRAY_TYPE:
		if (IsWord (a, "P", "POLAR")) { c->Phase = ARRAY_POLAR; c->Need = 4; }
		else c->Phase = ARRAY_ROWS;
		return 0;
	case ARRAY_ROWS: case ARRAY_COLUMNS:
		c->Numbers [c->Phase - ARRAY_ROWS] = NumberAnswer (a, &v) ? v : 1;
		if (c->Phase++ == ARRAY_ROWS) return 0;
		c->Need = (c->Numbers [0] > 1) + (c->Numbers [1] > 1);
		c->Phase = ARRAY_DISTANCES;
		return c->Need == 0;
	case ARRAY_DISTANCES:
		/* A point for the rows' distance is a unit cell, whose other
		   corner stands for the columns' distance: two answers either way. */
		return --c->Need <= 0;
	case ARRAY_POLAR:
	default:
		return --c->Need <= 0;
	}
}

enum WblockPhase { WBLOCK_NAME, WBLOCK_BASE, WBLOCK_OBJECTS, WBLOCK_NAME_REPLACING };

/* WBLOCK: a file name and a block name; with an empty block name a base
   point and objects. */
int StepWblock (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	/* Yes or No to replacing the file comes before the block's name. */
	if (c->Phase == WBLOCK_NAME && (IsWord (a, "Y", "YES") || IsWord (a, "N", "NO"))) {
		c->Phase = WBLOCK_NAME_REPLACING;
		return 0;
	}
	if (c->Phase == WBLOCK_NAME || c->Phase == WBLOCK_NAME_REPLACING) {
		c->Phase = IsEnter (a) ? WBLOCK_BASE : WBLOCK_NAME;
		return c->Phase == WBLOCK_NAME;
	}
	if (c->Phase == WBLOCK_BASE) { c->Phase = WBLOCK_OBJECTS; return 0; }
	return Selecting (c, a);
}

enum ZoomPhase { ZOOM_OPTION, ZOOM_OBJECTS };

/* ZOOM: one option, a window (two corners, or W and two), C and a centre
   with a height, Object and objects. */
int StepZoom (Command *c, SymExp a)
{
	if (c->Phase == ZOOM_OBJECTS) return Selecting (c, a);
	if (c->Count == 1) {
		if (IsWord (a, "W", "WINDOW") || IsWord (a, "C", "CENTER")) { c->Need = 2; return 0; }
		if (IsWord (a, "O", "OBJECT")) { c->Phase = ZOOM_OBJECTS; return 0; }
		if (IsPointAnswer (a)) { c->Need = 1; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* VPORTS: 2, 3 or 4 with an arrangement, Save, Restore or Delete with a
   name, Join with two viewports, or one option alone. */
int StepVports (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "2", NULL) || IsWord (a, "3", NULL) || IsWord (a, "S", "SAVE")
			|| IsWord (a, "R", "RESTORE") || IsWord (a, "D", "DELETE")) { c->Need = 1; return 0; }
		if (IsWord (a, "J", "JOIN")) { c->Need = 2; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* A base point, then objects (COPYBASE). */
int StepBaseSelect (Command *c, SymExp a)
{
	return c->Count > 1 && Selecting (c, a);
}

/* HATCH: the answers before its objects (pattern, scale, angle);
   -HATCH: its phases. */
enum { HATCH_OBJECTS_AT = 3 };
enum HatchPhase { HATCH_OPTIONS, HATCH_PATTERN, HATCH_SELECT };

/* HATCH: a pattern, its scale and angle, objects. -HATCH: options up to
   an empty answer at its first prompt: Properties and a pattern (with a
   scale and an angle unless solid), Select and objects, COlor and two
   colours; points pick the areas. */
int StepHatch (Command *c, SymExp a)
{
	if (!c->Dashed) {
		/* Phase counts the answers; a solid has no scale and angle. */
		if (c->Count == 1 && IsWord (a, "SOLID", NULL)) c->Phase = HATCH_OBJECTS_AT - 1;
		return c->Phase++ >= HATCH_OBJECTS_AT ? Selecting (c, a) : 0;
	}
	if (c->Need > 0) { --c->Need; return 0; }
	switch (c->Phase) {
	case HATCH_PATTERN:
		c->Phase = HATCH_OPTIONS;
		if (!IsWord (a, "SOLID", NULL)) c->Need = 2;
		return 0;
	case HATCH_SELECT:
		if (Selecting (c, a)) c->Phase = HATCH_OPTIONS;
		return 0;
	}
	if (IsEnter (a)) return 1;
	if (IsWord (a, "P", "PROPERTIES")) c->Phase = HATCH_PATTERN;
	else if (IsWord (a, "S", "SELECT")) c->Phase = HATCH_SELECT;
	else if (IsWord (a, "CO", "COLOR")) c->Need = 2;
	else if (IsWord (a, "T", "TRANSPARENCY") || IsWord (a, "O", "ORIGIN")) c->Need = 1;
	return 0;
}

/* UNDO: one option; Control and Auto take a value. */
int StepUndo (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "C", "CONTROL") || IsWord (a, "A", "AUTO")) { c->Need = 1; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

/* UCS: one option with its answers. */
int StepUcs (Command *c, SymExp a)
{
	static const struct { const char *a, *b; int answers; } options [] = {
		{ "O", "ORIGIN", 1 }, { "ZA", "ZAXIS", 2 }, { "3", "3POINT", 3 }, { "E", "ENTITY", 1 },
		{ "OB", "OBJECT", 1 }, { "X", NULL, 1 }, { "Y", NULL, 1 }, { "Z", NULL, 1 },
		{ "R", "RESTORE", 1 }, { "S", "SAVE", 1 }, { "D", "DEL", 1 }, { "?", NULL, 1 },
	};
	if (c->Need == 0) {
		/* NEw asks for the way to give the new system: the options again. */
		if (IsWord (a, "N", "NEW")) return 0;
		for (size_t i = 0; i < sizeof options / sizeof options [0]; ++i)
			if (IsWord (a, options [i].a, options [i].b)) { c->Need = options [i].answers; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

enum PeditPhase { PEDIT_OPTIONS, PEDIT_OBJECTS, PEDIT_OPTIONS_OF_OBJECTS };

/* PEDIT: the polyline, or Multiple and objects; then options up to eXit
   or an empty answer. */
int StepPedit (Command *c, SymExp a)
{
	if (c->Count == 1) {
		if (IsWord (a, "M", "MULTIPLE")) c->Phase = PEDIT_OBJECTS;
		return 0;
	}
	if (c->Phase == PEDIT_OBJECTS) {
		if (Selecting (c, a)) c->Phase = PEDIT_OPTIONS_OF_OBJECTS;
		return 0;
	}
	return IsEnter (a) || IsWord (a, "X", "EXIT");
}

/* BREAK: the object, then a second point or First and two points. */
int StepBreak (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	if (c->Count == 2) {
		if (IsWord (a, "F", "FIRST")) { c->Need = 2; return 0; }
		return 1;
	}
	return --c->Need <= 0;
}

enum FilletPhase { FILLET_FIRST, FILLET_VALUES, FILLET_MODE, FILLET_SECOND };

/* FILLET and CHAMFER: a value option ends the command; Trim and Method
   come back to the first prompt; else two objects. */
int StepFillet (Command *c, SymExp a)
{
	int chamfer = strcmp (c->Row->Name, "CHAMFER") == 0;
	if (c->Phase == FILLET_VALUES) return --c->Need <= 0;
	if (c->Phase == FILLET_MODE) { c->Phase = FILLET_FIRST; return 0; }
	if (c->Phase == FILLET_SECOND) return 1;
	if ((!chamfer && IsWord (a, "R", "RADIUS")) || IsWord (a, "P", "POLYLINE")) {
		c->Phase = FILLET_VALUES;
		c->Need = 1;
	} else if (chamfer && (IsWord (a, "D", "DISTANCE") || IsWord (a, "A", "ANGLE"))) {
		c->Phase = FILLET_VALUES;
		c->Need = 2;
	} else if (IsWord (a, "T", "TRIM") || IsWord (a, "M", "METHOD")) {
		c->Phase = FILLET_MODE;
	} else {
		c->Phase = FILLET_SECOND;
	}
	return 0;
}

/* DIVIDE and MEASURE: the object, then a count, or Block, its name, Yes
   or No and a count. */
int StepDivide (Command *c, SymExp a)
{
	if (c->Count == 1) return 0;
	if (c->Count == 2 && IsWord (a, "B", "BLOCK")) { c->Need = 3; return 0; }
	return c->Count == 2 || --c->Need <= 0;
}

/* AREA: Object and an object; else points up to an empty answer. */
int StepArea (Command *c, SymExp a)
{
	if (c->Count == 1 && (IsWord (a, "O", "OBJECT") || IsWord (a, "E", "ENTITY"))) { c->Need = 1; return 0; }
	if (c->Need > 0) return --c->Need <= 0;
	return IsEnter (a);
}

/* LIMITS: ON, OFF, or two corners. */
int StepLimits (Command *c, SymExp a)
{
	if (c->Count == 1) return IsWord (a, "ON", "OFF");
	return 1;
}
