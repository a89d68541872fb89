//³sound.h 
//ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp userFunc_Twice (SymExp, SymExp);
SymExp userFunc_CCOLfour (SymExp);
SymExp ASTerrorAST___2 (SymExp, SymExp);
SymExp ASTerrorAST___3 (SymExp, SymExp);
SymExp userFunc_CCOLstop (SymExp);
SymExp userFunc_CCOLwrong (SymExp);
SymExp userFunc_Inner (SymExp, SymExp);
SymExp userFunc_CCOLouter (SymExp);
SymExp userFunc_Once (SymExp);
SymExp Once___a (SymExp);
SymExp userFunc_CCOLagain (SymExp);
//ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ·
//³	Global symbols:   º
//ÔÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ¼

extern int pi; /* *pointer* to a 3.1415926... */

INT Twice;
INT CCOLfour;
INT ASTerrorAST;
INT CCOLstop;
INT CCOLwrong;
INT Helper;
INT CCOLouter;
INT Inner;
INT CCOLagain;
INT Once;


#undef SYMEXP
#undef INT

//*** End of sound.h
