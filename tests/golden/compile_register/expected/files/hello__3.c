// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: c:safe
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp CCOLsafe___3 (SymExp _END_)
{

    SymExp stack [2];
// Declare local variable holders.

    int ASTerrorAST;
// Initialize local variables.

    ASTerrorAST = InsLocal (AtomList, "*error*", NULL);



    InsertStack (stack, 2);
    // (defun ... (...) (...))
    ERRORCHECK; // Check for error, CTRL-C
    PutLocal (AtomList, ASTerrorAST, MakeFunction (ASTerrorAST___4, 1));
    // (princ)
    ERRORCHECK; // Check for error, CTRL-C
    stack [1] = LSP_Princ (EndArgList);
ExitProc:

    DelLocal (AtomList, ASTerrorAST);
    RemoveStack ();
    
    return stack [1];
} /* CCOLsafe___3 (c:safe) */


#undef ERRORCHECK

int reghnd_CCOLsafe___3 ()
{
	struct resbuf *rb, *rel;
	int arg_num, arg_cnt;
	int scode = RSRSLT;
	SymExp (*function)();
	SymExp arg [1];
	SymExp result = NULL;

	extern SymExp EndArgList;
	extern HashTable *AtomList;
	extern _Boolean ERROR;

	rb = rel = ads_getargs ();

	/* Fetch arguments */
	for (arg_num=0; arg_num<1;arg[arg_num++]=NULL);
	rb = rel = ads_getargs ();
	check_resbuf (&rb);
	arg [0] = rb2Sym (&rb);
	if (rel) ads_relrb (rel);
	for (arg_num=0; arg [0]; arg_num++, arg[0] = arg [0]->Cell.Cons.Cdr)
		if (arg_num < 0)
			arg [arg_num+1] = arg [0]->Cell.Cons.Car;
	if (arg_num == 0) {
		function = GetFunction (GetLocal (AtomList, CCOLsafe));
		if (!ERROR)
			result = function /* c:safe */ (EndArgList);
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
} // reghnd_CCOLsafe___3
