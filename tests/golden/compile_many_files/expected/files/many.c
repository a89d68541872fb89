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
#include "many.h"

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

extern int F0;
extern int F1;
extern int F2;
extern int F3;
extern int F4;
extern int F5;
extern int F6;
extern int F7;
extern int F8;
extern int F9;
extern int F10;
extern int F11;
extern int F12;
extern int F13;
extern int F14;
extern int F15;
extern int F16;
extern int F17;
extern int F18;
extern int F19;
extern int F20;
extern int F21;
extern int F22;
extern int F23;
extern int F24;
extern int F25;
extern int F26;
extern int F27;
extern int F28;
extern int F29;
extern int F30;
extern int F31;
extern int F32;
extern int F33;
extern int F34;
extern int F35;
extern int F36;
extern int F37;

extern SymExp EndArgList;
extern SymExp DOTTED;
extern HashTable * AtomList;
extern _Boolean ERROR;

#include "many___0.c"
#include "many___1.c"
#include "many___2.c"
#include "many___3.c"
#include "many___4.c"
#include "many___5.c"
#include "many___6.c"
#include "many___7.c"
#include "many___8.c"
#include "many___9.c"
#include "many___a.c"
#include "many___b.c"
#include "many___c.c"
#include "many___d.c"
#include "many___e.c"
#include "many___f.c"
#include "many___g.c"
#include "many___h.c"
#include "many___i.c"
#include "many___j.c"
#include "many___k.c"
#include "many___l.c"
#include "many___m.c"
#include "many___n.c"
#include "many___o.c"
#include "many___p.c"
#include "many___q.c"
#include "many___r.c"
#include "many___s.c"
#include "many___t.c"
#include "many___u.c"
#include "many___v.c"
#include "many___w.c"
#include "many___x.c"
#include "many___y.c"
#include "many___z.c"
#include "many__10.c"
#include "many__11.c"

struct TFUNC tfunc [] = {
	{"f0", &F0, F0___0, NULL, 0, 0},
	{"f1", &F1, F1___1, NULL, 0, 0},
	{"f10", &F10, F10___a, NULL, 0, 0},
	{"f11", &F11, F11___b, NULL, 0, 0},
	{"f12", &F12, F12___c, NULL, 0, 0},
	{"f13", &F13, F13___d, NULL, 0, 0},
	{"f14", &F14, F14___e, NULL, 0, 0},
	{"f15", &F15, F15___f, NULL, 0, 0},
	{"f16", &F16, F16___g, NULL, 0, 0},
	{"f17", &F17, F17___h, NULL, 0, 0},
	{"f18", &F18, F18___i, NULL, 0, 0},
	{"f19", &F19, F19___j, NULL, 0, 0},
	{"f2", &F2, F2___2, NULL, 0, 0},
	{"f20", &F20, F20___k, NULL, 0, 0},
	{"f21", &F21, F21___l, NULL, 0, 0},
	{"f22", &F22, F22___m, NULL, 0, 0},
	{"f23", &F23, F23___n, NULL, 0, 0},
	{"f24", &F24, F24___o, NULL, 0, 0},
	{"f25", &F25, F25___p, NULL, 0, 0},
	{"f26", &F26, F26___q, NULL, 0, 0},
	{"f27", &F27, F27___r, NULL, 0, 0},
	{"f28", &F28, F28___s, NULL, 0, 0},
	{"f29", &F29, F29___t, NULL, 0, 0},
	{"f3", &F3, F3___3, NULL, 0, 0},
	{"f30", &F30, F30___u, NULL, 0, 0},
	{"f31", &F31, F31___v, NULL, 0, 0},
	{"f32", &F32, F32___w, NULL, 0, 0},
	{"f33", &F33, F33___x, NULL, 0, 0},
	{"f34", &F34, F34___y, NULL, 0, 0},
	{"f35", &F35, F35___z, NULL, 0, 0},
	{"f36", &F36, F36__10, NULL, 0, 0},
	{"f37", &F37, F37__11, NULL, 0, 0},
	{"f4", &F4, F4___4, NULL, 0, 0},
	{"f5", &F5, F5___5, NULL, 0, 0},
	{"f6", &F6, F6___6, NULL, 0, 0},
	{"f7", &F7, F7___7, NULL, 0, 0},
	{"f8", &F8, F8___8, NULL, 0, 0},
	{"f9", &F9, F9___9, NULL, 0, 0}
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

        F0 = InsGlobal (AtomList, "f0", NULL);
        F1 = InsGlobal (AtomList, "f1", NULL);
        F2 = InsGlobal (AtomList, "f2", NULL);
        F3 = InsGlobal (AtomList, "f3", NULL);
        F4 = InsGlobal (AtomList, "f4", NULL);
        F5 = InsGlobal (AtomList, "f5", NULL);
        F6 = InsGlobal (AtomList, "f6", NULL);
        F7 = InsGlobal (AtomList, "f7", NULL);
        F8 = InsGlobal (AtomList, "f8", NULL);
        F9 = InsGlobal (AtomList, "f9", NULL);
        F10 = InsGlobal (AtomList, "f10", NULL);
        F11 = InsGlobal (AtomList, "f11", NULL);
        F12 = InsGlobal (AtomList, "f12", NULL);
        F13 = InsGlobal (AtomList, "f13", NULL);
        F14 = InsGlobal (AtomList, "f14", NULL);
        F15 = InsGlobal (AtomList, "f15", NULL);
        F16 = InsGlobal (AtomList, "f16", NULL);
        F17 = InsGlobal (AtomList, "f17", NULL);
        F18 = InsGlobal (AtomList, "f18", NULL);
        F19 = InsGlobal (AtomList, "f19", NULL);
        F20 = InsGlobal (AtomList, "f20", NULL);
        F21 = InsGlobal (AtomList, "f21", NULL);
        F22 = InsGlobal (AtomList, "f22", NULL);
        F23 = InsGlobal (AtomList, "f23", NULL);
        F24 = InsGlobal (AtomList, "f24", NULL);
        F25 = InsGlobal (AtomList, "f25", NULL);
        F26 = InsGlobal (AtomList, "f26", NULL);
        F27 = InsGlobal (AtomList, "f27", NULL);
        F28 = InsGlobal (AtomList, "f28", NULL);
        F29 = InsGlobal (AtomList, "f29", NULL);
        F30 = InsGlobal (AtomList, "f30", NULL);
        F31 = InsGlobal (AtomList, "f31", NULL);
        F32 = InsGlobal (AtomList, "f32", NULL);
        F33 = InsGlobal (AtomList, "f33", NULL);
        F34 = InsGlobal (AtomList, "f34", NULL);
        F35 = InsGlobal (AtomList, "f35", NULL);
        F36 = InsGlobal (AtomList, "f36", NULL);
        F37 = InsGlobal (AtomList, "f37", NULL);
        *tcnt = 38;
} /* initApp */
