/* output.c -- standard output as the command line shows it. Everything the
   program writes to stdout (the runtime, the generated code, inline C) goes
   through one stream whose writer remembers the last character, so that
   the host can end a line only when it has text, and can start the output
   that follows an input on a new line as the command line does. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "host.h"

static int LastChar = '\n';
static int OutputError;	/* errno of the first write that failed */

/* A failed write is told on the error stream once, when it happens, and
   makes the exit status say so; the program goes on. */
static int WriteAll (const char *text, size_t length)
{
	while (length > 0) {
		ssize_t n = write (STDOUT_FILENO, text, length);
		if (n < 0 && errno == EINTR) continue;
		if (n <= 0) {
			if (OutputError == 0) {
				OutputError = n < 0 ? errno : EIO;
				fprintf (stderr, "%s: cannot write standard output: %s\n",
					program_invocation_short_name, strerror (OutputError));
				fflush (stderr);
			}
			return -1;
		}
		text += n;
		length -= (size_t) n;
	}
	return 0;
}

int OutputFailed (void)
{
	if (fflush (stdout) != 0 && OutputError == 0) OutputError = errno != 0 ? errno : EIO;
	return OutputError != 0;
}

static ssize_t CookieWrite (void *cookie, const char *buffer, size_t size)
{
	const char *text = buffer;
	size_t length = size;
	if (length == 0) return 0;
	if (AfterInput == 1 && text [0] != '\n') {
		if (WriteAll ("\n", 1) < 0) return -1;
	} else if (AfterInput == 2 && text [0] == '\n') {
		++text;
		--length;
	}
	if (AfterInput == 2) LastChar = '\n';
	AfterInput = 0;
	if (length > 0) {
		if (WriteAll (text, length) < 0) return -1;
		LastChar = (unsigned char) text [length - 1];
	}
	return (ssize_t) size;
}

void StartOutput (void)
{
	static cookie_io_functions_t functions = { NULL, CookieWrite, NULL, NULL };
	FILE *stream;
	fflush (stdout);
	stream = fopencookie (NULL, "w", functions);
	if (stream == NULL) return;	/* plain stdout: only the columns suffer */
	/* Prompts must show before the program waits for input, and output
	   must keep its order with the error stream. */
	setvbuf (stream, NULL, _IOLBF, BUFSIZ);
	stdout = stream;
	LispOutput = stream;
}

void FreshLine (void)
{
	fflush (stdout);
	if (AfterInput == 1 || (AfterInput == 0 && LastChar != '\n')) {
		WriteAll ("\n", 1);
		LastChar = '\n';
	}
	AfterInput = 0;
}
