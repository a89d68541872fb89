/* picturestub.c -- until the picture module lands. */
#include <stdio.h>
int HostPicture (const char *path, char *message, size_t size)
{
	snprintf (message, size, "%s: pictures are not available in this build", path);
	return -1;
}
