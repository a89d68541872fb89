/* lettering.c -- TEXT, ATTRIB and ATTDEF at their height, rotation,
   width factor, obliquing, mirroring and alignment; MTEXT as plain lines
   at its attachment point, broken at its paragraphs and, with a reference
   width, between words. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "render.h"

/* ---- PicDrawText -------------------------------------------------------------- */

/* Lays out one line in the entity's plane: anchor, rotation, the offset
   of its start from the anchor in the text's own axes, glyph scale,
   width factor, obliquing, and mirroring (xs, ys -1 for mirrored). */
static void EmitLine (Pic *pic, const PicMatrix *m, const char *utf8, double advance, const double anchor [3],
	double rot, double ox, double oy, double scale, double wf, double oblique, int xs, int ys, unsigned rgb)
{
	double c = cos (rot), s = sin (rot), lx, ly, t = tan (oblique);
	PicText text;
	if (!isfinite (t) || fabs (t) > 10) t = 0;
	text.utf8 = utf8;
	text.advance = advance;
	lx = xs * ox, ly = ys * oy;
	text.origin [0] = anchor [0] + c * lx - s * ly;
	text.origin [1] = anchor [1] + s * lx + c * ly;
	text.origin [2] = anchor [2];
	lx = xs * scale * wf, ly = 0;
	text.x [0] = c * lx, text.x [1] = s * lx, text.x [2] = 0;
	lx = xs * scale * t, ly = ys * scale;
	text.y [0] = c * lx - s * ly, text.y [1] = s * lx + c * ly, text.y [2] = 0;
	PicShowText (pic, m, &text, rgb);
}

void PicDrawText (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	const char *type = StringText (PicFind (g, 0)), *raw;
	int attdef = strcmp (type, "ATTDEF") == 0, attribute = attdef || strcmp (type, "ATTRIB") == 0;
	int ha = PicInt (g, 72, 0), va = PicInt (g, attribute ? 74 : 73, 0), gen = PicInt (g, 71, 0), has11;
	double h = PicReal (g, 40, 0), wf = PicReal (g, 41, 1), rot = PicReal (g, 50, 0), scale, width, advance;
	double ox = 0, oy = 0;
	double p10 [3], p11 [3], *anchor = p10;
	const char *utf8;
	PicMatrix o;
	if (attribute && (PicInt (g, 70, 0) & 1)) return;
	if (attdef && s->depth > 0) return;	/* a block's attribute definitions show as their attributes */
	if ((raw = PicStr (g, attdef ? 2 : 1)) == NULL || !(h > 0) || !isfinite (h) || !PicPoint (g, 10, p10)) return;
	if (!(wf > 0) || !isfinite (wf)) wf = 1;
	has11 = PicPoint (g, 11, p11);
	utf8 = PicPlainText (raw);
	scale = h / pic->capHeight;
	advance = PicTextAdvance (pic, utf8);
	width = advance * scale * wf;
	if ((ha == 3 || ha == 5) && has11 && hypot (p11 [0] - p10 [0], p11 [1] - p10 [1]) > 0 && width > 0) {
		double length = hypot (p11 [0] - p10 [0], p11 [1] - p10 [1]);
		rot = atan2 (p11 [1] - p10 [1], p11 [0] - p10 [0]);
		if (ha == 3) scale *= length / width;
		else wf *= length / width;
	} else if ((ha != 0 || va != 0) && has11) {
		anchor = p11;
		if (ha == 1 || ha == 4) ox = -width / 2;
		else if (ha == 2) ox = -width;
		if (ha == 4) oy = -h / 2;
		else if (va == 1) oy = pic->descent * scale;
		else if (va == 2) oy = -h / 2;
		else if (va == 3) oy = -h;
	}
	PicWithOcs (m, g, &o);
	EmitLine (pic, &o, utf8, advance, anchor, rot, ox, oy, scale, wf, PicReal (g, 51, 0), gen & 2 ? -1 : 1,
		gen & 4 ? -1 : 1, rgb);
}

/* MTEXT: its chunks (3) and last part (1), without formatting, in lines
   broken at paragraph ends and, with a reference width, between words. */
void PicDrawMtext (Pic *pic, const PicScope *s, const PicMatrix *m, int index, SymExp g, unsigned rgb)
{
	TextBuffer raw;
	double p [3], dir [3], h = PicReal (g, 40, 0), width = PicReal (g, 41, 0), spacing = PicReal (g, 44, 1);
	double rot = PicReal (g, 50, 0), scale, pitch, space;
	int attach = PicInt (g, 71, 1), lines = 0;
	char *text, **line;
	double *advance;
	if (!(h > 0) || !isfinite (h) || !PicPoint (g, 10, p)) return;
	if (PicPoint (g, 11, dir) && (dir [0] != 0 || dir [1] != 0)) rot = atan2 (dir [1], dir [0]);
	if (!(spacing > 0) || !isfinite (spacing) || spacing > 100) spacing = 1;
	if (attach < 1 || attach > 9) attach = 1;
	TextInit (&raw);
	for (SymExp q = g; IsCons (q); q = Cdr (q))
		if (PicCodeOf (Car (q)) == 3 && IsString (Cdr (Car (q)))) TextAddString (&raw, StringText (Cdr (Car (q))));
	if (PicStr (g, 1) != NULL) TextAddString (&raw, PicStr (g, 1));
	TextAddChar (&raw, '\0');
	text = PicPlainMtext (raw.text);
	scale = h / pic->capHeight;
	space = PicTextAdvance (pic, "n n") - PicTextAdvance (pic, "nn");
	/* lines: at most one per byte */
	line = LispAlloc ((strlen (text) + 1) * sizeof *line);
	advance = LispAllocAtomic ((strlen (text) + 1) * sizeof *advance);
	for (char *para = text; para != NULL;) {
		char *next = strchr (para, '\n');
		if (next != NULL) *next++ = '\0';
		if (width > 0 && isfinite (width)) {
			/* words onto the line while they fit the reference width */
			char *word = para, *start = para;
			double used = 0;
			while (*word) {
				char *end = word;
				while (*end && *end != ' ') ++end;
				char saved = *end;
				*end = '\0';
				double w = PicTextAdvance (pic, word);
				*end = saved;
				if (word > start && (used + space + w) * scale > width) {
					line [lines] = LispStrndup (start, (size_t) (word - start - 1));
					advance [lines++] = used;
					start = word, used = w;
				} else {
					used += (word > start ? space : 0) + w;
				}
				word = *end ? end + 1 : end;
			}
			line [lines] = start;
			advance [lines++] = used;
		} else {
			line [lines] = para;
			advance [lines++] = PicTextAdvance (pic, para);
		}
		para = next;
	}
	pitch = h * 5.0 / 3.0 * spacing;
	double total = (lines - 1) * pitch + h, first;
	first = attach <= 3 ? -h : attach <= 6 ? total / 2 - h : (lines - 1) * pitch;
	for (int i = 0; i < lines; ++i) {
		double w = advance [i] * scale, ox = (attach - 1) % 3 == 0 ? 0 : (attach - 1) % 3 == 1 ? -w / 2 : -w;
		EmitLine (pic, m, line [i], advance [i], p, rot, ox, first - i * pitch, scale, 1, 0, 1, 1, rgb);
	}
}
