/* error.c -- AutoLISP errors. An error sets ERROR and is reported once:
   to the user's *error* function when it has one (called where the error
   happened, locals still bound, ERROR clear while it runs), else as
   "; error: message" on standard output. Compiled code and the
   interpreter then unwind; the host clears ERROR between commands. */
#include <signal.h>
#include <string.h>

#include "lisp.h"

_Boolean ERROR;
int InErrorHandler;
int CatchingErrors;
const char *LastErrorMessage = "";

static int ErrorAtom = -1;

SymExp LispError (const char *format, ...)
{
	char text [512];
	va_list ap;
	if (ERROR) return NULL;
	va_start (ap, format);
	vsnprintf (text, sizeof text, format, ap);
	va_end (ap);
	LastErrorMessage = LispStrdup (text);
	ERROR = 1;
	if (CatchingErrors > 0) return NULL;
	if (ErrorAtom < 0) ErrorAtom = InternAtom ("*error*");
	SymExp handler = AtomList [ErrorAtom].Value;
	if (!InErrorHandler && handler != NULL && IsCallable (handler)) {
		SymExp message = MakeString (text);
		InErrorHandler = 1;
		ERROR = 0;
		CallFunction (handler, 1, &message);
		ERROR = 1;
		InErrorHandler = 0;
	} else {
		FILE *out = LispOutput ? LispOutput : stdout;
		fprintf (out, "; error: %s\n", text);
		fflush (out);
	}
	return NULL;
}

/* ---- The user's break ------------------------------------------------ */

volatile int QvrBreakPending;
_Static_assert (sizeof (sig_atomic_t) == sizeof (int), "the break flag is a sig_atomic_t");

/* From the signal handler: nothing but two stores. */
void QvrRequestBreak (void)
{
	QvrBreakPending = 1;
	*(volatile _Boolean *) &ERROR = 1;
}

void QvrTakeBreak (void)
{
	if (!QvrBreakPending) return;
	QvrBreakPending = 0;
	ERROR = 0;
	LispError ("Function cancelled");
}

SymExp LispErrorPending (void)
{
	QvrTakeBreak ();
	return NULL;
}

/* AutoLISP writes a colon after some predicates and not after others. */
SymExp BadArgument (const char *predicate, SymExp value)
{
	static const char *const withColon [] = { "numberp", "fixnump", "2D/3D point" };
	const char *separator = " ";
	for (size_t i = 0; i < sizeof withColon / sizeof withColon [0]; ++i)
		if (strcmp (predicate, withColon [i]) == 0) separator = ": ";
	return LispError ("bad argument type: %s%s%s", predicate, separator, PrintString (value, 1));
}

void ResetError (void)
{
	if (ERROR) RestoreShadowedAtoms ();
	KeepBindings ();
	ERROR = 0;
	InErrorHandler = 0;
	ResetFrames ();
}

int ArgCount (int argc, int min, int max)
{
	if (argc < min) { LispError ("too few arguments"); return 0; }
	if (max >= 0 && argc > max) { LispError ("too many arguments"); return 0; }
	return 1;
}

int ArgNumber (SymExp x, double *value)
{
	if (IsNumber (x)) { *value = NumberValue (x); return 1; }
	BadArgument ("numberp", x);
	return 0;
}

int ArgInt (SymExp x, int *value)
{
	if (IsInt (x)) { *value = IntValue (x); return 1; }
	BadArgument ("fixnump", x);
	return 0;
}

int ArgString (SymExp x, const char **text)
{
	if (IsString (x)) { *text = StringText (x); return 1; }
	BadArgument ("stringp", x);
	return 0;
}

int ArgSymbol (SymExp x)
{
	if (IsSymbol (x)) return 1;
	BadArgument ("symbolp", x);
	return 0;
}

int ArgList (SymExp x)
{
	if (IsList (x)) return 1;
	BadArgument ("listp", x);
	return 0;
}

int ArgPoint (SymExp x, double point [3], int *dimension)
{
	int n = 0;
	point [0] = point [1] = point [2] = 0.0;
	for (SymExp p = x; IsCons (p); p = Cdr (p)) {
		if (n == 3 || !IsNumber (Car (p))) { n = -1; break; }
		point [n++] = NumberValue (Car (p));
	}
	if (n < 2 || ListLength (x) != n) {
		BadArgument ("2D/3D point", x);
		return 0;
	}
	if (dimension) *dimension = n;
	return 1;
}

int ArgFile (SymExp x, FILE **stream)
{
	if (TypeIs (x, LT_FILE) && x->Cell.File.Stream != NULL) {
		*stream = x->Cell.File.Stream;
		return 1;
	}
	BadArgument ("streamp", x);
	return 0;
}

/* exit and quit end the command as an error does, with *error* told. */
SymExp Fn_Exit (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	return LispError ("quit / exit abort");
}

SymExp Fn_Quit (int argc, SymExp *argv)
{
	return Fn_Exit (argc, argv);
}
