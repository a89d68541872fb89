// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#undef QVR__MAIN

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ



//³ Function: f
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp F___0 (SymExp _END_)
{

    extern int X;

    extern int L;

    extern int A;

    SymExp stack [2];


    InsertStack (stack, 2);
    ERRORCHECK; // Check for error, CTRL-C
    stack [0] = GetLocal (AtomList, L);
    InsTmpLocal (AtomList, X);
    while (stack [0] != NULL) {
	ERRORCHECK; // Check for error, CTRL-C
	PutLocal (AtomList, X, stack [0]->Cell.Cons.Car);
	stack [0] = stack [0]->Cell.Cons.Cdr;
    }
    DelLocal (AtomList, X);
    // 
    stack [1] = MakeSymbol ("a");
    PutSymbol (AtomList, GetName (stack [1]), stack [0]);
    while (GetBoolean (stack [0])) {
	ERRORCHECK; // Check for error, CTRL-C
	// recalculate WHILE control value
	ERRORCHECK; // Check for error, CTRL-C
	stack [0] = GetLocal (AtomList, L);
	InsTmpLocal (AtomList, X);
	while (stack [0] != NULL) {
	    ERRORCHECK; // Check for error, CTRL-C
	    PutLocal (AtomList, X, stack [0]->Cell.Cons.Car);
	    stack [0] = stack [0]->Cell.Cons.Cdr;
	}
	DelLocal (AtomList, X);
	stack [0] = NULL;
	// 
	stack [1] = MakeSymbol ("a");
	PutSymbol (AtomList, GetName (stack [1]), stack [0]);
    } // while 
ExitProc:

    RemoveStack ();
    
    return stack [0];
} /* F___0 (f) */


#undef ERRORCHECK
