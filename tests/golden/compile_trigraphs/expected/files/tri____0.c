// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:q??=
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp CCOLqQUEQUEEQU___0 (SymExp _END_)
{

    extern int QUEQUEQUEEQU;

    extern int B;

    extern int XQUEQUEDSH;

    extern int C;

    SymExp stack [3];
// Declare local variable holders.

    int AQUEQUESLS;
// Initialize local variables.

    AQUEQUESLS = InsLocal (AtomList, "a?\?/", NULL);



    InsertStack (stack, 3);
    // (setq ... ... ... (...) ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // "s??/"
    stack [0] = MakeString ("s?\?/");
    PutLocal (AtomList, AQUEQUESLS, stack [0]);
    // (quote ...)
    stack [0] = MakeSymbol ("?\?\?=");
    PutLocal (AtomList, B, stack [0]);
    // (quote (...))
    stack [1] = MakeString ("?\?(");
    stack [2] = MakeSymbol ("x?\?-");
    stack [0] = LSP_List (stack [1], stack [2], EndArgList);
    PutLocal (AtomList, C, stack [0]);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "a?b??c\\??/"
    stack [0] = MakeString ("a?b?\?c\\?\?/");
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, AQUEQUESLS);
    RemoveStack ();
    
    return stack [0];
} /* CCOLqQUEQUEEQU___0 (c:q??=) */


#undef ERRORCHECK
