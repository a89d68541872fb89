/* main.c -- the host program: it stands in for the drawing program that
   loads a compiled AutoLISP application. It starts the application
   (initApp), binds each function of its registration table to its symbol,
   runs S::QVRSTARTUP, then runs the commands named on its command line, or
   reads commands and expressions at a "Command: " prompt until the input
   ends. The exit status is 1 when a command ended in an error, 2 when its
   output could not be written or a drawing file could not be read or
   written.

   Host options: --echo shows the trace of every command, as if CMDECHO
   were 1 whatever the program sets; --drawing, --save and --picture
   (drawingfile.c) open, save and draw the drawing. */
#define _GNU_SOURCE
#define GC_THREADS	/* the host thread's stack must be known to the collector */
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include "../adslib.h"
#include "host.h"
#include "../drawing/drawing.h"

/* The application's side, written by qvr into its main module. */
extern struct TFUNC tfunc [];
void initApp (int argc, char *argv [], int *tcnt);

static int FunctionCount;
static int Failed;

/* The registration row of a name, or NULL. */
static struct TFUNC *FindRow (const char *name)
{
	for (int i = 0; i < FunctionCount; ++i)
		if (SameName (tfunc [i].Name, name)) return &tfunc [i];
	return NULL;
}

static void BindFunctions (void)
{
	/* In table order, so that of two definitions of a name the later wins. */
	for (int i = 0; i < FunctionCount; ++i) {
		SymExp f = MakeFunction (tfunc [i].Function, tfunc [i].ArgumentCount);
		f->Cell.Usubr.Name = tfunc [i].Name;
		PutLocal (AtomList, *tfunc [i].Atom, f);
	}
}

/* After each command: its value as the command line shows it (nothing for
   the quiet (princ), nothing after an error), the error state cleared. */
static void EndCommand (SymExp value, int showValue)
{
	QvrTakeBreak ();	/* a Ctrl-C that no check met still cancels the command */
	if (ERROR) {
		Failed = 1;
	} else if (showValue && value != NullSymbol) {
		PrintValue (stdout, value, 1);
	}
	ResetError ();
	CommandBoundary ();	/* a drawing command left unfinished ends with the program's command */
	FreshLine ();
}

/* Calls the function value of a name with no arguments: through the
   application's registration handler when it has one and the name still
   holds the registered function, as the drawing program calls an external
   function; otherwise as AutoLISP calls a function. */
static SymExp CallByName (const char *name, SymExp fn)
{
	struct TFUNC *row = FindRow (name);
	if (row != NULL && row->Handler != NULL && TypeIs (fn, LT_USUBR)
		&& fn->Cell.Usubr.Function == row->Function) {
		ResetReturned ();
		SetAdsArguments (NULL);
		row->Handler ();
		return ReturnedSet ? ReturnedValue : NULL;
	}
	return CallFunction (fn, 0, NULL);
}

/* The value of an atom by name, without creating it. */
static SymExp ValueOfName (const char *name)
{
	int atom = FindAtom (name);
	return atom < 0 ? NULL : AtomList [atom].Value;
}

/* A command as typed at the command line: NAME runs C:NAME; "c:name" is
   taken as well. */
static void RunCommand (const char *word)
{
	char *name;
	SymExp fn;
	if (StringCompareFoldN (word, "c:", 2) == 0) word += 2;
	name = LispAlloc (strlen (word) + 3);
	strcpy (name, "c:");
	strcat (name, word);
	fn = ValueOfName (name);
	if (fn == NULL || !IsCallable (fn)) {
		for (char *p = name + 2; *p; ++p)
			if (*p >= 'a' && *p <= 'z') *p = (char) (*p - 'a' + 'A');
		printf ("Unknown command \"%s\".", name + 2);
		Failed = 1;
		FreshLine ();
		return;
	}
	StartBreakHandling ();
	EndCommand (CallByName (name, fn), 1);
}

static void RunStartup (void)
{
	struct TFUNC *row = FindRow ("s::qvrstartup");
	if (row == NULL) return;
	StartBreakHandling ();
	EndCommand (CallByName (row->Name, GetLocal (AtomList, *row->Atom)), 0);
}

/* ---- Expressions at the prompt --------------------------------------- */

/* How many lists the text leaves open (strings and comments skipped). */
static int OpenLists (const char *text)
{
	int depth = 0;
	for (const char *p = text; *p; ++p) {
		if (*p == ';') {
			while (p [1] && p [1] != '\n') ++p;
		} else if (*p == '"') {
			for (++p; *p && *p != '"'; ++p)
				if (*p == '\\' && p [1]) ++p;
			if (!*p) return depth + 1;	/* an open string needs more */
		} else if (*p == '(') {
			++depth;
		} else if (*p == ')') {
			--depth;
		}
	}
	return depth;
}

/* Evaluates every expression of the text, showing each value. */
static void EvaluateText (const char *text)
{
	for (;;) {
		SymExp form;
		const char *end;
		int status = ReadDatum (text, &end, &form);
		if (status == 0) return;
		if (status < 0) {
			LispError ("malformed list on input");
			EndCommand (NULL, 0);
			return;
		}
		text = end;
		StartBreakHandling ();
		EndCommand (Eval (form), 1);
	}
}

/* An expression may go on over several lines until its lists close. */
static void ReadExpression (const char *first)
{
	TextBuffer b;
	TextInit (&b);
	TextAddString (&b, first);
	for (int open; (open = OpenLists (b.text)) > 0;) {
		char *more;
		if (InputIsTerminal ()) {
			for (int i = 0; i < open; ++i) putchar ('(');
			fputs ("_> ", stdout);
		}
		more = ReadInputLine ();
		if (more == NULL && QvrBreakPending) return;	/* the prompt takes the Ctrl-C */
		if (more == NULL) break;
		TextAddChar (&b, '\n');
		TextAddString (&b, more);
	}
	EvaluateText (b.text);
}

/* One line at the prompt: an expression, !symbol for a value, or a
   command name; as in a script, a line that starts with ; is a comment. */
static void RunLine (char *line)
{
	char *end;
	while (*line == ' ' || *line == '\t') ++line;
	end = line + strlen (line);
	while (end > line && (end [-1] == ' ' || end [-1] == '\t')) *--end = '\0';
	if (*line == '\0' || *line == ';') return;
	if (*line == '(') {
		ReadExpression (line);
	} else if (*line == '!') {
		EvaluateText (line + 1);
	} else {
		RunCommand (line);
	}
}

/* Ctrl-C at the prompt drops the line typed; a second one in a row, with
   no command run between them, ends the program as the signal would.
   Non-zero when there was one. */
static int PromptBreak (void)
{
	static int count;
	if (!QvrBreakPending) return count = 0;
	QvrBreakPending = 0;
	ResetError ();
	if (++count < 2) {
		fputs ("*Cancel*", stdout);
		return 1;
	}
	FreshLine ();
	fflush (stdout);
	signal (SIGINT, SIG_DFL);
	raise (SIGINT);
	return 0;
}

static void CommandPrompt (void)
{
	StartBreakHandling ();
	for (;;) {
		char *line;
		FreshLine ();
		fputs ("Command: ", stdout);
		line = ReadInputLine ();
		if (PromptBreak ()) continue;
		if (line == NULL) break;
		RunLine (line);
		PromptBreak ();	/* one that came while more lines of an expression were read */
	}
	FreshLine ();
}

/* ---- Start ------------------------------------------------------------ */

struct HostRun { int argc; char **argv; };

/* --echo, wherever it stands, is the host's and not a command. */
static void TakeEchoOption (struct HostRun *run)
{
	int n = 1;
	for (int i = 1; i < run->argc; ++i) {
		if (strcmp (run->argv [i], "--echo") == 0) CommandEchoForced = 1;
		else run->argv [n++] = run->argv [i];
	}
	run->argv [n] = NULL;
	run->argc = n;
}

/* Deep recursion must meet the runtime's depth limit, which reports an
   AutoLISP error, long before the end of the C stack. */
#define HostStack ((size_t) 1 << 30)

static void *RunHost (void *p)
{
	struct HostRun *run = p;
	sigset_t interrupt;
	TakeEchoOption (run);
	sigemptyset (&interrupt);
	sigaddset (&interrupt, SIGINT);
	pthread_sigmask (SIG_UNBLOCK, &interrupt, NULL);	/* the break is this thread's */
	StartOutput ();
	initApp (run->argc, run->argv, &FunctionCount);
	BindFunctions ();
	if (!HostOpenDrawing ()) { Failed = 2; return NULL; }
	RunStartup ();
	if (run->argc > 1) {
		for (int i = 1; i < run->argc; ++i) RunLine (run->argv [i]);
	} else {
		CommandPrompt ();
	}
	if (!HostSaveDrawing ()) Failed = 2;
	fflush (stdout);
	return NULL;
}

/* Where the stack limit cannot be raised: a thread of its own with a large
   stack, registered with the collector (GC_THREADS). */
static int RunOnBigStack (struct HostRun *run)
{
	pthread_attr_t attr;
	pthread_t thread;
	sigset_t interrupt, old;
	int started = 0;
	/* Ctrl-C must reach the thread that runs the commands (RunHost lets it
	   through there), so that it ends a wait for input. */
	sigemptyset (&interrupt);
	sigaddset (&interrupt, SIGINT);
	pthread_sigmask (SIG_BLOCK, &interrupt, &old);
	pthread_attr_init (&attr);
	for (size_t size = HostStack; !started && size >= ((size_t) 8 << 20); size /= 2)
		started = pthread_attr_setstacksize (&attr, size) == 0
			&& pthread_create (&thread, &attr, RunHost, run) == 0;
	pthread_attr_destroy (&attr);
	if (started) pthread_join (thread, NULL);
	else pthread_sigmask (SIG_SETMASK, &old, NULL);
	return started;
}

/* The main thread's stack grows only as far as the limit the process was
   started with: raise the limit and start the program again, once. The
   program then runs on the main thread, where the collector need not stop
   any other thread for each collection. */
static int BigMainStack (char *argv [])
{
	static char self [4096];
	struct rlimit limit;
	if (getrlimit (RLIMIT_STACK, &limit) != 0) return 0;
	if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= (rlim_t) HostStack) return 1;
	if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < (rlim_t) HostStack) return 0;
	limit.rlim_cur = HostStack;
	if (setrlimit (RLIMIT_STACK, &limit) != 0) return 0;
	/* By its real name, which the process then keeps. */
	ssize_t n = readlink ("/proc/self/exe", self, sizeof self - 1);
	if (n <= 0 || (size_t) n >= sizeof self - 1) return 0;
	self [n] = '\0';
	execv (self, argv);
	return 0;
}

int main (int argc, char *argv [])
{
	struct HostRun run = { argc, argv };
	int onMainThread = BigMainStack (argv);
	if (!HostDrawingOptions (&run.argc, run.argv)) return 2;
	/* One marker thread: parallel marking of the small heaps of Lisp
	   programs costs more in hand-overs than it saves. */
	if (getenv ("GC_MARKERS") == NULL) GC_set_markers_count (1);
	GC_INIT ();
	if (onMainThread || !RunOnBigStack (&run)) RunHost (&run);
	if (OutputFailed ()) return 2;
	return Failed;
}
