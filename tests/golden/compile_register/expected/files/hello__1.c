// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//Ä Use the following macro for slower, but breakable execution: ÄÄÄÄÄÄÄÄÄÄÄÄ
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ

#pragma off (unreferenced);
#undef QVR__MAIN

//ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ



//³ Function: greet
//ÀÄÄÄÄÄÄÄÄÄÄÄÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ

SymExp Greet___1 (SymExp _arg0_, SymExp _arg1_, SymExp _END_)
{

    SymExp stack [4];
    int intStack [1];

// Declare argument variable holders.

    int Name;
    int Times;
// Initialize argument values.

    Name = InsLocal (AtomList, "name", _arg0_);

    Times = InsLocal (AtomList, "times", _arg1_);

    InsertStack (stack, 4);
    // (repeat ... (...))
    ERRORCHECK; // Check for error, CTRL-C
    // times
    stack [0] = GetLocal (AtomList, Times);
    for (intStack [0] = GetNumber (stack [0]); intStack [0] > 0; intStack [0] --) {
	ERRORCHECK; // Check for error, CTRL-C
	// (princ ...)
	// name
	stack [1] = GetLocal (AtomList, Name);
	LSP_Princ (stack [1], EndArgList);
    } /* for */
    // (mapcar (...) (...))
    ERRORCHECK; // Check for error, CTRL-C
    // (list ...)
    // name
    stack [0] = GetLocal (AtomList, Name);
    stack [0] = LSP_List (stack [0], EndArgList);
    // (quote (...))
    stack [1] = MakeFunction (Lambda___2, 1);
    stack [2] = NULL;
    {
	SymExp* tail = stack+2;
	while (stack [0] != NULL) {
	    ERRORCHECK; // Check for error, CTRL-C
	    stack [3] = GetFunction (stack [1]) (stack [0]->Cell.Cons.Car, EndArgList);
	    *tail=LSP_Cons(stack[3], EndArgList);
	    tail=&((*tail)->Cell.Cons.Cdr);
	    stack [0] = stack [0]->Cell.Cons.Cdr;
	} // mapcar 
    } // mapcar 
ExitProc:

    DelLocal (AtomList, Name);
    DelLocal (AtomList, Times);
    RemoveStack ();
    
    return stack [2];
} /* Greet___1 (greet) */


#undef ERRORCHECK

int reghnd_Greet___1 ()
{
	struct resbuf *rb, *rel;
	int arg_num, arg_cnt;
	int scode = RSRSLT;
	SymExp (*function)();
	SymExp arg [3];
	SymExp result = NULL;

	extern SymExp EndArgList;
	extern HashTable *AtomList;
	extern _Boolean ERROR;

	rb = rel = ads_getargs ();

	/* Fetch arguments */
	for (arg_num=0; arg_num<3;arg[arg_num++]=NULL);
	rb = rel = ads_getargs ();
	check_resbuf (&rb);
	arg [0] = rb2Sym (&rb);
	if (rel) ads_relrb (rel);
	for (arg_num=0; arg [0]; arg_num++, arg[0] = arg [0]->Cell.Cons.Cdr)
		if (arg_num < 2)
			arg [arg_num+1] = arg [0]->Cell.Cons.Car;
	if (arg_num == 2) {
		function = GetFunction (GetLocal (AtomList, Greet));
		if (!ERROR)
			result = function /* greet */ (arg [1],
				  arg [2], EndArgList);
		else
			scode = RSERR;
	}
	else {
		WriteError (errIncorrArgs, NULL);
		scode = RSERR;
	}
	Quelda_link(AtomList, 0, 0);
	returnADS (result);
	return (scode);
} // reghnd_Greet___1
