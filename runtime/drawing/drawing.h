/* drawing.h -- the in-memory drawing that stands in for the drawing
   program: its objects (entities, symbol-table records, dictionaries) as
   association lists of group codes, selection sets, system variables and
   the command processor. Shared by the files of drawing/; the rest of the
   runtime uses only the first section. */
#ifndef DRAWING_H
#define DRAWING_H

#include "../lisp.h"

/* ---- For the rest of the runtime and the host ------------------------- */

/* The value of a system variable (name in any case), nil when there is
   no such variable. rtos and angtos take their defaults from here. */
SymExp SysvarGet (const char *name);
/* The host's command boundary: a command left unfinished by the program
   that ran is cancelled, as the drawing program's Esc would. */
void CommandBoundary (void);
/* Set by the host: the command trace is shown whatever CMDECHO says. */
extern int CommandEchoForced;

/* ---- Objects (database.c) --------------------------------------------- */

enum ObjectKind {
	OBJ_ENTITY,	/* a main entity of the drawing or of a block */
	OBJ_SUBENTITY,	/* VERTEX, ATTRIB, SEQEND after their main entity */
	OBJ_RECORD,	/* an entry of a symbol table */
	OBJ_DICTIONARY,	/* a dictionary of nongraphical objects */
	OBJ_OBJECT	/* another nongraphical object of a drawing file, kept as its groups */
};

/* What a drawing file gave an object (Flags). */
enum { OF_READ = 1, OF_HANDLE = 2, OF_H105 = 4 /* the handle is its group 105 */ };

typedef struct DrawObject {
	long Id;		/* the number an entity name prints */
	int Kind;
	int Deleted;
	int Block;		/* owning block record's index + 1; 0: the drawing */
	int Main;		/* a subentity's main entity (index + 1) */
	int Index;		/* its place in ObjectAt's order */
	int Flags;		/* OF_ bits */
	int HandleAt;		/* read: the groups before its handle (0: after the type) */
	char Handle [17];	/* hexadecimal, upper case, up to 64 bits */
	const char *Table;	/* a record's table: "LAYER", "BLOCK" ... */
	SymExp Groups;		/* ((0 . type) groups...) without -1 and 5 */
	SymExp Xdata;		/* ((app groups...) ...), the -3 group's body */
	SymExp End;		/* a block read from a file: its ENDBLK's groups */
	char *Packed;		/* a deleted entity's Groups and Xdata (packed.c) */
} DrawObject;

/* Creates the default tables and variables once; every built-in of the
   drawing calls it first. */
void EnsureDrawing (void);

DrawObject *NewObject (int kind, SymExp groups);	/* appended, with a handle */
DrawObject *ObjectOfName (SymExp ename);	/* NULL unless a live or deleted object */
DrawObject *ObjectAt (int index);		/* index 0 .. ObjectCount () - 1 */
int ObjectCount (void);
int ObjectIndex (const DrawObject *object);
DrawObject *ObjectOfHandle (const char *handle);
SymExp NameOf (const DrawObject *object);	/* a new ENAME value */
/* A main entity of the drawing that is not deleted (what ssget sees). */
int IsLiveEntity (const DrawObject *object);
/* A subentity is hidden with its deleted main entity. */
int IsVisibleInChain (const DrawObject *object);
void MarkModified (int bits);			/* DBMOD bits */
void PurgeErased (void);			/* at a command's end: deleted entities to packed.c */
void NoteDeleted (const DrawObject *object);	/* entdel deleted it: purge it then */
/* entdel: a deleted entity's groups out of the collector's sight, and
   back (packed.c). */
void PackDeleted (DrawObject *object);
void UnpackDeleted (DrawObject *object);
/* A purged entity to the scratch file (0 when it must stay), and back by
   its name number or its handle's value, deleted, its place in Index;
   whether a handle is a purged entity's; the purged forgotten. */
int SpillDeleted (DrawObject *object, unsigned long long name, unsigned long long handle);
DrawObject *RevivePurged (unsigned long long name);
DrawObject *RevivePurgedHandle (unsigned long long handle);
int PurgedHandle (unsigned long long handle);
void ForgetPurged (void);
DrawObject *NamedObjectDictionary (void);	/* the root of the dictionaries */

/* Opening a drawing file: the objects go, every object of the file is
   adopted in its order, and the drawing is declared ready with its root
   dictionary (NULL: a new one). Adopting keeps
   the object's Handle when it is free and gives it a new one otherwise
   (0 then). */
void DrawingReset (void);
void DrawingUnready (void);	/* after DrawingReset: a new drawing, not a file's */
void SysvarsReset (void);	/* every system variable at its default */
void SelectionsForget (void);	/* no previous or implied selection */
void DrawingNew (void);		/* all of it: a drawing as at start-up (dwgfiles.c) */
int AdoptObject (DrawObject *object);
void DrawingReady (DrawObject *root);
/* The next handle a new object gets, as a number. */
unsigned long long NextHandle (void);
void SetNextHandle (unsigned long long seed);

/* ---- Groups (groups.c) ------------------------------------------------ */

/* The value kinds of group codes. */
enum GroupType { G_BAD, G_STRING, G_REAL, G_INT, G_POINT, G_ENAME, G_SPECIAL };
int GroupTypeOf (int code);
/* A group's value of an object, or NULL; missing groups with a meaning
   (colour BYLAYER, linetype BYLAYER ...) give that meaning when defaults. */
SymExp GroupValue (SymExp groups, int code);
SymExp GroupOf (SymExp groups, int code);	/* the (code . value) pair */
int GroupInt (SymExp groups, int code, int otherwise);	/* an integer group's value */
/* Checks and normalises one group of an entity list (numbers to the code's
   type, points to three dimensions): the group to store, or NULL after
   reporting "bad DXF group: ...". */
SymExp NormalGroup (SymExp group);
/* The same for an xdata body ((app groups...) ...); 0 when malformed or
   when an application is not registered. */
int XdataValid (SymExp body);
/* Entity data as entget shows it: (-1 . name) (0 . type) (5 . handle) ... */
SymExp EntityList (const DrawObject *object, SymExp apps);
int XdataSize (SymExp body);			/* bytes, as xdsize counts them */
int MatchName (const char *text, const char *pattern);	/* wcmatch without case */
const char *TypeOf (const DrawObject *object);		/* group 0 */

/* ---- Symbol tables (tables.c) ----------------------------------------- */

/* The canonical name of a table ("LAYER"), or NULL for no table. */
const char *TableName (const char *name);
DrawObject *FindRecord (const char *table, const char *name);
/* A record of the table, with the table's default groups for what the
   list leaves out; NULL when the name is taken or invalid. */
DrawObject *AddRecord (const char *table, SymExp groups);
/* tblnext starts again in every table (a drawing was opened). */
void ResetTableCursors (void);
/* A layer by name, made with the default colour and linetype when new. */
DrawObject *LayerOf (const char *name, int make);
int ValidSymbolName (const char *name, int pipe);

/* ---- Entities (entities.c) -------------------------------------------- */

/* Makes an entity from a checked list as entmake does; the new object or
   NULL. Used by the commands as well. */
DrawObject *MakeEntity (SymExp list);

/* ---- Position (pick.c) ------------------------------------------------ */

/* A point picked at p: the newest entity within the pick box, or NULL. */
DrawObject *PickEntity (const double p [3]);
/* The points that stand for an entity's extent (ends, corners of a
   circle's square, vertices); the count, at most max. */
int EntityPoints (const DrawObject *object, double points [][3], int max);

/* A window from two corners: inside it, or crossing or inside. */
int WindowSelects (const DrawObject *object, const double *c1, const double *c2, int crossing);
/* A polygon of n points: mode 0 inside it, 1 crossing or inside, 2 the
   polygon taken as a fence that the entity crosses. */
int PolygonSelects (const DrawObject *object, double poly [][3], int n, int mode);

/* ---- Selection sets (selsets.c) --------------------------------------- */

typedef struct SelectionSet {
	long Id;
	int Count, Capacity;
	long *Members;		/* entity name numbers */
	int *Methods;		/* how each was selected, for ssnamex */
} SelectionSet;

SelectionSet *NewSelectionSet (void);
SymExp SelectionValue (SelectionSet *set);
SelectionSet *SetOfValue (SymExp pickset);	/* NULL unless a selection set */
void SetAdd (SelectionSet *set, long id, int method);
/* The set "P" selects next time: what a command selected. */
void SetPrevious (SelectionSet *set);
/* One answer to "Select objects: " (see selsets.c): the number of
   objects it found, -1 when it is not an answer; *remove switches with R
   and A. */
int SelectionAnswer (SelectionSet *set, char *answer, int *remove);
/* Reads objects from standard input as ssget does without a mode. */
int ReadSelection (SelectionSet *set, const char *prompt, int single);
/* Filters (filter.c): 1 when the entity passes, 0 when not, -1 when the
   filter list is malformed. */
int FilterValid (SymExp filter);
int FilterMatch (SymExp filter, const DrawObject *object);

/* ---- System variables (sysvars.c) ------------------------------------- */

enum SysvarStatus { SV_OK, SV_UNKNOWN, SV_READONLY, SV_BADVALUE };
int SysvarSet (const char *name, SymExp value);
/* Values only the drawing changes (CMDACTIVE, DBMOD ...). */
void SysvarForce (const char *name, SymExp value);
/* A variable's kind ('I', 'R', 'S', '2', '3') when the drawing keeps it;
   0 for unknown ones and those worked out when asked (clocks, places). */
int SysvarKind (const char *name);
/* A failing function's code in ERRNO (read-only to setvar). */
void SetErrno (int code);
enum {
	ERRNO_PICK_FAILED = 7, ERRNO_BAD_HANDLE = 13, ERRNO_READ_ONLY = 20, ERRNO_OUT_OF_RANGE = 22,
	ERRNO_CHANGE_TYPE = 24, ERRNO_MODIFY_DELETED = 31, ERRNO_BAD_ENTITY_TYPE = 36,
	ERRNO_FIELD_MISSING = 47, ERRNO_NULL_RESPONSE = 52,
};
double SysvarReal (const char *name);
int SysvarInt (const char *name);
const char *SysvarText (const char *name);

/* ---- Commands (command.c) --------------------------------------------- */

/* A point typed as text ("x,y", "x,y,z", "@dx,dy", "@d<a"); 0 if not one. */
int ParsePointText (const char *text, double point [3]);

#endif
