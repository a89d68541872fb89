/* dxf.h -- the drawing's file form: DXF, the text (or binary) listing of
   the drawing database by group codes, read into the in-memory drawing
   and written back. What the drawing does not model (header variables it
   does not know, classes, the later object types, whole sections) is kept
   as read, so that a drawing opened and saved unchanged reads back equal,
   group for group. */
#ifndef DXF_H
#define DXF_H

#include <stddef.h>

#include "drawing.h"

/* Reads a drawing file. whole: the file becomes the drawing (a new one is
   replaced); otherwise its entities and the blocks, layers, linetypes and
   styles the drawing lacks are added to it, as DXFIN does in a drawing
   that is not new. 0 when done; -1 with the message ("FILE:LINE: what")
   when the file cannot be read, the drawing then left as it was. Warnings
   about what was tolerated go to standard error. */
int DxfOpen (const char *path, int whole, char *message, size_t size);
/* Warnings are said unless this is 0. */
extern int DxfWarnings;

/* Writes the drawing in the version it was read in (Release 12 for a new
   drawing), to a scratch file in the target's directory that is renamed
   over the target only when complete. precision: decimal places of reals,
   or -1 for every digit a value needs. selection: only these entities
   (DXFOUT's Entities), or NULL. 0 when done; -1 with the message. */
int DxfSave (const char *path, int precision, SelectionSet *selection, char *message, size_t size);

/* The file the drawing was opened from or last saved to, NULL for a new
   drawing; DWGNAME and DWGPREFIX follow it. */
const char *DrawingPath (void);
/* A new drawing's: no file, written as R12. */
void DxfForget (void);

/* ---- What reading and writing share (dxfcodes.c) ---------------------- */

/* The kind of value a group code carries in a file. */
enum DxfKind { DK_STRING, DK_REAL, DK_INT16, DK_INT32, DK_INT64, DK_BOOL, DK_HANDLE, DK_BINARY };
int DxfKindOf (int code);
/* A point's first coordinate code (10, 110, 210, 1010 ...); its Y and Z
   follow at +10 and +20. */
int DxfIsPointCode (int code);
/* Angle groups of an object of the type: degrees in files, radians in
   the drawing; DxfDegrees gives back the degrees a file had. */
int DxfIsAngle (int code, const char *type);
double DxfRadians (double degrees);
double DxfDegrees (double radians);
/* An angle read from a file as the drawing keeps it, and its degrees for
   a file again: exactly the file's when the value was not changed. */
SymExp DxfAngleValue (double degrees);
double DxfAngleDegrees (SymExp value);
/* Around reading a file: what it remembers becomes the drawing's when
   the file was taken (replacing the old drawing's when whole). */
void DxfAnglesBegin (void);
void DxfAnglesEnd (int kept, int whole);
/* Codes whose handles name another object (entget shows an entity name). */
int DxfIsReference (int code);

/* Decimal text without C's hexadecimal or infinite forms: 1 when the
   whole of text (blanks around it allowed) is one number. */
int DxfParseReal (const char *text, double *value);
int DxfParseInt (const char *text, long long *value);
/* A real as the shortest text that reads back as the same value (places
   < 0), or rounded to places decimals; the length written to out (at
   least 32 bytes). */
int DxfFormatReal (double value, int places, char *out);

/* The versions by their $ACADVER name: 1009 for AC1009 ... */
int DxfVersionNumber (const char *acadver);

/* The text of strings in the file's code page (before AC1021) turned to
   UTF-8 and back; NULL when no conversion is needed. */
typedef struct DxfCodepage DxfCodepage;
DxfCodepage *DxfCodepageOpen (const char *dwgcodepage, int toFile);
/* A converted copy (GC text), or NULL when the text does not convert (it
   is then kept as it is). */
char *DxfCodepageConvert (DxfCodepage *cp, const char *text, size_t length);
void DxfCodepageClose (DxfCodepage *cp);

/* ---- The file's own parts, kept from reading for writing (dxfread.c) -- */

typedef struct DxfLayout {
	char Version [8];	/* $ACADVER as read, "AC1009" for a new drawing */
	int Number;		/* the version as DxfVersionNumber gives it */
	/* HEADER: ((name groups...) ...) in file order, each variable with
	   the value read, so that one the program did not change is written
	   as it came; (nil) where the file ended the section early and went
	   on with more variables. */
	SymExp Header;
	SymExp Classes;		/* the CLASSES section's groups, or NULL */
	SymExp Sections;	/* ((name groups...) ...) sections kept whole */
	SymExp Tables;		/* (name ...) the TABLES in file order */
	SymExp TableHeads;	/* ((name index . records read) ...) each TABLE's own object */
	SymExp Order;		/* the sections' names in file order */
	SymExp Prefix;		/* comments before the first section */
	int Crlf;		/* lines end in CR LF */
	int HadHandles;		/* entities carried handles */
} DxfLayout;

/* The layout of the drawing's file; a new drawing's is Release 12's. */
DxfLayout *DrawingLayout (void);
/* A header entry's name, NULL for the (nil) of an early end. */
const char *DxfVariableName (SymExp entry);
/* DWGNAME, DWGPREFIX and DWGTITLED for the drawing's file. */
void DxfNameDrawing (const char *path);
/* The header variables that set system variables, read and written. */
int DxfHeaderFollowsDrawing (const char *name);
/* A header variable's value as the system variable of the kind keeps it
   (SysvarKind), from its groups; NULL when they do not fit. */
SymExp DxfHeaderValue (int kind, SymExp groups);

/* ---- The version's form of new objects (dxfform.c) -------------------- */

/* The subclass markers an object of the type needs from Release 13 on,
   with the groups under each: the groups (without markers) in the order
   to write, markers inserted. record: a symbol-table entry. */
SymExp DxfWithMarkers (const char *type, SymExp groups, int record);
/* The properties every entity has, kept under AcDbEntity (8, 62 ...). */
int DxfIsCommonCode (int code);
/* The header variables a new Release 12 drawing writes, and their codes. */
typedef struct DxfHeaderVariable {
	const char *Name;	/* without $ */
	int Code;		/* of the value; points 10, 2D points 10 with Dimensions 2 */
	int Dimensions;
} DxfHeaderVariable;
extern const DxfHeaderVariable DxfRelease12Header [];
extern const int DxfRelease12HeaderCount;

#endif
