// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:outer
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_CCOLouter (SymExp _END_)
{

    extern int Inner;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (defun ... (...) ...)
    ERRORCHECK; // Check for error, CTRL-C
    PutLocal (AtomList, Inner, MakeFunction (userFunc_Inner, 1));
    // (inner ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 1
    stack [0] = MakeNumber (1);
    stack[0]=userFunc_Inner(stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_CCOLouter (c:outer) */


#undef ERRORCHECK
