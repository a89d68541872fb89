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

extern int FooDSHa;
extern int FooDSHb;
extern int BarDSHa;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

struct TFUNC tfunc [] = {
	{"bar-a", &BarDSHa, BarDSHa___2, NULL, 0, 0},
	{"foo-a", &FooDSHa, FooDSHa___0, NULL, 1, 0},
	{"foo-b", &FooDSHb, FooDSHb___1, NULL, 0, 0}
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

        FooDSHa = InsGlobal (AtomList, "foo-a", NULL);
        FooDSHb = InsGlobal (AtomList, "foo-b", NULL);
        BarDSHa = InsGlobal (AtomList, "bar-a", NULL);
        Shared = InsGlobal (AtomList, "shared", NULL);
        *tcnt = 3;
} /* initApp */
