//³prog.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp Greet___0 (SymExp, SymExp);
SymExp CCOLtwo___1 (SymExp);
SymExp SCOLCOLqvrstartup___2 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT Greet;
INT CCOLtwo;
INT SCOLCOLqvrstartup;
INT Loaded;


#undef SYMEXP
#undef INT

//*** End of prog.h
