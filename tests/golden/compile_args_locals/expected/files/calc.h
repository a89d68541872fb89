//ณcalc.h 
//ภฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp Scale___0 (SymExp, SymExp, SymExp);
//ฺฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤท
//ณ	Global symbols:   บ
//ิออออออออออออออออออออออผ

extern int pi; /* *pointer* to a 3.1415926... */

INT Scale;
INT Done;
INT ASTlastDSHscaleAST;
INT ASTverboseAST;
INT Ok;


#undef SYMEXP
#undef INT

//*** End of calc.h
