// Quelda generated source. 

#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//� Use the following macro for faster execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: bar-one
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp BarDSHone___1 (SymExp _END_)
{

    SymExp stack [1];




    debugENTER ("bar-one");
    InsertStack (stack, 1);
	stack [0] = NULL;

    debugEXIT (NULL);
ExitProc:

    RemoveStack ();
    
    return NULL;
} /* BarDSHone___1 (bar-one) */


#undef ERRORCHECK
