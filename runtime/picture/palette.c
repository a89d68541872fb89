/* palette.c -- the 256 colour indexes of the drawing's standard palette.
   1 to 9 are named colours; 10 to 249 go round the hue circle in steps of
   15 degrees, ten indexes a hue: five values (1, .8, .6, .5, .3), each at
   full and at half saturation; 250 to 255 are greys. Index 7 is drawn in
   the foreground colour, which stands out from the background. */
#include "render.h"

static const unsigned Named [10] = {
	PIC_FOREGROUND, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
	PIC_FOREGROUND, 0x808080, 0xC0C0C0
};
static const unsigned Greys [6] = { 0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF };

static unsigned Channel (double v)
{
	return (unsigned) (v * 255.0);	/* truncated, as the published table is */
}

static unsigned FromHsv (double hue, double saturation, double value)
{
	double h = hue / 60.0, f, c [3], p, q, t;
	int sector = (int) h;
	f = h - sector;
	p = value * (1 - saturation);
	q = value * (1 - saturation * f);
	t = value * (1 - saturation * (1 - f));
	switch (sector % 6) {
	case 0: c [0] = value, c [1] = t, c [2] = p; break;
	case 1: c [0] = q, c [1] = value, c [2] = p; break;
	case 2: c [0] = p, c [1] = value, c [2] = t; break;
	case 3: c [0] = p, c [1] = q, c [2] = value; break;
	case 4: c [0] = t, c [1] = p, c [2] = value; break;
	default: c [0] = value, c [1] = p, c [2] = q; break;
	}
	return Channel (c [0]) << 16 | Channel (c [1]) << 8 | Channel (c [2]);
}

unsigned PicAci (int index)
{
	static const double Values [5] = { 1.0, 0.8, 0.6, 0.5, 0.3 };
	if (index < 1 || index > 255) return PIC_FOREGROUND;
	if (index < 10) return Named [index];
	if (index >= 250) return Greys [index - 250];
	return FromHsv ((index / 10 - 1) * 15.0, index % 2 ? 0.5 : 1.0, Values [index % 10 / 2]);
}
