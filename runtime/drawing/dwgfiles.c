/* dwgfiles.c -- the commands that read and write the drawing's file:
   DXFIN (a file name), DXFOUT (a file name, then the decimal places, or
   Entities and objects first), SAVE and SAVEAS (a file name, Yes to
   replace another file of that name), QSAVE. Drawings are kept as DXF
   here: a name without an extension gets .dxf, and so does one in .dwg,
   which is said on standard error. What fails is said on the command
   line; the command ends either way. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "command.h"
#include "dxf.h"

/* The file an answer names; "" names the drawing's own file. */
static void FileAnswer (Command *c, SymExp a)
{
	const char *typed = IsString (a) ? StringText (a) : "", *dot, *slash;
	char base [200];
	if (*typed == '\0') {
		const char *own = DrawingPath ();
		if (own != NULL) { snprintf (c->Text, sizeof c->Text, "%s", own); return; }
		snprintf (base, sizeof base, "%s", SysvarText ("DWGNAME"));
		typed = base;
	}
	slash = strrchr (typed, '/');
	dot = strrchr (slash != NULL ? slash : typed, '.');
	if (dot == NULL) {
		snprintf (c->Text, sizeof c->Text, "%s.dxf", typed);
	} else if (SameName (dot, ".dwg")) {
		snprintf (c->Text, sizeof c->Text, "%.*s.dxf", (int) (dot - typed), typed);
		fflush (LispOutput);
		fprintf (stderr, "; note: drawings are kept as DXF here: %s is written\n", c->Text);
	} else {
		snprintf (c->Text, sizeof c->Text, "%s", typed);
	}
}

static void Say (const char *message)
{
	fprintf (LispOutput, "\n%s", message);
}

static void Save (Command *c, int places, SelectionSet *only, int rename)
{
	char message [1024];
	if (DxfSave (c->Text, places, only, message, sizeof message) != 0) {
		Say (message);
		return;
	}
	if (rename) {
		DxfNameDrawing (c->Text);
		SysvarForce ("DBMOD", MakeNumber (0));
	}
}

static int IsNewDrawing (void)
{
	for (int i = 0; i < ObjectCount (); ++i)
		if (ObjectAt (i)->Kind == OBJ_ENTITY) return 0;
	return SysvarInt ("DBMOD") == 0;
}

/* DXFIN: the whole file into a new drawing, its entities into another. */
int StepDxfin (Command *c, SymExp a)
{
	char message [1024];
	int whole = IsNewDrawing ();
	FileAnswer (c, a);
	if (!whole) Say ("The drawing is not new: only the file's entities and the names they need are added.");
	if (DxfOpen (c->Text, whole, message, sizeof message) != 0) Say (message);
	return 1;
}

enum DxfoutPhase { DXFOUT_NAME, DXFOUT_PLACES, DXFOUT_OBJECTS };

/* DXFOUT: the name, then the decimal places (6 by default) or E and the
   objects, then the places. */
int StepDxfout (Command *c, SymExp a)
{
	double places;
	switch (c->Phase) {
	case DXFOUT_NAME:
		FileAnswer (c, a);
		c->Phase = DXFOUT_PLACES;
		return 0;
	case DXFOUT_PLACES:
		if (IsWord (a, "E", "ENTITIES")) { c->Phase = DXFOUT_OBJECTS; return 0; }
		if (IsWord (a, "B", "BINARY")) {
			Say ("Binary DXF is not written here; the file is written as text.");
			Save (c, -1, NULL, 0);
			return 1;
		}
		if (IsEnter (a)) places = 6;
		else if (!NumberAnswer (a, &places) || places < 0 || places > 16) {
			Say ("Requires an integer between 0 and 16.");
			return 0;
		}
		Save (c, (int) places, c->Selection, 0);
		return 1;
	case DXFOUT_OBJECTS:
		if (CommandSelecting (c, a)) c->Phase = DXFOUT_PLACES;
		return 0;
	}
	return 1;
}

enum SavePhase { SAVE_NAME, SAVE_REPLACE };

/* SAVE and SAVEAS: the name; Yes replaces another file of that name. */
int StepSave (Command *c, SymExp a)
{
	struct stat st;
	const char *own = DrawingPath ();
	if (c->Phase == SAVE_REPLACE) {
		if (IsWord (a, "Y", "YES")) Save (c, -1, NULL, 1);
		return 1;
	}
	FileAnswer (c, a);
	if (stat (c->Text, &st) == 0 && (own == NULL || strcmp (own, c->Text) != 0)) {
		char real [4096];
		if (own == NULL || realpath (c->Text, real) == NULL || strcmp (real, own) != 0) {
			c->Phase = SAVE_REPLACE;	/* "Replace it?" */
			return 0;
		}
	}
	Save (c, -1, NULL, 1);
	return 1;
}

/* QSAVE, which takes no answer: the drawing's own file, when it has one. */
void QuickSave (Command *c)
{
	if (DrawingPath () == NULL) {
		Say ("The drawing has no file yet: use SAVEAS.");
		return;
	}
	FileAnswer (c, MakeString (""));
	Save (c, -1, NULL, 1);
}

/* A new drawing, as the program starts with: no objects (the defaults
   come when first needed), every system variable at its default, no
   file, no previous or implied selection; what the drawing held becomes
   garbage. Tests start from it. */
void DrawingNew (void)
{
	DrawingReset ();
	DrawingUnready ();
	SysvarsReset ();
	SelectionsForget ();
	DxfForget ();
}
