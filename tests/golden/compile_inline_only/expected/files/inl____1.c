// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: mixed
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Mixed___1 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [2];

// Declare argument variable holders.

    int A;
// Initialize argument values.

    A = InsLocal (AtomList, "a", _arg0_);

    InsertStack (stack, 2);
    // (qvr::inline ...)
     /* C first, then Lisp */
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // a
    stack [0] = GetLocal (AtomList, A);
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, A);
    RemoveStack ();
    
    return stack [0];
} /* Mixed___1 (mixed) */


#undef ERRORCHECK
