/* wcmatch.h -- AutoLISP's wild-card patterns for the runtime's own files
   (wcmatch, and the drawing's name filters). */
#ifndef WCMATCH_H
#define WCMATCH_H

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero when text matches the pattern: # digit, @ letter, . neither,
   ? any character, * any run, [...] and [~...] one of or none of the
   characters (ranges with -), ` takes the next character literally, a
   leading ~ negates a pattern, and commas separate alternatives. With
   fold, letters match without regard to case. */
int WildcardMatch (const char *text, const char *pattern, int fold);

#ifdef __cplusplus
}
#endif

#endif
