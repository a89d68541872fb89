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
#include "foo.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int FooDSHone;
extern int BarDSHone;
extern int BarDSHtwo;
extern int BazDSHone;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "foo____0.c"
#include "foo____1.c"
#include "foo____2.c"
#include "foo____3.c"

struct TFUNC tfunc [] = {
	{"bar-one", &BarDSHone, BarDSHone___1, NULL, 0, 0},
	{"bar-two", &BarDSHtwo, BarDSHtwo___2, NULL, 1, 0},
	{"baz-one", &BazDSHone, BazDSHone___3, NULL, 0, 0},
	{"foo-one", &FooDSHone, FooDSHone___0, NULL, 1, 0}
};


char * BuggyFile [] = {
	"foo", 
	"bar", 	NULL
};



#ifdef ACRXAPP

void initApp(int *tcnt) {
        int stat, scode=RSRSLT;
        Quelda_Init (3001, 0);

#else

void initApp(int argc, char *argv[], int *tcnt) {
        int stat, scode=RSRSLT;
        Quelda_Init (argc, argv, 3001, 0);

#endif

        FooDSHone = InsGlobal (AtomList, "foo-one", NULL);
        BarDSHone = InsGlobal (AtomList, "bar-one", NULL);
        BarDSHtwo = InsGlobal (AtomList, "bar-two", NULL);
        BazDSHone = InsGlobal (AtomList, "baz-one", NULL);
        *tcnt = 4;
} /* initApp */
