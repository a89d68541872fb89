// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: s::qvrstartup
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp SCOLCOLqvrstartup___1 (SymExp _END_)
{

    extern int ASTcountAST;

    extern int CCOLbump;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 0
    stack [0] = MakeNumber (0);
    PutLocal (AtomList, ASTcountAST, stack [0]);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "\nloaded"
    stack [0] = MakeString ("\nloaded");
    LSP_Princ (stack [0], EndArgList);
    // (c:bump)
    ERRORCHECK; // Check for error, CTRL-C
    stack [0] = GetLocal (AtomList, CCOLbump);
    if (stack [0]) {
	if (IsFunction (stack [0])) {
	    SymExp (*f)() = GetFunction (stack [0]);
	    stack [1] = f (EndArgList);
	} else {
	    stack [0] = LSP_List (stack [0], EndArgList);
	    stack [1] = LSP_Eval (stack [0], NULL);
	}
    } else
	stack [1] = LSP_Invoke (AtomList [CCOLbump].Name, EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [1];
} /* SCOLCOLqvrstartup___1 (s::qvrstartup) */


#undef ERRORCHECK
