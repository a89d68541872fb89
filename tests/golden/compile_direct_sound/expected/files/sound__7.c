// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: inner
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_Inner (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [1];

// Declare argument variable holders.

    int A;
// Initialize argument values.

    A = InsLocal (AtomList, "a", _arg0_);

    InsertStack (stack, 1);
    // a
    stack [0] = GetLocal (AtomList, A);
ExitProc:

    DelLocal (AtomList, A);
    RemoveStack ();
    
    return stack [0];
} /* userFunc_Inner (inner) */


#undef ERRORCHECK
