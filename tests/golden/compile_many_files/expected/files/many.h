//³many.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp F0___0 (SymExp);
SymExp F1___1 (SymExp);
SymExp F2___2 (SymExp);
SymExp F3___3 (SymExp);
SymExp F4___4 (SymExp);
SymExp F5___5 (SymExp);
SymExp F6___6 (SymExp);
SymExp F7___7 (SymExp);
SymExp F8___8 (SymExp);
SymExp F9___9 (SymExp);
SymExp F10___a (SymExp);
SymExp F11___b (SymExp);
SymExp F12___c (SymExp);
SymExp F13___d (SymExp);
SymExp F14___e (SymExp);
SymExp F15___f (SymExp);
SymExp F16___g (SymExp);
SymExp F17___h (SymExp);
SymExp F18___i (SymExp);
SymExp F19___j (SymExp);
SymExp F20___k (SymExp);
SymExp F21___l (SymExp);
SymExp F22___m (SymExp);
SymExp F23___n (SymExp);
SymExp F24___o (SymExp);
SymExp F25___p (SymExp);
SymExp F26___q (SymExp);
SymExp F27___r (SymExp);
SymExp F28___s (SymExp);
SymExp F29___t (SymExp);
SymExp F30___u (SymExp);
SymExp F31___v (SymExp);
SymExp F32___w (SymExp);
SymExp F33___x (SymExp);
SymExp F34___y (SymExp);
SymExp F35___z (SymExp);
SymExp F36__10 (SymExp);
SymExp F37__11 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT F0;
INT F1;
INT F2;
INT F3;
INT F4;
INT F5;
INT F6;
INT F7;
INT F8;
INT F9;
INT F10;
INT F11;
INT F12;
INT F13;
INT F14;
INT F15;
INT F16;
INT F17;
INT F18;
INT F19;
INT F20;
INT F21;
INT F22;
INT F23;
INT F24;
INT F25;
INT F26;
INT F27;
INT F28;
INT F29;
INT F30;
INT F31;
INT F32;
INT F33;
INT F34;
INT F35;
INT F36;
INT F37;


#undef SYMEXP
#undef INT

//*** End of many.h
