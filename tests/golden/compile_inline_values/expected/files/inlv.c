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
#include "inlv.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int CCOLinl;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "inlv___0.c"
#include "inlv___1.c"
#include "inlv___2.c"
#include "inlv___3.c"

struct TFUNC tfunc [] = {
	{"c:inl", &CCOLinl, CCOLinl___0, NULL, 0, 0}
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

        CCOLinl = InsGlobal (AtomList, "c:inl", NULL);
        Fast = InsGlobal (AtomList, "fast", NULL);
        F = InsGlobal (AtomList, "f", NULL);
        *tcnt = 1;
} /* initApp */
