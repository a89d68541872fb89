// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: twice
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_Twice (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [3];

// Declare argument variable holders.

    int X;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    InsertStack (stack, 3);
    // (* ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 2
    stack [0] = MakeNumber (2);
    // x
    stack [1] = GetLocal (AtomList, X);
    stack [0] = LSP_Times (stack [0], stack [1], EndArgList);
ExitProc:

    DelLocal (AtomList, X);
    RemoveStack ();
    
    return stack [0];
} /* userFunc_Twice (twice) */


#undef ERRORCHECK
