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
#include "sound.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int Twice;
extern int CCOLfour;
extern int ASTerrorAST;
extern int CCOLstop;
extern int CCOLwrong;
extern int CCOLouter;
extern int CCOLagain;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "sound__0.c"
#include "sound__1.c"
#include "sound__2.c"
#include "sound__3.c"
#include "sound__4.c"
#include "sound__5.c"
#include "sound__6.c"
#include "sound__7.c"
#include "sound__8.c"
#include "sound__9.c"
#include "sound__a.c"

struct TFUNC tfunc [] = {
	{"*error*", &ASTerrorAST, ASTerrorAST___2, NULL, 1, 0},
	{"*error*", &ASTerrorAST, ASTerrorAST___3, NULL, 1, 0},
	{"c:again", &CCOLagain, userFunc_CCOLagain, NULL, 0, 0},
	{"c:four", &CCOLfour, userFunc_CCOLfour, NULL, 0, 0},
	{"c:outer", &CCOLouter, userFunc_CCOLouter, NULL, 0, 0},
	{"c:stop", &CCOLstop, userFunc_CCOLstop, NULL, 0, 0},
	{"c:wrong", &CCOLwrong, userFunc_CCOLwrong, NULL, 0, 0},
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
        CCOLfour = InsGlobal (AtomList, "c:four", NULL);
        ASTerrorAST = InsGlobal (AtomList, "*error*", NULL);
        CCOLstop = InsGlobal (AtomList, "c:stop", NULL);
        CCOLwrong = InsGlobal (AtomList, "c:wrong", NULL);
        Helper = InsGlobal (AtomList, "helper", NULL);
        CCOLouter = InsGlobal (AtomList, "c:outer", NULL);
        Inner = InsGlobal (AtomList, "inner", NULL);
        CCOLagain = InsGlobal (AtomList, "c:again", NULL);
        Once = InsGlobal (AtomList, "once", NULL);
        *tcnt = 8;
} /* initApp */
