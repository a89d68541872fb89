// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f7
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F7___7 (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 7
    stack [0] = MakeNumber (7);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F7___7 (f7) */


#undef ERRORCHECK
