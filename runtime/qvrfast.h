/* qvrfast.h -- the fast paths of generated code, included at the end of
   qvr.h (include that, not this). Nothing here is for people: the macros
   put the most frequent calls of generated code in line, each meaning
   exactly what the function of qvr.h it stands for means. */
#ifndef QVRFAST_H
#define QVRFAST_H

#ifndef QVR_H
#error "qvrfast.h is part of qvr.h: include qvr.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Generated code is built without optimisation, so its most frequent calls
   expand here into a few tests in line, with the function of qvr.h behind
   them for everything else; the results are the functions' own. The
   runtime's sources (lisp.h) and C++ see the plain functions. First what
   the paths reach; the names exist for them only. */

/* Every built-in behind its entry point, with its arguments as an array
   that ends in EndArgList; QvrCallBuiltin returns NULL at once when ERROR
   is set, as the entry points do. */
typedef SymExp QvrBuiltin (int argc, SymExp *argv);
/* ---- from builtins.def (tools/builtin-lists): functions ---- */
extern QvrBuiltin Fn_Abs, Fn_Acad_colordlg, Fn_Acad_helpdlg, Fn_Acad_strlsort, Fn_Action_tile,
	Fn_Add_list, Fn_Ads, Fn_Alert, Fn_Alloc, Fn_And, Fn_Angle, Fn_Angtof, Fn_Angtos, Fn_Append,
	Fn_Apply, Fn_Arx, Fn_Arxload, Fn_Arxunload, Fn_Ascii, Fn_Assoc, Fn_Atan, Fn_Atof, Fn_Atoi,
	Fn_Atom, Fn_AtomsFamily, Fn_BitNot, Fn_Boole, Fn_Boundp, Fn_Caaaar, Fn_Caaadr, Fn_Caaar,
	Fn_Caadar, Fn_Caaddr, Fn_Caadr, Fn_Caar, Fn_Cadaar, Fn_Cadadr, Fn_Cadar, Fn_Caddar, Fn_Cadddr,
	Fn_Caddr, Fn_Cadr, Fn_Car, Fn_Cdaaar, Fn_Cdaadr, Fn_Cdaar, Fn_Cdadar, Fn_Cdaddr, Fn_Cdadr,
	Fn_Cdar, Fn_Cddaar, Fn_Cddadr, Fn_Cddar, Fn_Cdddar, Fn_Cddddr, Fn_Cdddr, Fn_Cddr, Fn_Cdr,
	Fn_Chr, Fn_Client_data_tile, Fn_Close, Fn_Command, Fn_Cond, Fn_Cos, Fn_Cvunit, Fn_Defun,
	Fn_Dictnext, Fn_Dictsearch, Fn_Dimx_tile, Fn_Dimy_tile, Fn_Distance, Fn_Distof, Fn_Divide,
	Fn_Done_dialog, Fn_End_image, Fn_End_list, Fn_Entdel, Fn_Entget, Fn_Entlast, Fn_Entmake,
	Fn_Entmod, Fn_Entnext, Fn_Entsel, Fn_Entupd, Fn_Eq, Fn_Equal, Fn_Exit, Fn_Exp, Fn_Expand,
	Fn_Expt, Fn_Fill_image, Fn_Findfile, Fn_Fix, Fn_Float, Fn_Foreach, Fn_Gc, Fn_Gcd, Fn_Get_attr,
	Fn_Get_tile, Fn_Getangle, Fn_Getcfg, Fn_Getcname, Fn_Getcorner, Fn_Getdist, Fn_Getenv,
	Fn_Getfiled, Fn_Getint, Fn_Getkword, Fn_Getorient, Fn_Getpoint, Fn_Getreal, Fn_Getstring,
	Fn_Getvar, Fn_Graphscr, Fn_Grclear, Fn_Grdraw, Fn_Grread, Fn_Grtext, Fn_Grvecs, Fn_Handent,
	Fn_Help, Fn_If, Fn_Initget, Fn_Inters, Fn_Itoa, Fn_Lambda, Fn_Last, Fn_Length, Fn_LessEqual,
	Fn_LessThan, Fn_Listp, Fn_Load, Fn_Load_dialog, Fn_Log, Fn_Logand, Fn_Logior, Fn_Lsh,
	Fn_Mapcar, Fn_Max, Fn_Mem, Fn_Member, Fn_Menucmd, Fn_Min, Fn_Minus, Fn_Minusp, Fn_Mode_tile,
	Fn_MoreEqual, Fn_MoreThan, Fn_Namedobjdict, Fn_Nentsel, Fn_Nentselp, Fn_New_dialog, Fn_Not,
	Fn_Nth, Fn_Null, Fn_Numberp, Fn_NumEq, Fn_NumNotEq, Fn_OneMinus, Fn_OnePlus, Fn_Open, Fn_Or,
	Fn_Osnap, Fn_Plus, Fn_Polar, Fn_Prin1, Fn_Princ, Fn_Print, Fn_Progn, Fn_Prompt, Fn_Quit,
	Fn_Quote, Fn_QvrCOLCOLinline, Fn_QvrCOLCOLsetup, Fn_Read, Fn_ReadChar, Fn_ReadLine, Fn_Redraw,
	Fn_Regapp, Fn_Rem, Fn_Repeat, Fn_Reverse, Fn_Rtos, Fn_Set, Fn_Set_tile, Fn_Setcfg,
	Fn_Setfunhelp, Fn_Setq, Fn_Setvar, Fn_Setview, Fn_Sin, Fn_Slide_image, Fn_Snvalid, Fn_Sqrt,
	Fn_Ssadd, Fn_Ssdel, Fn_Ssget, Fn_Ssgetfirst, Fn_Sslength, Fn_Ssmemb, Fn_Ssname, Fn_Ssnamex,
	Fn_Sssetfirst, Fn_Start_dialog, Fn_Start_image, Fn_Start_list, Fn_StrCase, Fn_StrCat,
	Fn_StrLen, Fn_Subst, Fn_SubStr, Fn_Tablet, Fn_Tblnext, Fn_Tblobjname, Fn_Tblsearch,
	Fn_Term_dialog, Fn_Terpri, Fn_Textbox, Fn_Textpage, Fn_Textscr, Fn_Times, Fn_Trace, Fn_Trans,
	Fn_Type, Fn_Unload_dialog, Fn_Untrace, Fn_Vector_image, Fn_Ver, Fn_Vmon, Fn_Vports, Fn_Wcmatch,
	Fn_While, Fn_WriteChar, Fn_WriteLine, Fn_Xdroom, Fn_Xdsize, Fn_Xload, Fn_Xunload, Fn_Zerop;
/* ---- end of the rows of builtins.def ---- */
SymExp QvrCallBuiltin (QvrBuiltin *impl, SymExp *argv, int count);
SymExp LispCons (SymExp car, SymExp cdr);

/* Integers from QVR_INT_MIN on are made once, at start-up: integers are
   immutable, so one cell serves every use of a value. */
enum { QVR_INT_MIN = -256, QVR_INT_COUNT = 4352 };
extern struct LispCell *QvrIntCells;

/* The binding stack of atoms.c: one entry per shadowed value, in GC
   memory, from QvrBindings up to QvrBindingTop, with room up to
   QvrBindingEnd; the entries below QvrBindingFloor outlive commands. A
   binding in line needs room and the atom its place in the code has
   kept; DelLocal in line handles the two newest entries. */
struct QvrBinding { int Atom; SymExp Saved; };
extern struct QvrBinding *QvrBindings, *QvrBindingTop, *QvrBindingEnd, *QvrBindingFloor;
int QvrInsSite (int *site, const char *name, SymExp value);
extern struct LispCell QvrMarkerCells [2];	/* QVRSubr, QVRExtSubr */

/* Frames: the depth, and the part of the running thread's stack where a
   new frame is surely within the limit (set by the first InsertStack). */
extern int QvrFrameDepth, FrameLimit;
extern char *QvrStackFloor, *QvrStackTop;

/* A compiled function of a fixed argument count is called through a
   trampoline of that count, which checks the count of the call. */
enum { QVR_ARITIES = 9 };
extern SymExp QvrPendingFunction;
extern const QvrFunction QvrArityCalls [QVR_ARITIES];

/* The paths themselves, where the compiler has what they need (C with
   __VA_OPT__: GCC 8, Clang 6 on). */
#if !defined QVR_RUNTIME_SOURCE && !defined __cplusplus \
	&& (defined __clang__ ? __clang_major__ >= 6 : defined __GNUC__ && __GNUC__ >= 8)

#define QVR_INLINE static inline __attribute__ ((always_inline))
/* The paths are laid out for the common case; the calls behind them are
   out of the way. */
#define QVR_LIKELY(c) __builtin_expect (!!(c), 1)
#define QVR_UNLIKELY(c) __builtin_expect (!!(c), 0)

/* The make file passes no optimisation level, and generated code means
   the same at every level: GCC optimises what follows the header (the
   paths and the program's own functions) as -O2 would. Clang has no such
   pragma; there the paths are the macros below. */
#if defined __GNUC__ && !defined __clang__ && !defined __OPTIMIZE__
#pragma GCC optimize ("O2")
#endif

/* An argument list as an array and its length: no va_list on the way in
   (the entry points' arguments are all SymExp). */
#define QVR_ARGS(...) (SymExp []) { __VA_ARGS__ }, \
	(int) (sizeof ((SymExp []) { __VA_ARGS__ }) / sizeof (SymExp))
#define QVR_CALL(impl, ...) QvrCallBuiltin (impl, QVR_ARGS (__VA_ARGS__))

/* QVR_IF2 (fast, impl, args) is fast (args) for a list of exactly two
   members (one argument and EndArgList), QVR_IF3 for exactly three (two
   arguments); any other list goes to the built-in. The count is told by
   which members of the padded list are empty. */
#define QVR_FILLED(...) __VA_OPT__ (1)
#define QVR_MEMBERS2(a, b, c, ...) QVR_FILLED (b), QVR_FILLED (c)
#define QVR_MEMBERS3(a, b, c, d, ...) QVR_FILLED (c), QVR_FILLED (d)
#define QVR_CHOOSE(flags) QVR_CHOOSE_ (flags)
#define QVR_CHOOSE_(last, beyond) QVR_CHOSEN_ ## last ## beyond
#define QVR_CHOSEN_1(fast, impl, ...) fast (__VA_ARGS__)
#define QVR_CHOSEN_(fast, impl, ...) QVR_CALL (impl, __VA_ARGS__)
#define QVR_CHOSEN_11(fast, impl, ...) QVR_CALL (impl, __VA_ARGS__)
#define QVR_IF2(fast, impl, ...) QVR_CHOOSE (QVR_MEMBERS2 (__VA_ARGS__, , , )) (fast, impl, __VA_ARGS__)
#define QVR_IF3(fast, impl, ...) QVR_CHOOSE (QVR_MEMBERS3 (__VA_ARGS__, , , , )) (fast, impl, __VA_ARGS__)

/* Numbers. A constant (all that generated code passes) in the table's
   range is an address known at compile time. */
#define QVR_SMALL(value) ((unsigned) (value) - (unsigned) QVR_INT_MIN < (unsigned) QVR_INT_COUNT)
#define QVR_NUMBER(value) \
	do { \
		unsigned k_ = (unsigned) (value) - (unsigned) QVR_INT_MIN; \
		return __builtin_expect (k_ < (unsigned) QVR_INT_COUNT, 1) ? QvrIntCells + k_ : (MakeNumber) (value); \
	} while (0)

QVR_INLINE SymExp QvrMakeNumber (int value)
{
	QVR_NUMBER (value);
}
#define MakeNumber(value) (__builtin_constant_p (value) && QVR_SMALL (value) \
	? QvrIntCells + ((value) - QVR_INT_MIN) : QvrMakeNumber (value))

/* A real or string constant is made once for its place in the code (the
   cell kept in static memory, which the collector scans): no built-in
   changes a real or a string, and eq compares them by value, so one cell
   serves every evaluation, as the interpreter's constants do. */
QVR_INLINE SymExp QvrRealSite (double value, SymExp *site)
{
	return *site != NULL ? *site : (*site = (MakeReal) (value));
}
#define MakeReal(value) (__builtin_constant_p (value) \
	? QvrRealSite (value, ({ static SymExp qvr_real_; &qvr_real_; })) : (MakeReal) (value))

QVR_INLINE SymExp QvrStringSite (const char *text, SymExp *site)
{
	return *site != NULL ? *site : (*site = (MakeString) (text));
}
#define MakeString(text) __builtin_choose_expr (__builtin_constant_p (text), \
	QvrStringSite (text, ({ static SymExp qvr_string_; &qvr_string_; })), (MakeString) (text))

/* Integer arithmetic wraps around at 32 bits: done in unsigned. Division
   by 0 (an error) and by -1 (it may overflow) take the long way. */
#define QVR_INT(x) ((x) != NULL && (x)->Type == LT_INT)
#define QVR_U(x) ((unsigned) (x)->Cell.Number)
#define QVR_ARITHMETIC(name, test, result) \
	QVR_INLINE SymExp Qvr##name (SymExp a, SymExp b, SymExp end) \
	{ \
		if (QVR_LIKELY (!ERROR && QVR_INT (a) && QVR_INT (b) test)) { \
			int r = (int) (result); \
			QVR_NUMBER (r); \
		} \
		return QvrCallBuiltin (Fn_##name, (SymExp []) { a, b, end }, 3); \
	}
QVR_ARITHMETIC (Plus, , QVR_U (a) + QVR_U (b))
QVR_ARITHMETIC (Minus, , QVR_U (a) - QVR_U (b))
QVR_ARITHMETIC (Times, , QVR_U (a) * QVR_U (b))
QVR_ARITHMETIC (Divide, && b->Cell.Number != 0 && b->Cell.Number != -1, a->Cell.Number / b->Cell.Number)
#undef QVR_ARITHMETIC

#define QVR_STEP(name, delta) \
	QVR_INLINE SymExp Qvr##name (SymExp x, SymExp end) \
	{ \
		if (QVR_LIKELY (!ERROR && QVR_INT (x))) { \
			int r = (int) (QVR_U (x) + (delta)); \
			QVR_NUMBER (r); \
		} \
		return QvrCallBuiltin (Fn_##name, (SymExp []) { x, end }, 2); \
	}
QVR_STEP (OnePlus, 1u) QVR_STEP (OneMinus, ~0u)
#undef QVR_STEP

#define QVR_COMPARE(name, op) \
	QVR_INLINE SymExp Qvr##name (SymExp a, SymExp b, SymExp end) \
	{ \
		if (QVR_LIKELY (!ERROR && QVR_INT (a) && QVR_INT (b))) return a->Cell.Number op b->Cell.Number ? TrueExprPtr : NULL; \
		return QvrCallBuiltin (Fn_##name, (SymExp []) { a, b, end }, 3); \
	}
QVR_COMPARE (NumEq, ==) QVR_COMPARE (NumNotEq, !=) QVR_COMPARE (LessThan, <)
QVR_COMPARE (LessEqual, <=) QVR_COMPARE (MoreThan, >) QVR_COMPARE (MoreEqual, >=)
#undef QVR_COMPARE

/* car and cdr of pairs and nil (anything else: the built-in has the
   message for it); null and not. */
#define QVR_WALK(name, body) \
	QVR_INLINE SymExp Qvr##name (SymExp x, SymExp end) \
	{ \
		if (QVR_LIKELY (!ERROR)) { body } \
		return QvrCallBuiltin (Fn_##name, (SymExp []) { x, end }, 2); \
	}
#define QVR_PAIR(x) ((x)->Type == LT_CONS)
QVR_WALK (Car, if (x == NULL) return NULL; if (QVR_PAIR (x)) return x->Cell.Cons.Car;)
QVR_WALK (Cdr, if (x == NULL) return NULL; if (QVR_PAIR (x)) return x->Cell.Cons.Cdr;)
QVR_WALK (Cadr, if (x == NULL) return NULL;
	if (QVR_PAIR (x)) {
		SymExp rest = x->Cell.Cons.Cdr;
		if (rest == NULL) return NULL;
		if (QVR_PAIR (rest)) return rest->Cell.Cons.Car;
	})
QVR_WALK (Cddr, if (x == NULL) return NULL;
	if (QVR_PAIR (x)) {
		SymExp rest = x->Cell.Cons.Cdr;
		if (rest == NULL) return NULL;
		if (QVR_PAIR (rest)) return rest->Cell.Cons.Cdr;
	})
QVR_WALK (Null, if (x != EndArgList) return x == NULL ? TrueExprPtr : NULL;)
QVR_WALK (Not, if (x != EndArgList) return x == NULL ? TrueExprPtr : NULL;)
#undef QVR_WALK

/* cons takes two arguments, the second possibly EndArgList for nil, and
   a closing EndArgList or not; it gives a pair even with an error
   pending. */
QVR_INLINE SymExp QvrCons (SymExp car, SymExp cdr, SymExp end)
{
	return LispCons (car, cdr == EndArgList ? NULL : cdr);
}

QVR_INLINE SymExp QvrConsArray (SymExp *v, int n)
{
	if (n >= 2) return LispCons (v [0], v [1] == EndArgList ? NULL : v [1]);
	return (LSP_Cons) (v [0]);
}
#define QVR_CONS_1(...) QvrCons (__VA_ARGS__)
#define QVR_CONS_(...) QvrConsArray (QVR_ARGS (__VA_ARGS__))
#define QVR_CONS_11(...) QvrConsArray (QVR_ARGS (__VA_ARGS__))
#define QVR_CONS_CHOOSE(flags) QVR_CONS_CHOOSE_ (flags)
#define QVR_CONS_CHOOSE_(last, beyond) QVR_CONS_ ## last ## beyond

#define LSP_Plus(...) QVR_IF3 (QvrPlus, Fn_Plus, __VA_ARGS__)
#define LSP_Minus(...) QVR_IF3 (QvrMinus, Fn_Minus, __VA_ARGS__)
#define LSP_Times(...) QVR_IF3 (QvrTimes, Fn_Times, __VA_ARGS__)
#define LSP_Divide(...) QVR_IF3 (QvrDivide, Fn_Divide, __VA_ARGS__)
#define LSP_OnePlus(...) QVR_IF2 (QvrOnePlus, Fn_OnePlus, __VA_ARGS__)
#define LSP_OneMinus(...) QVR_IF2 (QvrOneMinus, Fn_OneMinus, __VA_ARGS__)
#define LSP_NumEq(...) QVR_IF3 (QvrNumEq, Fn_NumEq, __VA_ARGS__)
#define LSP_NumNotEq(...) QVR_IF3 (QvrNumNotEq, Fn_NumNotEq, __VA_ARGS__)
#define LSP_LessThan(...) QVR_IF3 (QvrLessThan, Fn_LessThan, __VA_ARGS__)
#define LSP_LessEqual(...) QVR_IF3 (QvrLessEqual, Fn_LessEqual, __VA_ARGS__)
#define LSP_MoreThan(...) QVR_IF3 (QvrMoreThan, Fn_MoreThan, __VA_ARGS__)
#define LSP_MoreEqual(...) QVR_IF3 (QvrMoreEqual, Fn_MoreEqual, __VA_ARGS__)
#define LSP_Car(...) QVR_IF2 (QvrCar, Fn_Car, __VA_ARGS__)
#define LSP_Cdr(...) QVR_IF2 (QvrCdr, Fn_Cdr, __VA_ARGS__)
#define LSP_Cadr(...) QVR_IF2 (QvrCadr, Fn_Cadr, __VA_ARGS__)
#define LSP_Cddr(...) QVR_IF2 (QvrCddr, Fn_Cddr, __VA_ARGS__)
#define LSP_Null(...) QVR_IF2 (QvrNull, Fn_Null, __VA_ARGS__)
#define LSP_Not(...) QVR_IF2 (QvrNot, Fn_Not, __VA_ARGS__)
#define LSP_Cons(...) QVR_CONS_CHOOSE (QVR_MEMBERS3 (__VA_ARGS__, , , , )) (__VA_ARGS__)
/* ---- from builtins.def (tools/builtin-lists): calls ---- */
#define LSP_Abs(...) QVR_CALL (Fn_Abs, __VA_ARGS__)
#define LSP_Acad_colordlg(...) QVR_CALL (Fn_Acad_colordlg, __VA_ARGS__)
#define LSP_Acad_helpdlg(...) QVR_CALL (Fn_Acad_helpdlg, __VA_ARGS__)
#define LSP_Acad_strlsort(...) QVR_CALL (Fn_Acad_strlsort, __VA_ARGS__)
#define LSP_Action_tile(...) QVR_CALL (Fn_Action_tile, __VA_ARGS__)
#define LSP_Add_list(...) QVR_CALL (Fn_Add_list, __VA_ARGS__)
#define LSP_Ads(...) QVR_CALL (Fn_Ads, __VA_ARGS__)
#define LSP_Alert(...) QVR_CALL (Fn_Alert, __VA_ARGS__)
#define LSP_Alloc(...) QVR_CALL (Fn_Alloc, __VA_ARGS__)
#define LSP_And(...) QVR_CALL (Fn_And, __VA_ARGS__)
#define LSP_Angle(...) QVR_CALL (Fn_Angle, __VA_ARGS__)
#define LSP_Angtof(...) QVR_CALL (Fn_Angtof, __VA_ARGS__)
#define LSP_Angtos(...) QVR_CALL (Fn_Angtos, __VA_ARGS__)
#define LSP_Append(...) QVR_CALL (Fn_Append, __VA_ARGS__)
#define LSP_Apply(...) QVR_CALL (Fn_Apply, __VA_ARGS__)
#define LSP_Arx(...) QVR_CALL (Fn_Arx, __VA_ARGS__)
#define LSP_Arxload(...) QVR_CALL (Fn_Arxload, __VA_ARGS__)
#define LSP_Arxunload(...) QVR_CALL (Fn_Arxunload, __VA_ARGS__)
#define LSP_Ascii(...) QVR_CALL (Fn_Ascii, __VA_ARGS__)
#define LSP_Assoc(...) QVR_CALL (Fn_Assoc, __VA_ARGS__)
#define LSP_Atan(...) QVR_CALL (Fn_Atan, __VA_ARGS__)
#define LSP_Atof(...) QVR_CALL (Fn_Atof, __VA_ARGS__)
#define LSP_Atoi(...) QVR_CALL (Fn_Atoi, __VA_ARGS__)
#define LSP_Atom(...) QVR_CALL (Fn_Atom, __VA_ARGS__)
#define LSP_AtomsFamily(...) QVR_CALL (Fn_AtomsFamily, __VA_ARGS__)
#define LSP_BitNot(...) QVR_CALL (Fn_BitNot, __VA_ARGS__)
#define LSP_Boole(...) QVR_CALL (Fn_Boole, __VA_ARGS__)
#define LSP_Boundp(...) QVR_CALL (Fn_Boundp, __VA_ARGS__)
#define LSP_Caaaar(...) QVR_CALL (Fn_Caaaar, __VA_ARGS__)
#define LSP_Caaadr(...) QVR_CALL (Fn_Caaadr, __VA_ARGS__)
#define LSP_Caaar(...) QVR_CALL (Fn_Caaar, __VA_ARGS__)
#define LSP_Caadar(...) QVR_CALL (Fn_Caadar, __VA_ARGS__)
#define LSP_Caaddr(...) QVR_CALL (Fn_Caaddr, __VA_ARGS__)
#define LSP_Caadr(...) QVR_CALL (Fn_Caadr, __VA_ARGS__)
#define LSP_Caar(...) QVR_CALL (Fn_Caar, __VA_ARGS__)
#define LSP_Cadaar(...) QVR_CALL (Fn_Cadaar, __VA_ARGS__)
#define LSP_Cadadr(...) QVR_CALL (Fn_Cadadr, __VA_ARGS__)
#define LSP_Cadar(...) QVR_CALL (Fn_Cadar, __VA_ARGS__)
#define LSP_Caddar(...) QVR_CALL (Fn_Caddar, __VA_ARGS__)
#define LSP_Cadddr(...) QVR_CALL (Fn_Cadddr, __VA_ARGS__)
#define LSP_Caddr(...) QVR_CALL (Fn_Caddr, __VA_ARGS__)
#define LSP_Cdaaar(...) QVR_CALL (Fn_Cdaaar, __VA_ARGS__)
#define LSP_Cdaadr(...) QVR_CALL (Fn_Cdaadr, __VA_ARGS__)
#define LSP_Cdaar(...) QVR_CALL (Fn_Cdaar, __VA_ARGS__)
#define LSP_Cdadar(...) QVR_CALL (Fn_Cdadar, __VA_ARGS__)
#define LSP_Cdaddr(...) QVR_CALL (Fn_Cdaddr, __VA_ARGS__)
#define LSP_Cdadr(...) QVR_CALL (Fn_Cdadr, __VA_ARGS__)
#define LSP_Cdar(...) QVR_CALL (Fn_Cdar, __VA_ARGS__)
#define LSP_Cddaar(...) QVR_CALL (Fn_Cddaar, __VA_ARGS__)
#define LSP_Cddadr(...) QVR_CALL (Fn_Cddadr, __VA_ARGS__)
#define LSP_Cddar(...) QVR_CALL (Fn_Cddar, __VA_ARGS__)
#define LSP_Cdddar(...) QVR_CALL (Fn_Cdddar, __VA_ARGS__)
#define LSP_Cddddr(...) QVR_CALL (Fn_Cddddr, __VA_ARGS__)
#define LSP_Cdddr(...) QVR_CALL (Fn_Cdddr, __VA_ARGS__)
#define LSP_Chr(...) QVR_CALL (Fn_Chr, __VA_ARGS__)
#define LSP_Client_data_tile(...) QVR_CALL (Fn_Client_data_tile, __VA_ARGS__)
#define LSP_Close(...) QVR_CALL (Fn_Close, __VA_ARGS__)
#define LSP_Command(...) QVR_CALL (Fn_Command, __VA_ARGS__)
#define LSP_Cond(...) QVR_CALL (Fn_Cond, __VA_ARGS__)
#define LSP_Cos(...) QVR_CALL (Fn_Cos, __VA_ARGS__)
#define LSP_Cvunit(...) QVR_CALL (Fn_Cvunit, __VA_ARGS__)
#define LSP_Defun(...) QVR_CALL (Fn_Defun, __VA_ARGS__)
#define LSP_Dictnext(...) QVR_CALL (Fn_Dictnext, __VA_ARGS__)
#define LSP_Dictsearch(...) QVR_CALL (Fn_Dictsearch, __VA_ARGS__)
#define LSP_Dimx_tile(...) QVR_CALL (Fn_Dimx_tile, __VA_ARGS__)
#define LSP_Dimy_tile(...) QVR_CALL (Fn_Dimy_tile, __VA_ARGS__)
#define LSP_Distance(...) QVR_CALL (Fn_Distance, __VA_ARGS__)
#define LSP_Distof(...) QVR_CALL (Fn_Distof, __VA_ARGS__)
#define LSP_Done_dialog(...) QVR_CALL (Fn_Done_dialog, __VA_ARGS__)
#define LSP_End_image(...) QVR_CALL (Fn_End_image, __VA_ARGS__)
#define LSP_End_list(...) QVR_CALL (Fn_End_list, __VA_ARGS__)
#define LSP_Entdel(...) QVR_CALL (Fn_Entdel, __VA_ARGS__)
#define LSP_Entget(...) QVR_CALL (Fn_Entget, __VA_ARGS__)
#define LSP_Entlast(...) QVR_CALL (Fn_Entlast, __VA_ARGS__)
#define LSP_Entmake(...) QVR_CALL (Fn_Entmake, __VA_ARGS__)
#define LSP_Entmod(...) QVR_CALL (Fn_Entmod, __VA_ARGS__)
#define LSP_Entnext(...) QVR_CALL (Fn_Entnext, __VA_ARGS__)
#define LSP_Entsel(...) QVR_CALL (Fn_Entsel, __VA_ARGS__)
#define LSP_Entupd(...) QVR_CALL (Fn_Entupd, __VA_ARGS__)
#define LSP_Eq(...) QVR_CALL (Fn_Eq, __VA_ARGS__)
#define LSP_Equal(...) QVR_CALL (Fn_Equal, __VA_ARGS__)
#define LSP_Exit(...) QVR_CALL (Fn_Exit, __VA_ARGS__)
#define LSP_Exp(...) QVR_CALL (Fn_Exp, __VA_ARGS__)
#define LSP_Expand(...) QVR_CALL (Fn_Expand, __VA_ARGS__)
#define LSP_Expt(...) QVR_CALL (Fn_Expt, __VA_ARGS__)
#define LSP_Fill_image(...) QVR_CALL (Fn_Fill_image, __VA_ARGS__)
#define LSP_Findfile(...) QVR_CALL (Fn_Findfile, __VA_ARGS__)
#define LSP_Fix(...) QVR_CALL (Fn_Fix, __VA_ARGS__)
#define LSP_Float(...) QVR_CALL (Fn_Float, __VA_ARGS__)
#define LSP_Foreach(...) QVR_CALL (Fn_Foreach, __VA_ARGS__)
#define LSP_Gc(...) QVR_CALL (Fn_Gc, __VA_ARGS__)
#define LSP_Gcd(...) QVR_CALL (Fn_Gcd, __VA_ARGS__)
#define LSP_Get_attr(...) QVR_CALL (Fn_Get_attr, __VA_ARGS__)
#define LSP_Get_tile(...) QVR_CALL (Fn_Get_tile, __VA_ARGS__)
#define LSP_Getangle(...) QVR_CALL (Fn_Getangle, __VA_ARGS__)
#define LSP_Getcfg(...) QVR_CALL (Fn_Getcfg, __VA_ARGS__)
#define LSP_Getcname(...) QVR_CALL (Fn_Getcname, __VA_ARGS__)
#define LSP_Getcorner(...) QVR_CALL (Fn_Getcorner, __VA_ARGS__)
#define LSP_Getdist(...) QVR_CALL (Fn_Getdist, __VA_ARGS__)
#define LSP_Getenv(...) QVR_CALL (Fn_Getenv, __VA_ARGS__)
#define LSP_Getfiled(...) QVR_CALL (Fn_Getfiled, __VA_ARGS__)
#define LSP_Getint(...) QVR_CALL (Fn_Getint, __VA_ARGS__)
#define LSP_Getkword(...) QVR_CALL (Fn_Getkword, __VA_ARGS__)
#define LSP_Getorient(...) QVR_CALL (Fn_Getorient, __VA_ARGS__)
#define LSP_Getpoint(...) QVR_CALL (Fn_Getpoint, __VA_ARGS__)
#define LSP_Getreal(...) QVR_CALL (Fn_Getreal, __VA_ARGS__)
#define LSP_Getstring(...) QVR_CALL (Fn_Getstring, __VA_ARGS__)
#define LSP_Getvar(...) QVR_CALL (Fn_Getvar, __VA_ARGS__)
#define LSP_Graphscr(...) QVR_CALL (Fn_Graphscr, __VA_ARGS__)
#define LSP_Grclear(...) QVR_CALL (Fn_Grclear, __VA_ARGS__)
#define LSP_Grdraw(...) QVR_CALL (Fn_Grdraw, __VA_ARGS__)
#define LSP_Grread(...) QVR_CALL (Fn_Grread, __VA_ARGS__)
#define LSP_Grtext(...) QVR_CALL (Fn_Grtext, __VA_ARGS__)
#define LSP_Grvecs(...) QVR_CALL (Fn_Grvecs, __VA_ARGS__)
#define LSP_Handent(...) QVR_CALL (Fn_Handent, __VA_ARGS__)
#define LSP_Help(...) QVR_CALL (Fn_Help, __VA_ARGS__)
#define LSP_If(...) QVR_CALL (Fn_If, __VA_ARGS__)
#define LSP_Initget(...) QVR_CALL (Fn_Initget, __VA_ARGS__)
#define LSP_Inters(...) QVR_CALL (Fn_Inters, __VA_ARGS__)
#define LSP_Itoa(...) QVR_CALL (Fn_Itoa, __VA_ARGS__)
#define LSP_Lambda(...) QVR_CALL (Fn_Lambda, __VA_ARGS__)
#define LSP_Last(...) QVR_CALL (Fn_Last, __VA_ARGS__)
#define LSP_Length(...) QVR_CALL (Fn_Length, __VA_ARGS__)
#define LSP_Listp(...) QVR_CALL (Fn_Listp, __VA_ARGS__)
#define LSP_Load(...) QVR_CALL (Fn_Load, __VA_ARGS__)
#define LSP_Load_dialog(...) QVR_CALL (Fn_Load_dialog, __VA_ARGS__)
#define LSP_Log(...) QVR_CALL (Fn_Log, __VA_ARGS__)
#define LSP_Logand(...) QVR_CALL (Fn_Logand, __VA_ARGS__)
#define LSP_Logior(...) QVR_CALL (Fn_Logior, __VA_ARGS__)
#define LSP_Lsh(...) QVR_CALL (Fn_Lsh, __VA_ARGS__)
#define LSP_Mapcar(...) QVR_CALL (Fn_Mapcar, __VA_ARGS__)
#define LSP_Max(...) QVR_CALL (Fn_Max, __VA_ARGS__)
#define LSP_Mem(...) QVR_CALL (Fn_Mem, __VA_ARGS__)
#define LSP_Member(...) QVR_CALL (Fn_Member, __VA_ARGS__)
#define LSP_Menucmd(...) QVR_CALL (Fn_Menucmd, __VA_ARGS__)
#define LSP_Min(...) QVR_CALL (Fn_Min, __VA_ARGS__)
#define LSP_Minusp(...) QVR_CALL (Fn_Minusp, __VA_ARGS__)
#define LSP_Mode_tile(...) QVR_CALL (Fn_Mode_tile, __VA_ARGS__)
#define LSP_Namedobjdict(...) QVR_CALL (Fn_Namedobjdict, __VA_ARGS__)
#define LSP_Nentsel(...) QVR_CALL (Fn_Nentsel, __VA_ARGS__)
#define LSP_Nentselp(...) QVR_CALL (Fn_Nentselp, __VA_ARGS__)
#define LSP_New_dialog(...) QVR_CALL (Fn_New_dialog, __VA_ARGS__)
#define LSP_Nth(...) QVR_CALL (Fn_Nth, __VA_ARGS__)
#define LSP_Numberp(...) QVR_CALL (Fn_Numberp, __VA_ARGS__)
#define LSP_Open(...) QVR_CALL (Fn_Open, __VA_ARGS__)
#define LSP_Or(...) QVR_CALL (Fn_Or, __VA_ARGS__)
#define LSP_Osnap(...) QVR_CALL (Fn_Osnap, __VA_ARGS__)
#define LSP_Polar(...) QVR_CALL (Fn_Polar, __VA_ARGS__)
#define LSP_Prin1(...) QVR_CALL (Fn_Prin1, __VA_ARGS__)
#define LSP_Princ(...) QVR_CALL (Fn_Princ, __VA_ARGS__)
#define LSP_Print(...) QVR_CALL (Fn_Print, __VA_ARGS__)
#define LSP_Progn(...) QVR_CALL (Fn_Progn, __VA_ARGS__)
#define LSP_Prompt(...) QVR_CALL (Fn_Prompt, __VA_ARGS__)
#define LSP_Quit(...) QVR_CALL (Fn_Quit, __VA_ARGS__)
#define LSP_Quote(...) QVR_CALL (Fn_Quote, __VA_ARGS__)
#define LSP_QvrCOLCOLinline(...) QVR_CALL (Fn_QvrCOLCOLinline, __VA_ARGS__)
#define LSP_QvrCOLCOLsetup(...) QVR_CALL (Fn_QvrCOLCOLsetup, __VA_ARGS__)
#define LSP_Read(...) QVR_CALL (Fn_Read, __VA_ARGS__)
#define LSP_ReadChar(...) QVR_CALL (Fn_ReadChar, __VA_ARGS__)
#define LSP_ReadLine(...) QVR_CALL (Fn_ReadLine, __VA_ARGS__)
#define LSP_Redraw(...) QVR_CALL (Fn_Redraw, __VA_ARGS__)
#define LSP_Regapp(...) QVR_CALL (Fn_Regapp, __VA_ARGS__)
#define LSP_Rem(...) QVR_CALL (Fn_Rem, __VA_ARGS__)
#define LSP_Repeat(...) QVR_CALL (Fn_Repeat, __VA_ARGS__)
#define LSP_Reverse(...) QVR_CALL (Fn_Reverse, __VA_ARGS__)
#define LSP_Rtos(...) QVR_CALL (Fn_Rtos, __VA_ARGS__)
#define LSP_Set(...) QVR_CALL (Fn_Set, __VA_ARGS__)
#define LSP_Set_tile(...) QVR_CALL (Fn_Set_tile, __VA_ARGS__)
#define LSP_Setcfg(...) QVR_CALL (Fn_Setcfg, __VA_ARGS__)
#define LSP_Setfunhelp(...) QVR_CALL (Fn_Setfunhelp, __VA_ARGS__)
#define LSP_Setq(...) QVR_CALL (Fn_Setq, __VA_ARGS__)
#define LSP_Setvar(...) QVR_CALL (Fn_Setvar, __VA_ARGS__)
#define LSP_Setview(...) QVR_CALL (Fn_Setview, __VA_ARGS__)
#define LSP_Sin(...) QVR_CALL (Fn_Sin, __VA_ARGS__)
#define LSP_Slide_image(...) QVR_CALL (Fn_Slide_image, __VA_ARGS__)
#define LSP_Snvalid(...) QVR_CALL (Fn_Snvalid, __VA_ARGS__)
#define LSP_Sqrt(...) QVR_CALL (Fn_Sqrt, __VA_ARGS__)
#define LSP_Ssadd(...) QVR_CALL (Fn_Ssadd, __VA_ARGS__)
#define LSP_Ssdel(...) QVR_CALL (Fn_Ssdel, __VA_ARGS__)
#define LSP_Ssget(...) QVR_CALL (Fn_Ssget, __VA_ARGS__)
#define LSP_Ssgetfirst(...) QVR_CALL (Fn_Ssgetfirst, __VA_ARGS__)
#define LSP_Sslength(...) QVR_CALL (Fn_Sslength, __VA_ARGS__)
#define LSP_Ssmemb(...) QVR_CALL (Fn_Ssmemb, __VA_ARGS__)
#define LSP_Ssname(...) QVR_CALL (Fn_Ssname, __VA_ARGS__)
#define LSP_Ssnamex(...) QVR_CALL (Fn_Ssnamex, __VA_ARGS__)
#define LSP_Sssetfirst(...) QVR_CALL (Fn_Sssetfirst, __VA_ARGS__)
#define LSP_Start_dialog(...) QVR_CALL (Fn_Start_dialog, __VA_ARGS__)
#define LSP_Start_image(...) QVR_CALL (Fn_Start_image, __VA_ARGS__)
#define LSP_Start_list(...) QVR_CALL (Fn_Start_list, __VA_ARGS__)
#define LSP_StrCase(...) QVR_CALL (Fn_StrCase, __VA_ARGS__)
#define LSP_StrCat(...) QVR_CALL (Fn_StrCat, __VA_ARGS__)
#define LSP_StrLen(...) QVR_CALL (Fn_StrLen, __VA_ARGS__)
#define LSP_Subst(...) QVR_CALL (Fn_Subst, __VA_ARGS__)
#define LSP_SubStr(...) QVR_CALL (Fn_SubStr, __VA_ARGS__)
#define LSP_Tablet(...) QVR_CALL (Fn_Tablet, __VA_ARGS__)
#define LSP_Tblnext(...) QVR_CALL (Fn_Tblnext, __VA_ARGS__)
#define LSP_Tblobjname(...) QVR_CALL (Fn_Tblobjname, __VA_ARGS__)
#define LSP_Tblsearch(...) QVR_CALL (Fn_Tblsearch, __VA_ARGS__)
#define LSP_Term_dialog(...) QVR_CALL (Fn_Term_dialog, __VA_ARGS__)
#define LSP_Terpri(...) QVR_CALL (Fn_Terpri, __VA_ARGS__)
#define LSP_Textbox(...) QVR_CALL (Fn_Textbox, __VA_ARGS__)
#define LSP_Textpage(...) QVR_CALL (Fn_Textpage, __VA_ARGS__)
#define LSP_Textscr(...) QVR_CALL (Fn_Textscr, __VA_ARGS__)
#define LSP_Trace(...) QVR_CALL (Fn_Trace, __VA_ARGS__)
#define LSP_Trans(...) QVR_CALL (Fn_Trans, __VA_ARGS__)
#define LSP_Type(...) QVR_CALL (Fn_Type, __VA_ARGS__)
#define LSP_Unload_dialog(...) QVR_CALL (Fn_Unload_dialog, __VA_ARGS__)
#define LSP_Untrace(...) QVR_CALL (Fn_Untrace, __VA_ARGS__)
#define LSP_Vector_image(...) QVR_CALL (Fn_Vector_image, __VA_ARGS__)
#define LSP_Ver(...) QVR_CALL (Fn_Ver, __VA_ARGS__)
#define LSP_Vmon(...) QVR_CALL (Fn_Vmon, __VA_ARGS__)
#define LSP_Vports(...) QVR_CALL (Fn_Vports, __VA_ARGS__)
#define LSP_Wcmatch(...) QVR_CALL (Fn_Wcmatch, __VA_ARGS__)
#define LSP_While(...) QVR_CALL (Fn_While, __VA_ARGS__)
#define LSP_WriteChar(...) QVR_CALL (Fn_WriteChar, __VA_ARGS__)
#define LSP_WriteLine(...) QVR_CALL (Fn_WriteLine, __VA_ARGS__)
#define LSP_Xdroom(...) QVR_CALL (Fn_Xdroom, __VA_ARGS__)
#define LSP_Xdsize(...) QVR_CALL (Fn_Xdsize, __VA_ARGS__)
#define LSP_Xload(...) QVR_CALL (Fn_Xload, __VA_ARGS__)
#define LSP_Xunload(...) QVR_CALL (Fn_Xunload, __VA_ARGS__)
#define LSP_Zerop(...) QVR_CALL (Fn_Zerop, __VA_ARGS__)
/* ---- end of the rows of builtins.def ---- */

/* Bindings. Names of locals are string literals: each place in the code
   that binds one keeps its atom (-1 until it is known; atom 0, nil, keeps
   its value and takes the long way). Other names take the function. */
QVR_INLINE int QvrInsLiteral (HashTable *table, const char *name, SymExp value, int *site)
{
	struct QvrBinding *b = QvrBindingTop;
	int atom = *site;
	/* The markers are told by their addresses, which the linker knows. */
	int marker = (__UINTPTR_TYPE__) value - (__UINTPTR_TYPE__) QvrMarkerCells < sizeof QvrMarkerCells;
	if (QVR_LIKELY (atom > 0 && b < QvrBindingEnd && !marker)) {
		HashTable *row = AtomList + atom;
		QvrBindingTop = b + 1;
		b->Atom = atom;
		b->Saved = row->Value;
		row->Value = value;
		return atom;
	}
	return QvrInsSite (site, name, value);
}
#define InsLocal(table, name, value) __builtin_choose_expr (__builtin_constant_p (name), \
	QvrInsLiteral (table, name, value, ({ static int qvr_site_ = -1; &qvr_site_; })), \
	(InsLocal) (table, name, value))

QVR_INLINE void QvrInsTmpLocal (HashTable *table, int atom)
{
	struct QvrBinding *b = QvrBindingTop;
	if (b < QvrBindingEnd) {
		QvrBindingTop = b + 1;
		b->Atom = atom;
		b->Saved = AtomList [atom].Value;
	} else {
		(InsTmpLocal) (table, atom);
	}
}
#define InsTmpLocal(table, atom) QvrInsTmpLocal (table, atom)

/* The newest entry leaves with the done entries below it; one of the
   eight below the newest is marked done (generated code deletes a
   function's locals in the order it made them, so the first of a few
   parameters is found there); anything else is atoms.c's. Where there
   are four entries above the floor, the four newest are compared after
   one test of room, without a loop. */
QVR_INLINE void QvrPopBinding (struct QvrBinding *b, struct QvrBinding *floor, int atom)
{
	AtomList [atom].Value = b->Saved;
	b->Saved = NULL;
	while (b > floor && b [-1].Atom < 0) --b;
	QvrBindingTop = b;
}

QVR_INLINE void QvrMarkBinding (struct QvrBinding *b, int atom)
{
	AtomList [atom].Value = b->Saved;
	b->Atom = -1;
	b->Saved = NULL;
}

QVR_INLINE void QvrDelLocal (HashTable *table, int atom)
{
	if (QVR_UNLIKELY (QvrBreakPending)) QvrTakeBreak ();
	struct QvrBinding *b = QvrBindingTop, *floor = QvrBindingFloor;
	if (QVR_LIKELY (b - floor >= 4)) {
		if (b [-1].Atom == atom) { QvrPopBinding (b - 1, floor, atom); return; }
		if (b [-2].Atom == atom) { QvrMarkBinding (b - 2, atom); return; }
		if (b [-3].Atom == atom) { QvrMarkBinding (b - 3, atom); return; }
		if (b [-4].Atom == atom) { QvrMarkBinding (b - 4, atom); return; }
	}
	if (b > floor) {
		--b;
		if (b->Atom == atom) { QvrPopBinding (b, floor, atom); return; }
		for (int k = 0; k < 8 && b > floor; ++k) {
			--b;
			if (b->Atom == atom) { QvrMarkBinding (b, atom); return; }
		}
	}
	(DelLocal) (table, atom);
}
#define DelLocal(table, atom) QvrDelLocal (table, atom)

/* Frames. Generated code passes its array and a constant size (the macro
   names both twice), so the clearing is a few stores; InsertStack itself
   clears once more when the frame is not surely within the limit. */
QVR_INLINE void QvrEnterStack (SymExp *stack, int size)
{
	char *here = (char *) stack;
	if (QVR_LIKELY (QvrFrameDepth < FrameLimit && here > QvrStackFloor && here < QvrStackTop)) ++QvrFrameDepth;
	else (InsertStack) (stack, size);
}
#define InsertStack(stack, size) \
	(__builtin_memset (stack, 0, sizeof (SymExp) * (size_t) (size)), QvrEnterStack (stack, size))

QVR_INLINE void QvrRemoveStack (void)
{
	if (QVR_LIKELY (QvrFrameDepth > 0)) --QvrFrameDepth;
}
#define RemoveStack() QvrRemoveStack ()

/* Function values. */
QVR_INLINE int QvrIsFunction (SymExp x)
{
	return x != NULL && (unsigned) (x->Type - LT_SUBR) <= (unsigned) (LT_USUBR - LT_SUBR);
}
#define IsFunction(x) QvrIsFunction (x)

QVR_INLINE QvrFunction QvrGetFunction (SymExp x)
{
	if (QVR_LIKELY (x != NULL && x->Type == LT_USUBR && (unsigned) x->Cell.Usubr.ArgCount < (unsigned) QVR_ARITIES)) {
		QvrPendingFunction = x;
		return QvrArityCalls [x->Cell.Usubr.ArgCount];
	}
	return (GetFunction) (x);
}
#define GetFunction(x) QvrGetFunction (x)

#endif /* fast paths */

#ifdef __cplusplus
}
#endif

#endif
