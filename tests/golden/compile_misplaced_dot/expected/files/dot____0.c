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

    SymExp stack [2];


    InsertStack (stack, 2);
    // (list (...) ...)
    ERRORCHECK; // Check for error, CTRL-C
    // (quote ...)NULL /**/
    // 1
    stack [0] = MakeNumber (1);
    stack [0] = LSP_List (NULL, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F___0 (f) */


#undef ERRORCHECK
