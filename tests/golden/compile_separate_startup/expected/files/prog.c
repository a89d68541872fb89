// Quelda generated source. 

#pragma off (unreferenced);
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
#include "prog.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int Greet;
extern int CCOLtwo;
extern int SCOLCOLqvrstartup;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "prog___2.c"

struct TFUNC tfunc [] = {
	{"c:two", &CCOLtwo, CCOLtwo___1, NULL, 0, 0},
	{"greet", &Greet, Greet___0, NULL, 1, 0},
	{"s::qvrstartup", &SCOLCOLqvrstartup, SCOLCOLqvrstartup___2, NULL, 0, 0}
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

        Greet = InsGlobal (AtomList, "greet", NULL);
        CCOLtwo = InsGlobal (AtomList, "c:two", NULL);
        SCOLCOLqvrstartup = InsGlobal (AtomList, "s::qvrstartup", NULL);
        Loaded = InsGlobal (AtomList, "loaded", NULL);
        *tcnt = 3;
} /* initApp */
