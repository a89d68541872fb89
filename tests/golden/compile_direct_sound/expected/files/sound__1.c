// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:four
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_CCOLfour (SymExp _END_)
{

    SymExp stack [2];


    InsertStack (stack, 2);
    // (princ (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (twice ...)
    // 2
    stack [0] = MakeNumber (2);
    stack[0]=userFunc_Twice(stack [0], EndArgList);
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_CCOLfour (c:four) */


#undef ERRORCHECK
