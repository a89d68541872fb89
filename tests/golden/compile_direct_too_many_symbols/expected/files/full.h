//쿯ull.h 
//읕컴컴컴컴컴컴컴컴컴�

#ifdef QVR__MAIN
	#define SYMEXP SymExp
	#define INT int
#else
	#define SYMEXP extern SymExp
	#define INT extern int
#endif

SymExp userFunc_Ok (SymExp);
