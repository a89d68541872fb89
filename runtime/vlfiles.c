/* vlfiles.c -- the file functions of the later Visual LISP family: the
   parts of a file name, temporary names, copying, deleting, renaming,
   sizes, times and directories. Names are taken as DOS programs write
   them (files.c gives their host paths); a failure gives nil, as these
   functions define it, never an error. */
#define _GNU_SOURCE
#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "vl.h"

/* ---- Parts of a name --------------------------------------------------- */

static int IsSeparator (char c)
{
	return c == '/' || c == '\\';
}

/* Where the name proper begins: after the last separator or a drive. */
static size_t NameStart (const char *path)
{
	size_t start = isalpha ((unsigned char) path [0]) && path [1] == ':' ? 2 : 0;
	for (size_t i = start; path [i]; ++i)
		if (IsSeparator (path [i])) start = i + 1;
	return start;
}

/* Where the extension of the name proper begins (its dot), or its end. */
static size_t ExtensionStart (const char *path, size_t start)
{
	const char *dot = strrchr (path + start, '.');
	return dot != NULL && dot > path + start ? (size_t) (dot - path) : strlen (path);
}

static int OneName (int argc, SymExp *argv, const char **name)
{
	return ArgCount (argc, 1, 1) && ArgString (argv [0], name);
}

SymExp Fn_Vl_filename_base (int argc, SymExp *argv)
{
	const char *name;
	if (!OneName (argc, argv, &name)) return NULL;
	size_t start = NameStart (name);
	return MakeStringN (name + start, ExtensionStart (name, start) - start);
}

/* The directory without its last separator; a drive alone keeps its colon. */
SymExp Fn_Vl_filename_directory (int argc, SymExp *argv)
{
	const char *name;
	if (!OneName (argc, argv, &name)) return NULL;
	size_t start = NameStart (name), end = start;
	if (end > 0 && IsSeparator (name [end - 1])) --end;
	if (end == 0 && start == 1) end = 1;	/* the root "/" */
	return MakeStringN (name, end);
}

/* The extension with its dot; nil when the name has none. */
SymExp Fn_Vl_filename_extension (int argc, SymExp *argv)
{
	const char *name;
	if (!OneName (argc, argv, &name)) return NULL;
	size_t start = NameStart (name), dot = ExtensionStart (name, start);
	return name [dot] ? MakeString (name + dot) : NULL;
}

/* ---- Temporary names ----------------------------------------------------- */

/* The names handed out: the files of these names go when the program
   ends, as they do when the drawing program's session ends. Plain
   memory: atexit runs after the collector's heap is of no more use. */
static char **TempNames;
static size_t TempCount, TempCapacity;
static unsigned TempCounter;

static void RemoveTempFiles (void)
{
	for (size_t i = 0; i < TempCount; ++i) {
		unlink (TempNames [i]);
		free (TempNames [i]);
	}
	free (TempNames);
	TempNames = NULL;
	TempCount = TempCapacity = 0;
}

static void Remember (const char *path)
{
	if (TempCount == TempCapacity) {
		size_t cap = TempCapacity ? TempCapacity * 2 : 16;
		char **grown = realloc (TempNames, sizeof *grown * cap);
		if (grown == NULL) return;
		if (TempNames == NULL) atexit (RemoveTempFiles);
		TempNames = grown;
		TempCapacity = cap;
	}
	char *copy = strdup (path);
	if (copy != NULL) TempNames [TempCount++] = copy;
}

static void AddUpper (TextBuffer *b, const char *text, size_t n)
{
	for (size_t i = 0; i < n && text [i]; ++i) TextAddChar (b, (char) toupper ((unsigned char) text [i]));
}

/* (vl-filename-mktemp [pattern directory extension]): directory, up to
   five characters of the pattern's name, three of a counter, extension. */
SymExp Fn_Vl_filename_mktemp (int argc, SymExp *argv)
{
	const char *pattern, *directory, *extension;
	if (!ArgCount (argc, 0, 3) || !VlOptString (argc, argv, 0, "$VL~~", &pattern)
	    || !VlOptString (argc, argv, 1, NULL, &directory) || !VlOptString (argc, argv, 2, NULL, &extension))
		return NULL;
	size_t start = NameStart (pattern), dot = ExtensionStart (pattern, start);
	char cwd [4096];
	if (directory == NULL && start > 0) directory = LispStrndup (pattern, start);
	if (directory == NULL) directory = getenv ("TMP");
	if (directory == NULL) directory = getenv ("TEMP");
	if (directory == NULL) directory = getcwd (cwd, sizeof cwd) ? cwd : ".";
	if (extension == NULL) extension = pattern + dot;
	size_t base = dot - start < 5 ? dot - start : 5;
	for (int tries = 0; tries < 4096; ++tries) {
		TextBuffer b;
		TextInit (&b);
		TextAddString (&b, directory);
		if (b.length > 0 && !IsSeparator (b.text [b.length - 1]))
			TextAddChar (&b, strchr (directory, '\\') ? '\\' : '/');
		AddUpper (&b, pattern + start, base);
		TextPrintf (&b, "%03X", ++TempCounter & 0xFFFu);
		if (*extension && *extension != '.') TextAddChar (&b, '.');
		AddUpper (&b, extension, strlen (extension));
		char *path = LispHostPath (b.text);
		if (access (path, F_OK) == 0) continue;
		Remember (path);
		return MakeStringOwned (b.text);
	}
	return NULL;
}

/* ---- Files ------------------------------------------------------------------ */

static int StatOf (const char *name, struct stat *st)
{
	return stat (LispHostPath (name), st) == 0;
}

/* (vl-file-copy source destination [append]): the bytes copied, or nil
   for a source that cannot be read or is a directory, a destination that
   exists (unless appending) or cannot be written, or the same file. */
SymExp Fn_Vl_file_copy (int argc, SymExp *argv)
{
	const char *from, *to;
	struct stat source, target;
	if (!ArgCount (argc, 2, 3) || !ArgString (argv [0], &from) || !ArgString (argv [1], &to)) return NULL;
	int append = argc == 3 && argv [2] != NULL;
	if (!StatOf (from, &source) || S_ISDIR (source.st_mode)) return NULL;
	if (StatOf (to, &target)) {
		if (!append || (target.st_dev == source.st_dev && target.st_ino == source.st_ino)) return NULL;
	}
	FILE *in = fopen (LispHostPath (from), "rb");
	if (in == NULL) return NULL;
	FILE *out = fopen (LispHostPath (to), append ? "ab" : "wbx");
	if (out == NULL) { fclose (in); return NULL; }
	char buffer [8192];
	size_t n;
	long total = 0;
	int ok = 1;
	while ((n = fread (buffer, 1, sizeof buffer, in)) > 0) {
		if (fwrite (buffer, 1, n, out) != n) { ok = 0; break; }
		total += (long) n;
	}
	if (ferror (in)) ok = 0;
	fclose (in);
	if (fclose (out) != 0) ok = 0;
	return ok ? MakeNumber ((int) total) : NULL;
}

SymExp Fn_Vl_file_delete (int argc, SymExp *argv)
{
	const char *name;
	if (!OneName (argc, argv, &name)) return NULL;
	return MakeBoolean (unlink (LispHostPath (name)) == 0);
}

/* A file of the new name is never replaced. */
SymExp Fn_Vl_file_rename (int argc, SymExp *argv)
{
	const char *from, *to;
	struct stat st;
	if (!ArgCount (argc, 2, 2) || !ArgString (argv [0], &from) || !ArgString (argv [1], &to)) return NULL;
	if (!StatOf (from, &st) || StatOf (to, &st)) return NULL;
	return MakeBoolean (rename (LispHostPath (from), LispHostPath (to)) == 0);
}

/* The size in bytes; 0 for a directory, nil for no file. */
SymExp Fn_Vl_file_size (int argc, SymExp *argv)
{
	const char *name;
	struct stat st;
	if (!OneName (argc, argv, &name) || !StatOf (name, &st)) return NULL;
	if (S_ISDIR (st.st_mode)) return MakeNumber (0);
	return MakeNumber (st.st_size > 0x7FFFFFFF ? 0x7FFFFFFF : (int) st.st_size);
}

/* (year month weekday day hour minute second) of the last change, local
   time; Sunday is weekday 0. */
SymExp Fn_Vl_file_systime (int argc, SymExp *argv)
{
	const char *name;
	struct stat st;
	struct tm t;
	if (!OneName (argc, argv, &name) || !StatOf (name, &st) || S_ISDIR (st.st_mode)) return NULL;
	if (localtime_r (&st.st_mtime, &t) == NULL) return NULL;
	SymExp parts [7] = {
		MakeNumber (t.tm_year + 1900), MakeNumber (t.tm_mon + 1), MakeNumber (t.tm_wday),
		MakeNumber (t.tm_mday), MakeNumber (t.tm_hour), MakeNumber (t.tm_min), MakeNumber (t.tm_sec),
	};
	return ListFromArray (7, parts);
}

SymExp Fn_Vl_file_directory_p (int argc, SymExp *argv)
{
	const char *name;
	struct stat st;
	if (!OneName (argc, argv, &name)) return NULL;
	return MakeBoolean (StatOf (name, &st) && S_ISDIR (st.st_mode));
}

SymExp Fn_Vl_mkdir (int argc, SymExp *argv)
{
	const char *name;
	if (!OneName (argc, argv, &name)) return NULL;
	return MakeBoolean (mkdir (LispHostPath (name), 0777) == 0);
}

/* ---- Directories ------------------------------------------------------------ */

/* A DOS file pattern: * any run, ? any one character, letters without
   regard to case; "*.*" also matches a name without a dot. */
static int MatchName (const char *pattern, const char *name)
{
	for (; *pattern; ++pattern, ++name) {
		if (*pattern == '*') {
			if (strcmp (pattern, "*.*") == 0) return 1;
			for (const char *rest = name;; ++rest) {
				if (MatchName (pattern + 1, rest)) return 1;
				if (*rest == '\0') return 0;
			}
		}
		if (*name == '\0') return 0;
		if (*pattern != '?' && FoldCase ((unsigned char) *pattern) != FoldCase ((unsigned char) *name)) return 0;
	}
	return *name == '\0';
}

static int CompareNames (const void *a, const void *b)
{
	return strcmp (*(const char *const *) a, *(const char *const *) b);
}

/* (vl-directory-files [directory pattern which]): names in directory
   that match pattern; which -1 directories only, 1 files only, else both.
   Sorted, so that a program sees the same list on every host. */
SymExp Fn_Vl_directory_files (int argc, SymExp *argv)
{
	const char *directory, *pattern;
	int which;
	if (!ArgCount (argc, 0, 3) || !VlOptString (argc, argv, 0, ".", &directory)
	    || !VlOptString (argc, argv, 1, "*.*", &pattern) || !VlOptInt (argc, argv, 2, 0, &which))
		return NULL;
	char *path = LispHostPath (*directory ? directory : ".");
	DIR *d = opendir (path);
	if (d == NULL) return NULL;
	size_t count = 0, capacity = 64;
	char **names = LispAlloc (sizeof *names * capacity);
	struct dirent *e;
	while ((e = readdir (d)) != NULL) {
		if (!MatchName (pattern, e->d_name)) continue;
		if (which != 0) {
			struct stat st;
			char *full = LispAlloc (strlen (path) + strlen (e->d_name) + 2);
			sprintf (full, "%s/%s", path, e->d_name);
			int isDir = stat (full, &st) == 0 && S_ISDIR (st.st_mode);
			if ((which < 0) != isDir) continue;
		}
		if (count == capacity) {
			char **grown = LispAlloc (sizeof *names * capacity * 2);
			memcpy (grown, names, sizeof *names * count);
			names = grown;
			capacity *= 2;
		}
		names [count++] = LispStrdup (e->d_name);
	}
	closedir (d);
	qsort (names, count, sizeof *names, CompareNames);
	SymExp head = NULL, *tail = &head;
	for (size_t i = 0; i < count; ++i) {
		*tail = Cons (MakeString (names [i]), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}
