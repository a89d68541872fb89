/* lisp.h -- what the runtime's own files share; never included by
   generated code. Every built-in is SymExp Fn_X (int argc, SymExp *argv)
   with its arguments already evaluated (special forms: unevaluated), and
   starts with ArgCount. On a fault it calls one of the Arg... or LispError
   helpers, which report AutoLISP's message, and returns NULL. */
#ifndef LISP_H
#define LISP_H

#include <stdarg.h>
#include <stdio.h>
#include <gc.h>

/* Strict C17 headers leave it out. */
#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif
/* The one definition of pi for the runtime's files. */
#define PI 3.14159265358979323846

/* The runtime's own sources see qvr.h's functions without the fast paths. */
#define QVR_RUNTIME_SOURCE 1
#include "qvr.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Generated code defines an int for every symbol a program names (int Cons;
   for cons, int Eval; for eval), so no external name of the runtime may
   have that shape (a capital, then lower case, digits, _ or codes such as
   DSH): the short spellings below are macros over safe link names. The
   test Linking.NoRuntimeNameLooksLikeAnAtomVariable keeps watch. */
#define Cons(car, cdr) LispCons (car, cdr)
#define Eval(form) LispEval (form)
#define Eq(a, b) LispEq (a, b)
#define Equal(a, b, fuzz) LispEqual (a, b, fuzz)

/* ---- Built-ins -------------------------------------------------------- */

#define BUILTIN(cname, lispname, impl) SymExp impl (int argc, SymExp *argv);
#include "builtins.def"
#undef BUILTIN
#define LIBRARY(lispname, impl) SymExp impl (int argc, SymExp *argv);
#include "vl.def"
#include "vlax.def"
#undef LIBRARY

/* Gives every built-in atom its SUBR value (Quelda_Init calls it). */
void InstallBuiltins (void);
/* The object layer's constants (:vlax-true, vlax-vbDouble, acByLayer ...). */
void InstallObjectConstants (void);

/* ---- Memory (libgc: never free a Lisp value) -------------------------- */

void *LispAlloc (size_t size);		/* scanned memory, zeroed */
void *LispAllocAtomic (size_t size);	/* memory without pointers (texts) */
char *LispStrdup (const char *text);
char *LispStrndup (const char *text, size_t length);

/* ---- Values (value.c) -------------------------------------------------- */

SymExp Cons (SymExp car, SymExp cdr);
SymExp MakeStringOwned (char *gcText);		/* takes GC text without copying */
SymExp MakeStringN (const char *text, size_t length);
SymExp MakeSubr (const char *name, QvrSubrImpl impl, int special);
SymExp MakeFile (FILE *stream, const char *name, int mode);	/* mode 'r', 'w', 'a' */
SymExp MakeHandle (int type, long id);		/* LT_ENAME or LT_PICKSET */
SymExp MakeBoolean (int truth);			/* T or nil */

/* The symbol whose name is empty: what (princ) returns; prints as nothing. */
extern SymExp NullSymbol;

#define IsNil(x)      ((x) == NULL)
#define TypeIs(x, t)  ((x) != NULL && (x)->Type == (t))
#define IsCons(x)     TypeIs (x, LT_CONS)
#define IsInt(x)      TypeIs (x, LT_INT)
#define IsReal(x)     TypeIs (x, LT_REAL)
#define IsNumber(x)   (IsInt (x) || IsReal (x))
#define IsString(x)   TypeIs (x, LT_STR)
#define IsSymbol(x)   TypeIs (x, LT_SYM)
#define IsList(x)     ((x) == NULL || IsCons (x))	/* listp */
#define Car(x)        ((x)->Cell.Cons.Car)	/* x must be a pair */
#define Cdr(x)        ((x)->Cell.Cons.Cdr)
#define SafeCar(x)    (IsCons (x) ? Car (x) : NULL)
#define SafeCdr(x)    (IsCons (x) ? Cdr (x) : NULL)
#define IntValue(x)   ((x)->Cell.Number)
#define RealValue(x)  ((x)->Cell.Real)
#define StringText(x) ((x)->Cell.String.Text)
#define SymbolAtom(x) ((x)->Cell.Symbol.Atom)

double NumberValue (SymExp x);			/* int or real as double; x a number */
int ListLength (SymExp list);			/* -1 for a dotted list */
SymExp ListFromArray (int n, SymExp *items);
SymExp NthCdr (SymExp list, int n);
SymExp ReverseList (SymExp list);		/* a new list */
int Eq (SymExp a, SymExp b);			/* eq: same object, or equal small atoms */
int Equal (SymExp a, SymExp b, double fuzz);	/* equal with a numeric fuzz */

/* Growing text in GC memory. */
typedef struct TextBuffer { char *text; size_t length, capacity; } TextBuffer;
void TextInit (TextBuffer *b);
void TextAdd (TextBuffer *b, const char *text, size_t length);
void TextAddString (TextBuffer *b, const char *text);
void TextAddChar (TextBuffer *b, char c);
void TextPrintf (TextBuffer *b, const char *format, ...);

/* A value of the object layer (LT_VLAOBJECT, LT_VARIANT, LT_SAFEARRAY);
   drawing/variants.c and objects.c give kind, id and data their meaning and prints it. */
SymExp MakeObjectValue (int type, int kind, long id, void *data);
void ObjectValueText (TextBuffer *b, SymExp x, int escape);
int ObjectValuesEq (SymExp a, SymExp b);

/* ---- Atoms (atoms.c) -------------------------------------------------- */

int InternAtom (const char *name);		/* by name without regard to case */
int FindAtom (const char *name);		/* -1 when never interned */
int AtomOfName (const char *name);		/* InternAtom, faster for literals */
int AtomCount (void);
SymExp AtomSymbol (int atom);			/* the atom's unique symbol cell */
SymExp SymbolValue (SymExp symbol);		/* value of a symbol; nil for nil */
void SetSymbolValue (SymExp symbol, SymExp value);
void PushLocal (int atom, SymExp value);	/* shadow: save the value, set a new one */
void PopLocal (int atom);			/* restore the newest saved value */
/* After an error, locals whose restoring was skipped (a compiled foreach
   left by its error exit) get their values from before the command back. */
void RestoreShadowedAtoms (void);
/* The bindings made so far outlive commands (ResetError calls it). */
void KeepBindings (void);
SymExp NewSymbolCell (int atom);		/* value.c, for atoms.c only */

/* ---- Errors (error.c) ------------------------------------------------- */

/* Reports an AutoLISP error (message without "; error: "), once: sets
   ERROR, calls the user's *error* or prints "; error: message". Returns
   NULL so that built-ins can say return LispError (...). */
SymExp LispError (const char *format, ...);
/* Where an entry point finds ERROR set: a user's break still pending
   becomes its error here (QvrTakeBreak); NULL. */
SymExp LispErrorPending (void);
/* For the host's signal handler: a user's break, to be taken at the next
   check (async-signal-safe). */
void QvrRequestBreak (void);
/* "bad argument type: PREDICATE VALUE" with AutoLISP's punctuation. */
SymExp BadArgument (const char *predicate, SymExp value);
/* The command boundary: clears the error state, gives back what an error
   left bound, and keeps what is bound now for the next commands. The host
   calls it after initApp and after every command. */
void ResetError (void);
/* Non-zero while the user's *error* function runs. */
extern int InErrorHandler;
/* The message of the last error, for the host ("" when none). */
extern const char *LastErrorMessage;

/* While non-zero, an error is only recorded (ERROR, LastErrorMessage):
   vl-catch-all-apply is catching it. */
extern int CatchingErrors;
/* Gives back every binding made above mark (entries of the binding stack). */
void RestoreBindingsTo (ptrdiff_t mark);

/* ---- Argument checks: report AutoLISP's message and return 0 ---------- */

int ArgCount (int argc, int min, int max);		/* max -1: any */
int ArgNumber (SymExp x, double *value);		/* numberp */
int ArgInt (SymExp x, int *value);			/* fixnump */
int ArgString (SymExp x, const char **text);		/* stringp */
int ArgSymbol (SymExp x);				/* symbolp; nil is not one */
int ArgList (SymExp x);					/* listp */
int ArgPoint (SymExp x, double point[3], int *dimension);	/* 2D/3D point */
int ArgFile (SymExp x, FILE **stream);			/* streamp */
/* After a write to stream, file's stream or the screen: 1 when the file did
   not take it (the error is reported), 0 otherwise (files.c). */
int FileWriteFailed (SymExp file, FILE *stream);

/* ---- Calling and the interpreter (eval.c) ----------------------------- */

/* Calls any function value (SUBR, compiled function, lambda or defun list)
   with evaluated arguments; the one place that calls a function value. */
SymExp CallFunction (SymExp fn, int argc, SymExp *argv);
SymExp CallFunction1 (SymExp fn, SymExp a);
SymExp CallFunction2 (SymExp fn, SymExp a, SymExp b);
/* Non-zero when x can be called (SUBR, USUBR, a lambda or defun list). */
int IsCallable (SymExp x);
/* Evaluates one form / the forms of a body, giving the last value. */
SymExp Eval (SymExp form);
SymExp EvalBody (SymExp body);
/* Apply mode of LSP_Eval: (f . values), the values already evaluated. */
SymExp ApplyForm (SymExp form);
/* A function value from a name or a value: symbol -> its value. */
SymExp FunctionOf (SymExp f);

/* The arguments of a call gathered one by one: on the C stack up to
   ARGS_LOCAL, then in the collector's heap. */
#define ARGS_LOCAL 16
typedef struct ArgArray {
	SymExp *Items;
	int Count, Capacity;
	SymExp Local [ARGS_LOCAL];
} ArgArray;
void ArgArrayGrow (ArgArray *a);
static inline void ArgArrayInit (ArgArray *a)
{
	a->Items = a->Local;
	a->Count = 0;
	a->Capacity = ARGS_LOCAL;
}
static inline void ArgArrayPush (ArgArray *a, SymExp x)
{
	if (a->Count == a->Capacity) ArgArrayGrow (a);
	a->Items [a->Count++] = x;
}

/* Tracing (forms.c): the interpreter shows calls of traced symbols. */
extern int TracedCount;
int IsTraced (SymExp symbol);

/* ---- Frames (frames.c) ------------------------------------------------ */

/* Every call level (compiled or interpreted) enters one frame; beyond the
   limit it reports the AutoLISP error and gives 0. */
int EnterFrame (void);
void LeaveFrame (void);
void ResetFrames (void);			/* command boundary */
extern int FrameLimit;

/* ---- Printing (print.c) ----------------------------------------------- */

/* The printed form of a value: escape 1 as prin1 (strings quoted, control
   characters escaped), 0 as princ. */
void PrintText (TextBuffer *b, SymExp x, int escape);
char *PrintString (SymExp x, int escape);
void PrintValue (FILE *stream, SymExp x, int escape);
/* AutoLISP's default printed form of a real (six significant digits). */
void RealText (char *buffer, size_t size, double value);
int IntText (char *buffer, int value);	/* "%d" without the formatter; the length */
/* Where (princ x) without a file writes; stdout unless the host says. */
extern FILE *LispOutput;

/* ---- Reading (read.c) ------------------------------------------------- */

/* Reads one datum from text. *end receives where reading stopped. Status:
   1 read, 0 nothing but blanks, -1 malformed (nothing reported yet). */
int ReadDatum (const char *text, const char **end, SymExp *result);
/* AutoLISP's message for the last malformed input ("malformed list on input"). */
extern const char *ReadErrorText;

/* ---- Module and host hand-over (module.c) ----------------------------- */

/* What the last registration wrapper returned; ReturnedSet is 1 after
   returnADS, 0 after ResetReturned. */
extern SymExp ReturnedValue;
extern int ReturnedSet;
void ResetReturned (void);

/* ---- Strings ----------------------------------------------------------- */

/* Names compare without case on ASCII letters only, whatever the locale:
   these are the one fold, comparison and equality the library uses. */
static inline int FoldCase (int c) { return c >= 'A' && c <= 'Z' ? c + 'a' - 'A' : c; }
int StringCompareFold (const char *a, const char *b);	/* strcasecmp on ASCII */
int StringCompareFoldN (const char *a, const char *b, size_t n);	/* strncasecmp on ASCII */
int SameName (const char *a, const char *b);		/* StringCompareFold (a, b) == 0 */
/* The decimal number at the start of text ([+-]digits[.digits][e[+-]digits],
   no hexadecimal, infinity or NaN spellings): the characters it takes, 0
   when there is none; its value in *value. */
size_t ScanDecimalNumber (const char *text, double *value);

#ifdef __cplusplus
}
#endif

#endif
