/* command.c -- the command function and getcname. The drawing program's
   command line is played by a small prompt machine: each command of the
   table (commands.def) takes so many answers and ends where the drawing
   program would end it (an empty answer, a Close, the last of a fixed
   count), whether its arguments come in one call or one call each, as
   compiled code passes them. A command it does not know ends at an empty
   answer; (command) with no argument cancels as Esc would.

   Every command writes a trace line where princ writes: its name and its
   arguments as they would be typed (numbers, x,y or x,y,z for points,
   "" for an empty answer), written as they arrive and ended with the
   command, as long as CMDECHO is not 0 (or the host forces the trace).
   pause reads the answer from standard input. */
#include <stdlib.h>
#include <string.h>

#include "../input.h"
#include "command.h"

static Command Current;
static int Active;
static int Echoing;	/* the running command's trace is shown */
int CommandEchoForced;

/* ---- The trace -------------------------------------------------------- */

/* CMDECHO as it stands; a command keeps what it started with, so that its
   line is shown whole or not at all. */
static int EchoWanted (void)
{
	return CommandEchoForced || SysvarInt ("CMDECHO") != 0;
}

/* The trace goes where princ writes. */
static void Trace (const char *text)
{
	if (Active ? Echoing : EchoWanted ()) fputs (text, LispOutput);
}

/* The command a name calls: without the prefixes of the English name
   (_), of the built-in command (.), of the command-line form (-) and of
   transparent use ('). */
static const char *CanonicalName (const char *typed, char *buffer, size_t size)
{
	size_t n = 0;
	while (*typed == '_' || *typed == '.' || *typed == '-' || *typed == '\'') ++typed;
	for (; *typed && n + 1 < size; ++typed) buffer [n++] = (char) (*typed >= 'a' && *typed <= 'z' ? *typed - 32 : *typed);
	buffer [n] = '\0';
	return buffer;
}

/* ---- The command line --------------------------------------------------- */

/* Ends the command: what it leaves, its line, the state. */
static void EndCommand (int cancelled)
{
	FinishCommand (&Current);
	if (cancelled) Trace (" *Cancel*");
	Trace ("\n");
	fflush (LispOutput);
	Active = 0;
	SysvarForce ("CMDACTIVE", MakeNumber (0));
	SysvarForce ("CMDNAMES", MakeString (""));
}

static void StartCommand (const char *typed)
{
	char name [64];
	Command *c = &Current;
	memset (c, 0, sizeof *c);
	CanonicalName (typed, name, sizeof name);
	c->Dashed = memchr (typed, '-', strspn (typed, "_.-'")) != NULL;
	c->Row = CommandRowOf (name);
	if (c->Row == NULL && SysvarGet (name) != NULL) {
		c->Row = &VariableCommand;
		snprintf (c->Text, sizeof c->Text, "%s", name);
	}
	if (c->Row == NULL) c->Row = &UnknownCommand;
	Echoing = EchoWanted ();
	Active = 1;
	SysvarForce ("CMDACTIVE", MakeNumber (1));
	SysvarForce ("CMDNAMES", MakeString (name));
	Trace (typed);
	if (TakesNoAnswer (c->Row)) EndCommand (0);
}

/* pause: the user's answer, read from standard input and shown where it
   belongs on the command's line. */
static SymExp Paused (void)
{
	char *answer;
	Trace (" ");
	fflush (LispOutput);
	answer = ReadInputLine ();
	if (AfterInput == 1) AfterInput = 0;
	if (answer == NULL) {
		EndCommand (1);
		return LispError ("Function cancelled");
	}
	return MakeString (answer);
}

static void Feed (SymExp a)
{
	if (a == NULL) return;
	if (IsString (a) && strcmp (StringText (a), "\\") == 0) {
		if (!Active) return;
		if ((a = Paused ()) == NULL) return;
	} else if (Active) {
		Trace (" ");
		Trace (TypedAnswer (a));
	}
	if (!Active) {
		if (IsEnter (a)) return;
		if (!IsString (a)) { Trace (TypedAnswer (a)); Trace ("\n"); return; }
		StartCommand (StringText (a));
		return;
	}
	/* The object snap None before a point is no answer of its own. */
	if (IsWord (a, "NON", "NONE") && strcmp (Current.Row->Name, "OSNAP") != 0) return;
	++Current.Count;
	if (Current.Row->Step (&Current, a)) EndCommand (0);
}

void CommandBoundary (void)
{
	if (Active) EndCommand (0);
	PurgeErased ();
}

/* (command [arguments]...) */
SymExp Fn_Command (int argc, SymExp *argv)
{
	EnsureDrawing ();
	if (argc == 0) {
		if (Active) EndCommand (1);
		return NULL;
	}
	for (int i = 0; i < argc && !ERROR; ++i) Feed (argv [i]);
	return NULL;
}

/* (vl-cmdf [arguments]...): its arguments are evaluated before the call,
   so a getpoint among them prompts before the command starts; T. */
SymExp Fn_Vl_cmdf (int argc, SymExp *argv)
{
	Fn_Command (argc, argv);
	return ERROR ? NULL : TrueExprPtr;
}

/* (command-s [name [arguments]...]): the command runs on a command line
   of its own and must end within the call; one running already goes on
   afterwards. pause cannot be answered there. An unfinished command is
   cancelled and ends in an error. */
SymExp Fn_Command_s (int argc, SymExp *argv)
{
	EnsureDrawing ();
	Command outer = Current;
	int outerActive = Active;
	SymExp activeValue = SysvarGet ("CMDACTIVE"), namesValue = SysvarGet ("CMDNAMES");
	Active = 0;
	for (int i = 0; i < argc && !ERROR; ++i) {
		if (IsString (argv [i]) && strcmp (StringText (argv [i]), "\\") == 0) {
			if (Active) EndCommand (1);
			LispError ("Function cancelled");
			break;
		}
		Feed (argv [i]);
	}
	int unfinished = Active;
	if (Active) EndCommand (1);
	Current = outer;
	Active = outerActive;
	SysvarForce ("CMDACTIVE", activeValue);
	SysvarForce ("CMDNAMES", namesValue);
	if (unfinished) return LispError ("Function cancelled");
	return NULL;
}

/* ---- The command table ------------------------------------------------ */

/* A fixed number of answers. */
int StepFixed (Command *c, SymExp a)
{
	return c->Count >= c->Row->N;
}

/* Answers up to an empty one. */
int StepLoop (Command *c, SymExp a)
{
	return IsEnter (a);
}

const CommandRow UnknownCommand = { "", StepLoop, 0 }, VariableCommand = { "", StepVariable, 0 };

static const CommandRow Rows [] = {
#define COMMAND(name, step, count) { name, step, count },
#include "commands.def"
#undef COMMAND
};

const CommandRow *CommandRowOf (const char *name)
{
	for (size_t i = 0; i < sizeof Rows / sizeof Rows [0]; ++i)
		if (strcmp (Rows [i].Name, name) == 0) return &Rows [i];
	return NULL;
}

int TakesNoAnswer (const CommandRow *row)
{
	return row->Step == StepFixed && row->N == 0;
}

/* ---- getcname ----------------------------------------------------------- */

static const char *const Names [] = {
	"3DARRAY", "3DFACE", "3DMESH", "3DPOLY", "ABOUT", "ALIGN", "APERTURE", "APPLOAD", "ARC",
	"AREA", "ARRAY", "ATTDEF", "ATTDISP", "ATTEDIT", "ATTEXT", "AUDIT", "BASE", "BHATCH",
	"BLIPMODE", "BLOCK", "BOUNDARY", "BOX", "BREAK", "CHAMFER", "CHANGE", "CHPROP", "CIRCLE",
	"COLOR", "COMPILE", "CONE", "CONFIG", "COPY", "CYLINDER", "DBLIST", "DDATTDEF", "DDATTE",
	"DDCHPROP", "DDEDIT", "DDEMODES", "DDGRIPS", "DDIM", "DDINSERT", "DDLMODES", "DDMODIFY",
	"DDOSNAP", "DDRENAME", "DDRMODES", "DDSELECT", "DDUCS", "DDUNITS", "DELAY", "DIM", "DIM1",
	"DIMALIGNED", "DIMANGULAR", "DIMBASELINE", "DIMCENTER", "DIMCONTINUE", "DIMDIAMETER",
	"DIMEDIT", "DIMLINEAR", "DIMORDINATE", "DIMRADIUS", "DIMSTYLE", "DIST", "DIVIDE", "DONUT",
	"DRAGMODE", "DRAWORDER", "DTEXT", "DVIEW", "DXFIN", "DXFOUT", "EDGESURF", "ELEV", "ELLIPSE",
	"END", "ERASE", "EXPLODE", "EXPORT", "EXTEND", "EXTRUDE", "FILES", "FILL", "FILLET",
	"FILTER", "GRAPHSCR", "GRID", "GROUP", "HATCH", "HATCHEDIT", "HELP", "HIDE", "ID", "IMPORT",
	"INSERT", "INTERSECT", "ISOPLANE", "LAYER", "LEADER", "LENGTHEN", "LIMITS", "LINE",
	"LINETYPE", "LIST", "LOAD", "LTSCALE", "MEASURE", "MENU", "MENULOAD", "MINSERT", "MIRROR",
	"MIRROR3D", "MLINE", "MOVE", "MSLIDE", "MSPACE", "MTEXT", "MULTIPLE", "MVIEW", "NEW",
	"OFFSET", "OOPS", "OPEN", "ORTHO", "OSNAP", "PAN", "PEDIT", "PLAN", "PLINE", "PLOT",
	"POINT", "POLYGON", "PREFERENCES", "PSPACE", "PURGE", "QSAVE", "QTEXT", "QUIT", "RAY",
	"RECOVER", "RECTANG", "REDEFINE", "REDO", "REDRAW", "REDRAWALL", "REGEN", "REGENALL",
	"REGENAUTO", "REGION", "REINIT", "RENAME", "RENDER", "REVOLVE", "REVSURF", "ROTATE",
	"ROTATE3D", "RSCRIPT", "RULESURF", "SAVE", "SAVEAS", "SCALE", "SCRIPT", "SELECT", "SETVAR",
	"SHADE", "SHAPE", "SHELL", "SKETCH", "SLICE", "SNAP", "SOLID", "SPHERE", "SPLINE",
	"SPLINEDIT", "STATUS", "STRETCH", "STYLE", "SUBTRACT", "TABLET", "TABSURF", "TEXT",
	"TEXTSCR", "TIME", "TOLERANCE", "TORUS", "TRACE", "TREESTAT", "TRIM", "U", "UCS", "UCSICON",
	"UNDEFINE", "UNDO", "UNION", "UNITS", "VIEW", "VIEWRES", "VPLAYER", "VPOINT", "VPORTS",
	"VSLIDE", "WBLOCK", "WEDGE", "XBIND", "XLINE", "XREF", "ZOOM",
};

/* (getcname cname): the English name, with its underscore, of a command
   of this (English) program, or the name without its underscore; nil for
   a name that is no command. */
SymExp Fn_Getcname (int argc, SymExp *argv)
{
	const char *typed;
	char name [64], result [72];
	size_t prefix;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &typed)) return NULL;
	prefix = strspn (typed, "_.-'");
	CanonicalName (typed, name, sizeof name);
	for (size_t i = 0; i < sizeof Names / sizeof Names [0]; ++i)
		if (strcmp (Names [i], name) == 0) {
			snprintf (result, sizeof result, "%s%s%s", memchr (typed, '_', prefix) ? "" : "_",
				memchr (typed, '-', prefix) ? "-" : "", name);
			return MakeString (result);
		}
	return NULL;
}
