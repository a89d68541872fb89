/* drawingfile.c -- the host's options for drawing files: --drawing FILE
   opens a drawing before the program starts, --save FILE writes it after
   the last command, --picture FILE draws it (.svg, .png). The options come
   before the commands and are taken out of the command line. */
#include <stdio.h>
#include <string.h>

#include "host.h"
#include "../drawing/dxf.h"
#include "../picture/picture.h"

static const char *Open, *Save, *Picture;

static int Option (const char *arg, const char *name, const char **value, char *next)
{
	size_t n = strlen (name);
	if (strncmp (arg, name, n) != 0) return 0;
	if (arg [n] == '=') { *value = arg + n + 1; return 1; }
	if (arg [n] == '\0' && next != NULL) { *value = next; return 2; }
	return 0;
}

int HostDrawingOptions (int *argc, char *argv [])
{
	int out = 1;
	for (int i = 1; i < *argc; ++i) {
		int used = 0;
		char *next = i + 1 < *argc ? argv [i + 1] : NULL;
		if (strncmp (argv [i], "--", 2) == 0) {
			used = Option (argv [i], "--drawing", &Open, next);
			if (!used) used = Option (argv [i], "--save", &Save, next);
			if (!used) used = Option (argv [i], "--picture", &Picture, next);
			if (!used && (strcmp (argv [i], "--drawing") == 0 || strcmp (argv [i], "--save") == 0
				|| strcmp (argv [i], "--picture") == 0)) {
				fprintf (stderr, "%s needs a file name\n", argv [i]);
				return 0;
			}
		}
		if (used) { i += used - 1; continue; }
		argv [out++] = argv [i];
	}
	argv [out] = NULL;
	*argc = out;
	return 1;
}

int HostOpenDrawing (void)
{
	char message [1024];
	if (Open == NULL) return 1;
	fflush (stdout);
	if (DxfOpen (Open, 1, message, sizeof message) != 0) {
		fprintf (stderr, "%s\n", message);
		return 0;
	}
	return 1;
}

int HostSaveDrawing (void)
{
	char message [1024];
	int ok = 1;
	fflush (stdout);
	if (Save != NULL) {
		if (DxfSave (Save, -1, NULL, message, sizeof message) != 0) {
			fprintf (stderr, "%s\n", message);
			ok = 0;
		} else {
			DxfNameDrawing (Save);
			SysvarForce ("DBMOD", MakeNumber (0));
		}
	}
	if (Picture != NULL) {
		message [0] = '\0';
		if (PictureWrite (Picture, message, sizeof message) != 0) ok = 0;
		if (message [0] != '\0') fprintf (stderr, "%s\n", message);	/* or a warning */
	}
	return ok;
}
