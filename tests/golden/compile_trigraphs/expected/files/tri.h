//ณtri.h 
//ภฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤ

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp CCOLqQUEQUEEQU___0 (SymExp);
//ฺฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤฤท
//ณ	Global symbols:   บ
//ิออออออออออออออออออออออผ

extern int pi; /* *pointer* to a 3.1415926... */

INT CCOLqQUEQUEEQU;
INT QUEQUEQUEEQU;
INT B;
INT XQUEQUEDSH;
INT C;


#undef SYMEXP
#undef INT

//*** End of tri.h
