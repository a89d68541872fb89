//³inl.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp Fast___0 (SymExp, SymExp, SymExp, ...);
SymExp Mixed___1 (SymExp, SymExp);
SymExp Scratch___2 (SymExp, ...);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT Fast;
INT Mixed;
INT Scratch;


#undef SYMEXP
#undef INT

//*** End of inl.h
