// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: s::qvrstartup
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp SCOLCOLqvrstartup___2 (SymExp _END_)
{

    extern int Greet;

    extern int t;
    extern int Loaded;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (greet ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "one"
    stack [0] = MakeString ("one");
    stack [1] = GetLocal (AtomList, Greet);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    /* side effect */ f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    LSP_Eval (stack [1], NULL);
	}
    } else
	LSP_Invoke (AtomList [Greet].Name, stack [0], EndArgList);
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // t
    stack [0] = GetLocal (AtomList, t);
    PutLocal (AtomList, Loaded, stack [0]);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* SCOLCOLqvrstartup___2 (s::qvrstartup) */


#undef ERRORCHECK
