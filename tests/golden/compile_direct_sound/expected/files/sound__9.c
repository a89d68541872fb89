// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: once
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_Once (SymExp _END_)
{

    SymExp stack [1];


    InsertStack (stack, 1);
    // nil
	ERRORCHECK; // Check for error, CTRL-C
    stack [0] = NULL;
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_Once (once) */


#undef ERRORCHECK
