/* answers.h -- the answers a command takes (answers.c): what the command
   line, the commands and selection sets read in them. */
#ifndef ANSWERS_H
#define ANSWERS_H

#include "drawing.h"

int IsEnter (SymExp a);				/* "" */
const char *AnswerWord (SymExp a);		/* an option in capitals, without _ */
int IsWord (SymExp a, const char *w1, const char *w2);
int NumberAnswer (SymExp a, double *v);		/* a number, or one typed */
/* A point (a list, typed text or an entity pick); it becomes LASTPOINT. */
int PointAnswer (SymExp a, double p [3]);
int IsPointAnswer (SymExp a);			/* the same, LASTPOINT untouched */
int IsKeyword (SymExp a);			/* a word, no number or point */
const char *TypedAnswer (SymExp a);		/* as the trace shows it */

static inline SymExp Point3 (const double p [3])
{
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

#endif
