// Quelda generated source. 

#define ERRORCHECK if (ERROR) goto ExitProc
//� Use the following macro for slower, but breakable execution: 컴컴컴컴컴컴
//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc
//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴

#pragma off (unreferenced);
#undef QVR__MAIN

//컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴컴



//� Function: helper
//읕컴컴컴컴컴袴袴袴袴袴袴袴袴袴袴袴袴袴袴

SymExp Helper___6 (SymExp _arg0_, SymExp _END_)
{

    SymExp stack [1];

// Declare argument variable holders.

    int A;
// Initialize argument values.

    A = InsLocal (AtomList, "a", _arg0_);

    InsertStack (stack, 1);
    // a
    stack [0] = GetLocal (AtomList, A);
ExitProc:

    DelLocal (AtomList, A);
    RemoveStack ();
    
    return stack [0];
} /* Helper___6 (helper) */


#undef ERRORCHECK

int reghnd_Helper___6 ()
{
	struct resbuf *rb, *rel;
	int arg_num, arg_cnt;
	int scode = RSRSLT;
	SymExp (*function)();
	SymExp arg [2];
	SymExp result = NULL;

	extern SymExp EndArgList;
	extern HashTable *AtomList;
	extern _Boolean ERROR;

	rb = rel = ads_getargs ();

	/* Fetch arguments */
	for (arg_num=0; arg_num<2;arg[arg_num++]=NULL);
	rb = rel = ads_getargs ();
	check_resbuf (&rb);
	arg [0] = rb2Sym (&rb);
	if (rel) ads_relrb (rel);
	for (arg_num=0; arg [0]; arg_num++, arg[0] = arg [0]->Cell.Cons.Cdr)
		if (arg_num < 1)
			arg [arg_num+1] = arg [0]->Cell.Cons.Car;
	if (arg_num == 1) {
		function = GetFunction (GetLocal (AtomList, Helper));
		if (!ERROR)
			result = function /* helper */ (arg [1], EndArgList);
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
} // reghnd_Helper___6
