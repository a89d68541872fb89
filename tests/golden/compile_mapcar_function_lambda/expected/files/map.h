//³map.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp Lambda___1 (SymExp, SymExp);
SymExp F___0 (SymExp, SymExp);
SymExp Lambda___3 (SymExp, SymExp);
SymExp G___2 (SymExp, SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT F;
INT Function;
INT G;


#undef SYMEXP
#undef INT

//*** End of map.h
