/* Fuzz target: the drawing-file reader and writer. The input is a drawing
   file, text or binary; it is opened as the drawing and, when the reader
   accepts it, saved and read back again. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "lisp.h"
#include "drawing/dxf.h"

void Quelda_Init (int argc, char *argv[], long hashSize, int syncMode);

static char In [4096], Out [4096];

int LLVMFuzzerInitialize (int *argc, char ***argv)
{
	const char *dir = getenv ("QVR_FUZZ_TMPDIR");
	if (dir == NULL || *dir == '\0') dir = "/tmp";
	snprintf (In, sizeof In, "%s/dxf-in.%d.dxf", dir, (int) getpid ());
	snprintf (Out, sizeof Out, "%s/dxf-out.%d.dxf", dir, (int) getpid ());
	GC_INIT ();
	Quelda_Init (*argc, *argv, 3001, 0);
	DxfWarnings = 0;	/* tolerated input is expected by the thousand */
	return 0;
}

int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
	char message [1024];
	FILE *f = fopen (In, "wb");
	if (f == NULL) return 0;
	fwrite (data, 1, size, f);
	fclose (f);
	if (DxfOpen (In, 1, message, sizeof message) == 0
		&& DxfSave (Out, -1, NULL, message, sizeof message) == 0
		&& DxfOpen (Out, 1, message, sizeof message) != 0)
		abort ();	/* what was written must read back */
	return 0;
}
