// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: *error*
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp ASTerrorAST___3 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [2];

// Declare argument variable holders.

    int Msg;
// Initialize argument values.

    Msg = InsLocal (AtomList, "msg", _arg0_);

    InsertStack (stack, 2);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "\nStopped."
    stack [0] = MakeString ("\nStopped.");
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, Msg);
    RemoveStack ();
    
    return stack [0];
} /* ASTerrorAST___3 (*error*) */


#undef ERRORCHECK
