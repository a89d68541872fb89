/* picture.c -- PictureWrite: two walks over the drawing, the first to
   measure the extents of what is visible, the second to draw it fitted to
   the picture, through cairo, into a temporary file beside the target
   that replaces it only when complete. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cairo-svg.h>

#include "picture.h"
#include "render.h"

/* Points and entities one walk may draw: some twenty seconds of drawing,
   millions of entities, after which a picture says it is drawn in part. */
long PictureBudget = 40000000L;
#define MIN_HEIGHT 400

static cairo_status_t ToFile (void *closure, const unsigned char *data, unsigned int length)
{
	return fwrite (data, 1, length, closure) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

/* The font of every text, unhinted so that it scales as the drawing does,
   and its proportions. */
static void SetFont (Pic *pic)
{
	cairo_font_options_t *options = cairo_font_options_create ();
	cairo_text_extents_t h;
	cairo_font_extents_t f;
	cairo_font_options_set_hint_metrics (options, CAIRO_HINT_METRICS_OFF);
	cairo_font_options_set_hint_style (options, CAIRO_HINT_STYLE_NONE);
	cairo_set_font_options (pic->cr, options);
	cairo_font_options_destroy (options);
	cairo_select_font_face (pic->cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
	cairo_set_font_size (pic->cr, 100);
	cairo_text_extents (pic->cr, "H", &h);
	cairo_font_extents (pic->cr, &f);
	pic->capHeight = -h.y_bearing / 100 > 0.1 ? -h.y_bearing / 100 : 0.73;
	pic->descent = f.descent / 100 > 0 && f.descent / 100 < 1 ? f.descent / 100 : 0.24;
}

/* The picture's size and the world-to-device map from the extents. */
static void Fit (Pic *pic)
{
	double inner = PICTURE_WIDTH - 2 * PICTURE_MARGIN, ex, ey, cx, cy, tiny;
	pic->width = PICTURE_WIDTH;
	if (pic->empty) {
		pic->height = PICTURE_EMPTY_HEIGHT;
		pic->scale = 1, pic->ox = 0, pic->oy = 0;
		return;
	}
	ex = pic->max [0] - pic->min [0], ey = pic->max [1] - pic->min [1];
	cx = pic->min [0] / 2 + pic->max [0] / 2, cy = pic->min [1] / 2 + pic->max [1] / 2;
	/* a single point, or extents too small for the precision of where they
	   lie: a unit square around them */
	tiny = fmax (fmax (fabs (cx), fabs (cy)) * 1e-12, 1e-200);
	if (!(ex > tiny) && !(ey > tiny)) ex = ey = fmax (1.0, tiny);
	if (!(ex > 0) || ey / ex > (PICTURE_MAX_HEIGHT - 2 * PICTURE_MARGIN) / inner) {
		pic->height = PICTURE_MAX_HEIGHT;
		pic->scale = (PICTURE_MAX_HEIGHT - 2 * PICTURE_MARGIN) / ey;
	} else {
		pic->scale = inner / ex;
		pic->height = ceil (ey * pic->scale + 2 * PICTURE_MARGIN);
		if (pic->height < MIN_HEIGHT) pic->height = MIN_HEIGHT;
	}
	pic->ox = pic->width / 2 - pic->scale * cx;
	pic->oy = pic->height / 2 + pic->scale * cy;
}

static int Fail (char *message, size_t size, const char *path, const char *reason)
{
	snprintf (message, size, "%s: %s", path, reason);
	return -1;
}

static void Walk (Pic *pic, cairo_t *cr, int drawing)
{
	pic->cr = cr;
	pic->drawing = drawing;
	pic->budget = PictureBudget;
	pic->truncated = 0;
	pic->pathOpen = 0;
	SetFont (pic);
	PicWalk (pic);
}

int PictureWrite (const char *path, char *message, size_t size)
{
	const char *dot = strrchr (path, '.');
	int png = dot != NULL && strcasecmp (dot, ".png") == 0, truncated, fd, failed;
	mode_t mask;
	cairo_surface_t *surface;
	cairo_t *cr;
	cairo_status_t status;
	char *temporary;
	FILE *file;
	Pic pic;
	if (size > 0) *message = '\0';
	if (!png && (dot == NULL || strcasecmp (dot, ".svg") != 0))
		return Fail (message, size, path, "not a picture file name (.svg or .png)");
	EnsureDrawing ();
	memset (&pic, 0, sizeof pic);
	pic.empty = 1;
	if (PicIndex (&pic) != 0) { PicRelease (&pic); return Fail (message, size, path, "out of memory"); }

	surface = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, 1, 1);
	cr = cairo_create (surface);
	Walk (&pic, cr, 0);
	cairo_destroy (cr);
	cairo_surface_destroy (surface);
	truncated = pic.truncated;
	Fit (&pic);

	temporary = malloc (strlen (path) + 8);
	if (temporary == NULL) { PicRelease (&pic); return Fail (message, size, path, "out of memory"); }
	sprintf (temporary, "%s.XXXXXX", path);
	if ((fd = mkstemp (temporary)) < 0 || (file = fdopen (fd, "wb")) == NULL) {
		int e = errno;
		if (fd >= 0) { close (fd); unlink (temporary); }
		free (temporary);
		PicRelease (&pic);
		return Fail (message, size, path, strerror (e));
	}
	/* the permissions a new file gets, not mkstemp's private ones */
	mask = umask (0);
	umask (mask);
	fchmod (fd, 0666 & ~mask);
	if (png) surface = cairo_image_surface_create (CAIRO_FORMAT_RGB24, (int) pic.width, (int) pic.height);
	else {
		surface = cairo_svg_surface_create_for_stream (ToFile, file, pic.width, pic.height);
		cairo_svg_surface_set_document_unit (surface, CAIRO_SVG_UNIT_PX);
	}
	cr = cairo_create (surface);
	cairo_set_source_rgb (cr, (PIC_BACKGROUND >> 16) / 255.0, (PIC_BACKGROUND >> 8 & 255) / 255.0,
		(PIC_BACKGROUND & 255) / 255.0);
	cairo_paint (cr);
	cairo_set_line_cap (cr, CAIRO_LINE_CAP_ROUND);
	cairo_set_line_join (cr, CAIRO_LINE_JOIN_ROUND);
	Walk (&pic, cr, 1);
	PicRelease (&pic);
	status = cairo_status (cr);
	cairo_destroy (cr);
	if (status == CAIRO_STATUS_SUCCESS) {
		if (png) status = cairo_surface_write_to_png_stream (surface, ToFile, file);
		else {
			cairo_surface_finish (surface);
			status = cairo_surface_status (surface);
		}
	}
	cairo_surface_destroy (surface);
	failed = status != CAIRO_STATUS_SUCCESS || ferror (file);
	failed |= fclose (file) != 0;
	if (failed || rename (temporary, path) != 0) {
		const char *reason = status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string (status) : strerror (errno);
		unlink (temporary);
		free (temporary);
		return Fail (message, size, path, reason);
	}
	free (temporary);
	if (truncated || pic.truncated)
		snprintf (message, size, "%s: drawn in part: the drawing has more to draw than a picture holds", path);
	else if (pic.tooDeep)
		snprintf (message, size, "%s: inserts nested deeper than 32 levels left out", path);
	return 0;
}
