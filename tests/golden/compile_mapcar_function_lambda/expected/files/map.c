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
#include "map.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int F;
extern int G;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "map____0.c"
#include "map____1.c"
#include "map____2.c"
#include "map____3.c"

struct TFUNC tfunc [] = {
	{"f", &F, F___0, NULL, 1, 0},
	{"g", &G, G___2, NULL, 1, 0}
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
        Function = InsGlobal (AtomList, "function", NULL);
        G = InsGlobal (AtomList, "g", NULL);
        *tcnt = 2;
} /* initApp */
