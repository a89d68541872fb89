// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#undef QVR__MAIN

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ



//³ Function: g
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp G___2 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [4];

// Declare argument variable holders.

    int L;
// Initialize argument values.

    L = InsLocal (AtomList, "l", _arg0_);

    InsertStack (stack, 4);
    // (mapcar (...) ...)
    ERRORCHECK; // Check for error, CTRL-C
    // l
    stack [0] = GetLocal (AtomList, L);
    // (quote (...))
    stack [1] = MakeFunction (Lambda___3, 1);
    stack [2] = NULL;
    {
	SymExp* tail = stack+2;
	while (stack [0] != NULL) {
	    ERRORCHECK; // Check for error, CTRL-C
	    stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);
	    *tail=LSP_Cons(stack[3], EndArgList);
	    tail=&((*tail)->Cell.Cons.Cdr);
	    stack [0] = stack [0]->Cell.Cons.Cdr;
	ERRORCHECK; // Check for error, CTRL-C
	} // mapcar 
    } // mapcar 
ExitProc:

    DelLocal (AtomList, L);
    RemoveStack ();
    
    return stack [2];
} /* G___2 (g) */


#undef ERRORCHECK
