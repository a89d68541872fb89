/* frames.c -- call frames of compiled functions and of the interpreter,
   with the recursion limit; the /p timers. */
#define _GNU_SOURCE
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

#include "lisp.h"

/* Call levels allowed; the C stack is watched besides, so that a deep
   interpreted recursion (a few kilobytes a level) ends in the AutoLISP
   error too, never in a crash. */
int FrameLimit = 100000;
int QvrFrameDepth;
#define Depth QvrFrameDepth

static char *StackBase;		/* the hot end of the running thread's stack */
static size_t StackBudget;	/* bytes of it the program may use */
static size_t HandlerBudget;	/* more for *error*, called at the limit */
static pthread_t StackThread;

/* Where a frame of this thread is within the budget by a margin; outside
   (another thread, near the limit) InsertStack tests as TooDeep does. */
char *QvrStackFloor, *QvrStackTop;
#define INLINE_MARGIN (16u << 10)

/* The stack of the thread that runs the program (the host may run it on
   a thread of its own with a larger stack). */
static void FindStack (void)
{
	pthread_attr_t attr;
	void *low = NULL;
	size_t size = 0;
	struct rlimit rl;
	StackThread = pthread_self ();
	if (pthread_getattr_np (StackThread, &attr) == 0) {
		if (pthread_attr_getstack (&attr, &low, &size) != 0) size = 0;
		pthread_attr_destroy (&attr);
	}
	if (size == 0) {
		size = 8u << 20;
		if (getrlimit (RLIMIT_STACK, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) size = rl.rlim_cur;
		StackBase = __builtin_frame_address (0);
	} else {
		StackBase = (char *) low + size;
	}
	/* Room for the error report and *error* beyond the last level. */
	StackBudget = size > (2u << 20) ? size - (1u << 20) : size / 2;
	HandlerBudget = size > (2u << 20) ? size - (256u << 10) : size * 3 / 4;
	/* InsertStack in line (qvr.h) needs no test of its own where the
	   frames of InsertStack and TooDeep would surely fit too. */
	QvrStackTop = StackBase;
	QvrStackFloor = StackBase - StackBudget + INLINE_MARGIN;
}

/* The user's *error* runs when the limit is reached: it gets levels and
   stack of its own beyond the limit. */
static int TooDeep (void)
{
	if (Depth >= FrameLimit + (InErrorHandler ? 10000 : 0)) return 1;
	if (StackBase == NULL || !pthread_equal (StackThread, pthread_self ())) FindStack ();
	char *here = __builtin_frame_address (0);
	size_t used = here < StackBase ? (size_t) (StackBase - here) : (size_t) (here - StackBase);
	return used > (InErrorHandler ? HandlerBudget : StackBudget);
}

int EnterFrame (void)
{
	if (TooDeep ()) {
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
	if (TooDeep ()) LispError ("stack overflow");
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
