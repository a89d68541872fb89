// Quelda generated source. 

#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//� Use the following macro for faster execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: bar-two
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp BarDSHtwo___2 (SymExp _arg0_, SymExp _END_)
{

    extern int FooDSHone;

    SymExp stack [2];

// Declare argument variable holders.

    int Q;
// Initialize argument values.

    Q = InsLocal (AtomList, "q", _arg0_);



    debugENTER ("bar-two");
    debugARGUMENT ("q ",_arg0_); 
    InsertStack (stack, 2);
    // (foo-one ...)
    ERRORCHECK; // Check for error, CTRL-C
    // q
    stack [0] = GetLocal (AtomList, Q);
    BREAKPT (0, 1, 1, 4);
    stack [1] = GetLocal (AtomList, FooDSHone);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [FooDSHone].Name, stack [0], EndArgList);
    debugRESULT (stack [0]);
    debugEXIT (stack[0]);
ExitProc:

    DelLocal (AtomList, Q);
    RemoveStack ();
    
    return stack [0];
} /* BarDSHtwo___2 (bar-two) */


#undef ERRORCHECK
