/* read.c -- the AutoLISP reader, for read, load and the host's prompt. */
#include "lisp.h"

int ReadDatum (const char *text, const char **end, SymExp *result)
{
	*end = text;
	*result = NULL;
	return -1;
}
