// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f36
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F36__10 (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 36
    stack [0] = MakeNumber (36);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F36__10 (f36) */


#undef ERRORCHECK
