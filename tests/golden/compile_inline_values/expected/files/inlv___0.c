// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#undef QVR__MAIN

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ



//³ Function: c:inl
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp CCOLinl___0 (SymExp _END_)
{

    extern int Fast;

    extern int F;

    SymExp stack [4];


    InsertStack (stack, 4);
    // (defun ... (...) (...))
    ERRORCHECK; // Check for error, CTRL-C
    PutLocal (AtomList, Fast, MakeFunction ((SymExp (*)()) Fast___1, -1));
    // (setq ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (lambda (...) (...))
    stack [0] = MakeFunction ((SymExp (*)()) Lambda___2, -1);
    PutLocal (AtomList, F, stack [0]);
    // (mapcar (...) (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (list ... ...)
    // 1
    stack [0] = MakeNumber (1);
    // 2
    stack [1] = MakeNumber (2);
    stack [0] = LSP_List (stack [0], stack [1], EndArgList);
    // (quote (...))
    stack [1] = MakeFunction ((SymExp (*)()) Lambda___3, -1);
    stack [2] = NULL;
    {
	SymExp* tail = stack+2;
	while (stack [0] != NULL) {
	    ERRORCHECK; // Check for error, CTRL-C
	    stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);
	ERRORCHECK; // Check for error, CTRL-C
	    *tail=LSP_Cons(stack[3], EndArgList);
	    tail=&((*tail)->Cell.Cons.Cdr);
	    stack [0] = stack [0]->Cell.Cons.Cdr;
	} // mapcar 
    } // mapcar 
ExitProc:

    RemoveStack ();
    
    return stack [2];
} /* CCOLinl___0 (c:inl) */


#undef ERRORCHECK
