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
SymExp ASTerrorAST___4 (SymExp, SymExp);
int reghnd_CCOLsafe___3 ();
SymExp CCOLsafe___3 (SymExp);
int reghnd_Helper___6 ();
SymExp Helper___6 (SymExp, SymExp);
int reghnd_CCOLouter___5 ();
SymExp CCOLouter___5 (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT CCOLhello;
INT Greet;
INT CCOLsafe;
INT CCOLouter;
INT Helper;


#undef SYMEXP
#undef INT

//*** End of hello.h
