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



//� Function: bar-a
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp BarDSHa___2 (SymExp _END_)
{

    extern int Shared;

    extern SymExp EndArgList;
    extern SymExp DOTTED;
    extern HashTable *AtomList;
    extern _Boolean ERROR;
    SymExp stack [1];


    InsertStack (stack, 1);
    // (setq ... ...)
    ERRORCHECK; // Check for error, CTRL-C
    // 2
    stack [0] = MakeNumber (2);
    PutLocal (AtomList, Shared, stack [0]);
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* BarDSHa___2 (bar-a) */
