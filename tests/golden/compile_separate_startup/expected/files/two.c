// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <adslib.h>
// undef one-letter symbols to avoid name collision
#undef X
#undef Y
#undef Z
#undef T
#include "qvr.h"
#include "prog.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:two
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp CCOLtwo___1 (SymExp _END_)
{

    extern int Greet;

    extern SymExp EndArgList;
    extern SymExp DOTTED;
    extern HashTable *AtomList;
    extern _Boolean ERROR;
    SymExp stack [2];


    InsertStack (stack, 2);
    // (greet ...)
    ERRORCHECK; // Check for error, CTRL-C
    // "two"
    stack [0] = MakeString ("two");
    stack [1] = GetLocal (AtomList, Greet);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [Greet].Name, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* CCOLtwo___1 (c:two) */
