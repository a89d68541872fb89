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
#include "stat.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int CCOLbump;
extern int SCOLCOLqvrstartup;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "stat___0.c"
#include "stat___1.c"

struct TFUNC tfunc [] = {
	{"c:bump", &CCOLbump, CCOLbump___0, NULL, 0, 0},
	{"s::qvrstartup", &SCOLCOLqvrstartup, SCOLCOLqvrstartup___1, NULL, 0, 0}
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

        CCOLbump = InsGlobal (AtomList, "c:bump", NULL);
        ASTcountAST = InsGlobal (AtomList, "*count*", NULL);
        SCOLCOLqvrstartup = InsGlobal (AtomList, "s::qvrstartup", NULL);
        *tcnt = 2;
} /* initApp */
