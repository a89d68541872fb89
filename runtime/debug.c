/* debug.c -- the hooks that switch /d compiles into functions. Kept apart
   from frames.c: only programs compiled with /d name BuggyFile's entries. */
#include <stdlib.h>

#include "lisp.h"

/* ---- /d: a trace of calls, arguments, results and breakpoints on
   standard error when QVR_DEBUG is set; silent otherwise. */

static int DebugMode = -1;
static int DebugDepth;

static int Debugging (void)
{
	if (DebugMode < 0) DebugMode = getenv ("QVR_DEBUG") != NULL;
	return DebugMode;
}

static void DebugIndent (void)
{
	for (int i = 0; i < DebugDepth; ++i) fputs ("  ", stderr);
}

void debugENTER (const char *name)
{
	if (!Debugging ()) return;
	DebugIndent ();
	fprintf (stderr, "Entering (%s)\n", name);
	++DebugDepth;
}

void debugARGUMENT (const char *name, SymExp value)
{
	if (!Debugging ()) return;
	DebugIndent ();
	fprintf (stderr, "%s= %s\n", name, PrintString (value, 1));
}

void debugEXIT (SymExp value)
{
	if (!Debugging ()) return;
	if (DebugDepth > 0) --DebugDepth;
	DebugIndent ();
	fprintf (stderr, "Result: %s\n", PrintString (value, 1));
}

void debugRESULT (SymExp value)
{
	if (!Debugging ()) return;
	DebugIndent ();
	fprintf (stderr, "=> %s\n", PrintString (value, 1));
}

void BREAKPT (int id, int depth, int file, int line)
{
	if (!Debugging ()) return;
	const char *name = file >= 0 && BuggyFile [file] ? BuggyFile [file] : "?";
	DebugIndent ();
	fprintf (stderr, "%s:%d (form %d, depth %d)\n", name, line, id, depth);
}
