/* vl.h -- what the files of the later Visual LISP functions (vl*.c)
   share: argument helpers with AutoLISP's messages. */
#ifndef VL_H
#define VL_H

#include "lisp.h"

/* The function a name or value stands for; reports and gives NULL when
   there is none. */
SymExp VlCallable (SymExp f);
/* An optional argument: absent or nil gives the default. */
int VlOptInt (int argc, SymExp *argv, int k, int fallback, int *value);
int VlOptString (int argc, SymExp *argv, int k, const char *fallback, const char **text);
/* A proper list (listp, and not dotted). */
int VlProperList (SymExp x);

/* The host path of a file name as a DOS program writes it (files.c). */
char *LispHostPath (const char *name);

#endif
