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
#include "hello.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int CCOLhello;
extern int Greet;
extern int CCOLsafe;
extern int CCOLouter;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "hello__0.c"
#include "hello__1.c"
#include "hello__2.c"
#include "hello__3.c"
#include "hello__4.c"
#include "hello__5.c"
#include "hello__6.c"

struct TFUNC tfunc [] = {
	{"c:hello", &CCOLhello, CCOLhello___0, reghnd_CCOLhello___0, 0, 0},
	{"c:outer", &CCOLouter, CCOLouter___5, reghnd_CCOLouter___5, 0, 0},
	{"c:safe", &CCOLsafe, CCOLsafe___3, reghnd_CCOLsafe___3, 0, 0},
	{"greet", &Greet, Greet___1, reghnd_Greet___1, 2, 0}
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

        CCOLhello = InsGlobal (AtomList, "c:hello", NULL);
        Greet = InsGlobal (AtomList, "greet", NULL);
        CCOLsafe = InsGlobal (AtomList, "c:safe", NULL);
        CCOLouter = InsGlobal (AtomList, "c:outer", NULL);
        Helper = InsGlobal (AtomList, "helper", NULL);
        *tcnt = 4;
} /* initApp */
