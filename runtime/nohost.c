/* nohost.c -- the built-ins that need the drawing program's screen,
   dialogs, menus, tablet or loaded applications. Here they check their
   argument count, give nil, and say so on standard error the first time
   each is called. */
#include "lisp.h"

static SymExp NoHost (int argc, int min, int max, const char *name, int *noted)
{
	if (!ArgCount (argc, min, max)) return NULL;
	if (!*noted) {
		*noted = 1;
		fflush (LispOutput);
		fprintf (stderr, "; note: %s does nothing without the drawing program and gives nil\n", name);
	}
	return NULL;
}

#define NOHOST(impl, name, min, max) \
	SymExp impl (int argc, SymExp *argv) \
	{ \
		static int noted; \
		return NoHost (argc, min, max, name, &noted); \
	}

/* The screen */
NOHOST (Fn_Redraw, "redraw", 0, 2)
NOHOST (Fn_Graphscr, "graphscr", 0, 0)
NOHOST (Fn_Textscr, "textscr", 0, 0)
NOHOST (Fn_Textpage, "textpage", 0, 0)
NOHOST (Fn_Grclear, "grclear", 0, 0)
NOHOST (Fn_Grdraw, "grdraw", 3, 4)
NOHOST (Fn_Grtext, "grtext", 0, 3)
NOHOST (Fn_Grvecs, "grvecs", 1, 2)
NOHOST (Fn_Setview, "setview", 1, 2)
NOHOST (Fn_Vports, "vports", 0, 0)

/* Menus, tablet, help */
NOHOST (Fn_Menucmd, "menucmd", 1, 1)
NOHOST (Fn_Tablet, "tablet", 1, 5)
NOHOST (Fn_Help, "help", 0, 3)
NOHOST (Fn_Setfunhelp, "setfunhelp", 1, 4)

/* Dialogs */
NOHOST (Fn_Alert, "alert", 1, 1)
NOHOST (Fn_Acad_colordlg, "acad_colordlg", 1, 2)
NOHOST (Fn_Acad_helpdlg, "acad_helpdlg", 2, 2)
NOHOST (Fn_Getfiled, "getfiled", 4, 4)
NOHOST (Fn_Action_tile, "action_tile", 2, 2)
NOHOST (Fn_Add_list, "add_list", 1, 1)
NOHOST (Fn_Client_data_tile, "client_data_tile", 2, 2)
NOHOST (Fn_Dimx_tile, "dimx_tile", 1, 1)
NOHOST (Fn_Dimy_tile, "dimy_tile", 1, 1)
NOHOST (Fn_Done_dialog, "done_dialog", 0, 1)
NOHOST (Fn_End_image, "end_image", 0, 0)
NOHOST (Fn_End_list, "end_list", 0, 0)
NOHOST (Fn_Fill_image, "fill_image", 5, 5)
NOHOST (Fn_Get_attr, "get_attr", 2, 2)
NOHOST (Fn_Get_tile, "get_tile", 1, 1)
NOHOST (Fn_Load_dialog, "load_dialog", 1, 1)
NOHOST (Fn_Mode_tile, "mode_tile", 2, 2)
NOHOST (Fn_New_dialog, "new_dialog", 2, 4)
NOHOST (Fn_Set_tile, "set_tile", 2, 2)
NOHOST (Fn_Slide_image, "slide_image", 5, 5)
NOHOST (Fn_Start_dialog, "start_dialog", 0, 0)
NOHOST (Fn_Start_image, "start_image", 1, 1)
NOHOST (Fn_Start_list, "start_list", 1, 3)
NOHOST (Fn_Term_dialog, "term_dialog", 0, 0)
NOHOST (Fn_Unload_dialog, "unload_dialog", 1, 1)
NOHOST (Fn_Vector_image, "vector_image", 5, 5)

/* Applications and the configuration file */
NOHOST (Fn_Ads, "ads", 0, 0)
NOHOST (Fn_Arx, "arx", 0, 0)
NOHOST (Fn_Arxload, "arxload", 1, 2)
NOHOST (Fn_Arxunload, "arxunload", 1, 2)
NOHOST (Fn_Xload, "xload", 1, 2)
NOHOST (Fn_Xunload, "xunload", 1, 2)
NOHOST (Fn_Getcfg, "getcfg", 1, 1)
NOHOST (Fn_Setcfg, "setcfg", 2, 2)
