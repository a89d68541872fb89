// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: h
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp H___1 (SymExp _END_)
{

    extern int B;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (b .  ...)
    ERRORCHECK; // Check for error, CTRL-C
    stack [0] = GetLocal (AtomList, B);
    if (stack [0]) {
	if (IsFunction (stack [0])) {
	    SymExp (*f)() = GetFunction (stack [0]);
	    stack [1] = f (EndArgList);
	} else {
	    stack [0] = LSP_List (stack [0], EndArgList);
	    stack [1] = LSP_Eval (stack [0], NULL);
	}
    } else
	stack [1] = LSP_Invoke (AtomList [B].Name, EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [1];
} /* H___1 (h) */


#undef ERRORCHECK
