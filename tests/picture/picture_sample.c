/* picture_sample -- draws the picture of a drawing made by AutoLISP
   files: picture_sample OUT.png|OUT.svg [FILE.lsp ...] loads each file
   into a new drawing, as a program's commands would change it, and writes
   its picture. The exit status is 1 when a file fails or the picture
   cannot be written. */
#include <stdio.h>

#include "lisp.h"
#include "picture.h"

char *BuggyFile [1] = { NULL };

int main (int argc, char **argv)
{
	char message [1024];
	int status = 0;
	if (argc < 2) {
		fprintf (stderr, "usage: %s OUT.png|OUT.svg [FILE.lsp ...]\n", argv [0]);
		return 2;
	}
	Quelda_Init (0, NULL, 3001, 0);
	for (int i = 2; i < argc; ++i) {
		SymExp form = Cons (MakeSymbol ("load"), Cons (MakeString (argv [i]), NULL));
		Eval (form);
		if (ERROR) { fprintf (stderr, "%s: failed to load\n", argv [i]); ResetError (); status = 1; }
	}
	if (PictureWrite (argv [1], message, sizeof message) != 0) status = 1;
	if (*message) fprintf (stderr, "%s\n", message);
	return status;
}
