/* gc.c -- the memory built-ins. The collector sizes its heap itself, so
   alloc and expand only keep AutoLISP's answers. */
#include "lisp.h"

static int SegmentSize = 514;	/* AutoLISP's default nodes per segment */

SymExp Fn_Gc (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	GC_gcollect ();
	return NULL;
}

SymExp Fn_Mem (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	fprintf (LispOutput, "; Heap bytes: %lu\n; Free bytes: %lu\n; Collections: %lu\n",
		(unsigned long) GC_get_heap_size (), (unsigned long) GC_get_free_bytes (),
		(unsigned long) GC_get_gc_no ());
	return NULL;
}

/* Returns the previous segment size. */
SymExp Fn_Alloc (int argc, SymExp *argv)
{
	int n;
	if (!ArgCount (argc, 1, 1) || !ArgInt (argv [0], &n)) return NULL;
	int previous = SegmentSize;
	if (n > 0) SegmentSize = n;
	return MakeNumber (previous);
}

/* Returns the number of segments obtained: all that were asked for. */
SymExp Fn_Expand (int argc, SymExp *argv)
{
	int n;
	if (!ArgCount (argc, 1, 1) || !ArgInt (argv [0], &n)) return NULL;
	if (n < 0) n = 0;
	GC_expand_hp ((size_t) n * (size_t) SegmentSize * sizeof (struct LispCell));
	return MakeNumber (n);
}

/* Paging of functions is no concern here. */
SymExp Fn_Vmon (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	return NULL;
}
