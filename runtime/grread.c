/* grread.c -- grread without a pointing device: its input comes from
   standard input a line at a time. A line that is a point is a pick,
   (3 point); any other line gives its characters as keys, (2 code), one
   call each, and its end as Enter, (2 13). The end of the input cancels,
   as it does for the other input functions, so that the usual
   (while (setq gr (grread T)) ...) loop ends. */
#include "drawing/drawing.h"
#include "input.h"
#include "lisp.h"

static char *Pending;		/* the line whose keys are being given */
static size_t Next;

static SymExp Event (int code, SymExp value)
{
	return Cons (MakeNumber (code), Cons (value, NULL));
}

/* (grread [track [allkeys [curtype]]]) */
SymExp Fn_Grread (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 3)) return NULL;
	for (int k = 1; k < argc; ++k)
		if (argv [k] != NULL && !IsInt (argv [k])) return BadArgument ("fixnump", argv [k]);
	if (Pending == NULL) {
		double p [3];
		char *line = ReadInputLine ();
		if (line == NULL) return LispError ("Function cancelled");
		if (ParsePointText (line, p)) {
			SymExp point = Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
			return Event (3, point);
		}
		Pending = line;
		Next = 0;
	}
	int c = (unsigned char) Pending [Next];
	if (c == '\0') {
		Pending = NULL;
		return Event (2, MakeNumber (13));
	}
	++Next;
	return Event (2, MakeNumber (c));
}
