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



//� Function: greet
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Greet___0 (SymExp _arg0_, SymExp _END_)
{

    extern SymExp EndArgList;
    extern SymExp DOTTED;
    extern HashTable *AtomList;
    extern _Boolean ERROR;
    SymExp stack [2];

// Declare argument variable holders.

    int Name;
// Initialize argument values.

    Name = InsLocal (AtomList, "name", _arg0_);

    InsertStack (stack, 2);
    // (princ ...)
    ERRORCHECK; // Check for error, CTRL-C
    // name
    stack [0] = GetLocal (AtomList, Name);
    stack [0] = LSP_Princ (stack [0], EndArgList);
ExitProc:

    DelLocal (AtomList, Name);
    RemoveStack ();
    
    return stack [0];
} /* Greet___0 (greet) */
