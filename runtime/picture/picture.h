/* picture.h -- draws the drawing's model space to a picture file, as a
   person looking at the whole drawing would see it: every visible entity,
   inserts expanded, in its colour, fitted to the extents of what is
   drawn. The host program calls it; the runtime library never does. */
#ifndef PICTURE_H
#define PICTURE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The picture's width in pixels and the margin around the drawing's
   extents. The height follows the extents (at most twice the width). */
#define PICTURE_WIDTH 1600
#define PICTURE_MARGIN 40
#define PICTURE_MAX_HEIGHT 3200
/* A drawing with nothing visible gives an empty picture of this height. */
#define PICTURE_EMPTY_HEIGHT 1200

/* Writes the picture to path, whose extension (.svg or .png, in any case)
   chooses the format. 0 on success; message is then empty, or a warning
   to show (the drawing was drawn in part). -1 on failure, with a message
   that names the file and the reason; an old file at path is left as it
   was. */
int PictureWrite (const char *path, char *message, size_t size);

/* What one picture may cost: points and entities drawn (so that nested
   inserts that multiply end); tests lower it. */
extern long PictureBudget;

#ifdef __cplusplus
}
#endif

#endif
