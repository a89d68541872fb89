/* module.c -- start-up of a compiled program and the registration
   wrappers' side of the ADS interface. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "adslib.h"
#include "lisp.h"

SymExp EndArgList, DOTTED, TrueExprPtr, QVRSubr, QVRExtSubr;
int t, nil, pi, Pi, Pause;
SymExp andExprPtr, applyExprPtr, condExprPtr, defunExprPtr, foreachExprPtr,
	ifExprPtr, mapcarExprPtr, orExprPtr, prognExprPtr, repeatExprPtr, setExprPtr,
	setqExprPtr, whileExprPtr;
FILE *LispOutput;
SymExp ReturnedValue;
int ReturnedSet;

static int Initialised;

/* The initial-value markers of InsLocal side by side, so that a binding
   in line (qvrfast.h) tells both apart by one comparison of addresses. */
struct LispCell QvrMarkerCells [2] = { { .Type = -1 }, { .Type = -1 } };

/* Markers: cells no Lisp value can be equal to. */
static SymExp Marker (void)
{
	SymExp x = LispAlloc (sizeof (struct LispCell));
	x->Type = -1;
	return x;
}

static void InitRuntime (void)
{
	if (Initialised) return;
	Initialised = 1;
	GC_INIT ();
	/* A heap of some size from the start: a small one is collected after
	   every few hundred kilobytes of garbage. */
	if (GC_get_heap_size () < (16u << 20)) GC_expand_hp ((16u << 20) - GC_get_heap_size ());
	LispOutput = stdout;
	EndArgList = Marker ();
	DOTTED = Marker ();
	QVRSubr = QvrMarkerCells;
	QVRExtSubr = QvrMarkerCells + 1;
	nil = InternAtom ("nil");
	t = InternAtom ("t");
	TrueExprPtr = AtomSymbol (t);
	AtomList [t].Value = TrueExprPtr;
	pi = Pi = InternAtom ("pi");
	AtomList [pi].Value = MakeReal (3.14159265358979323846);
	Pause = InternAtom ("pause");
	AtomList [Pause].Value = MakeString ("\\");
	NullSymbol = MakeSymbol ("");
	InstallBuiltins ();
	andExprPtr = MakeSymbol ("and");
	applyExprPtr = MakeSymbol ("apply");
	condExprPtr = MakeSymbol ("cond");
	defunExprPtr = MakeSymbol ("defun");
	foreachExprPtr = MakeSymbol ("foreach");
	ifExprPtr = MakeSymbol ("if");
	mapcarExprPtr = MakeSymbol ("mapcar");
	orExprPtr = MakeSymbol ("or");
	prognExprPtr = MakeSymbol ("progn");
	repeatExprPtr = MakeSymbol ("repeat");
	setExprPtr = MakeSymbol ("set");
	setqExprPtr = MakeSymbol ("setq");
	whileExprPtr = MakeSymbol ("while");
}

/* The hash size and the synchronisation mode belong to the drawing
   program's atom table; this table grows as it needs. */
void Quelda_Init (int argc, char *argv[], long hashSize, int syncMode)
{
	InitRuntime ();
}

void Quelda_InitArx (long hashSize, int syncMode)
{
	InitRuntime ();
}

/* After a registered function: its output is the caller's to see. */
void Quelda_link (HashTable *table, int a, int b)
{
	fflush (LispOutput);
}

/* A lone empty buffer stands for no arguments. */
void check_resbuf (struct resbuf **rb)
{
	if (*rb != NULL && (*rb)->rbnext == NULL
		&& ((*rb)->restype == RTNONE || (*rb)->restype == RTVOID))
		*rb = NULL;
}

static SymExp PointValue (const double *p, int n)
{
	SymExp list = NULL;
	while (n > 0) {
		--n;
		list = Cons (MakeReal (p [n]), list);
	}
	return list;
}

/* One value and the buffers it took; RTLB ... RTLE is a list, RTDOTE
   before its last value makes it dotted. */
static SymExp BufferValue (struct resbuf **rb);

static SymExp BufferList (struct resbuf **rb)
{
	SymExp head = NULL, *tail = &head;
	while (*rb != NULL && (*rb)->restype != RTLE) {
		if ((*rb)->restype == RTDOTE) {
			*rb = (*rb)->rbnext;
			if (*rb != NULL && (*rb)->restype != RTLE) *tail = BufferValue (rb);
			continue;
		}
		*tail = Cons (BufferValue (rb), NULL);
		tail = &Cdr (*tail);
	}
	if (*rb != NULL) *rb = (*rb)->rbnext;	/* the RTLE */
	return head;
}

static SymExp BufferValue (struct resbuf **rb)
{
	struct resbuf *b = *rb;
	*rb = b->rbnext;
	switch (b->restype) {
	case RTREAL: case RTANG: case RTORINT: return MakeReal (b->resval.rreal);
	case RTPOINT: return PointValue (b->resval.rpoint, 2);
	case RT3DPOINT: return PointValue (b->resval.rpoint, 3);
	case RTSHORT: return MakeNumber (b->resval.rint);
	case RTLONG: return MakeNumber ((int) b->resval.rlong);
	case RTSTR: return MakeString (b->resval.rstring ? b->resval.rstring : "");
	case RTENAME: return MakeHandle (LT_ENAME, b->resval.rlname [0]);
	case RTPICKS: return MakeHandle (LT_PICKSET, b->resval.rlname [0]);
	case RTT: return TrueExprPtr;
	case RTLB: return BufferList (rb);
	default: return NULL;	/* RTNIL and what has no Lisp value */
	}
}

/* The arguments of a registered function as a Lisp list. */
SymExp rb2Sym (struct resbuf **rb)
{
	SymExp head = NULL, *tail = &head;
	while (*rb != NULL) {
		*tail = Cons (BufferValue (rb), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

void WriteError (int code, const char *text)
{
	if (text != NULL)
		LispError ("%s", text);
	else if (code == errIncorrArgs)
		LispError ("incorrect number of arguments to a function");
	else
		LispError ("error %d", code);
}

/* The wrapper's result goes to the host, which prints it as the command
   line shows a value. Nothing is returned after an error. */
void returnADS (SymExp result)
{
	ReturnedValue = ERROR ? NULL : result;
	ReturnedSet = 1;
}

void ResetReturned (void)
{
	ReturnedValue = NULL;
	ReturnedSet = 0;
}
