// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F___1 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [1];

// Declare argument variable holders.

    int X;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    InsertStack (stack, 1);
    // x
    stack [0] = GetLocal (AtomList, X);
ExitProc:

    DelLocal (AtomList, X);
    RemoveStack ();
    
    return stack [0];
} /* F___1 (f) */


#undef ERRORCHECK
