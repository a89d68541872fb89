// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: lambda
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Lambda___2 (SymExp _arg0_, SymExp _END_, ...)
{

    extern HashTable *AtomList;
// Declare argument variable holders.

    int X;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    // (qvr::inline ...)
     return _arg0_;
    DelLocal (AtomList, X);
    
    
} /* Lambda___2 (lambda) */


#undef ERRORCHECK
