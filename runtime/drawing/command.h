/* command.h -- what the command line (command.c) and the prompt
   sequences of the commands it knows (prompts.c) share. */
#ifndef COMMAND_H
#define COMMAND_H

#include "drawing.h"

typedef struct Command Command;
typedef int (*StepFunction) (Command *c, SymExp arg);

/* A command's prompts: its step takes one answer and says whether the
   command has ended. */
typedef struct Form {
	const char *Name;
	StepFunction Step;
	int N;			/* a count the step function reads */
} Form;

struct Command {
	const Form *Form;
	int Count;		/* answers taken, this one included */
	int Phase, Need, Flag;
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

/* ---- Answers (command.c) ---------------------------------------------- */

int IsEnter (SymExp a);				/* "" */
const char *AnswerWord (SymExp a);		/* an option in capitals, without _ */
int IsWord (SymExp a, const char *w1, const char *w2);
int NumberAnswer (SymExp a, double *v);		/* a number, or one typed */
/* A point (a list, typed text or an entity pick); it becomes LASTPOINT. */
int PointAnswer (SymExp a, double p [3]);
int IsPointAnswer (SymExp a);			/* the same, LASTPOINT untouched */
int IsKeyword (SymExp a);			/* a word, no number or point */
const char *TypedAnswer (SymExp a);		/* as the trace shows it */

/* ---- The commands (prompts.c) ----------------------------------------- */

/* The form of a command by its canonical name, NULL when unknown. */
const Form *CommandForm (const char *name);
extern const Form UnknownCommand, VariableCommand;
/* A command with no prompts ends as it starts. */
int TakesNoAnswer (const Form *form);
/* What an ending command leaves in the drawing (a polyline drawn so far). */
void FinishCommand (Command *c);
/* One answer to a command's "Select objects:"; 1 when the selection ended. */
int CommandSelecting (Command *c, SymExp a);

/* ---- The drawing's file (dwgfiles.c) ---------------------------------- */

int StepDxfin (Command *c, SymExp a);
int StepDxfout (Command *c, SymExp a);
int StepSave (Command *c, SymExp a);
void QuickSave (Command *c);

#endif
