// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:tick
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp CCOLtick___0 (SymExp _END_)
{

    extern int Counter;

    extern int Limit;

    extern int Private;

    SymExp stack [4];


    InsertStack (stack, 4);
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (1+ ...)
    // counter
    stack [1] = GetLocal (AtomList, Counter);
    stack [0] = LSP_OnePlus (stack [1], EndArgList);
    PutLocal (AtomList, Counter, stack [0]);
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (list ... ...)
    // counter
    stack [1] = GetLocal (AtomList, Counter);
    // limit
    stack [2] = GetLocal (AtomList, Limit);
    stack [0] = LSP_List (stack [1], stack [2], EndArgList);
    PutLocal (AtomList, Private, stack [0]);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* CCOLtick___0 (c:tick) */


#undef ERRORCHECK
