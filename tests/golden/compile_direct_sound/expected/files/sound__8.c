// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:again
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp userFunc_CCOLagain (SymExp _END_)
{

    extern int Once;

    SymExp stack [2];


    InsertStack (stack, 2);
    // (while (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (not (...))
    // (defun ... ... ...)
    PutLocal (AtomList, Once, MakeFunction (userFunc_Once, 0));
    stack [0] = MakeSymbol ("once");
    stack [0] = LSP_Not (stack [0], EndArgList);
    while (GetBoolean (stack [0])) {
	ERRORCHECK; // Check for error, CTRL-C
	// recalculate WHILE control value
	// (not (...))
	// (defun ... ... ...)
	PutLocal (AtomList, Once, MakeFunction (Once___a, 0));
	stack [0] = MakeSymbol ("once");
	stack [0] = LSP_Not (stack [0], EndArgList);
    } // while 
    // (once)
    ERRORCHECK; // Check for error, CTRL-C
    stack[1]=userFunc_Once(EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [1];
} /* userFunc_CCOLagain (c:again) */


#undef ERRORCHECK
