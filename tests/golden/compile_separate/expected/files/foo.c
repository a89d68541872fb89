// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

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

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#include"foo.h"


//³ Function: foo-a
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp FooDSHa___0 (SymExp _arg0_, SymExp _END_)
{

    extern SymExp EndArgList;
    extern SymExp DOTTED;
    extern HashTable *AtomList;
    extern _Boolean ERROR;
    SymExp stack [2];

// Declare argument variable holders.

    int X;
// Initialize argument values.

    X = InsLocal (AtomList, "x", _arg0_);

    InsertStack (stack, 2);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // x
    stack [0] = GetLocal (AtomList, X);
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, X);
    RemoveStack ();
    
    return stack [0];
} /* FooDSHa___0 (foo-a) */


//³ Function: foo-b
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp FooDSHb___1 (SymExp _END_)
{

    extern int FooDSHa;

    extern SymExp EndArgList;
    extern SymExp DOTTED;
    extern HashTable *AtomList;
    extern _Boolean ERROR;
    SymExp stack [2];


    InsertStack (stack, 2);
    // (foo-a ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 1
    stack [0] = MakeNumber (1);
    stack [1] = GetLocal (AtomList, FooDSHa);
    if (stack [1]) {
	if (IsFunction (stack [1])) {
	    SymExp (*f)() = GetFunction (stack [1]);
	    stack [0] = f (stack [0], EndArgList);
	} else {
	    stack [1] = LSP_List (stack [1], stack [0], EndArgList);
	    stack [0] = LSP_Eval (stack [1], NULL);
	}
    } else
	stack [0] = LSP_Invoke (AtomList [FooDSHa].Name, stack [0], EndArgList);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* FooDSHb___1 (foo-b) */
