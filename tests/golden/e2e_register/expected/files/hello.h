//³hello.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

int reghnd_CCOLhello___0 ();
SymExp CCOLhello___0 (SymExp);
SymExp Lambda___2 (SymExp, SymExp);
int reghnd_Greet___1 ();
SymExp Greet___1 (SymExp, SymExp, SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT CCOLhello;
INT Greet;


#undef SYMEXP
#undef INT

//*** End of hello.h
