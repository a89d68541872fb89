/* pending.c -- built-ins not written yet. Each reports an AutoLISP error
 naming itself, so a program that uses one ends its command cleanly.
 Whoever writes Fn_X in its area file deletes the row here. */
#include "lisp.h"

#define PENDING(impl, name) \
	SymExp impl (int argc, SymExp *argv) \
	{ \
		return LispError ("no function definition: %s", name); \
	}

/* math.c (lib) */

/* convert.c (lib) */

/* wcmatch.c (lib) */

/* files.c (lib) */

/* misc.c (lib) */
PENDING(Fn_Acad_strlsort, "ACAD_STRLSORT")
PENDING(Fn_AtomsFamily, "ATOMS-FAMILY")

/* geometry.c (lib) */
PENDING(Fn_Distance, "DISTANCE")
PENDING(Fn_Angle, "ANGLE")
PENDING(Fn_Polar, "POLAR")
PENDING(Fn_Inters, "INTERS")
PENDING(Fn_Trans, "TRANS")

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

/* nohost.c (lib: no meaning without a real drawing program: nil and one note on stderr) */
PENDING(Fn_Redraw, "REDRAW")
PENDING(Fn_Graphscr, "GRAPHSCR")
PENDING(Fn_Textscr, "TEXTSCR")
PENDING(Fn_Textpage, "TEXTPAGE")
PENDING(Fn_Grclear, "GRCLEAR")
PENDING(Fn_Grdraw, "GRDRAW")
PENDING(Fn_Grread, "GRREAD")
PENDING(Fn_Grtext, "GRTEXT")
PENDING(Fn_Grvecs, "GRVECS")
PENDING(Fn_Menucmd, "MENUCMD")
PENDING(Fn_Tablet, "TABLET")
PENDING(Fn_Setview, "SETVIEW")
PENDING(Fn_Vports, "VPORTS")
PENDING(Fn_Help, "HELP")
PENDING(Fn_Setfunhelp, "SETFUNHELP")
PENDING(Fn_Alert, "ALERT")
PENDING(Fn_Acad_colordlg, "ACAD_COLORDLG")
PENDING(Fn_Acad_helpdlg, "ACAD_HELPDLG")
PENDING(Fn_Getfiled, "GETFILED")
PENDING(Fn_Action_tile, "ACTION_TILE")
PENDING(Fn_Add_list, "ADD_LIST")
PENDING(Fn_Client_data_tile, "CLIENT_DATA_TILE")
PENDING(Fn_Dimx_tile, "DIMX_TILE")
PENDING(Fn_Dimy_tile, "DIMY_TILE")
PENDING(Fn_Done_dialog, "DONE_DIALOG")
PENDING(Fn_End_image, "END_IMAGE")
PENDING(Fn_End_list, "END_LIST")
PENDING(Fn_Fill_image, "FILL_IMAGE")
PENDING(Fn_Get_attr, "GET_ATTR")
PENDING(Fn_Get_tile, "GET_TILE")
PENDING(Fn_Load_dialog, "LOAD_DIALOG")
PENDING(Fn_Mode_tile, "MODE_TILE")
PENDING(Fn_New_dialog, "NEW_DIALOG")
PENDING(Fn_Set_tile, "SET_TILE")
PENDING(Fn_Slide_image, "SLIDE_IMAGE")
PENDING(Fn_Start_dialog, "START_DIALOG")
PENDING(Fn_Start_image, "START_IMAGE")
PENDING(Fn_Start_list, "START_LIST")
PENDING(Fn_Term_dialog, "TERM_DIALOG")
PENDING(Fn_Unload_dialog, "UNLOAD_DIALOG")
PENDING(Fn_Vector_image, "VECTOR_IMAGE")
PENDING(Fn_Ads, "ADS")
PENDING(Fn_Arx, "ARX")
PENDING(Fn_Arxload, "ARXLOAD")
PENDING(Fn_Arxunload, "ARXUNLOAD")
PENDING(Fn_Xload, "XLOAD")
PENDING(Fn_Xunload, "XUNLOAD")
PENDING(Fn_Getcfg, "GETCFG")
PENDING(Fn_Setcfg, "SETCFG")
