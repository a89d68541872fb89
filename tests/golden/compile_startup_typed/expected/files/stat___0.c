// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:bump
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp CCOLbump___0 (SymExp _END_)
{

    extern int ASTcountAST;

    SymExp stack [3];


    InsertStack (stack, 3);
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (1+ ...)
    // *count*
    stack [1] = GetLocal (AtomList, ASTcountAST);
    stack [0] = LSP_OnePlus (stack [1], EndArgList);
    PutLocal (AtomList, ASTcountAST, stack [0]);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* CCOLbump___0 (c:bump) */


#undef ERRORCHECK
