// Quelda generated source. 

#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//� Use the following macro for faster execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: baz-one
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp BazDSHone___3 (SymExp _END_)
{

    extern int BarDSHtwo;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (bar-two ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 1
    stack [0] = MakeNumber (1);
    stack [1] = GetLocal (AtomList, BarDSHtwo);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [BarDSHtwo].Name, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* BazDSHone___3 (baz-one) */


#undef ERRORCHECK
