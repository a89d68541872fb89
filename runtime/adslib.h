/* adslib.h -- the part of the ADS programming interface that compiled
   programs and the host program use: result buffers, status codes and the
   few calls of the registration wrappers. The host program (ads.a) provides
   the functions. */
#ifndef ADSLIB_H
#define ADSLIB_H

/* Point coordinates; the generated code removes these names again. */
#define X 0
#define Y 1
#define Z 2

typedef double ads_real;
typedef ads_real ads_point[3];
typedef long ads_name[2];

/* Status of an ADS call. */
#define RTNORM   5100
#define RTNONE   5000
#define RTERROR (-5001)
#define RTCAN   (-5002)
#define RTREJ   (-5003)
#define RTFAIL  (-5004)
#define RTKWORD (-5005)

/* Result of a registered function's handler. */
#define RSRSLT 1
#define RSERR  3

/* Types of result-buffer values. */
#define RTREAL    5001
#define RTPOINT   5002	/* 2D point */
#define RTSHORT   5003
#define RTANG     5004
#define RTSTR     5005
#define RTENAME   5006
#define RTPICKS   5007
#define RTORINT   5008
#define RT3DPOINT 5009
#define RTLONG    5010
#define RTVOID    5014
#define RTLB      5016	/* list begins */
#define RTLE      5017	/* list ends */
#define RTDOTE    5018	/* dotted pair: the next value is the tail */
#define RTNIL     5019
#define RTT       5021

struct ads_binary {
	short clen;
	char *buf;
};

union ads_u_val {
	ads_real rreal;
	ads_real rpoint[3];
	short rint;
	char *rstring;
	long rlname[2];
	long rlong;
	struct ads_binary rbinary;
};

struct resbuf {
	struct resbuf *rbnext;
	short restype;
	union ads_u_val resval;
};

/* The arguments of the function being called, as a chain of buffers. */
struct resbuf *ads_getargs (void);
/* Hands a function's result to the caller. */
int ads_retval (const struct resbuf *rb);
/* A new buffer of the given type, and the release of a chain. */
struct resbuf *ads_newrb (int type);
int ads_relrb (struct resbuf *rb);
/* Non-zero when the user asked to break off. */
int ads_usrbrk (void);
int ads_printf (const char *format, ...);

#endif
