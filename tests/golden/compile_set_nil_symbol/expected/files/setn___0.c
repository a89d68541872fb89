// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F___0 (SymExp _END_)
{

    extern int A;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (set (...) ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 1
    stack [0] = MakeNumber (1);
    // (quote ...)NULL /**/
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 2
    stack [1] = MakeNumber (2);
    PutLocal (AtomList, A, stack [1]);
ExitProc:

    RemoveStack ();
    
    return stack [1];
} /* F___0 (f) */


#undef ERRORCHECK
