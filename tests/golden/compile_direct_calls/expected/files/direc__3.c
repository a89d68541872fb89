// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: lambda
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Lambda___3 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [2];

// Declare argument variable holders.

    int Y;
// Initialize argument values.

    Y = InsLocal (AtomList, "y", _arg0_);

    InsertStack (stack, 2);
    // (twice ...)
    ERRORCHECK; // Check for error, CTRL-C
    // y
    stack [0] = GetLocal (AtomList, Y);
    stack[0]=userFunc_Twice(stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, Y);
    RemoveStack ();
    
    return stack [0];
} /* Lambda___3 (lambda) */


#undef ERRORCHECK
