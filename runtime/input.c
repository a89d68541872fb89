/* input.c -- the user-input functions (getstring, getint, getreal,
   getpoint, getcorner, getdist, getangle, getorient, getkword) and initget.
   Prompts go to standard output and answers come from standard input, one
   line each, so that a command can be driven by a script. An answer that
   does not fit gets the drawing program's message and the prompt again;
   the end of the input cancels the function as Esc would. */
#define _GNU_SOURCE
#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "input.h"
#include "lisp.h"

int AfterInput;

int InputIsTerminal (void)
{
	static int terminal = -1;
	if (terminal < 0) terminal = isatty (STDIN_FILENO);
	return terminal;
}

/* The input in which a line past MAX_INPUT_LINE was met: no line of sense
   follows in it. */
static FILE *OverrunInput;

/* Whether the next byte can be read: 0 once a user's break is pending.
   Only an empty buffer of the real standard input waits, in ppoll, with
   the break signal let through there alone: a break that comes just
   before the wait still ends it, which a plain read would not notice. */
static int InputReady (void)
{
	sigset_t interrupt, old;
	int ready = 0;
	if (QvrBreakPending) return 0;
	if (stdin->_IO_read_ptr < stdin->_IO_read_end || fileno (stdin) != STDIN_FILENO) return 1;
	sigemptyset (&interrupt);
	sigaddset (&interrupt, SIGINT);
	pthread_sigmask (SIG_BLOCK, &interrupt, &old);
	while (!QvrBreakPending) {
		struct pollfd input = { STDIN_FILENO, POLLIN, 0 };
		int n = ppoll (&input, 1, NULL, &old);
		if (n > 0 || (n < 0 && errno != EINTR)) { ready = 1; break; }
	}
	pthread_sigmask (SIG_SETMASK, &old, NULL);
	return ready;
}

char *ReadInputLine (void)
{
	TextBuffer b;
	int c;
	size_t taken = 0;
	fflush (stdout);
	if (OverrunInput != NULL && OverrunInput == stdin) return NULL;
	TextInit (&b);
	for (;;) {
		if (!InputReady ()) return NULL;	/* the line typed so far goes with the break */
		if ((c = getchar ()) == EOF || c == '\n') break;
		if (++taken > MAX_INPUT_LINE) {
			OverrunInput = stdin;
			return NULL;
		}
		if (c != '\r' && c != '\0') TextAddChar (&b, (char) c);
	}
	/* Ctrl-D at a terminal ends this answer only: the terminal reads on. */
	if (c == EOF && InputIsTerminal ()) clearerr (stdin);
	if (c == EOF && taken == 0) return NULL;
	if (InputIsTerminal ()) {
		AfterInput = 2;
	} else {
		fputs (b.text, stdout);
		fflush (stdout);
		AfterInput = 1;
	}
	return b.text;
}

/* ---- initget: conditions and keywords for the next input function ---- */

enum {
	NoNull = 1, NoZero = 2, NoNegative = 4, NoZ = 64, AnyInput = 128
};

static int Bits;
static SymExp Keywords;		/* list of strings as initget gave them */

/* (initget [bits] [keywords]) */
SymExp Fn_Initget (int argc, SymExp *argv)
{
	int bits = 0;
	SymExp keywords = NULL;
	if (!ArgCount (argc, 0, 2)) return NULL;
	for (int i = 0; i < argc; ++i) {
		if (i == 0 && IsInt (argv [i])) {
			bits = IntValue (argv [i]);
		} else if (IsString (argv [i])) {
			const char *p = StringText (argv [i]);
			SymExp head = NULL, *tail = &head;
			while (*p) {
				const char *start;
				while (*p == ' ' || *p == '\t') ++p;
				start = p;
				while (*p && *p != ' ' && *p != '\t') ++p;
				if (p > start) {
					*tail = Cons (MakeStringN (start, (size_t) (p - start)), NULL);
					tail = &Cdr (*tail);
				}
			}
			keywords = head;
		} else if (argv [i] != NULL) {
			return BadArgument (i == 0 ? "fixnump" : "stringp", argv [i]);
		}
	}
	Bits = bits;
	Keywords = keywords;
	return NULL;
}

/* The conditions apply to one input function only. */
static void TakeConditions (int *bits, SymExp *keywords)
{
	*bits = Bits;
	*keywords = Keywords;
	Bits = 0;
	Keywords = NULL;
}

/* A keyword is typed in full, as its capital letters, or as any beginning
   of it that reaches past its last capital ("LType": lt, lty ... ltype);
   "LTYPE,LT" gives its abbreviation after a comma. A keyword without both
   capitals and small letters is typed in full. */
static int MatchesKeyword (const char *input, const char *keyword)
{
	const char *comma = strchr (keyword, ',');
	size_t length = comma ? (size_t) (comma - keyword) : strlen (keyword);
	size_t typed = strlen (input), required = length;
	char capitals [64];
	size_t n = 0;
	int lower = 0;
	if (comma != NULL) {
		required = strlen (comma + 1);
		if (SameName (input, comma + 1)) return 1;
	} else {
		for (size_t i = 0; i < length; ++i) {
			if (islower ((unsigned char) keyword [i])) lower = 1;
			if (isupper ((unsigned char) keyword [i])) {
				required = i + 1;
				if (n + 1 < sizeof capitals) capitals [n++] = keyword [i];
			}
		}
		capitals [n] = '\0';
		if (!lower || n == 0) required = length;
		else if (SameName (input, capitals)) return 1;
	}
	return typed >= required && typed <= length && StringCompareFoldN (input, keyword, typed) == 0;
}

/* The keyword an answer names (as initget wrote it), or NULL. */
static SymExp FindKeyword (const char *input, SymExp keywords)
{
	for (SymExp k = keywords; IsCons (k); k = Cdr (k)) {
		const char *text = StringText (Car (k));
		if (MatchesKeyword (input, text)) {
			const char *comma = strchr (text, ',');
			return comma ? MakeStringN (text, (size_t) (comma - text)) : Car (k);
		}
	}
	return NULL;
}

/* ---- Reading answers -------------------------------------------------- */

/* Prints the prompt and reads one answer; NULL (ERROR set) when the input
   has ended. */
static char *Ask (const char *prompt)
{
	char *line;
	if (prompt != NULL) fputs (prompt, stdout);
	line = ReadInputLine ();
	if (line == NULL) {
		QvrTakeBreak ();	/* Ctrl-C, else the end of the input */
		LispError ("Function cancelled");
	}
	return line;
}

static char *Trim (char *text)
{
	char *end;
	while (*text == ' ' || *text == '\t') ++text;
	end = text + strlen (text);
	while (end > text && (end [-1] == ' ' || end [-1] == '\t')) *--end = '\0';
	return text;
}

static void Complain (const char *message)
{
	printf ("\n%s", message);
}

/* How the get functions read a typed answer (see input.h); the answer
   comes without its blanks at either end. */
#define GET_DETAILS (POINT_TAB_BLANK | POINT_POLAR_FROM_BASE)

static int ParseReal (const char *text, double *value)
{
	return ParseTypedNumber (text, GET_DETAILS, value);
}

static int ParseInt (const char *text, long *value)
{
	char *end;
	if (*text == '\0' || isspace ((unsigned char) *text)) return 0;
	*value = strtol (text, &end, 10);
	return end != text && *end == '\0';
}

int ParseTypedNumber (const char *text, int details, double *value)
{
	const char *blanks = (details & POINT_TAB_BLANK) ? " \t" : " ";
	size_t n;
	text += strspn (text, blanks);
	if ((n = ScanDecimalNumber (text, value)) == 0) return 0;
	text += n;
	text += strspn (text, blanks);
	return *text == '\0' && isfinite (*value);
}

int ParseTypedPoint (const char *text, const double *base, int details, double point [3])
{
	const char *blanks = (details & POINT_TAB_BLANK) ? " \t" : " ";
	double offset [3] = { 0, 0, 0 };
	int relative = 0;
	char *copy, *lt;
	text += strspn (text, blanks);
	if (*text == '@') {
		relative = 1;
		if (*++text == '\0') {
			if (base == NULL) return 0;
			memcpy (point, base, 3 * sizeof (double));
			return 1;
		}
	}
	copy = LispStrdup (text);
	if ((lt = strchr (copy, '<')) != NULL) {
		double distance, angle;
		*lt = '\0';
		if (!ParseTypedNumber (copy, details, &distance) || !ParseTypedNumber (lt + 1, details, &angle)) return 0;
		offset [0] = distance * cos (angle * PI / 180.0);
		offset [1] = distance * sin (angle * PI / 180.0);
		if (details & POINT_POLAR_FROM_BASE) relative = 1;
	} else {
		int n = 0;
		for (char *part = copy;; ++n) {
			char *comma = strchr (part, ',');
			if (comma) *comma = '\0';
			if (n == 3 || !ParseTypedNumber (part, details, &offset [n])) return 0;
			if (!comma) break;
			part = comma + 1;
		}
		if (n < 1) return 0;	/* at least x and y */
	}
	for (int i = 0; i < 3; ++i)
		point [i] = (relative && base != NULL ? base [i] : 0.0) + offset [i];
	return 1;
}

static SymExp PointList (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

/* The optional arguments of the point-based functions: [pt] [msg]. */
static int PointArguments (int argc, SymExp *argv, int needsBase,
	double base [3], int *hasBase, const char **prompt)
{
	SymExp point = NULL, message = NULL;
	*hasBase = 0;
	*prompt = NULL;
	if (!ArgCount (argc, needsBase ? 1 : 0, 2)) return 0;
	if (argc == 2) {
		point = argv [0];
		message = argv [1];
	} else if (argc == 1) {
		if (IsString (argv [0]) && !needsBase) message = argv [0];
		else point = argv [0];
	}
	if (point != NULL || needsBase) {
		if (!ArgPoint (point, base, NULL)) return 0;
		*hasBase = 1;
	}
	if (message != NULL && !ArgString (message, prompt)) return 0;
	return 1;
}

/* The answer to a numeric request that is not a number: a keyword, any
   text when allowed, or nothing (the caller complains). */
static SymExp OtherAnswer (const char *answer, int bits, SymExp keywords)
{
	SymExp k = FindKeyword (answer, keywords);
	if (k != NULL) return k;
	if (bits & AnyInput) return MakeString (answer);
	return NULL;
}

/* Checks the conditions of initget on a number; 0 after a complaint. */
static int NumberAllowed (double value, int bits)
{
	if ((bits & NoZero) && (bits & NoNegative) && value <= 0) {
		Complain ("Value must be positive and nonzero.");
		return 0;
	}
	if ((bits & NoZero) && value == 0) {
		Complain ("Value must be nonzero.");
		return 0;
	}
	if ((bits & NoNegative) && value < 0) {
		Complain ("Value must be positive.");
		return 0;
	}
	return 1;
}

/* ---- The prompt loop --------------------------------------------------- */

/* What a get function asks for. Its conversion reads a typed answer: 1
   with the value, 0 for an answer of another kind (a keyword, or the
   complaint), -1 when it refused a value with a message of its own (the
   prompt again), -2 when the input ended. */
typedef struct Request Request;
struct Request {
	const char *Prompt;
	int (*Convert) (const Request *r, const char *answer, SymExp *value);	/* NULL: keywords only */
	const char *Complaint;
	int Bits;
	SymExp Keywords;
	double Base [3];
	int HasBase;
	int Angle;		/* getangle and getorient: in radians */
};

/* Asks until an answer fits: empty, a value, a keyword or any text as
   initget allows. */
static SymExp Prompt (Request *r)
{
	TakeConditions (&r->Bits, &r->Keywords);
	if (r->Convert == NULL && r->Keywords == NULL && !(r->Bits & AnyInput)) return NULL;
	for (;;) {
		char *answer = Ask (r->Prompt);
		SymExp value = NULL;
		if (answer == NULL) return NULL;
		answer = Trim (answer);
		if (*answer == '\0') {
			if (r->Bits & NoNull) continue;
			return (r->Bits & AnyInput) ? MakeString ("") : NULL;
		}
		switch (r->Convert != NULL ? r->Convert (r, answer, &value) : 0) {
		case 1: return value;
		case -1: continue;
		case -2: return NULL;
		}
		if ((value = OtherAnswer (answer, r->Bits, r->Keywords)) != NULL) return value;
		Complain (r->Complaint);
	}
}

/* An integer of 16 bits, as the drawing program takes it. */
static int ConvertInt (const Request *r, const char *answer, SymExp *value)
{
	long n;
	if (!ParseInt (answer, &n) || n < -32768 || n > 32767) return 0;
	if (!NumberAllowed ((double) n, r->Bits)) return -1;
	*value = MakeNumber ((int) n);
	return 1;
}

static int ConvertReal (const Request *r, const char *answer, SymExp *value)
{
	double v;
	if (!ParseReal (answer, &v)) return 0;
	if (!NumberAllowed (v, r->Bits)) return -1;
	*value = MakeReal (v);
	return 1;
}

/* A point, relative answers taken from the base. */
static int ConvertPoint (const Request *r, const char *answer, SymExp *value)
{
	double point [3];
	if (!ParseTypedPoint (answer, r->HasBase ? r->Base : NULL, GET_DETAILS, point)) return 0;
	*value = PointList (point);
	return 1;
}

/* A distance or an angle: a number, or a point that with the base point
   (asked for as a second point when there is none) gives the value. */
static int ConvertMeasure (const Request *r, const char *answer, SymExp *value)
{
	double point [3], from [3], dx, dy, dz, v;
	if (ParseReal (answer, &v)) {
		if (r->Angle) {
			/* Degrees reduced first: a large answer stays finite. */
			v = fmod (v, 360.0) * PI / 180.0;
			if (v < 0) v += 2 * PI;
		}
		if (!NumberAllowed (v, r->Bits)) return -1;
		*value = MakeReal (v);
		return 1;
	}
	if (!ParseTypedPoint (answer, r->HasBase ? r->Base : NULL, GET_DETAILS, point)) return 0;
	if (r->HasBase) {
		memcpy (from, r->Base, sizeof from);
	} else {
		memcpy (from, point, sizeof from);
		for (;;) {
			char *second = Ask ("\nSecond point: ");
			if (second == NULL) return -2;
			if (ParseTypedPoint (Trim (second), from, GET_DETAILS, point)) break;
			Complain ("Invalid point.");
		}
	}
	dx = point [0] - from [0];
	dy = point [1] - from [1];
	dz = (r->Bits & NoZ) ? 0.0 : point [2] - from [2];
	if (!r->Angle) {
		*value = MakeReal (sqrt (dx * dx + dy * dy + dz * dz));
		return 1;
	}
	v = atan2 (dy, dx);
	if (v < 0) v += 2 * PI;
	*value = MakeReal (v);
	return 1;
}

/* ---- The input functions ---------------------------------------------- */

/* (getstring [cr] [msg]): without cr the answer ends at its first blank. */
SymExp Fn_Getstring (int argc, SymExp *argv)
{
	const char *prompt = NULL;
	int spaces = 0;
	char *answer;
	if (!ArgCount (argc, 0, 2)) return NULL;
	if (argc == 2) {
		spaces = argv [0] != NULL;
		if (!ArgString (argv [1], &prompt)) return NULL;
	} else if (argc == 1 && argv [0] != NULL) {
		if (IsString (argv [0])) prompt = StringText (argv [0]);
		else spaces = 1;
	}
	if ((answer = Ask (prompt)) == NULL) return NULL;
	if (!spaces) answer [strcspn (answer, " \t")] = '\0';
	return MakeString (answer);
}

static int OptionalPrompt (int argc, SymExp *argv, const char **prompt)
{
	*prompt = NULL;
	if (!ArgCount (argc, 0, 1)) return 0;
	if (argc == 1 && argv [0] != NULL && !ArgString (argv [0], prompt)) return 0;
	return 1;
}

/* getint, getreal and getkword: [msg]. */
static SymExp GetPlain (int argc, SymExp *argv, Request r)
{
	if (!OptionalPrompt (argc, argv, &r.Prompt)) return NULL;
	return Prompt (&r);
}

SymExp Fn_Getint (int argc, SymExp *argv)
{
	return GetPlain (argc, argv, (Request) { .Convert = ConvertInt, .Complaint = "Requires an integer value." });
}

SymExp Fn_Getreal (int argc, SymExp *argv)
{
	return GetPlain (argc, argv, (Request) { .Convert = ConvertReal, .Complaint = "Requires numeric value." });
}

/* (getkword [msg]): one of the keywords of the initget before it. */
SymExp Fn_Getkword (int argc, SymExp *argv)
{
	return GetPlain (argc, argv, (Request) { .Complaint = "Invalid option keyword." });
}

/* The point-based functions: [pt] [msg]; getcorner needs the point. */
static SymExp GetFromPoint (int argc, SymExp *argv, int needsBase, Request r)
{
	if (!PointArguments (argc, argv, needsBase, r.Base, &r.HasBase, &r.Prompt)) return NULL;
	return Prompt (&r);
}

SymExp Fn_Getpoint (int argc, SymExp *argv)
{
	return GetFromPoint (argc, argv, 0, (Request) { .Convert = ConvertPoint,
		.Complaint = "Point or option keyword required." });
}

SymExp Fn_Getcorner (int argc, SymExp *argv)
{
	return GetFromPoint (argc, argv, 1, (Request) { .Convert = ConvertPoint,
		.Complaint = "Point or option keyword required." });
}

SymExp Fn_Getdist (int argc, SymExp *argv)
{
	return GetFromPoint (argc, argv, 0, (Request) { .Convert = ConvertMeasure,
		.Complaint = "Requires numeric distance or two points." });
}

/* The angle base is east and angles go counter-clockwise, so an angle and
   an orientation are the same here. */
SymExp Fn_Getangle (int argc, SymExp *argv)
{
	return GetFromPoint (argc, argv, 0, (Request) { .Convert = ConvertMeasure, .Angle = 1,
		.Complaint = "Requires valid numeric angle or second point." });
}

SymExp Fn_Getorient (int argc, SymExp *argv)
{
	return Fn_Getangle (argc, argv);
}
