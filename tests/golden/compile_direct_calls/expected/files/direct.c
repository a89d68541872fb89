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
#include "direct.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int Twice;
extern int Quad;
extern int Maker;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "direc__0.c"
#include "direc__1.c"
#include "direc__2.c"
#include "direc__3.c"

struct TFUNC tfunc [] = {
	{"maker", &Maker, userFunc_Maker, NULL, 0, 0},
	{"quad", &Quad, userFunc_Quad, NULL, 1, 0},
	{"twice", &Twice, userFunc_Twice, NULL, 1, 0}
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

        Twice = InsGlobal (AtomList, "twice", NULL);
        Quad = InsGlobal (AtomList, "quad", NULL);
        Maker = InsGlobal (AtomList, "maker", NULL);
        *tcnt = 3;
} /* initApp */
