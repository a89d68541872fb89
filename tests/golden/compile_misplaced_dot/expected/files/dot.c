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
#include "dot.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int F;
extern int H;
extern int K;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "dot____0.c"
#include "dot____1.c"
#include "dot____2.c"

struct TFUNC tfunc [] = {
	{"f", &F, F___0, NULL, 0, 0},
	{"h", &H, H___1, NULL, 0, 0},
	{"k", &K, K___2, NULL, 0, 0}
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
        H = InsGlobal (AtomList, "h", NULL);
        B = InsGlobal (AtomList, "b", NULL);
        K = InsGlobal (AtomList, "k", NULL);
        *tcnt = 3;
} /* initApp */
