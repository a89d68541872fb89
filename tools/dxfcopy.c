/* dxfcopy -- opens a drawing file into the runtime's drawing and saves it
   again, as a compiled program's --drawing and --save do; for the tests of
   real drawings and for the drawing benchmark.

     dxfcopy IN OUT [--times] [--eval TEXT] [--picture FILE]
                                  --times prints the seconds of each step;
                                  --eval evaluates AutoLISP on the drawing
                                  before it is saved; --picture draws it
     dxfcopy --floor IN OUT       the least a reader and writer do: the
                                  file's lines read and written again */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "lisp.h"
#include "drawing/dxf.h"
#include "picture/picture.h"

void Quelda_Init (int argc, char *argv[], long hashSize, int syncMode);

static double Now (void)
{
	struct timespec t;
	clock_gettime (CLOCK_MONOTONIC, &t);
	return (double) t.tv_sec + t.tv_nsec / 1e9;
}

static int Floor (const char *in, const char *out)
{
	FILE *f = fopen (in, "r"), *g = fopen (out, "w");
	char *line = NULL;
	size_t capacity = 0;
	ssize_t n;
	long codes = 0;
	if (f == NULL || g == NULL) { perror ("dxfcopy"); return 2; }
	/* Every other line is a group code: read it as a number, as any
	   reader must. */
	for (long i = 0; (n = getline (&line, &capacity, f)) >= 0; ++i) {
		if ((i & 1) == 0) codes += strtol (line, NULL, 10);
		fwrite (line, 1, (size_t) n, g);
	}
	free (line);
	fclose (f);
	if (fclose (g) != 0) { perror ("dxfcopy"); return 2; }
	return codes == -1 ? 3 : 0;
}

int main (int argc, char *argv [])
{
	char message [1024];
	int times = 0;
	const char *eval = NULL, *picture = NULL;
	double t0, t1, t2;
	for (int i = 3; i < argc; ++i) {
		if (strcmp (argv [i], "--times") == 0) times = 1;
		else if (strcmp (argv [i], "--eval") == 0 && i + 1 < argc) eval = argv [++i];
		else if (strcmp (argv [i], "--picture") == 0 && i + 1 < argc) picture = argv [++i];
	}
	if (argc >= 4 && strcmp (argv [1], "--floor") == 0) return Floor (argv [2], argv [3]);
	if (argc < 3) {
		fputs ("usage: dxfcopy IN OUT [--times] | dxfcopy --floor IN OUT\n", stderr);
		return 2;
	}
	GC_INIT ();
	Quelda_Init (argc, argv, 3001, 0);
	t0 = Now ();
	if (DxfOpen (argv [1], 1, message, sizeof message) != 0) {
		fprintf (stderr, "%s\n", message);
		return 1;
	}
	t1 = Now ();
	for (const char *text = eval; text != NULL;) {
		SymExp form;
		const char *end;
		int status = ReadDatum (text, &end, &form);
		if (status <= 0) break;
		Eval (form);
		if (ERROR) { fprintf (stderr, "dxfcopy: the expression failed\n"); return 1; }
		text = end;
	}
	t1 = Now ();
	if (DxfSave (argv [2], -1, NULL, message, sizeof message) != 0) {
		fprintf (stderr, "%s\n", message);
		return 1;
	}
	t2 = Now ();
	if (times) printf ("open %.4f save %.4f\n", t1 - t0, t2 - t1);
	if (picture != NULL) {
		message [0] = '\0';
		int drawn = PictureWrite (picture, message, sizeof message) == 0;
		if (message [0] != '\0') fprintf (stderr, "%s\n", message);
		if (!drawn) return 1;
	}
	return 0;
}
