// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f8
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F8___8 (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 8
    stack [0] = MakeNumber (8);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F8___8 (f8) */


#undef ERRORCHECK
