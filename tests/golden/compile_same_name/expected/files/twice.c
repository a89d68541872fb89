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
#include "twice.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int F;
extern int E;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "twice__0.c"
#include "twice__1.c"
#include "twice__2.c"

struct TFUNC tfunc [] = {
	{"e", &E, E___2, NULL, 0, 0},
	{"f", &F, F___0, NULL, 0, 0},
	{"f", &F, F___1, NULL, 1, 0}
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

        F = InsGlobal (AtomList, "f", NULL);
        E = InsGlobal (AtomList, "e", NULL);
        *tcnt = 3;
} /* initApp */
