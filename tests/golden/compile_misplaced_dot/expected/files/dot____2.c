// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: k
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp K___2 (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 1
    stack [0] = MakeNumber (1);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* K___2 (k) */


#undef ERRORCHECK
