/* host.h -- what the files of the host program share. The host plays the
   drawing program's part: it loads the compiled program, runs its commands
   and answers its requests for input from standard input. */
#ifndef HOST_H
#define HOST_H

#include "../input.h"
#include "../lisp.h"

/* ---- Output (output.c) ------------------------------------------------ */

/* Puts standard output behind a stream that knows the column, so that a
   command's value and the next prompt start where the command line would
   show them. */
void StartOutput (void);
/* Ends the current line unless it is empty. */
void FreshLine (void);
/* Non-zero when some output could not be written (told on the error stream
   when it happened). */
int OutputFailed (void);

/* ---- ADS stand-ins (ads.c) -------------------------------------------- */

/* The arguments the next ads_getargs hands out. */
void SetAdsArguments (struct resbuf *args);
/* From here a Ctrl-C cancels the running command at its next check; one
   left over from before is dropped. */
void StartBreakHandling (void);

/* ---- Drawing files (drawingfile.c) ----------------------------------- */

/* Takes --drawing, --save and --picture out of the command line; 0 after
   a message when one lacks its file. */
int HostDrawingOptions (int *argc, char *argv []);
/* Opens the drawing asked for; 0 after a message when it cannot. */
int HostOpenDrawing (void);
/* Saves and draws what was asked for; 0 after a message on a failure. */
int HostSaveDrawing (void);

#endif
