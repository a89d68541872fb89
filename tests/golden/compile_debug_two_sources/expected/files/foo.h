//³foo.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp FooDSHone___0 (SymExp, SymExp);
SymExp BarDSHone___1 (SymExp);
SymExp BarDSHtwo___2 (SymExp, SymExp);
SymExp BazDSHone___3 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT FooDSHone;
INT BarDSHone;
INT BarDSHtwo;
INT BazDSHone;


#undef SYMEXP
#undef INT

//*** End of foo.h
