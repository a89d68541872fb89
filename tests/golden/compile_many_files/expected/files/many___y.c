// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: f34
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp F34___y (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // 34
    stack [0] = MakeNumber (34);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F34___y (f34) */


#undef ERRORCHECK
