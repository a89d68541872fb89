/* input.h -- lines of user input, shared by the input functions and the
   host program's command prompt. */
#ifndef INPUT_H
#define INPUT_H

/* Reads one line of standard input (without its line end) after flushing
   standard output. An answer that was not typed at a terminal is echoed,
   as the command line shows what was entered. NULL at the end of input,
   and when a user's break is pending (QvrBreakPending), also one that
   comes while it waits. */
char *ReadInputLine (void);
/* The longest line read-line or an input function takes, in bytes. A
   string cannot hold the byte 0, so a line's NUL bytes are left out (and
   counted); the rest of the line is kept. A longer line from standard
   input ends the input; read-line of a file reports an error. */
#define MAX_INPUT_LINE (1 << 20)
/* Non-zero when standard input is a terminal. */
int InputIsTerminal (void);

/* What the last input left on the screen, for the host's output stream:
   1 an echoed line whose line break is still owed to the next output, 2 a
   line typed at a terminal, which moved to a new line itself; 0 once the
   output went on. */
extern int AfterInput;

/* Typed answers, read alike by the get functions and the command line,
   which differ in two details: */
enum {
	POINT_TAB_BLANK = 1,		/* a tab beside a number is a blank, as a space is */
	POINT_POLAR_FROM_BASE = 2	/* dist<angle is relative without its @ */
};
/* A decimal number with blanks on either side and nothing else. */
int ParseTypedNumber (const char *text, int details, double *value);
/* A point: "x,y" or "x,y,z"; relative to the base "@dx,dy[,dz]",
   "@dist<angle" (degrees) or "@" alone. Without a base (NULL) "@" alone
   is no point and relative answers start at the origin. */
int ParseTypedPoint (const char *text, const double *base, int details, double point [3]);

#endif
