// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: ok
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_Ok (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 1
    stack [0] = MakeNumber (1);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_Ok (ok) */


#undef ERRORCHECK
