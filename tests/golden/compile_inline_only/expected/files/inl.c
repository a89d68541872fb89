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
#include "inl.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int Fast;
extern int Mixed;
extern int Scratch;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "inl____0.c"
#include "inl____1.c"
#include "inl____2.c"

struct TFUNC tfunc [] = {
	{"fast", &Fast, (SymExp (*)()) Fast___0, NULL, -1, 0},
	{"mixed", &Mixed, Mixed___1, NULL, 1, 0},
	{"scratch", &Scratch, (SymExp (*)()) Scratch___2, NULL, -1, 0}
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

        Fast = InsGlobal (AtomList, "fast", NULL);
        Mixed = InsGlobal (AtomList, "mixed", NULL);
        Scratch = InsGlobal (AtomList, "scratch", NULL);
        *tcnt = 3;
} /* initApp */
