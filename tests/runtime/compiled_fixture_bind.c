/* Functions written as qvr writes compiled functions (same calls, same
   order, same error exits), so that the tests exercise the runtime the way
   generated code does. */
#include "qvr.h"

#define ERRORCHECK if (ERROR) goto ExitProc

static int X, I, FixCallee, FixCaller, FixRecurse;

/* (defun fix-callee () x) */
static SymExp FixCallee___0 (SymExp _END_)
{
	SymExp stack [1];
	InsertStack (stack, 1);
	ERRORCHECK;
	stack [0] = GetLocal (AtomList, X);
ExitProc:
	RemoveStack ();
	return stack [0];
}

/* (defun fix-caller (x) (fix-callee)) */
static SymExp FixCaller___1 (SymExp _arg0_, SymExp _END_)
{
	SymExp stack [2];
	int X;
	X = InsLocal (AtomList, "x", _arg0_);
	InsertStack (stack, 2);
	ERRORCHECK;
	stack [1] = GetLocal (AtomList, FixCallee);
	if (stack [1]) {
		if (IsFunction (stack [1])) {
			SymExp (*f)() = GetFunction (stack [1]);
			stack [0] = f (EndArgList);
		} else {
			stack [1] = LSP_List (stack [1], EndArgList);
			stack [0] = LSP_Eval (stack [1], NULL);
		}
	} else
		stack [0] = LSP_Invoke (AtomList [FixCallee].Name, EndArgList);
ExitProc:
	DelLocal (AtomList, X);
	RemoveStack ();
	return stack [0];
}

/* (defun fix-foreach (lst) (foreach i lst (car i))): an error inside the
   loop leaves through ExitProc, past the loop's DelLocal. */
static SymExp FixForeach___2 (SymExp _arg0_, SymExp _END_)
{
	SymExp stack [2];
	int Lst;
	Lst = InsLocal (AtomList, "lst", _arg0_);
	InsertStack (stack, 2);
	ERRORCHECK;
	stack [0] = GetLocal (AtomList, Lst);
	InsTmpLocal (AtomList, I);
	while (stack [0] != NULL) {
		ERRORCHECK;
		PutLocal (AtomList, I, stack [0]->Cell.Cons.Car);
		stack [0] = stack [0]->Cell.Cons.Cdr;
		stack [1] = GetLocal (AtomList, I);
		stack [1] = LSP_Car (stack [1], EndArgList);
	}
	DelLocal (AtomList, I);
ExitProc:
	DelLocal (AtomList, Lst);
	RemoveStack ();
	return stack [1];
}

/* (defun fix-mapcar (lst) (mapcar '1+ lst)) */
static SymExp FixMapcar___3 (SymExp _arg0_, SymExp _END_)
{
	SymExp stack [3];
	int Lst;
	Lst = InsLocal (AtomList, "lst", _arg0_);
	InsertStack (stack, 3);
	ERRORCHECK;
	stack [0] = GetLocal (AtomList, Lst);
	stack [1] = NULL;
	{
		SymExp* tail = stack+1;
		while (stack [0] != NULL) {
			ERRORCHECK;
			stack [2] = LSP_OnePlus (stack [0]->Cell.Cons.Car, EndArgList);
			*tail=LSP_Cons(stack[2], EndArgList);
			tail=&((*tail)->Cell.Cons.Cdr);
			stack [0] = stack [0]->Cell.Cons.Cdr;
		}
	}
ExitProc:
	DelLocal (AtomList, Lst);
	RemoveStack ();
	return stack [1];
}

/* (defun fix-recurse (n) (fix-recurse (1+ n))) */
static SymExp FixRecurse___4 (SymExp _arg0_, SymExp _END_)
{
	SymExp stack [3];
	int N;
	N = InsLocal (AtomList, "n", _arg0_);
	InsertStack (stack, 3);
	ERRORCHECK;
	stack [1] = GetLocal (AtomList, N);
	stack [1] = LSP_OnePlus (stack [1], EndArgList);
	stack [2] = GetLocal (AtomList, FixRecurse);
	{
		SymExp (*f)() = GetFunction (stack [2]);
		stack [0] = f (stack [1], EndArgList);
	}
ExitProc:
	DelLocal (AtomList, N);
	RemoveStack ();
	return stack [0];
}

/* (defun fix-apply (f lst) (apply f lst)) */
static SymExp FixApply___5 (SymExp _arg0_, SymExp _arg1_, SymExp _END_)
{
	SymExp stack [3];
	InsertStack (stack, 3);
	ERRORCHECK;
	stack [1] = _arg0_;
	stack [2] = _arg1_;
	stack [0] = LSP_Cons (stack [1], stack [2]);
	stack [0] = LSP_Eval (stack [0], NULL);
ExitProc:
	RemoveStack ();
	return stack [0];
}

void RegisterCompiledFixture (void)
{
	X = InsGlobal (AtomList, "x", NULL);
	I = InsGlobal (AtomList, "i", NULL);
	FixCallee = InsGlobal (AtomList, "fix-callee", NULL);
	FixCaller = InsGlobal (AtomList, "fix-caller", NULL);
	FixRecurse = InsGlobal (AtomList, "fix-recurse", NULL);
	PutLocal (AtomList, FixCallee, MakeFunction ((QvrFunction) FixCallee___0, 0));
	PutLocal (AtomList, FixCaller, MakeFunction ((QvrFunction) FixCaller___1, 1));
	PutLocal (AtomList, FixRecurse, MakeFunction ((QvrFunction) FixRecurse___4, 1));
	PutSymbol (AtomList, "fix-foreach", MakeFunction ((QvrFunction) FixForeach___2, 1));
	PutSymbol (AtomList, "fix-mapcar", MakeFunction ((QvrFunction) FixMapcar___3, 1));
	PutSymbol (AtomList, "fix-apply", MakeFunction ((QvrFunction) FixApply___5, 2));
}
