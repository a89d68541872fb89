/* print.c -- the printed forms of values. */
#include "lisp.h"

void RealText (char *buffer, size_t size, double value)
{
	snprintf (buffer, size, "%g", value);
}

void PrintText (TextBuffer *b, SymExp x, int escape)
{
	TextAddString (b, x == NULL ? "nil" : "?");
}

char *PrintString (SymExp x, int escape)
{
	TextBuffer b;
	TextInit (&b);
	PrintText (&b, x, escape);
	return b.text;
}

void PrintValue (FILE *stream, SymExp x, int escape)
{
	fputs (PrintString (x, escape), stream);
}
