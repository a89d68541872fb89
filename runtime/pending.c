/* pending.c -- built-ins not written yet. Each reports an AutoLISP error
 naming itself, so a program that uses one ends its command cleanly.
 Whoever writes Fn_X in its area file deletes the row here. */
#include "lisp.h"

#define PENDING(impl, name) \
	SymExp impl (int argc, SymExp *argv) \
	{ \
		return LispError ("no function definition: %s", name); \
	}

/* drawing/sysvars.c (draw) */
PENDING(Fn_Getvar, "GETVAR")
PENDING(Fn_Setvar, "SETVAR")

/* drawing/command.c (draw) */
PENDING(Fn_Command, "COMMAND")
PENDING(Fn_Getcname, "GETCNAME")

/* drawing/entities.c (draw) */
PENDING(Fn_Entmake, "ENTMAKE")
PENDING(Fn_Entget, "ENTGET")
PENDING(Fn_Entmod, "ENTMOD")
PENDING(Fn_Entdel, "ENTDEL")
PENDING(Fn_Entlast, "ENTLAST")
PENDING(Fn_Entnext, "ENTNEXT")
PENDING(Fn_Entupd, "ENTUPD")
PENDING(Fn_Handent, "HANDENT")
PENDING(Fn_Entsel, "ENTSEL")
PENDING(Fn_Nentsel, "NENTSEL")
PENDING(Fn_Nentselp, "NENTSELP")
PENDING(Fn_Xdroom, "XDROOM")
PENDING(Fn_Xdsize, "XDSIZE")
PENDING(Fn_Textbox, "TEXTBOX")
PENDING(Fn_Osnap, "OSNAP")

/* drawing/selsets.c (draw) */
PENDING(Fn_Ssget, "SSGET")
PENDING(Fn_Ssadd, "SSADD")
PENDING(Fn_Ssdel, "SSDEL")
PENDING(Fn_Sslength, "SSLENGTH")
PENDING(Fn_Ssname, "SSNAME")
PENDING(Fn_Ssmemb, "SSMEMB")
PENDING(Fn_Ssnamex, "SSNAMEX")
PENDING(Fn_Ssgetfirst, "SSGETFIRST")
PENDING(Fn_Sssetfirst, "SSSETFIRST")

/* drawing/tables.c (draw) */
PENDING(Fn_Tblsearch, "TBLSEARCH")
PENDING(Fn_Tblnext, "TBLNEXT")
PENDING(Fn_Tblobjname, "TBLOBJNAME")
PENDING(Fn_Regapp, "REGAPP")
PENDING(Fn_Snvalid, "SNVALID")
PENDING(Fn_Dictnext, "DICTNEXT")
PENDING(Fn_Dictsearch, "DICTSEARCH")
PENDING(Fn_Namedobjdict, "NAMEDOBJDICT")
