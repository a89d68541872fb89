// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: scale
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Scale___0 (SymExp _arg0_, SymExp _arg1_, SymExp _END_)
{

    extern int Done;

    extern int ASTlastDSHscaleAST;

    extern int ASTverboseAST;

    extern int t;
    extern int Ok;

    SymExp stack [4];
// Declare local variable holders.

    int Result;
    int Tmp;
// Declare argument variable holders.

    int X;
    int Factor;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    Factor = InsLocal (AtomList, "factor", _arg1_);
// Initialize local variables.

    Result = InsLocal (AtomList, "result", NULL);

    Tmp = InsLocal (AtomList, "tmp", NULL);



    InsertStack (stack, 4);
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (* ... ...)
    // x
    stack [1] = GetLocal (AtomList, X);
    // factor
    stack [2] = GetLocal (AtomList, Factor);
    stack [0] = LSP_Times (stack [1], stack [2], EndArgList);
    PutLocal (AtomList, Result, stack [0]);
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (list ... (...))
    // result
    stack [1] = GetLocal (AtomList, Result);
    // (quote ...)
    stack [2] = MakeSymbol ("done");
    stack [0] = LSP_List (stack [1], stack [2], EndArgList);
    PutLocal (AtomList, Tmp, stack [0]);
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // result
    stack [0] = GetLocal (AtomList, Result);
    PutLocal (AtomList, ASTlastDSHscaleAST, stack [0]);
    // (if ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // *verbose*
    stack [0] = GetLocal (AtomList, ASTverboseAST);
	ERRORCHECK; // Check for error, CTRL-C
    if (GetBoolean (stack [0])) {
	// (princ ...)
	// result
	stack [1] = GetLocal (AtomList, Result);
	LSP_Princ (stack [1], EndArgList);
    } else {
    }
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // t
    stack [0] = GetLocal (AtomList, t);
    PutLocal (AtomList, Ok, stack [0]);
    // result
    stack [0] = GetLocal (AtomList, Result);
ExitProc:

    DelLocal (AtomList, X);
    DelLocal (AtomList, Factor);
    DelLocal (AtomList, Result);
    DelLocal (AtomList, Tmp);
    RemoveStack ();
    
    return stack [0];
} /* Scale___0 (scale) */


#undef ERRORCHECK
