// Quelda generated source. 

#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//� Use the following macro for faster execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: foo-one
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp FooDSHone___0 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [2];

// Declare argument variable holders.

    int A;
// Initialize argument values.

    A = InsLocal (AtomList, "a", _arg0_);



    debugENTER ("foo-one");
    debugARGUMENT ("a ",_arg0_); 
    InsertStack (stack, 2);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // a
    stack [0] = GetLocal (AtomList, A);
    BREAKPT (171, 1, 0, 2);
    stack [0] = LSP_Princ (stack [0], EndArgList);
    debugRESULT (stack [0]);
    debugEXIT (stack[0]);
ExitProc:

    DelLocal (AtomList, A);
    RemoveStack ();
    
    return stack [0];
} /* FooDSHone___0 (foo-one) */


#undef ERRORCHECK
