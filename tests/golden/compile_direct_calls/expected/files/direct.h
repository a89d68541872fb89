//³direct.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp userFunc_Twice (SymExp, SymExp);
SymExp userFunc_Quad (SymExp, SymExp);
SymExp Lambda___3 (SymExp, SymExp);
SymExp userFunc_Maker (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT Twice;
INT Quad;
INT Maker;


#undef SYMEXP
#undef INT

//*** End of direct.h
