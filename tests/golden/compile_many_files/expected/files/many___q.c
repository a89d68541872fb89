// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f26
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F26___q (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 26
    stack [0] = MakeNumber (26);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F26___q (f26) */


#undef ERRORCHECK
