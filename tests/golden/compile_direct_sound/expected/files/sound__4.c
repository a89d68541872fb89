// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:stop
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_CCOLstop (SymExp _END_)
{

    extern int ASTerrorAST;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (*error* ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "x"
	ERRORCHECK; // Check for error, CTRL-C
    stack [0] = MakeString ("x");
    stack [1] = GetLocal (AtomList, ASTerrorAST);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [ASTerrorAST].Name, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* userFunc_CCOLstop (c:stop) */


#undef ERRORCHECK
