//³inlv.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp Fast___1 (SymExp, SymExp, SymExp, ...);
SymExp Lambda___2 (SymExp, SymExp, ...);
SymExp Lambda___3 (SymExp, SymExp, ...);
SymExp CCOLinl___0 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT CCOLinl;
INT Fast;
INT F;


#undef SYMEXP
#undef INT

//*** End of inlv.h
