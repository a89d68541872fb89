//³prog.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp FooDSHa___0 (SymExp, SymExp);
SymExp FooDSHb___1 (SymExp);
SymExp BarDSHa___2 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT FooDSHa;
INT FooDSHb;
INT BarDSHa;
INT Shared;


#undef SYMEXP
#undef INT

//*** End of prog.h
