// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: fast
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Fast___0 (SymExp _arg0_, SymExp _arg1_, SymExp _END_, ...)
{

    extern HashTable *AtomList;
// Declare argument variable holders.

    int A;
    int B;
// Initialize argument values.

    A = InsLocal (AtomList, "a", _arg0_);

    B = InsLocal (AtomList, "b", _arg1_);

    // (qvr::inline ...)
     return LSP_Plus (_arg0_, _arg1_, EndArgList);
    DelLocal (AtomList, A);
    DelLocal (AtomList, B);
    
    
} /* Fast___0 (fast) */


#undef ERRORCHECK
