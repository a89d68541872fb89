/* Test stand-in for the ADS header: only the names that generated
   programs use. */
#ifndef ADSLIB_H
#define ADSLIB_H

#define RSRSLT 1
#define RSERR 3

struct resbuf {
	struct resbuf *rbnext;
	short restype;
	union {
		long rlong;
		double rreal;
		char *rstring;
	} resval;
};

struct resbuf *ads_getargs (void);
int ads_relrb (struct resbuf *rb);
int ads_usrbrk (void);

#endif
