// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: lambda
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Lambda___2 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [2];

// Declare argument variable holders.

    int X;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    InsertStack (stack, 2);
    // (princ ...)
	ERRORCHECK; // Check for error, CTRL-C
    ERRORCHECK; // Check for error, CTRL-C
    // x
    stack [0] = GetLocal (AtomList, X);
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, X);
    RemoveStack ();
    
    return stack [0];
} /* Lambda___2 (lambda) */


#undef ERRORCHECK
