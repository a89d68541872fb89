/* command.h -- what the command line (command.c) and the commands of its
   table (commands.def: drawcmds.c, editcmds.c, tablecmds.c, dwgfiles.c)
   share. */
#ifndef COMMAND_H
#define COMMAND_H

#include "answers.h"

typedef struct Command Command;
typedef int (*StepFunction) (Command *c, SymExp arg);

/* A command's row of the table: its step takes one answer and says
   whether the command has ended. */
typedef struct CommandRow {
	const char *Name;
	StepFunction Step;
	int N;			/* a count the step function reads */
} CommandRow;

struct Command {
	const CommandRow *Row;
	int Count;		/* answers taken, this one included */
	int Phase;		/* where the command is: an enum beside its step */
	int Need, Flag;
	int Dashed;		/* typed with a -: the command-line form */
	char Option [16];
	double Points [4] [3];
	int PointCount;
	double Numbers [4];
	SymExp Values;		/* answers of the current option, newest first */
	SymExp Vertices;	/* points of a polyline, newest first */
	SymExp Made;		/* entities made by LINE, newest first */
	SelectionSet *Selection;
	int Remove;
	char Collect [4];	/* a W, C, WP, CP or F answer gathering points */
	int Wanted;
	TextBuffer Gathered;
	char Text [256];
};

/* ---- The commands ------------------------------------------------------ */

/* The steps of the table's rows, and of a system variable typed as a
   command (tablecmds.c). */
#define COMMAND(name, step, count) int step (Command *c, SymExp a);
#include "commands.def"
#undef COMMAND
int StepVariable (Command *c, SymExp a);

/* The row of a command by its canonical name, NULL when unknown. */
const CommandRow *CommandRowOf (const char *name);
extern const CommandRow UnknownCommand, VariableCommand;
/* A command with no prompts ends as it starts. */
int TakesNoAnswer (const CommandRow *row);
/* What an ending command leaves in the drawing (a polyline drawn so far;
   drawcmds.c). */
void FinishCommand (Command *c);
/* One answer to a command's "Select objects:"; 1 when the selection ended
   (editcmds.c). */
int CommandSelecting (Command *c, SymExp a);
/* A colour's number from its text, 256 (BYLAYER) when unknown (tablecmds.c). */
int ColourNumber (const char *text);
/* QSAVE's file (dwgfiles.c). */
void QuickSave (Command *c);

/* A group of an entity's list. */
static inline SymExp Pair (int code, SymExp value)
{
	return Cons (MakeNumber (code), value);
}

#endif
