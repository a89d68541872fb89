/* qvr.h -- the runtime library as compiled AutoLISP programs see it.

   By area: values, atoms and bindings, calls and frames, the switches'
   hooks, the module, what inline C (;qvr: lines) may use, and one entry
   point per built-in. Generated code names all of it; the runtime's own
   files add lisp.h on top. The fast paths of generated code are in
   qvrfast.h, included at the end. */
#ifndef QVR_H
#define QVR_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Values ------------------------------------------------------------ */

/* A Lisp value; NULL is nil. */
typedef struct LispCell *SymExp;

/* A compiled function: its fixed parameters, then one that receives
   EndArgList. Declared without a prototype, as the generated code calls it. */
typedef SymExp (*QvrFunction) ();

/* The built-in implementation behind every SUBR value. */
typedef SymExp (*QvrSubrImpl) (int argc, SymExp *argv);

enum LispType {
	LT_CONS, LT_INT, LT_REAL, LT_STR, LT_SYM,
	LT_SUBR,	/* built-in, special forms included */
	LT_USUBR,	/* compiled function */
	LT_FILE,
	LT_ENAME, LT_PICKSET,	/* the drawing host's handles */
	LT_CATCHERR,	/* an error vl-catch-all-apply caught */
	LT_VLAOBJECT, LT_VARIANT, LT_SAFEARRAY	/* the object layer's values */
};

struct LispCell {
	int Type;
	union {
		struct { SymExp Car, Cdr; } Cons;
		struct {
			/* An atom's first two words read as the list of the atom
			   alone, so that a compiled mapcar or foreach handed an atom
			   walks one element instead of wild memory. */
			SymExp AtomCar, AtomCdr;
			union {
				int Number;	/* AutoLISP integers are 32 bits and wrap */
				double Real;
				struct { char *Text; } String;	/* NUL-terminated, GC memory */
				struct { int Atom; } Symbol;
				struct { QvrSubrImpl Impl; const char *Name; int Special, Id; } Subr;
				struct { QvrFunction Function; int ArgCount, Id; const char *Name; } Usubr;
				struct { FILE *Stream; char *Name; int Mode, Id; } File;
				struct { long Id; } Handle;
				struct { void *Data; long Id; int Kind; } Object;
			};
		};
	} Cell;
};

typedef int _Boolean;

/* ---- Atoms and the state of a run -------------------------------------- */

/* One atom. Generated code reads only Name; the rest belongs to atoms.c.
   Four words, so that a row is found with a shift. */
typedef struct HashTable {
	char *Name;
	SymExp Value;
	SymExp Symbol;			/* the atom's unique symbol cell */
	SymExp Builtin;			/* a built-in's SUBR value, else NULL */
} HashTable;

/* One row of the registration table of a program's main module. */
struct TFUNC {
	char *Name;
	int *Atom;
	QvrFunction Function;
	int (*Handler) ();
	int ArgumentCount;	/* -1: any number */
	int Flags;
};

extern HashTable *AtomList;
extern _Boolean ERROR;
/* A user's break (Ctrl-C) not yet turned into its error: the host sets it
   with ERROR, so that every check of ERROR stops the command; the first
   place that then gives a binding back (or a built-in that finds ERROR
   set) reports "Function cancelled", with the locals still bound. */
extern volatile int QvrBreakPending;
void QvrTakeBreak (void);
extern SymExp EndArgList;	/* ends every variable argument list */
extern SymExp DOTTED;		/* in LSP_List: the next element is the tail */
extern SymExp TrueExprPtr;	/* the symbol t */
extern SymExp QVRSubr;		/* initial-value markers of InsLocal/InsGlobal */
extern SymExp QVRExtSubr;

/* Atoms of the symbols the runtime owns. */
extern int t, nil, pi, Pi, Pause;

/* The symbols of the forms that apply mode evaluates as forms. */
extern SymExp andExprPtr, applyExprPtr, condExprPtr, defunExprPtr, foreachExprPtr,
	ifExprPtr, mapcarExprPtr, orExprPtr, prognExprPtr, repeatExprPtr, setExprPtr,
	setqExprPtr, whileExprPtr;

/* ---- What generated code calls ----------------------------------------- */

/* Constructors */
SymExp MakeNumber (int value);
SymExp MakeReal (double value);
SymExp MakeString (const char *text);
SymExp MakeSymbol (const char *name);
SymExp MakeFunction (QvrFunction function, int argumentCount);

/* Atoms */
int InsLocal (HashTable *table, const char *name, SymExp value);
int InsGlobal (HashTable *table, const char *name, SymExp value);
void InsTmpLocal (HashTable *table, int atom);
void DelLocal (HashTable *table, int atom);
/* The value of an atom, and its change. Macros: they are the most frequent
   calls of compiled code, which is built without optimisation. nil's atom
   keeps its value. */
#define GetLocal(table, atom) ((table) [atom].Value)
#define PutLocal(table, atom, value) \
	((void) ((atom) != nil ? ((table) [atom].Value = (value)) : NULL))
char *GetName (SymExp symbol);
void PutSymbol (HashTable *table, char *name, SymExp value);

/* Tests */
#define GetBoolean(x) ((x) != NULL)
int GetNumber (SymExp x);
int IsFunction (SymExp x);
QvrFunction GetFunction (SymExp x);

/* Calls; every argument list ends in EndArgList */
SymExp LSP_Invoke (char *name, ...);

/* Frames */
void InsertStack (SymExp *stack, int size);
void RemoveStack (void);

/* ---- The switches' hooks ----------------------------------------------- */

/* Switch /p */
void TimerStart (const char *name, int *previous);
void TimerStop (int previous);

/* Switch /d */
extern char *BuggyFile [];
void debugENTER (const char *name);
void debugARGUMENT (const char *name, SymExp value);
void debugEXIT (SymExp value);
void debugRESULT (SymExp value);
void BREAKPT (int id, int depth, int file, int line);

/* ---- Registration and the module --------------------------------------- */

/* Registration wrappers and the module */
struct resbuf;
enum { errIncorrArgs = 1 };
void check_resbuf (struct resbuf **rb);
SymExp rb2Sym (struct resbuf **rb);
void WriteError (int code, const char *text);
void returnADS (SymExp result);
void Quelda_link (HashTable *table, int a, int b);
#ifdef ACRXAPP
void Quelda_InitArx (long hashSize, int syncMode);
#define Quelda_Init Quelda_InitArx
#else
void Quelda_Init (int argc, char *argv[], long hashSize, int syncMode);
#endif

/* ---- For inline C ---------------------------------------------------------
   A ;qvr: line is C in the body of its function: the arguments are
   _arg0_, _arg1_, ... as passed, a local's value is GetLocal (AtomList,
   NAME) and PutLocal sets it (NAME: the local's C name, x gives X), the
   Make... functions above make values, and LSP_X (args..., EndArgList)
   calls the built-in X. */

/* Type tests: nil (NULL) is the empty list, and no atom of these types. */
static inline int QvrIsInt (SymExp x) { return x != NULL && x->Type == LT_INT; }
static inline int QvrIsReal (SymExp x) { return x != NULL && x->Type == LT_REAL; }
static inline int QvrIsNumber (SymExp x) { return QvrIsInt (x) || QvrIsReal (x); }
static inline int QvrIsString (SymExp x) { return x != NULL && x->Type == LT_STR; }
static inline int QvrIsSymbol (SymExp x) { return x != NULL && x->Type == LT_SYM; }
static inline int QvrIsPair (SymExp x) { return x != NULL && x->Type == LT_CONS; }
static inline int QvrIsList (SymExp x) { return x == NULL || x->Type == LT_CONS; }

/* Typed accessors, for a value that its test admitted: they check nothing. */
static inline int QvrIntOf (SymExp x) { return x->Cell.Number; }
/* Either kind of number as a double, as the arithmetic built-ins take it. */
static inline double QvrNumberOf (SymExp x)
{
	return x->Type == LT_INT ? x->Cell.Number : x->Cell.Real;
}
/* The text in the collector's heap: do not change it, copy it to keep it. */
static inline const char *QvrTextOf (SymExp x) { return x->Cell.String.Text; }
static inline SymExp QvrCarOf (SymExp x) { return x->Cell.Cons.Car; }
static inline SymExp QvrCdrOf (SymExp x) { return x->Cell.Cons.Cdr; }

/* Raising an AutoLISP error: the message (printf's format, without
   "; error: ") goes to the program's *error* or the screen, and ERROR is
   set, so that the function's next check leaves it and every built-in
   does nothing until the command ends. Both return NULL. */
SymExp LispError (const char *format, ...)
#if defined __GNUC__ && !defined QVR_RUNTIME_SOURCE
	__attribute__ ((format (printf, 1, 2)))
#endif
	;
/* "bad argument type: PREDICATE VALUE", with AutoLISP's punctuation
   (a colon after numberp, fixnump and 2D/3D point). */
SymExp BadArgument (const char *predicate, SymExp value);

/* ---- One runtime function per built-in function ------------------------ */
/* ---- from builtins.def (tools/builtin-lists): entry points ---- */
SymExp LSP_Abs (SymExp, ...);
SymExp LSP_Acad_colordlg (SymExp, ...);
SymExp LSP_Acad_helpdlg (SymExp, ...);
SymExp LSP_Acad_strlsort (SymExp, ...);
SymExp LSP_Action_tile (SymExp, ...);
SymExp LSP_Add_list (SymExp, ...);
SymExp LSP_Ads (SymExp, ...);
SymExp LSP_Alert (SymExp, ...);
SymExp LSP_Alloc (SymExp, ...);
SymExp LSP_And (SymExp, ...);
SymExp LSP_Angle (SymExp, ...);
SymExp LSP_Angtof (SymExp, ...);
SymExp LSP_Angtos (SymExp, ...);
SymExp LSP_Append (SymExp, ...);
SymExp LSP_Apply (SymExp, ...);
SymExp LSP_Arx (SymExp, ...);
SymExp LSP_Arxload (SymExp, ...);
SymExp LSP_Arxunload (SymExp, ...);
SymExp LSP_Ascii (SymExp, ...);
SymExp LSP_Assoc (SymExp, ...);
SymExp LSP_Atan (SymExp, ...);
SymExp LSP_Atof (SymExp, ...);
SymExp LSP_Atoi (SymExp, ...);
SymExp LSP_Atom (SymExp, ...);
SymExp LSP_AtomsFamily (SymExp, ...);
SymExp LSP_BitNot (SymExp, ...);
SymExp LSP_Boole (SymExp, ...);
SymExp LSP_Boundp (SymExp, ...);
SymExp LSP_Caaaar (SymExp, ...);
SymExp LSP_Caaadr (SymExp, ...);
SymExp LSP_Caaar (SymExp, ...);
SymExp LSP_Caadar (SymExp, ...);
SymExp LSP_Caaddr (SymExp, ...);
SymExp LSP_Caadr (SymExp, ...);
SymExp LSP_Caar (SymExp, ...);
SymExp LSP_Cadaar (SymExp, ...);
SymExp LSP_Cadadr (SymExp, ...);
SymExp LSP_Cadar (SymExp, ...);
SymExp LSP_Caddar (SymExp, ...);
SymExp LSP_Cadddr (SymExp, ...);
SymExp LSP_Caddr (SymExp, ...);
SymExp LSP_Cadr (SymExp, ...);
SymExp LSP_Car (SymExp, ...);
SymExp LSP_Cdaaar (SymExp, ...);
SymExp LSP_Cdaadr (SymExp, ...);
SymExp LSP_Cdaar (SymExp, ...);
SymExp LSP_Cdadar (SymExp, ...);
SymExp LSP_Cdaddr (SymExp, ...);
SymExp LSP_Cdadr (SymExp, ...);
SymExp LSP_Cdar (SymExp, ...);
SymExp LSP_Cddaar (SymExp, ...);
SymExp LSP_Cddadr (SymExp, ...);
SymExp LSP_Cddar (SymExp, ...);
SymExp LSP_Cdddar (SymExp, ...);
SymExp LSP_Cddddr (SymExp, ...);
SymExp LSP_Cdddr (SymExp, ...);
SymExp LSP_Cddr (SymExp, ...);
SymExp LSP_Cdr (SymExp, ...);
SymExp LSP_Chr (SymExp, ...);
SymExp LSP_Client_data_tile (SymExp, ...);
SymExp LSP_Close (SymExp, ...);
SymExp LSP_Command (SymExp, ...);
SymExp LSP_Cond (SymExp, ...);
SymExp LSP_Cons (SymExp, ...);
SymExp LSP_Cos (SymExp, ...);
SymExp LSP_Cvunit (SymExp, ...);
SymExp LSP_Defun (SymExp, ...);
SymExp LSP_Dictnext (SymExp, ...);
SymExp LSP_Dictsearch (SymExp, ...);
SymExp LSP_Dimx_tile (SymExp, ...);
SymExp LSP_Dimy_tile (SymExp, ...);
SymExp LSP_Distance (SymExp, ...);
SymExp LSP_Distof (SymExp, ...);
SymExp LSP_Divide (SymExp, ...);
SymExp LSP_Done_dialog (SymExp, ...);
SymExp LSP_End_image (SymExp, ...);
SymExp LSP_End_list (SymExp, ...);
SymExp LSP_Entdel (SymExp, ...);
SymExp LSP_Entget (SymExp, ...);
SymExp LSP_Entlast (SymExp, ...);
SymExp LSP_Entmake (SymExp, ...);
SymExp LSP_Entmod (SymExp, ...);
SymExp LSP_Entnext (SymExp, ...);
SymExp LSP_Entsel (SymExp, ...);
SymExp LSP_Entupd (SymExp, ...);
SymExp LSP_Eq (SymExp, ...);
SymExp LSP_Equal (SymExp, ...);
SymExp LSP_Eval (SymExp, ...);
SymExp LSP_Exit (SymExp, ...);
SymExp LSP_Exp (SymExp, ...);
SymExp LSP_Expand (SymExp, ...);
SymExp LSP_Expt (SymExp, ...);
SymExp LSP_Fill_image (SymExp, ...);
SymExp LSP_Findfile (SymExp, ...);
SymExp LSP_Fix (SymExp, ...);
SymExp LSP_Float (SymExp, ...);
SymExp LSP_Foreach (SymExp, ...);
SymExp LSP_Gc (SymExp, ...);
SymExp LSP_Gcd (SymExp, ...);
SymExp LSP_Get_attr (SymExp, ...);
SymExp LSP_Get_tile (SymExp, ...);
SymExp LSP_Getangle (SymExp, ...);
SymExp LSP_Getcfg (SymExp, ...);
SymExp LSP_Getcname (SymExp, ...);
SymExp LSP_Getcorner (SymExp, ...);
SymExp LSP_Getdist (SymExp, ...);
SymExp LSP_Getenv (SymExp, ...);
SymExp LSP_Getfiled (SymExp, ...);
SymExp LSP_Getint (SymExp, ...);
SymExp LSP_Getkword (SymExp, ...);
SymExp LSP_Getorient (SymExp, ...);
SymExp LSP_Getpoint (SymExp, ...);
SymExp LSP_Getreal (SymExp, ...);
SymExp LSP_Getstring (SymExp, ...);
SymExp LSP_Getvar (SymExp, ...);
SymExp LSP_Graphscr (SymExp, ...);
SymExp LSP_Grclear (SymExp, ...);
SymExp LSP_Grdraw (SymExp, ...);
SymExp LSP_Grread (SymExp, ...);
SymExp LSP_Grtext (SymExp, ...);
SymExp LSP_Grvecs (SymExp, ...);
SymExp LSP_Handent (SymExp, ...);
SymExp LSP_Help (SymExp, ...);
SymExp LSP_If (SymExp, ...);
SymExp LSP_Initget (SymExp, ...);
SymExp LSP_Inters (SymExp, ...);
SymExp LSP_Itoa (SymExp, ...);
SymExp LSP_Lambda (SymExp, ...);
SymExp LSP_Last (SymExp, ...);
SymExp LSP_Length (SymExp, ...);
SymExp LSP_LessEqual (SymExp, ...);
SymExp LSP_LessThan (SymExp, ...);
SymExp LSP_List (SymExp, ...);
SymExp LSP_Listp (SymExp, ...);
SymExp LSP_Load (SymExp, ...);
SymExp LSP_Load_dialog (SymExp, ...);
SymExp LSP_Log (SymExp, ...);
SymExp LSP_Logand (SymExp, ...);
SymExp LSP_Logior (SymExp, ...);
SymExp LSP_Lsh (SymExp, ...);
SymExp LSP_Mapcar (SymExp, ...);
SymExp LSP_Max (SymExp, ...);
SymExp LSP_Mem (SymExp, ...);
SymExp LSP_Member (SymExp, ...);
SymExp LSP_Menucmd (SymExp, ...);
SymExp LSP_Min (SymExp, ...);
SymExp LSP_Minus (SymExp, ...);
SymExp LSP_Minusp (SymExp, ...);
SymExp LSP_Mode_tile (SymExp, ...);
SymExp LSP_MoreEqual (SymExp, ...);
SymExp LSP_MoreThan (SymExp, ...);
SymExp LSP_Namedobjdict (SymExp, ...);
SymExp LSP_Nentsel (SymExp, ...);
SymExp LSP_Nentselp (SymExp, ...);
SymExp LSP_New_dialog (SymExp, ...);
SymExp LSP_Not (SymExp, ...);
SymExp LSP_Nth (SymExp, ...);
SymExp LSP_Null (SymExp, ...);
SymExp LSP_Numberp (SymExp, ...);
SymExp LSP_NumEq (SymExp, ...);
SymExp LSP_NumNotEq (SymExp, ...);
SymExp LSP_OneMinus (SymExp, ...);
SymExp LSP_OnePlus (SymExp, ...);
SymExp LSP_Open (SymExp, ...);
SymExp LSP_Or (SymExp, ...);
SymExp LSP_Osnap (SymExp, ...);
SymExp LSP_Plus (SymExp, ...);
SymExp LSP_Polar (SymExp, ...);
SymExp LSP_Prin1 (SymExp, ...);
SymExp LSP_Princ (SymExp, ...);
SymExp LSP_Print (SymExp, ...);
SymExp LSP_Progn (SymExp, ...);
SymExp LSP_Prompt (SymExp, ...);
SymExp LSP_Quit (SymExp, ...);
SymExp LSP_Quote (SymExp, ...);
SymExp LSP_QvrCOLCOLinline (SymExp, ...);
SymExp LSP_QvrCOLCOLsetup (SymExp, ...);
SymExp LSP_Read (SymExp, ...);
SymExp LSP_ReadChar (SymExp, ...);
SymExp LSP_ReadLine (SymExp, ...);
SymExp LSP_Redraw (SymExp, ...);
SymExp LSP_Regapp (SymExp, ...);
SymExp LSP_Rem (SymExp, ...);
SymExp LSP_Repeat (SymExp, ...);
SymExp LSP_Reverse (SymExp, ...);
SymExp LSP_Rtos (SymExp, ...);
SymExp LSP_Set (SymExp, ...);
SymExp LSP_Set_tile (SymExp, ...);
SymExp LSP_Setcfg (SymExp, ...);
SymExp LSP_Setfunhelp (SymExp, ...);
SymExp LSP_Setq (SymExp, ...);
SymExp LSP_Setvar (SymExp, ...);
SymExp LSP_Setview (SymExp, ...);
SymExp LSP_Sin (SymExp, ...);
SymExp LSP_Slide_image (SymExp, ...);
SymExp LSP_Snvalid (SymExp, ...);
SymExp LSP_Sqrt (SymExp, ...);
SymExp LSP_Ssadd (SymExp, ...);
SymExp LSP_Ssdel (SymExp, ...);
SymExp LSP_Ssget (SymExp, ...);
SymExp LSP_Ssgetfirst (SymExp, ...);
SymExp LSP_Sslength (SymExp, ...);
SymExp LSP_Ssmemb (SymExp, ...);
SymExp LSP_Ssname (SymExp, ...);
SymExp LSP_Ssnamex (SymExp, ...);
SymExp LSP_Sssetfirst (SymExp, ...);
SymExp LSP_Start_dialog (SymExp, ...);
SymExp LSP_Start_image (SymExp, ...);
SymExp LSP_Start_list (SymExp, ...);
SymExp LSP_StrCase (SymExp, ...);
SymExp LSP_StrCat (SymExp, ...);
SymExp LSP_StrLen (SymExp, ...);
SymExp LSP_Subst (SymExp, ...);
SymExp LSP_SubStr (SymExp, ...);
SymExp LSP_Tablet (SymExp, ...);
SymExp LSP_Tblnext (SymExp, ...);
SymExp LSP_Tblobjname (SymExp, ...);
SymExp LSP_Tblsearch (SymExp, ...);
SymExp LSP_Term_dialog (SymExp, ...);
SymExp LSP_Terpri (SymExp, ...);
SymExp LSP_Textbox (SymExp, ...);
SymExp LSP_Textpage (SymExp, ...);
SymExp LSP_Textscr (SymExp, ...);
SymExp LSP_Times (SymExp, ...);
SymExp LSP_Trace (SymExp, ...);
SymExp LSP_Trans (SymExp, ...);
SymExp LSP_Type (SymExp, ...);
SymExp LSP_Unload_dialog (SymExp, ...);
SymExp LSP_Untrace (SymExp, ...);
SymExp LSP_Vector_image (SymExp, ...);
SymExp LSP_Ver (SymExp, ...);
SymExp LSP_Vmon (SymExp, ...);
SymExp LSP_Vports (SymExp, ...);
SymExp LSP_Wcmatch (SymExp, ...);
SymExp LSP_While (SymExp, ...);
SymExp LSP_WriteChar (SymExp, ...);
SymExp LSP_WriteLine (SymExp, ...);
SymExp LSP_Xdroom (SymExp, ...);
SymExp LSP_Xdsize (SymExp, ...);
SymExp LSP_Xload (SymExp, ...);
SymExp LSP_Xunload (SymExp, ...);
SymExp LSP_Zerop (SymExp, ...);
/* ---- end of the rows of builtins.def ---- */

#ifdef __cplusplus
}
#endif

/* The fast paths of generated code (macros over the functions above). */
#include "qvrfast.h"

#endif
