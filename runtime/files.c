/* files.c -- files and the environment: open, close, read-line,
   write-line, read-char, write-char, findfile, load, getenv, ver.
   File names are taken as DOS programs write them: backslashes separate
   directories, a drive X: is the directory that DOSDRIVE_X names, and a
   name that does not exist as written is looked for without regard to
   case. Text is read as DOS text: CR LF ends a line like LF, and a
   byte 26 ends the file. Without a file the keyboard is standard input
   and the screen the Lisp output. */
#define _GNU_SOURCE
#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio_ext.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "input.h"
#include "lisp.h"

#define END_OF_FILE 26

/* ---- Names ------------------------------------------------------------- */

static int Exists (const char *path)
{
	struct stat st;
	return stat (path, &st) == 0;
}

/* The entry of dir whose name is part without regard to case, added to
   b; 0 when there is none. */
static int AddFoldedEntry (TextBuffer *b, const char *dir, const char *part)
{
	DIR *d = opendir (*dir ? dir : ".");
	struct dirent *e;
	if (d == NULL) return 0;
	while ((e = readdir (d)) != NULL) {
		if (SameName (e->d_name, part)) {
			TextAddString (b, e->d_name);
			closedir (d);
			return 1;
		}
	}
	closedir (d);
	return 0;
}

/* The host path of a file name as the program wrote it. */
static char *HostPath (const char *name)
{
	TextBuffer plain, path;
	TextInit (&plain);
	for (const char *p = name; *p; ++p) TextAddChar (&plain, *p == '\\' ? '/' : *p);
	const char *rest = plain.text;
	TextInit (&path);
	if (isalpha ((unsigned char) rest [0]) && rest [1] == ':') {
		char variable [] = "DOSDRIVE_X";
		variable [9] = (char) toupper ((unsigned char) rest [0]);
		const char *drive = getenv (variable);
		if (drive != NULL) {
			TextAddString (&path, drive);
			rest += 2;
			if (*rest != '/') TextAddChar (&path, '/');
		}
	}
	TextAddString (&path, rest);
	if (Exists (path.text)) return path.text;
	/* Part by part: as written where it exists, else without case. */
	TextBuffer folded;
	TextInit (&folded);
	const char *p = path.text;
	if (*p == '/') { TextAddChar (&folded, '/'); ++p; }
	while (*p) {
		const char *slash = strchr (p, '/');
		size_t n = slash ? (size_t) (slash - p) : strlen (p);
		char *part = LispStrndup (p, n);
		size_t mark = folded.length;
		TextAddString (&folded, part);
		if (n > 0 && !Exists (folded.text)) {
			char *dir = LispStrndup (folded.text, mark);
			folded.length = mark;
			folded.text [mark] = '\0';
			if (!AddFoldedEntry (&folded, dir, part)) TextAddString (&folded, part);
		}
		if (!slash) break;
		TextAddChar (&folded, '/');
		p = slash + 1;
	}
	return folded.text;
}

/* For the file functions of vlfiles.c. */
char *LispHostPath (const char *name)
{
	return HostPath (name);
}

static int HasDirectory (const char *name)
{
	return strchr (name, '/') || strchr (name, '\\') || (isalpha ((unsigned char) name [0]) && name [1] == ':');
}

/* The directory of the running program, "" when unknown. */
static const char *ProgramDirectory (void)
{
	static char dir [PATH_MAX];
	static int done;
	if (!done) {
		done = 1;
		ssize_t n = readlink ("/proc/self/exe", dir, sizeof dir - 1);
		dir [n > 0 ? n : 0] = '\0';
		char *slash = strrchr (dir, '/');
		if (slash) *slash = '\0';
		else dir [0] = '\0';
	}
	return dir;
}

static char *Absolute (const char *path)
{
	char *full = realpath (path, NULL);
	if (full == NULL) return LispStrdup (path);
	char *copy = LispStrdup (full);
	free (full);
	return copy;
}

/* The library search of the drawing program: a name with a directory is
   looked for there only; a bare name in the current directory, then in
   each directory of the ACAD variable (separated by ;), then beside the
   program. The absolute path found, or NULL. */
static char *FindLibraryFile (const char *name)
{
	if (*name == '\0') return NULL;
	if (HasDirectory (name)) {
		char *path = HostPath (name);
		return Exists (path) ? Absolute (path) : NULL;
	}
	char *path = HostPath (name);
	if (Exists (path)) return Absolute (path);
	const char *acad = getenv ("ACAD");
	TextBuffer dirs;
	TextInit (&dirs);
	if (acad) TextAddString (&dirs, acad);
	TextAddChar (&dirs, ';');
	TextAddString (&dirs, ProgramDirectory ());
	for (char *d = dirs.text; *d;) {
		char *semicolon = strchr (d, ';');
		size_t n = semicolon ? (size_t) (semicolon - d) : strlen (d);
		if (n > 0) {
			TextBuffer candidate;
			TextInit (&candidate);
			TextAdd (&candidate, d, n);
			if (d [n - 1] != '/' && d [n - 1] != '\\') TextAddChar (&candidate, '/');
			TextAddString (&candidate, name);
			path = HostPath (candidate.text);
			if (Exists (path)) return Absolute (path);
		}
		if (!semicolon) break;
		d = semicolon + 1;
	}
	return NULL;
}

/* ---- Files ------------------------------------------------------------- */

/* Buffers larger than stdio's own, lent to the first few open files and
   given back by close: a file is read or written in a system call or two
   instead of one per 4 KB. They are kept for the next files. */
enum { LENT = 8, LENT_SIZE = 64 << 10 };
static struct { FILE *Stream; char *Buffer; } Lent [LENT];

static void LendBuffer (FILE *stream)
{
	for (int i = 0; i < LENT; ++i) {
		if (Lent [i].Stream != NULL) continue;
		if (Lent [i].Buffer == NULL && (Lent [i].Buffer = malloc (LENT_SIZE)) == NULL) return;
		if (setvbuf (stream, Lent [i].Buffer, _IOFBF, LENT_SIZE) == 0) Lent [i].Stream = stream;
		return;
	}
}

static void ReturnBuffer (FILE *stream)
{
	for (int i = 0; i < LENT; ++i)
		if (Lent [i].Stream == stream) Lent [i].Stream = NULL;
}

/* (open filename mode): mode "r", "w" or "a"; nil when the file cannot be
   opened (for "r": when it does not exist). */
SymExp Fn_Open (int argc, SymExp *argv)
{
	const char *name, *mode;
	if (!ArgCount (argc, 2, 2) || !ArgString (argv [0], &name) || !ArgString (argv [1], &mode))
		return NULL;
	int m = tolower ((unsigned char) mode [0]);
	if ((m != 'r' && m != 'w' && m != 'a') || mode [1] != '\0')
		return LispError ("bad argument value: %s", PrintString (argv [1], 1));
	if (*name == '\0') return NULL;
	const char *how = m == 'r' ? "rb" : m == 'w' ? "wb" : "ab";
	FILE *stream = NULL;
	/* A name as the host writes it that exists opens as it is, without
	   HostPath's look first; one that does not is looked for by HostPath
	   before it is made. */
	if (strchr (name, '\\') == NULL && !(isalpha ((unsigned char) name [0]) && name [1] == ':')) {
		int fd = open (name, m == 'r' ? O_RDONLY : m == 'w' ? O_WRONLY | O_TRUNC : O_WRONLY | O_APPEND);
		if (fd >= 0 && (stream = fdopen (fd, how)) == NULL) close (fd);
	}
	if (stream == NULL) stream = fopen (HostPath (name), how);
	if (stream == NULL) return NULL;
	/* A directory opens for reading, but is no file. */
	struct stat st;
	if (m == 'r' && (fstat (fileno (stream), &st) != 0 || S_ISDIR (st.st_mode))) {
		fclose (stream);
		return NULL;
	}
	LendBuffer (stream);
	return MakeFile (stream, name, m);
}

/* An open file of the mode wanted (r for reading, else writing). */
static FILE *FileArgument (SymExp x, int reading)
{
	if (TypeIs (x, LT_FILE) && x->Cell.File.Stream != NULL && (x->Cell.File.Mode == 'r') == reading)
		return x->Cell.File.Stream;
	BadArgument ("streamp", x);
	return NULL;
}

/* A write that did not reach the file is the error of the call that
   learns of it: the write that filled the stream's buffer, else close. The
   text still waiting in the stream went with the failure, so a later call
   reports only a failure of its own. */
static SymExp ReportWriteFailure (SymExp file, int error)
{
	return LispError ("error writing file %s: %s", file->Cell.File.Name,
		strerror (error != 0 ? error : EIO));
}

int FileWriteFailed (SymExp file, FILE *stream)
{
	if (stream == LispOutput || !ferror (stream)) return 0;
	int error = errno;
	__fpurge (stream);
	clearerr (stream);
	ReportWriteFailure (file, error);
	return 1;
}

SymExp Fn_Close (int argc, SymExp *argv)
{
	FILE *stream;
	if (!ArgCount (argc, 1, 1) || !ArgFile (argv [0], &stream)) return NULL;
	errno = 0;
	int failed = ferror (stream) != 0;
	failed = fclose (stream) != 0 || failed;
	int error = errno;
	ReturnBuffer (stream);
	errno = error;
	argv [0]->Cell.File.Stream = NULL;
	if (failed && argv [0]->Cell.File.Mode != 'r') return ReportWriteFailure (argv [0], errno);
	return NULL;
}

/* The next character of a DOS text file: CR LF reads as LF, and EOF from
   the byte 26 on (it stays unread, so every later read ends there too).
   The caller holds the stream's lock. */
static int ReadTextChar (FILE *stream)
{
	int c = getc_unlocked (stream);
	if (c == END_OF_FILE) { ungetc (c, stream); return EOF; }
	if (c == '\r') {
		int d = getc_unlocked (stream);
		if (d == '\n') return '\n';
		if (d != EOF) ungetc (d, stream);
	}
	return c;
}

/* The keyboard: the line being read by read-char, its unread rest. */
static char *KeyboardLine;
static size_t KeyboardNext;

/* Without a file, the next character typed: a line is read when the last
   one is used up, its end reads as 10. EOF at the end of the input. */
static int ReadKeyboardChar (void)
{
	if (KeyboardLine == NULL) {
		KeyboardLine = ReadInputLine ();
		KeyboardNext = 0;
		if (KeyboardLine == NULL) return EOF;
	}
	int c = (unsigned char) KeyboardLine [KeyboardNext];
	if (c == '\0') {
		KeyboardLine = NULL;
		return '\n';
	}
	++KeyboardNext;
	return c;
}

/* (read-line [file]): the next line without its end; nil at the end. */
SymExp Fn_ReadLine (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 1)) return NULL;
	if (argc == 0 || argv [0] == NULL) {
		if (KeyboardLine != NULL) {
			SymExp rest = MakeString (KeyboardLine + KeyboardNext);
			KeyboardLine = NULL;
			return rest;
		}
		char *line = ReadInputLine ();
		return line ? MakeStringOwned (line) : NULL;
	}
	FILE *stream = FileArgument (argv [0], 1);
	if (stream == NULL) return NULL;
	/* Through ReadTextChar, the stream locked once and the text gathered
	   in a local buffer: most lines are made with one copy. */
	char local [256];
	size_t n = 0;
	TextBuffer b = { NULL, 0, 0 };
	int c;
	size_t taken = 0;
	flockfile (stream);
	for (;;) {
#ifdef __GLIBC__
		/* The plain bytes waiting in the stream's buffer are taken as a
		   run; getc sees only the byte that ends it. */
		const unsigned char *p = (const unsigned char *) stream->_IO_read_ptr,
			*end = (const unsigned char *) stream->_IO_read_end, *q = p;
		while (q < end && !(*q < 32 && (*q == '\n' || *q == '\r' || *q == '\0' || *q == END_OF_FILE))) ++q;
		if (q > p) {
			size_t run = (size_t) (q - p);
			if ((taken += run) > MAX_INPUT_LINE) {
				funlockfile (stream);
				return LispError ("read-line: line longer than %d bytes", MAX_INPUT_LINE);
			}
			if (n + run > sizeof local) {
				if (b.text == NULL) TextInit (&b);
				TextAdd (&b, local, n);
				n = 0;
				if (run > sizeof local) { TextAdd (&b, (const char *) p, run); run = 0; }
			}
			memcpy (local + n, p, run);
			n += run;
			stream->_IO_read_ptr = (char *) q;
		}
#endif
		c = ReadTextChar (stream);
		if (c == EOF || c == '\n') break;
		if (++taken > MAX_INPUT_LINE) {
			funlockfile (stream);
			return LispError ("read-line: line longer than %d bytes", MAX_INPUT_LINE);
		}
		if (c == '\0') continue;	/* left out, the rest of the line kept */
		if (n == sizeof local) {
			if (b.text == NULL) TextInit (&b);
			TextAdd (&b, local, n);
			n = 0;
		}
		local [n++] = (char) c;
	}
	funlockfile (stream);
	if (b.text == NULL) {
		if (c == EOF && taken == 0) return NULL;
		if (n < sizeof local) return MakeStringN (local, n);
		TextInit (&b);
	}
	TextAdd (&b, local, n);
	return MakeStringOwned (b.text);
}

/* (read-char [file]): the code of the next character, 10 for a line's
   end; nil at the end. */
SymExp Fn_ReadChar (int argc, SymExp *argv)
{
	int c;
	if (!ArgCount (argc, 0, 1)) return NULL;
	if (argc == 0 || argv [0] == NULL) {
		c = ReadKeyboardChar ();
	} else {
		FILE *stream = FileArgument (argv [0], 1);
		if (stream == NULL) return NULL;
		flockfile (stream);
		c = ReadTextChar (stream);
		funlockfile (stream);
	}
	return c == EOF ? NULL : MakeNumber (c);
}

/* The stream for writing: the file given, or the screen. */
static FILE *WriteStream (int argc, SymExp *argv, int index)
{
	if (argc <= index || argv [index] == NULL) return LispOutput;
	return FileArgument (argv [index], 0);
}

/* (write-line string [file]): the text and a line end; gives the string. */
SymExp Fn_WriteLine (int argc, SymExp *argv)
{
	const char *text;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &text)) return NULL;
	FILE *out = WriteStream (argc, argv, 1);
	if (out == NULL) return NULL;
	errno = 0;
	flockfile (out);
	fputs_unlocked (text, out);
	putc_unlocked ('\n', out);
	funlockfile (out);
	if (argc > 1 && FileWriteFailed (argv [1], out)) return NULL;
	return argv [0];
}

/* (write-char code [file]): one character; gives its code. */
SymExp Fn_WriteChar (int argc, SymExp *argv)
{
	int code;
	if (!ArgCount (argc, 1, 2) || !ArgInt (argv [0], &code)) return NULL;
	FILE *out = WriteStream (argc, argv, 1);
	if (out == NULL) return NULL;
	errno = 0;
	fputc (code & 0xff, out);
	if (argc > 1 && FileWriteFailed (argv [1], out)) return NULL;
	return argv [0];
}

/* (findfile name): the full name of the file found on the library path,
   or nil. */
SymExp Fn_Findfile (int argc, SymExp *argv)
{
	const char *name;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &name)) return NULL;
	char *found = FindLibraryFile (name);
	return found ? MakeStringOwned (found) : NULL;
}

/* ---- load -------------------------------------------------------------- */

/* The whole file as text, up to a byte 26; NULL when it cannot be read. */
static char *ReadWholeFile (const char *path)
{
	FILE *f = fopen (path, "rb");
	if (f == NULL) return NULL;
	TextBuffer b;
	TextInit (&b);
	char chunk [4096];
	size_t n;
	while ((n = fread (chunk, 1, sizeof chunk, f)) > 0) TextAdd (&b, chunk, n);
	fclose (f);
	char *eof = memchr (b.text, END_OF_FILE, b.length);
	if (eof) *eof = '\0';
	return b.text;
}

/* ".lsp" when the last part of the name has no extension. */
static char *WithExtension (const char *name)
{
	const char *base = name;
	for (const char *p = name; *p; ++p)
		if (*p == '/' || *p == '\\' || *p == ':') base = p + 1;
	if (strchr (base, '.')) return LispStrdup (name);
	TextBuffer b;
	TextInit (&b);
	TextAddString (&b, name);
	TextAddString (&b, ".lsp");
	return b.text;
}

/* Evaluates every form of the text; the value of the last, NULL after an
   error (which ends the load). */
static SymExp EvaluateText (const char *text)
{
	SymExp value = NULL;
	for (const char *p = text;;) {
		const char *end;
		SymExp form;
		int status = ReadDatum (p, &end, &form);
		if (status == 0) return value;
		if (status < 0) return LispError ("%s", ReadErrorText);
		p = end;
		value = Eval (form);
		if (ERROR) return NULL;
	}
}

/* (load filename [onfailure]): the forms of an AutoLISP source evaluated
   in order. A file that is not found gives onfailure (called when it is
   a function), or the error when there is none. */
SymExp Fn_Load (int argc, SymExp *argv)
{
	const char *name;
	if (!ArgCount (argc, 1, 2) || !ArgString (argv [0], &name)) return NULL;
	char *path = FindLibraryFile (WithExtension (name));
	char *text = path ? ReadWholeFile (path) : NULL;
	if (text == NULL) {
		if (argc < 2) return LispError ("LOAD failed: %s", PrintString (argv [0], 1));
		if (IsCallable (argv [1])) return CallFunction (argv [1], 0, NULL);
		return argv [1];
	}
	return EvaluateText (text);
}

/* ---- Environment ------------------------------------------------------- */

/* (getenv name): the variable's text, nil when it is not set. DOS names
   have no case, so a variable set in other letters is found too. */
SymExp Fn_Getenv (int argc, SymExp *argv)
{
	extern char **environ;
	const char *name;
	if (!ArgCount (argc, 1, 1) || !ArgString (argv [0], &name)) return NULL;
	const char *value = getenv (name);
	if (value) return MakeString (value);
	size_t n = strlen (name);
	for (char **e = environ; n > 0 && *e; ++e)
		if (StringCompareFoldN (*e, name, n) == 0 && (*e) [n] == '=') return MakeString (*e + n + 1);
	return NULL;
}

SymExp Fn_Ver (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 0, 0)) return NULL;
	return MakeString ("AutoLISP Release 12.0 (en)");
}
