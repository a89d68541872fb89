// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: scratch
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Scratch___2 (SymExp _END_, ...)
{

    extern HashTable *AtomList;
// Declare local variable holders.

    int Tmp;
// Initialize local variables.

    Tmp = InsLocal (AtomList, "tmp", NULL);



    // (qvr::inline ...)
     return NULL;
    DelLocal (AtomList, Tmp);
    
    
} /* Scratch___2 (scratch) */


#undef ERRORCHECK
