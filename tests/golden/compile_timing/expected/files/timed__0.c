// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#undef QVR__MAIN

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ



//³ Function: c:slow
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp CCOLslow___0 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [4];
    int intStack [1];

// Declare argument variable holders.

    int N;
    int prev; TimerStart("c:slow", &prev);
// Initialize argument values.

    N = InsLocal (AtomList, "n", _arg0_);

    InsertStack (stack, 4);
    // (repeat ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // n
    stack [0] = GetLocal (AtomList, N);
    stack [1] = NULL;
    for (intStack [0] = GetNumber (stack [0]); intStack [0] > 0; intStack [0] --) {
	ERRORCHECK; // Check for error, CTRL-C
	// (princ ...)
	// "."
	stack [2] = MakeString (".");
	stack [1] = LSP_Princ (stack [2], EndArgList);
    } /* for */
ExitProc:

    DelLocal (AtomList, N);
    RemoveStack ();
    TimerStop(prev); 
    
    return stack [1];
} /* CCOLslow___0 (c:slow) */


#undef ERRORCHECK
