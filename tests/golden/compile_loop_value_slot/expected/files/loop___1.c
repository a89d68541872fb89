// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: g
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp G___1 (SymExp _END_)
{

    extern int B;

    extern int A;

    SymExp stack [2];


    InsertStack (stack, 2);
    ERRORCHECK; // Check for error, CTRL-C
    stack [0] = GetLocal (AtomList, B);
    while (GetBoolean (stack [0])) {
	ERRORCHECK; // Check for error, CTRL-C
	ERRORCHECK; // Check for error, CTRL-C
	// recalculate WHILE control value
	stack [0] = GetLocal (AtomList, B);
    } // while 
    // 
    stack [1] = MakeSymbol ("a");
    PutSymbol (AtomList, GetName (stack [1]), stack [0]);
    while (GetBoolean (stack [0])) {
	ERRORCHECK; // Check for error, CTRL-C
	// recalculate WHILE control value
	stack [0] = GetLocal (AtomList, B);
	while (GetBoolean (stack [0])) {
	    ERRORCHECK; // Check for error, CTRL-C
	    // recalculate WHILE control value
	    stack [0] = GetLocal (AtomList, B);
	} // while 
	ERRORCHECK; // Check for error, CTRL-C
	stack [0] = NULL;
	// 
	stack [1] = MakeSymbol ("a");
	PutSymbol (AtomList, GetName (stack [1]), stack [0]);
    } // while 
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* G___1 (g) */


#undef ERRORCHECK
