// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f23
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F23___n (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 23
    stack [0] = MakeNumber (23);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F23___n (f23) */


#undef ERRORCHECK
