// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:wrong
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_CCOLwrong (SymExp _END_)
{

    extern int Twice;

    extern int Helper;

    SymExp stack [3];


    InsertStack (stack, 3);
    // (twice ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 1
    stack [0] = MakeNumber (1);
    // 2
    stack [1] = MakeNumber (2);
    stack [2] = GetLocal (AtomList, Twice);
    if (stack [2]) {
	if (IsFunction (stack [2])) {
	    SymExp (*f)() = GetFunction (stack [2]);
	    /* side effect */ f (stack [0], stack [1], EndArgList);
	} else {
	    stack [2] = LSP_List (stack [2], stack [0], stack [1], EndArgList);
	    LSP_Eval (stack [2], NULL);
	}
    } else
	LSP_Invoke (AtomList [Twice].Name, stack [0], stack [1], EndArgList);
    // (helper ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 3
    stack [0] = MakeNumber (3);
    stack [1] = GetLocal (AtomList, Helper);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [Helper].Name, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_CCOLwrong (c:wrong) */


#undef ERRORCHECK
