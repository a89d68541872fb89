/* sysvars.c -- the drawing program's system variables: getvar and setvar
   over a table with the values a new drawing of that time starts with.
   setvar refuses read-only variables, values of the wrong kind and values
   out of a variable's range with the drawing program's message; the
   drawing itself keeps the read-only ones (CMDACTIVE, DBMOD ...) and works
   out the clocks and the places of this host when asked. */
#define _GNU_SOURCE
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "drawing.h"

enum { RO = 1, POSITIVE = 2, CLOCK = 4, PLACE = 8 };

typedef struct Sysvar {
	const char *Name;
	char Kind;		/* I integer, R real, S string, 2 / 3 point */
	int Flags;
	const char *Default;
	int Min, Max;		/* an integer's range when Min < Max */
} Sysvar;

static const Sysvar Table [] = {
	{ "ACADPREFIX", 'S', RO | PLACE, "", 0, 0 },
	{ "ACADVER", 'S', RO, "12", 0, 0 },
	{ "AFLAGS", 'I', 0, "0", 0, 15 },
	{ "ANGBASE", 'R', 0, "0.0", 0, 0 },
	{ "ANGDIR", 'I', 0, "0", 0, 1 },
	{ "APERTURE", 'I', 0, "10", 1, 50 },
	{ "AREA", 'R', RO, "0.0", 0, 0 },
	{ "ATTDIA", 'I', 0, "0", 0, 1 },
	{ "ATTMODE", 'I', 0, "1", 0, 2 },
	{ "ATTREQ", 'I', 0, "1", 0, 1 },
	{ "AUDITCTL", 'I', 0, "0", 0, 1 },
	{ "AUNITS", 'I', 0, "0", 0, 4 },
	{ "AUPREC", 'I', 0, "0", 0, 8 },
	{ "BACKZ", 'R', RO, "0.0", 0, 0 },
	{ "BLIPMODE", 'I', 0, "1", 0, 1 },
	{ "CDATE", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "CECOLOR", 'S', 0, "BYLAYER", 0, 0 },
	{ "CELTSCALE", 'R', POSITIVE, "1.0", 0, 0 },
	{ "CELTYPE", 'S', 0, "BYLAYER", 0, 0 },
	{ "CHAMFERA", 'R', 0, "0.0", 0, 0 },
	{ "CHAMFERB", 'R', 0, "0.0", 0, 0 },
	{ "CIRCLERAD", 'R', 0, "0.0", 0, 0 },
	{ "CLAYER", 'S', 0, "0", 0, 0 },
	{ "CMDACTIVE", 'I', RO, "0", 0, 0 },
	{ "CMDDIA", 'I', 0, "1", 0, 1 },
	{ "CMDECHO", 'I', 0, "1", 0, 1 },
	{ "CMDNAMES", 'S', RO, "", 0, 0 },
	{ "COORDS", 'I', 0, "1", 0, 2 },
	{ "CVPORT", 'I', 0, "2", 0, 0 },
	{ "DATE", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "DBMOD", 'I', RO, "0", 0, 0 },
	{ "DIASTAT", 'I', RO, "1", 0, 0 },
	{ "DIMALT", 'I', 0, "0", 0, 1 },
	{ "DIMALTD", 'I', 0, "2", 0, 8 },
	{ "DIMALTF", 'R', 0, "25.4", 0, 0 },
	{ "DIMAPOST", 'S', 0, "", 0, 0 },
	{ "DIMASO", 'I', 0, "1", 0, 1 },
	{ "DIMASZ", 'R', 0, "0.18", 0, 0 },
	{ "DIMBLK", 'S', 0, "", 0, 0 },
	{ "DIMBLK1", 'S', 0, "", 0, 0 },
	{ "DIMBLK2", 'S', 0, "", 0, 0 },
	{ "DIMCEN", 'R', 0, "0.09", 0, 0 },
	{ "DIMCLRD", 'I', 0, "0", 0, 256 },
	{ "DIMCLRE", 'I', 0, "0", 0, 256 },
	{ "DIMCLRT", 'I', 0, "0", 0, 256 },
	{ "DIMDLE", 'R', 0, "0.0", 0, 0 },
	{ "DIMDLI", 'R', 0, "0.38", 0, 0 },
	{ "DIMEXE", 'R', 0, "0.18", 0, 0 },
	{ "DIMEXO", 'R', 0, "0.0625", 0, 0 },
	{ "DIMGAP", 'R', 0, "0.09", 0, 0 },
	{ "DIMLFAC", 'R', 0, "1.0", 0, 0 },
	{ "DIMLIM", 'I', 0, "0", 0, 1 },
	{ "DIMPOST", 'S', 0, "", 0, 0 },
	{ "DIMRND", 'R', 0, "0.0", 0, 0 },
	{ "DIMSAH", 'I', 0, "0", 0, 1 },
	{ "DIMSCALE", 'R', 0, "1.0", 0, 0 },
	{ "DIMSE1", 'I', 0, "0", 0, 1 },
	{ "DIMSE2", 'I', 0, "0", 0, 1 },
	{ "DIMSHO", 'I', 0, "1", 0, 1 },
	{ "DIMSOXD", 'I', 0, "0", 0, 1 },
	{ "DIMSTYLE", 'S', RO, "*UNNAMED", 0, 0 },
	{ "DIMTAD", 'I', 0, "0", 0, 1 },
	{ "DIMTFAC", 'R', 0, "1.0", 0, 0 },
	{ "DIMTIH", 'I', 0, "1", 0, 1 },
	{ "DIMTIX", 'I', 0, "0", 0, 1 },
	{ "DIMTM", 'R', 0, "0.0", 0, 0 },
	{ "DIMTOFL", 'I', 0, "0", 0, 1 },
	{ "DIMTOH", 'I', 0, "1", 0, 1 },
	{ "DIMTOL", 'I', 0, "0", 0, 1 },
	{ "DIMTP", 'R', 0, "0.0", 0, 0 },
	{ "DIMTSZ", 'R', 0, "0.0", 0, 0 },
	{ "DIMTVP", 'R', 0, "0.0", 0, 0 },
	{ "DIMTXT", 'R', 0, "0.18", 0, 0 },
	{ "DIMZIN", 'I', 0, "0", 0, 15 },
	{ "DISTANCE", 'R', RO, "0.0", 0, 0 },
	{ "DONUTID", 'R', 0, "0.5", 0, 0 },
	{ "DONUTOD", 'R', 0, "1.0", 0, 0 },
	{ "DRAGMODE", 'I', 0, "2", 0, 2 },
	{ "DRAGP1", 'I', 0, "10", 0, 0 },
	{ "DRAGP2", 'I', 0, "25", 0, 0 },
	{ "DWGCODEPAGE", 'S', RO, "ascii", 0, 0 },
	{ "DWGNAME", 'S', RO, "UNNAMED", 0, 0 },
	{ "DWGPREFIX", 'S', RO | PLACE, "", 0, 0 },
	{ "DWGTITLED", 'I', RO, "0", 0, 0 },
	{ "DWGWRITE", 'I', 0, "1", 0, 1 },
	{ "EDGEMODE", 'I', 0, "0", 0, 1 },
	{ "ELEVATION", 'R', 0, "0.0", 0, 0 },
	{ "ERRNO", 'I', RO, "0", 0, 0 },
	{ "EXPERT", 'I', 0, "0", 0, 5 },
	{ "EXTMAX", '3', RO, "-1.0e20 -1.0e20 -1.0e20", 0, 0 },
	{ "EXTMIN", '3', RO, "1.0e20 1.0e20 1.0e20", 0, 0 },
	{ "FACETRES", 'R', POSITIVE, "0.5", 0, 0 },
	{ "FILEDIA", 'I', 0, "1", 0, 1 },
	{ "FILLETRAD", 'R', 0, "0.0", 0, 0 },
	{ "FILLMODE", 'I', 0, "1", 0, 1 },
	{ "FLATLAND", 'I', RO, "0", 0, 0 },
	{ "FRONTZ", 'R', RO, "0.0", 0, 0 },
	{ "GRIDMODE", 'I', 0, "0", 0, 1 },
	{ "GRIDUNIT", '2', 0, "0.0 0.0", 0, 0 },
	{ "GRIPBLOCK", 'I', 0, "0", 0, 1 },
	{ "GRIPCOLOR", 'I', 0, "5", 1, 255 },
	{ "GRIPHOT", 'I', 0, "1", 1, 255 },
	{ "GRIPS", 'I', 0, "1", 0, 1 },
	{ "GRIPSIZE", 'I', 0, "3", 1, 255 },
	{ "HANDLES", 'I', RO, "1", 0, 0 },
	{ "HIGHLIGHT", 'I', 0, "1", 0, 1 },
	{ "HPANG", 'R', 0, "0.0", 0, 0 },
	{ "HPDOUBLE", 'I', 0, "0", 0, 1 },
	{ "HPNAME", 'S', 0, "", 0, 0 },
	{ "HPSCALE", 'R', POSITIVE, "1.0", 0, 0 },
	{ "HPSPACE", 'R', POSITIVE, "1.0", 0, 0 },
	{ "INSBASE", '3', 0, "0.0 0.0 0.0", 0, 0 },
	{ "INSNAME", 'S', 0, "", 0, 0 },
	{ "ISOLINES", 'I', 0, "4", 0, 2047 },
	{ "LASTANGLE", 'R', RO, "0.0", 0, 0 },
	{ "LASTPOINT", '3', 0, "0.0 0.0 0.0", 0, 0 },
	{ "LENSLENGTH", 'R', RO, "50.0", 0, 0 },
	{ "LIMCHECK", 'I', 0, "0", 0, 1 },
	{ "LIMMAX", '2', 0, "12.0 9.0", 0, 0 },
	{ "LIMMIN", '2', 0, "0.0 0.0", 0, 0 },
	{ "LOGINNAME", 'S', RO | PLACE, "", 0, 0 },
	{ "LTSCALE", 'R', POSITIVE, "1.0", 0, 0 },
	{ "LUNITS", 'I', 0, "2", 1, 5 },
	{ "LUPREC", 'I', 0, "4", 0, 8 },
	{ "MAXACTVP", 'I', 0, "16", 2, 48 },
	{ "MAXSORT", 'I', 0, "200", 0, 0 },
	{ "MENUCTL", 'I', 0, "1", 0, 1 },
	{ "MENUECHO", 'I', 0, "0", 0, 15 },
	{ "MENUNAME", 'S', RO, "acad", 0, 0 },
	{ "MILLISECS", 'I', RO | CLOCK, "0", 0, 0 },
	{ "MIRRTEXT", 'I', 0, "1", 0, 1 },
	{ "MODEMACRO", 'S', 0, "", 0, 0 },
	{ "OFFSETDIST", 'R', 0, "-1.0", 0, 0 },
	{ "ORTHOMODE", 'I', 0, "0", 0, 1 },
	{ "OSMODE", 'I', 0, "0", 0, 16383 },
	{ "PDMODE", 'I', 0, "0", 0, 0 },
	{ "PDSIZE", 'R', 0, "0.0", 0, 0 },
	{ "PELLIPSE", 'I', 0, "0", 0, 1 },
	{ "PERIMETER", 'R', RO, "0.0", 0, 0 },
	{ "PFACEVMAX", 'I', RO, "4", 0, 0 },
	{ "PICKADD", 'I', 0, "1", 0, 1 },
	{ "PICKAUTO", 'I', 0, "0", 0, 1 },
	{ "PICKBOX", 'I', 0, "3", 0, 50 },
	{ "PICKDRAG", 'I', 0, "0", 0, 1 },
	{ "PICKFIRST", 'I', 0, "0", 0, 1 },
	{ "PICKSTYLE", 'I', 0, "1", 0, 3 },
	{ "PLATFORM", 'S', RO, "Linux", 0, 0 },
	{ "PLINEGEN", 'I', 0, "0", 0, 1 },
	{ "PLINEWID", 'R', 0, "0.0", 0, 0 },
	{ "PLOTID", 'S', 0, "", 0, 0 },
	{ "PLOTTER", 'I', 0, "0", 0, 0 },
	{ "POLYSIDES", 'I', 0, "4", 3, 1024 },
	{ "POPUPS", 'I', RO, "0", 0, 0 },
	{ "PROJMODE", 'I', 0, "1", 0, 2 },
	{ "PSLTSCALE", 'I', 0, "1", 0, 1 },
	{ "PSPROLOG", 'S', 0, "", 0, 0 },
	{ "PSQUALITY", 'I', 0, "75", 0, 0 },
	{ "QTEXTMODE", 'I', 0, "0", 0, 1 },
	{ "REGENMODE", 'I', 0, "1", 0, 1 },
	{ "SAVEFILE", 'S', RO, "AUTO.SV$", 0, 0 },
	{ "SAVENAME", 'S', RO, "", 0, 0 },
	{ "SAVETIME", 'I', 0, "120", 0, 600 },
	{ "SCREENBOXES", 'I', RO, "0", 0, 0 },
	{ "SCREENMODE", 'I', RO, "0", 0, 0 },
	{ "SCREENSIZE", '2', RO, "640.0 480.0", 0, 0 },
	{ "SHADEDGE", 'I', 0, "3", 0, 3 },
	{ "SHADEDIF", 'I', 0, "70", 0, 100 },
	{ "SHPNAME", 'S', 0, "", 0, 0 },
	{ "SKETCHINC", 'R', 0, "0.1", 0, 0 },
	{ "SKPOLY", 'I', 0, "0", 0, 1 },
	{ "SNAPANG", 'R', 0, "0.0", 0, 0 },
	{ "SNAPBASE", '2', 0, "0.0 0.0", 0, 0 },
	{ "SNAPISOPAIR", 'I', 0, "0", 0, 2 },
	{ "SNAPMODE", 'I', 0, "0", 0, 1 },
	{ "SNAPSTYL", 'I', 0, "0", 0, 1 },
	{ "SNAPUNIT", '2', 0, "1.0 1.0", 0, 0 },
	{ "SORTENTS", 'I', 0, "96", 0, 127 },
	{ "SPLFRAME", 'I', 0, "0", 0, 1 },
	{ "SPLINESEGS", 'I', 0, "8", 0, 0 },
	{ "SPLINETYPE", 'I', 0, "6", 5, 6 },
	{ "SURFTAB1", 'I', 0, "6", 2, 32766 },
	{ "SURFTAB2", 'I', 0, "6", 2, 32766 },
	{ "SURFTYPE", 'I', 0, "6", 5, 8 },
	{ "SURFU", 'I', 0, "6", 2, 200 },
	{ "SURFV", 'I', 0, "6", 2, 200 },
	{ "SYSCODEPAGE", 'S', RO, "ascii", 0, 0 },
	{ "TABMODE", 'I', 0, "0", 0, 1 },
	{ "TARGET", '3', RO, "0.0 0.0 0.0", 0, 0 },
	{ "TDCREATE", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "TDINDWG", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "TDUPDATE", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "TDUSRTIMER", 'R', RO | CLOCK, "0.0", 0, 0 },
	{ "TEMPPREFIX", 'S', RO | PLACE, "", 0, 0 },
	{ "TEXTEVAL", 'I', 0, "0", 0, 1 },
	{ "TEXTFILL", 'I', 0, "0", 0, 1 },
	{ "TEXTQLTY", 'I', 0, "50", 0, 100 },
	{ "TEXTSIZE", 'R', POSITIVE, "0.2", 0, 0 },
	{ "TEXTSTYLE", 'S', 0, "STANDARD", 0, 0 },
	{ "THICKNESS", 'R', 0, "0.0", 0, 0 },
	{ "TILEMODE", 'I', 0, "1", 0, 1 },
	{ "TOOLTIPS", 'I', 0, "1", 0, 1 },
	{ "TRACEWID", 'R', 0, "0.05", 0, 0 },
	{ "TREEDEPTH", 'I', 0, "3020", 0, 0 },
	{ "TRIMMODE", 'I', 0, "1", 0, 1 },
	{ "UCSFOLLOW", 'I', 0, "0", 0, 1 },
	{ "UCSICON", 'I', 0, "1", 0, 3 },
	{ "UCSNAME", 'S', RO, "", 0, 0 },
	{ "UCSORG", '3', RO, "0.0 0.0 0.0", 0, 0 },
	{ "UCSXDIR", '3', RO, "1.0 0.0 0.0", 0, 0 },
	{ "UCSYDIR", '3', RO, "0.0 1.0 0.0", 0, 0 },
	{ "UNDOCTL", 'I', RO, "5", 0, 0 },
	{ "UNDOMARKS", 'I', RO, "0", 0, 0 },
	{ "UNITMODE", 'I', 0, "0", 0, 1 },
	{ "USERI1", 'I', 0, "0", 0, 0 }, { "USERI2", 'I', 0, "0", 0, 0 }, { "USERI3", 'I', 0, "0", 0, 0 },
	{ "USERI4", 'I', 0, "0", 0, 0 }, { "USERI5", 'I', 0, "0", 0, 0 },
	{ "USERR1", 'R', 0, "0.0", 0, 0 }, { "USERR2", 'R', 0, "0.0", 0, 0 }, { "USERR3", 'R', 0, "0.0", 0, 0 },
	{ "USERR4", 'R', 0, "0.0", 0, 0 }, { "USERR5", 'R', 0, "0.0", 0, 0 },
	{ "USERS1", 'S', 0, "", 0, 0 }, { "USERS2", 'S', 0, "", 0, 0 }, { "USERS3", 'S', 0, "", 0, 0 },
	{ "USERS4", 'S', 0, "", 0, 0 }, { "USERS5", 'S', 0, "", 0, 0 },
	{ "VIEWCTR", '3', RO, "6.0 4.5 0.0", 0, 0 },
	{ "VIEWDIR", '3', RO, "0.0 0.0 1.0", 0, 0 },
	{ "VIEWMODE", 'I', RO, "0", 0, 0 },
	{ "VIEWSIZE", 'R', RO, "9.0", 0, 0 },
	{ "VIEWTWIST", 'R', RO, "0.0", 0, 0 },
	{ "VISRETAIN", 'I', 0, "0", 0, 1 },
	{ "VSMAX", '3', RO, "12.0 9.0 0.0", 0, 0 },
	{ "VSMIN", '3', RO, "0.0 0.0 0.0", 0, 0 },
	{ "WORLDUCS", 'I', RO, "1", 0, 0 },
	{ "WORLDVIEW", 'I', 0, "1", 0, 1 },
	{ "XREFCTL", 'I', 0, "0", 0, 1 },
};
#define COUNT ((int) (sizeof Table / sizeof Table [0]))

static SymExp Values [COUNT];
static int Ready;
static struct timeval Start;

static SymExp PointFromText (const char *text, int n)
{
	double p [3] = { 0, 0, 0 };
	char *end;
	for (int i = 0; i < n; ++i) {
		p [i] = strtod (text, &end);
		text = end;
	}
	return n == 2 ? Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), NULL))
		: Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

static void IndexNames (void);

static void SetDefaults (void)
{
	gettimeofday (&Start, NULL);
	for (int i = 0; i < COUNT; ++i) {
		const Sysvar *v = &Table [i];
		switch (v->Kind) {
		case 'I': Values [i] = MakeNumber (atoi (v->Default)); break;
		case 'R': Values [i] = MakeReal (strtod (v->Default, NULL)); break;
		case 'S': Values [i] = MakeString (v->Default); break;
		default: Values [i] = PointFromText (v->Default, v->Kind - '0'); break;
		}
	}
}

static void EnsureSysvars (void)
{
	if (Ready) return;
	Ready = 1;
	IndexNames ();
	SetDefaults ();
}

void SysvarsReset (void)
{
	EnsureSysvars ();
	SetDefaults ();
}

/* Names are found through a hash of their upper-case letters (open
   addressing, a power of two over twice the table): rtos, entmake and
   the rest ask on every call. */
enum { SLOTS = 512 };
static short Slots [SLOTS];	/* a row's index + 1; 0: empty */

static unsigned HashName (const char *name, size_t *length)
{
	unsigned h = 2166136261u;
	const char *p = name;
	for (; *p; ++p) {
		unsigned char c = (unsigned char) *p;
		if (c >= 'a' && c <= 'z') c = (unsigned char) (c - 'a' + 'A');
		h = (h ^ c) * 16777619u;
	}
	*length = (size_t) (p - name);
	return h;
}

static void IndexNames (void)
{
	_Static_assert (2 * sizeof Table / sizeof Table [0] <= SLOTS, "sysvar slots");
	for (int i = 0; i < COUNT; ++i) {
		size_t n;
		unsigned k = HashName (Table [i].Name, &n) & (SLOTS - 1);
		while (Slots [k]) k = (k + 1) & (SLOTS - 1);
		Slots [k] = (short) (i + 1);
	}
}

static int Find (const char *name)
{
	EnsureSysvars ();
	size_t n;
	for (unsigned k = HashName (name, &n) & (SLOTS - 1); Slots [k]; k = (k + 1) & (SLOTS - 1)) {
		int i = Slots [k] - 1;
		if (strlen (Table [i].Name) == n && SameName (Table [i].Name, name)) return i;
	}
	return -1;
}

/* A day as a real: the Julian day number and the fraction of the day. */
static double Julian (const struct timeval *tv, int local)
{
	struct tm tm;
	time_t seconds = tv->tv_sec;
	double offset = 0.0;
	if (local) {
		localtime_r (&seconds, &tm);
		offset = (double) tm.tm_gmtoff;
	}
	return 2440587.5 + ((double) tv->tv_sec + offset + tv->tv_usec / 1e6) / 86400.0;
}

static SymExp Clock (const char *name)
{
	struct timeval now;
	gettimeofday (&now, NULL);
	if (strcmp (name, "CDATE") == 0) {
		/* YYYYMMDD.HHMMSSmsec */
		struct tm tm;
		time_t seconds = now.tv_sec;
		localtime_r (&seconds, &tm);
		double day = (tm.tm_year + 1900) * 10000.0 + (tm.tm_mon + 1) * 100.0 + tm.tm_mday;
		double time = tm.tm_hour * 1e-2 + tm.tm_min * 1e-4 + tm.tm_sec * 1e-6
			+ (now.tv_usec / 1000) * 1e-9;
		return MakeReal (day + time);
	}
	if (strcmp (name, "DATE") == 0) return MakeReal (Julian (&now, 1));
	if (strcmp (name, "MILLISECS") == 0) {
		/* Milliseconds since the system started, wrapping at 32 bits. */
		struct timespec ts;
		clock_gettime (CLOCK_MONOTONIC, &ts);
		unsigned long long ms = (unsigned long long) ts.tv_sec * 1000u + (unsigned long long) ts.tv_nsec / 1000000u;
		return MakeNumber ((int) (unsigned) ms);
	}
	if (strcmp (name, "TDCREATE") == 0 || strcmp (name, "TDUPDATE") == 0)
		return MakeReal (Julian (&Start, 1));
	/* TDINDWG, TDUSRTIMER: days since the drawing was opened. */
	return MakeReal ((now.tv_sec - Start.tv_sec + (now.tv_usec - Start.tv_usec) / 1e6) / 86400.0);
}

static SymExp WithSlash (const char *dir)
{
	size_t n = strlen (dir);
	TextBuffer b;
	TextInit (&b);
	TextAddString (&b, dir);
	if (n == 0 || dir [n - 1] != '/') TextAddChar (&b, '/');
	return MakeStringOwned (b.text);
}

static SymExp Place (const char *name)
{
	if (strcmp (name, "DWGPREFIX") == 0 && IsString (Values [Find (name)])
		&& StringText (Values [Find (name)]) [0] != '\0')
		return Values [Find (name)];	/* the directory of the drawing opened or saved */
	if (strcmp (name, "DWGPREFIX") == 0 || strcmp (name, "ACADPREFIX") == 0) {
		char *cwd = getcwd (NULL, 0);
		SymExp v = WithSlash (cwd ? cwd : ".");
		free (cwd);
		return v;
	}
	if (strcmp (name, "TEMPPREFIX") == 0) {
		const char *tmp = getenv ("TMPDIR");
		return WithSlash (tmp && *tmp ? tmp : "/tmp");
	}
	/* LOGINNAME */
	const char *user = getenv ("LOGNAME");
	if (user == NULL || *user == '\0') user = getenv ("USER");
	return MakeString (user ? user : "");
}

SymExp SysvarGet (const char *name)
{
	int i = Find (name);
	if (i < 0) return NULL;
	if (Table [i].Flags & CLOCK) return Clock (Table [i].Name);
	if (Table [i].Flags & PLACE) return Place (Table [i].Name);
	return Values [i];
}

void SysvarForce (const char *name, SymExp value)
{
	int i = Find (name);
	if (i >= 0) Values [i] = value;
}

int SysvarKind (const char *name)
{
	int i = Find (name);
	return i < 0 || (Table [i].Flags & (CLOCK | PLACE)) ? 0 : Table [i].Kind;
}

double SysvarReal (const char *name)
{
	SymExp v = SysvarGet (name);
	return IsNumber (v) ? NumberValue (v) : 0.0;
}

int SysvarInt (const char *name)
{
	SymExp v = SysvarGet (name);
	return IsInt (v) ? IntValue (v) : 0;
}

const char *SysvarText (const char *name)
{
	SymExp v = SysvarGet (name);
	return IsString (v) ? StringText (v) : "";
}

static char *Upper (const char *text)
{
	char *p = LispStrdup (text);
	for (char *q = p; *q; ++q)
		if (*q >= 'a' && *q <= 'z') *q = (char) (*q - 'a' + 'A');
	return p;
}

/* Colours by number (1 to 255), by name, BYLAYER or BYBLOCK. */
static int ValidColour (const char *text)
{
	static const char *const names [] = {
		"BYLAYER", "BYBLOCK", "RED", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE"
	};
	char *end;
	long n = strtol (text, &end, 10);
	if (end != text && *end == '\0') return n >= 1 && n <= 255;
	for (size_t i = 0; i < sizeof names / sizeof names [0]; ++i)
		if (SameName (text, names [i])) return 1;
	return 0;
}

/* The value to store for a variable, or NULL when it does not fit. */
static SymExp Fit (const Sysvar *v, SymExp value)
{
	switch (v->Kind) {
	case 'I': {
		if (!IsInt (value)) return NULL;
		int n = IntValue (value);
		if (n < -32768 || n > 32767) return NULL;
		if (v->Min < v->Max && (n < v->Min || n > v->Max)) return NULL;
		return value;
	}
	case 'R':
		if (!IsNumber (value)) return NULL;
		if ((v->Flags & POSITIVE) && NumberValue (value) <= 0.0) return NULL;
		return MakeReal (NumberValue (value));
	case 'S': {
		const char *text;
		DrawObject *layer;
		if (!IsString (value)) return NULL;
		text = StringText (value);
		if (strcmp (v->Name, "CLAYER") == 0) {
			EnsureDrawing ();
			layer = FindRecord ("LAYER", text);
			if (layer == NULL || (GroupInt (layer->Groups, 70, 0) & 1)) return NULL;
			return GroupValue (layer->Groups, 2);
		}
		if (strcmp (v->Name, "TEXTSTYLE") == 0) {
			EnsureDrawing ();
			return FindRecord ("STYLE", text) ? MakeString (Upper (text)) : NULL;
		}
		if (strcmp (v->Name, "CELTYPE") == 0) {
			EnsureDrawing ();
			if (SameName (text, "BYLAYER") || SameName (text, "BYBLOCK")
				|| FindRecord ("LTYPE", text) != NULL)
				return MakeString (Upper (text));
			return NULL;
		}
		if (strcmp (v->Name, "CECOLOR") == 0)
			return ValidColour (text) ? MakeString (Upper (text)) : NULL;
		return value;
	}
	default: {
		double p [3];
		int n = 0;
		p [0] = p [1] = p [2] = 0.0;
		for (SymExp q = value; IsCons (q); q = Cdr (q)) {
			if (n == 3 || !IsNumber (Car (q))) return NULL;
			p [n++] = NumberValue (Car (q));
		}
		if (n < 2 || ListLength (value) != n) return NULL;
		return v->Kind == '2' ? Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), NULL))
			: Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
	}
	}
}

int SysvarSet (const char *name, SymExp value)
{
	int i = Find (name);
	SymExp stored;
	if (i < 0) return SV_UNKNOWN;
	if (Table [i].Flags & RO) return SV_READONLY;
	if ((stored = Fit (&Table [i], value)) == NULL) return SV_BADVALUE;
	Values [i] = stored;
	return SV_OK;
}

void SetErrno (int code)
{
	SysvarForce ("ERRNO", MakeNumber (code));
}

/* The name of a variable: a string, or a symbol as well. */
static int NameArgument (SymExp x, const char **name)
{
	if (IsSymbol (x)) { *name = AtomList [SymbolAtom (x)].Name; return 1; }
	return ArgString (x, name);
}

/* (getvar varname) */
SymExp Fn_Getvar (int argc, SymExp *argv)
{
	const char *name;
	if (!ArgCount (argc, 1, 1) || !NameArgument (argv [0], &name)) return NULL;
	return SysvarGet (name);
}

/* (setvar varname value) */
SymExp Fn_Setvar (int argc, SymExp *argv)
{
	const char *name;
	if (!ArgCount (argc, 2, 2) || !NameArgument (argv [0], &name)) return NULL;
	int status = SysvarSet (name, argv [1]);
	if (status == SV_READONLY) SetErrno (ERRNO_READ_ONLY);
	if (status == SV_BADVALUE) SetErrno (ERRNO_OUT_OF_RANGE);
	if (status != SV_OK)
		return LispError ("AutoCAD variable setting rejected: %s %s",
			PrintString (argv [0], 1), PrintString (argv [1], 1));
	return argv [1];
}
