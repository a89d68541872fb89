/* frames.c -- call frames of compiled functions and of the interpreter,
   with the recursion limit; the /p timers. */
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "lisp.h"

/* Deep enough for real programs, far from the C stack's end: a compiled
   frame takes a few hundred bytes, an interpreted one a few kilobytes. */
int FrameLimit = 20000;
static int Depth;

int EnterFrame (void)
{
	if (Depth >= FrameLimit) {
		LispError ("stack overflow");
		return 0;
	}
	++Depth;
	return 1;
}

void LeaveFrame (void)
{
	if (Depth > 0) --Depth;
}

int FrameDepth (void)
{
	return Depth;
}

void ResetFrames (void)
{
	Depth = 0;
}

/* A compiled function's frame. Its stack is on the C stack, where the
   collector finds the values. Beyond the limit ERROR is set and the
   function's next ERRORCHECK leaves it through RemoveStack. */
void InsertStack (SymExp *stack, int size)
{
	memset (stack, 0, sizeof (SymExp) * (size_t) size);
	if (Depth >= FrameLimit) {
		LispError ("stack overflow");
	}
	++Depth;
}

void RemoveStack (void)
{
	LeaveFrame ();
}

/* ---- /p: time spent in each function, reported on standard error at the
   end of the program when QVR_PROFILE is set. */

struct TimerTotal { const char *Name; double Seconds; long Calls; };
static struct TimerTotal *Totals;
static int TotalCount, TotalCapacity;
struct RunningTimer { int Total; double Start; };
static struct RunningTimer *Running;
static int RunningCount, RunningCapacity;

static double Now (void)
{
	struct timespec ts;
	clock_gettime (CLOCK_MONOTONIC, &ts);
	return (double) ts.tv_sec + (double) ts.tv_nsec * 1e-9;
}

static void ReportTimers (void)
{
	fprintf (stderr, "Function timings (seconds, calls):\n");
	for (int i = 0; i < TotalCount; ++i)
		fprintf (stderr, "%12.6f %8ld  %s\n", Totals [i].Seconds, Totals [i].Calls, Totals [i].Name);
}

static int TotalFor (const char *name)
{
	for (int i = 0; i < TotalCount; ++i)
		if (Totals [i].Name == name || strcmp (Totals [i].Name, name) == 0) return i;
	if (TotalCount == TotalCapacity) {
		TotalCapacity = TotalCapacity ? TotalCapacity * 2 : 32;
		Totals = realloc (Totals, sizeof *Totals * (size_t) TotalCapacity);
		if (Totals == NULL) abort ();
		if (TotalCount == 0 && getenv ("QVR_PROFILE")) atexit (ReportTimers);
	}
	Totals [TotalCount].Name = name;
	Totals [TotalCount].Seconds = 0;
	Totals [TotalCount].Calls = 0;
	return TotalCount++;
}

void TimerStart (const char *name, int *previous)
{
	if (RunningCount == RunningCapacity) {
		RunningCapacity = RunningCapacity ? RunningCapacity * 2 : 64;
		Running = realloc (Running, sizeof *Running * (size_t) RunningCapacity);
		if (Running == NULL) abort ();
	}
	*previous = RunningCount;
	Running [RunningCount].Total = TotalFor (name);
	Running [RunningCount].Start = Now ();
	++RunningCount;
}

/* Stops the timer that TimerStart numbered, and any left inside it. */
void TimerStop (int previous)
{
	double now = Now ();
	while (RunningCount > previous && RunningCount > 0) {
		struct RunningTimer *r = &Running [--RunningCount];
		Totals [r->Total].Seconds += now - r->Start;
		if (RunningCount == previous) ++Totals [r->Total].Calls;
	}
}
