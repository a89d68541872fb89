/* ads.c -- the ADS calls that compiled programs make, answered by the host:
   the arguments of the function being called, its result, result buffers
   and the user's break. Buffers live in collected memory, so releasing
   them is left to the collector. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdarg.h>
#include <string.h>

#include "../adslib.h"
#include "host.h"

static struct resbuf *Arguments;

void SetAdsArguments (struct resbuf *args)
{
	Arguments = args;
}

struct resbuf *ads_newrb (int type)
{
	struct resbuf *rb = LispAlloc (sizeof *rb);
	rb->restype = (short) type;
	return rb;
}

/* Every call hands out a chain of its own, as the caller may release it. */
struct resbuf *ads_getargs (void)
{
	struct resbuf *head = NULL, **tail = &head;
	for (const struct resbuf *rb = Arguments; rb != NULL; rb = rb->rbnext) {
		struct resbuf *copy = ads_newrb (rb->restype);
		copy->resval = rb->resval;
		if (rb->restype == RTSTR && rb->resval.rstring != NULL)
			copy->resval.rstring = LispStrdup (rb->resval.rstring);
		*tail = copy;
		tail = &copy->rbnext;
	}
	return head;
}

int ads_relrb (struct resbuf *rb)
{
	return RTNORM;
}

/* A result handed over directly becomes what the command line shows. */
int ads_retval (const struct resbuf *rb)
{
	struct resbuf *chain = (struct resbuf *) rb;
	SymExp values = rb2Sym (&chain);
	ReturnedValue = SafeCar (values);
	ReturnedSet = 1;
	return RTNORM;
}

int ads_printf (const char *format, ...)
{
	va_list ap;
	int n;
	va_start (ap, format);
	n = vprintf (format, ap);
	va_end (ap);
	return n;
}

/* Ctrl-C asks the running command to stop at its next check (the
   runtime's break flag, which also sets ERROR). One that comes while the
   last is still not taken ends the program: the command checks no more,
   and nothing may hang. */
static void OnInterrupt (int signal_number)
{
	if (QvrBreakPending) {
		signal (SIGINT, SIG_DFL);
		raise (SIGINT);
	}
	QvrRequestBreak ();
}

void StartBreakHandling (void)
{
	static int installed;
	if (!installed) {
		struct sigaction action;
		memset (&action, 0, sizeof action);
		action.sa_handler = OnInterrupt;
		action.sa_flags = SA_RESTART;	/* waiting for input ends all the same (ppoll) */
		sigemptyset (&action.sa_mask);
		sigaction (SIGINT, &action, NULL);
		installed = 1;
	}
	if (QvrBreakPending) {	/* it came between commands, and set ERROR */
		QvrBreakPending = 0;
		ResetError ();
	}
}

/* The break becomes the AutoLISP error of a cancelled function, so that
   every level unwinds as after any other error. */
int ads_usrbrk (void)
{
	if (!QvrBreakPending) return 0;
	QvrTakeBreak ();
	return 1;
}
