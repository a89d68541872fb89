// Quelda generated source. 

#define QVR__MAIN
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
#include "calc.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int Scale;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "calc___0.c"

struct TFUNC tfunc [] = {
	{"scale", &Scale, Scale___0, NULL, 2, 0}
};


char * BuggyFile [1] = { NULL };



#ifdef ACRXAPP

void initApp(int *tcnt) {
        int stat, scode=RSRSLT;
        Quelda_Init (3001, 0);

#else

void initApp(int argc, char *argv[], int *tcnt) {
        int stat, scode=RSRSLT;
        Quelda_Init (argc, argv, 3001, 0);

#endif

        Scale = InsGlobal (AtomList, "scale", NULL);
        Done = InsGlobal (AtomList, "done", NULL);
        ASTlastDSHscaleAST = InsGlobal (AtomList, "*last-scale*", NULL);
        ASTverboseAST = InsGlobal (AtomList, "*verbose*", NULL);
        Ok = InsGlobal (AtomList, "ok", NULL);
        *tcnt = 1;
} /* initApp */
