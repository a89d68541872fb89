/* dxfread.c -- reading a drawing file into the in-memory drawing, in one
   pass. Every object of the file (table heads and records, blocks, their
   entities, the entities, the objects) is read into an object of its own
   with its groups in the file's order: a point's X, Y and Z groups become
   one (10 x y z) group, as entget shows it, with two coordinates where the
   file gave two; handles that name other objects become entity names once
   the whole file is in. Nothing touches the drawing until the file has
   been read to its EOF: a file that cannot be read leaves it as it was.

   Text files may end their lines in CR LF or LF; binary files (the same
   groups with typed values) are read as well. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dxf.h"

#define BUFFER_SIZE (1 << 20)
#define MAX_LINE (1 << 20)	/* far beyond any string a drawing holds */
#define MAX_WARNINGS 10

static const char Sentinel [] = "AutoCAD Binary DXF\r\n\x1a";	/* and a NUL */
#define SENTINEL_SIZE 22

typedef struct Reader {
	const char *Path;
	int Fd;
	char *Buffer;
	size_t Start, End;
	int Eof;
	long Line;		/* of the text last read; binary: the byte offset */
	int Binary, ShortCodes;
	int Crlf;		/* the first line ended in CR LF */
	/* The group at hand. */
	int Code, Pushed;
	long GroupLine;
	char *Text;		/* its value as text (NUL-terminated in the buffer) */
	size_t Length;
	int Typed;		/* binary: the value came as a number */
	double Real;
	long long Integer;
	DxfCodepage *Codepage;
	char *Message;
	size_t MessageSize;
	int Failed, Warnings;
} Reader;

static int Fail (Reader *r, const char *format, ...)
{
	va_list ap;
	int n;
	if (r->Failed) return 0;
	r->Failed = 1;
	n = snprintf (r->Message, r->MessageSize, r->Binary ? "%s: byte %ld: " : "%s:%ld: ",
		r->Path, r->GroupLine);
	if (n < 0 || (size_t) n >= r->MessageSize) return 0;
	va_start (ap, format);
	vsnprintf (r->Message + n, r->MessageSize - (size_t) n, format, ap);
	va_end (ap);
	return 0;
}

int DxfWarnings = 1;

static void Warn (Reader *r, long line, const char *format, ...)
{
	va_list ap;
	if (++r->Warnings > MAX_WARNINGS || !DxfWarnings) return;
	fflush (LispOutput);
	fprintf (stderr, r->Binary ? "%s: byte %ld: warning: " : "%s:%ld: warning: ", r->Path, line);
	va_start (ap, format);
	vfprintf (stderr, format, ap);
	va_end (ap);
	fputc ('\n', stderr);
}

/* ---- Bytes and lines -------------------------------------------------- */

/* At least n bytes after Start, unless the file ends first. */
static int Fill (Reader *r, size_t n)
{
	while (r->End - r->Start < n && !r->Eof) {
		ssize_t got;
		if (r->Start > 0) {
			memmove (r->Buffer, r->Buffer + r->Start, r->End - r->Start);
			r->End -= r->Start;
			r->Start = 0;
		}
		if (r->End == BUFFER_SIZE + MAX_LINE) return 0;
		got = read (r->Fd, r->Buffer + r->End, BUFFER_SIZE + MAX_LINE - r->End);
		if (got < 0 && errno == EINTR) continue;
		if (got < 0) return Fail (r, "cannot read: %s", strerror (errno));
		if (got == 0) r->Eof = 1;
		r->End += (size_t) got;
	}
	return r->End - r->Start >= n;
}

/* The next line without its end; 0 at the end of the file. */
static int ReadLine (Reader *r, char **text, size_t *length)
{
	char *line, *nl;
	size_t scanned = 0;
	for (;;) {
		line = r->Buffer + r->Start;
		nl = memchr (line + scanned, '\n', r->End - r->Start - scanned);
		if (nl != NULL) break;
		scanned = r->End - r->Start;
		if (r->Eof) {
			if (scanned == 0) return 0;
			nl = line + scanned;	/* a last line without its end */
			break;
		}
		if (scanned >= MAX_LINE) return Fail (r, "a line longer than %d bytes", MAX_LINE);
		if (!Fill (r, scanned + 1) && r->Failed) return 0;
	}
	++r->Line;
	*length = (size_t) (nl - line);
	r->Start += *length + (nl < r->Buffer + r->End ? 1 : 0);
	if (*length > 0 && line [*length - 1] == '\r') {
		--*length;
		if (r->Line == 1) r->Crlf = 1;
	}
	line [*length] = '\0';
	*text = line;
	return 1;
}

/* ---- Groups ------------------------------------------------------------- */

static int NextTextGroup (Reader *r)
{
	char *text;
	size_t length;
	long long code;
	if (!ReadLine (r, &text, &length)) {
		r->GroupLine = r->Line;
		return r->Failed ? 0 : Fail (r, "the file ends without EOF");
	}
	r->GroupLine = r->Line;
	if (!DxfParseInt (text, &code)) return Fail (r, "group code is not a number: \"%.40s\"", text);
	if (code < 0 || code > 1071) return Fail (r, "no such group code: %lld", code);
	if (!ReadLine (r, &r->Text, &r->Length))
		return r->Failed ? 0 : Fail (r, "the file ends after group code %lld", code);
	r->Code = (int) code;
	r->Typed = 0;
	return 1;
}

static int ReadBytes (Reader *r, void *out, size_t n)
{
	if (!Fill (r, n)) return r->Failed ? 0 : Fail (r, "the file ends inside a group");
	memcpy (out, r->Buffer + r->Start, n);
	r->Start += n;
	r->Line += (long) n;
	return 1;
}

/* A NUL-terminated string in place. */
static int ReadBinaryString (Reader *r)
{
	size_t scanned = 0;
	char *nul;
	for (;;) {
		nul = memchr (r->Buffer + r->Start + scanned, '\0', r->End - r->Start - scanned);
		if (nul != NULL) break;
		scanned = r->End - r->Start;
		if (scanned >= MAX_LINE) return Fail (r, "a string longer than %d bytes", MAX_LINE);
		if (!Fill (r, scanned + 1)) return r->Failed ? 0 : Fail (r, "the file ends inside a string");
	}
	r->Text = r->Buffer + r->Start;
	r->Length = (size_t) (nul - r->Text);
	r->Start += r->Length + 1;
	r->Line += (long) r->Length + 1;
	return 1;
}

static int NextBinaryGroup (Reader *r)
{
	unsigned char b [8] = { 0 };
	int code;
	r->GroupLine = r->Line;
	if (r->ShortCodes) {
		if (!ReadBytes (r, b, 1)) return 0;
		code = b [0];
		if (code == 255) {
			if (!ReadBytes (r, b, 2)) return 0;
			code = (short) (b [0] | b [1] << 8);
		}
	} else {
		if (!ReadBytes (r, b, 2)) return 0;
		code = (short) (b [0] | b [1] << 8);
	}
	if (code < 0 || code > 1071) return Fail (r, "no such group code: %d", code);
	r->Code = code;
	r->Typed = 1;
	switch (DxfKindOf (code)) {
	case DK_REAL: {
		uint64_t bits = 0;
		if (!ReadBytes (r, b, 8)) return 0;
		for (int i = 7; i >= 0; --i) bits = bits << 8 | b [i];
		memcpy (&r->Real, &bits, sizeof r->Real);
		if (r->Real != r->Real) return Fail (r, "group code %d holds no number", code);
		return 1;
	}
	case DK_INT16:
		if (!ReadBytes (r, b, 2)) return 0;
		r->Integer = (short) (b [0] | b [1] << 8);
		return 1;
	case DK_INT32:
		if (!ReadBytes (r, b, 4)) return 0;
		r->Integer = (int32_t) ((uint32_t) b [0] | (uint32_t) b [1] << 8 | (uint32_t) b [2] << 16
			| (uint32_t) b [3] << 24);
		return 1;
	case DK_INT64: {
		uint64_t v = 0;
		if (!ReadBytes (r, b, 8)) return 0;
		for (int i = 7; i >= 0; --i) v = v << 8 | b [i];
		r->Integer = (long long) v;
		return 1;
	}
	case DK_BOOL:
		if (!ReadBytes (r, b, 1)) return 0;
		r->Integer = b [0];
		return 1;
	case DK_BINARY: {
		unsigned char n = 0;
		static const char hex [] = "0123456789ABCDEF";
		char *text;
		if (!ReadBytes (r, &n, 1) || !Fill (r, n)) return r->Failed ? 0 : Fail (r, "the file ends inside a group");
		text = LispAllocAtomic (2 * (size_t) n + 1);
		for (int i = 0; i < n; ++i) {
			unsigned char c = (unsigned char) r->Buffer [r->Start + (size_t) i];
			text [2 * i] = hex [c >> 4];
			text [2 * i + 1] = hex [c & 15];
		}
		text [2 * n] = '\0';
		r->Start += n;
		r->Line += n;
		r->Text = text;
		r->Length = 2 * (size_t) n;
		r->Typed = 2;	/* text, already out of the buffer */
		return 1;
	}
	default:
		r->Typed = 2;
		return ReadBinaryString (r);
	}
}

static int NextGroup (Reader *r)
{
	if (r->Pushed) { r->Pushed = 0; return 1; }
	if (r->Failed) return 0;
	return r->Binary ? NextBinaryGroup (r) : NextTextGroup (r);
}

static void PushBack (Reader *r)
{
	r->Pushed = 1;
}

static int IsGroup (Reader *r, int code, const char *text)
{
	return r->Code == code && (r->Typed == 0 || r->Typed == 2) && strcmp (r->Text, text) == 0;
}

static SymExp TextValue (Reader *r)
{
	char *converted = DxfCodepageConvert (r->Codepage, r->Text, r->Length);
	return converted != NULL ? MakeStringOwned (converted) : MakeStringN (r->Text, r->Length);
}

/* The value of the group at hand as entget shows it; NULL after a
   failure. */
static SymExp Value (Reader *r)
{
	double real;
	long long n;
	switch (DxfKindOf (r->Code)) {
	case DK_REAL:
		if (r->Typed == 1) return MakeReal (r->Real);
		if (!DxfParseReal (r->Text, &real))
			return Fail (r, "group code %d needs a number, not \"%.40s\"", r->Code, r->Text), NULL;
		return MakeReal (real);
	case DK_INT16: case DK_INT32: case DK_BOOL: case DK_INT64:
		if (r->Typed == 1) n = r->Integer;
		else if (!DxfParseInt (r->Text, &n))
			return Fail (r, "group code %d needs an integer, not \"%.40s\"", r->Code, r->Text), NULL;
		if (n >= INT_MIN && n <= INT_MAX) return MakeNumber ((int) n);
		if (DxfKindOf (r->Code) != DK_INT64)
			return Fail (r, "group code %d: %lld is out of range", r->Code, n), NULL;
		if (r->Typed == 1) {
			char text [32];
			snprintf (text, sizeof text, "%lld", n);
			return MakeString (text);
		}
		return MakeStringN (r->Text, r->Length);
	case DK_HANDLE: case DK_BINARY:
		return MakeStringN (r->Text, r->Length);
	default:
		return TextValue (r);
	}
}

static SymExp Pair (int code, SymExp value)
{
	return Cons (MakeNumber (code), value);
}

/* The group at hand, with the Y and Z groups of a point after it. */
static SymExp ReadGroup (Reader *r)
{
	int code = r->Code;
	SymExp x = Value (r), y, z;
	if (x == NULL) return NULL;
	if (!DxfIsPointCode (code)) return Pair (code, x);
	if (!NextGroup (r)) return NULL;
	if (r->Code != code + 10) { PushBack (r); return Pair (code, x); }
	if ((y = Value (r)) == NULL || !NextGroup (r)) return NULL;
	if (r->Code != code + 20) { PushBack (r); return Pair (code, Cons (x, Cons (y, NULL))); }
	if ((z = Value (r)) == NULL) return NULL;
	return Pair (code, Cons (x, Cons (y, Cons (z, NULL))));
}

/* ---- Objects -------------------------------------------------------------- */

typedef struct Stage {
	DrawObject **Objects;
	int Count, Capacity;
	unsigned long long MaxHandle;
	DxfLayout *Layout;
	SymExp Order;		/* section names, newest first */
	int Main;		/* staged index + 1 of the entity subentities follow */
	int Block;		/* staged index + 1 of the open block */
	int Section;		/* the section being read, for the objects' kinds */
} Stage;

static void Stage1 (Stage *s, DrawObject *o)
{
	if (s->Count == s->Capacity) {
		int capacity = s->Capacity ? s->Capacity * 2 : 1024;
		DrawObject **grown = LispAlloc ((size_t) capacity * sizeof *grown);
		if (s->Count) memcpy (grown, s->Objects, (size_t) s->Count * sizeof *grown);
		s->Objects = grown;
		s->Capacity = capacity;
	}
	o->Index = s->Count;
	s->Objects [s->Count++] = o;
}

/* A handle as the file gives it: 1 to 16 hexadecimal digits. */
static int TakeHandle (Reader *r, Stage *s, char *out, long line)
{
	unsigned long long v;
	char *end;
	if (r->Length == 0 || r->Length > 16 || strspn (r->Text, "0123456789abcdefABCDEF") != r->Length) {
		Warn (r, line, "\"%.20s\" is no handle; a new one is given", r->Text);
		return 0;
	}
	v = strtoull (r->Text, &end, 16);
	if (v > s->MaxHandle) s->MaxHandle = v;
	/* Kept as the drawing keeps its own: upper case, no leading zeros. */
	{
		const char *t = r->Text;
		while (*t == '0' && t [1] != '\0') ++t;
		strcpy (out, t);
	}
	for (char *p = out; *p; ++p) if (*p >= 'a' && *p <= 'f') *p = (char) (*p - 32);
	return 1;
}

/* The object whose (0 . type) group is at hand, up to the next 0 group. */
static DrawObject *ReadObject (Reader *r, Stage *s, int kind)
{
	DrawObject *o = LispAlloc (sizeof *o);
	SymExp type = TextValue (r), head, *tail, *xtail = NULL, app = NULL;
	long line = r->GroupLine;
	int dimstyle = strcmp (StringText (type), "DIMSTYLE") == 0;
	o->Kind = kind;
	o->Flags = OF_READ;
	head = Cons (Pair (0, type), NULL);
	tail = &Cdr (head);
	while (NextGroup (r)) {
		SymExp g;
		if (r->Code == 0) { PushBack (r); break; }
		if ((r->Code == 5 || (dimstyle && r->Code == 105)) && o->Handle [0] == '\0') {
			if (TakeHandle (r, s, o->Handle, r->GroupLine)) {
				if (r->Code == 5) {
					o->Flags |= OF_HANDLE;
					o->HandleAt = (int) (tail == &Cdr (head) ? 0 : ListLength (head) - 1);
					continue;
				}
				o->Flags |= OF_H105;
			}
			if (r->Code == 5) continue;
		}
		if (r->Code == 1001) {
			SymExp a = Cons (TextValue (r), NULL);
			if (app == NULL) { o->Xdata = Cons (a, NULL); xtail = &Cdr (o->Xdata); }
			else { *xtail = Cons (a, NULL); xtail = &Cdr (*xtail); }
			app = a;
			continue;
		}
		if ((g = ReadGroup (r)) == NULL) return NULL;
		if (IsReal (Cdr (g)) && DxfIsAngle (IntValue (Car (g)), StringText (type)))
			Cdr (g) = DxfAngleValue (RealValue (Cdr (g)));
		if (app != NULL && r->Code >= 1000) {
			SymExp *at = &Cdr (app);
			while (*at != NULL) at = &Cdr (*at);
			*at = Cons (g, NULL);
			continue;
		}
		*tail = Cons (g, NULL);
		tail = &Cdr (*tail);
	}
	if (r->Failed) return NULL;
	if (o->Handle [0] == '\0' && ((s->Layout->Number > 1009 && strcmp (StringText (type), "ENDTAB") != 0)
		|| (kind == OBJ_ENTITY && s->Layout->HadHandles)))
		Warn (r, line, "%s without a handle; a new one is given", StringText (type));
	if (o->Flags & OF_HANDLE && kind == OBJ_ENTITY) s->Layout->HadHandles = 1;
	o->Groups = head;
	return o;
}

static int EndOfSection (Reader *r)
{
	return IsGroup (r, 0, "ENDSEC");
}

static int NoEndsec (Reader *r)
{
	return Fail (r, "the section has no ENDSEC");
}

/* ---- Sections ------------------------------------------------------------- */

/* ((name groups...) ...); a variable's groups run to the next 9 group. */
static int ReadHeader (Reader *r, Stage *s)
{
	SymExp head = NULL, *tail = &head, *values = NULL;
	while (NextGroup (r)) {
		SymExp g;
		if (r->Code == 0) {
			if (!EndOfSection (r)) return NoEndsec (r);
			if (!NextGroup (r)) return 0;
			PushBack (r);
			if (r->Code != 9) break;
			/* Variables after the ENDSEC, as some programs write them:
			   kept, with the ENDSEC where it was. */
			Warn (r, r->GroupLine, "header variables after the header's ENDSEC");
			*tail = Cons (Cons (NULL, NULL), NULL);
			tail = &Cdr (*tail);
			values = NULL;
			continue;
		}
		if (r->Code == 9) {
			const char *name = r->Text [0] == '$' ? r->Text + 1 : r->Text;
			*tail = Cons (Cons (MakeString (name), NULL), NULL);
			values = &Cdr (Car (*tail));
			tail = &Cdr (*tail);
			continue;
		}
		if ((g = ReadGroup (r)) == NULL) return 0;
		if (values == NULL) continue;	/* a value before any name */
		*values = Cons (g, NULL);
		values = &Cdr (*values);
	}
	if (r->Failed) return 0;
	s->Layout->Header = head;
	for (SymExp v = head; IsCons (v); v = Cdr (v)) {
		const char *name = DxfVariableName (Car (v));
		SymExp value = SafeCdr (SafeCar (Cdr (Car (v))));
		if (name != NULL && SameName (name, "ACADVER") && IsString (value)) {
			snprintf (s->Layout->Version, sizeof s->Layout->Version, "%s", StringText (value));
			s->Layout->Number = DxfVersionNumber (StringText (value));
		}
	}
	for (SymExp v = head; IsCons (v); v = Cdr (v)) {
		SymExp value = SafeCdr (SafeCar (Cdr (Car (v))));
		if (DxfVariableName (Car (v)) != NULL && SameName (DxfVariableName (Car (v)), "DWGCODEPAGE") && IsString (value)
			&& s->Layout->Number < 1021) {
			DxfCodepageClose (r->Codepage);	/* a file may name it twice */
			r->Codepage = DxfCodepageOpen (StringText (value), 0);
		}
	}
	return 1;
}

/* A section kept as its groups, as they came. */
static SymExp ReadRaw (Reader *r)
{
	SymExp head = NULL, *tail = &head;
	while (NextGroup (r)) {
		SymExp v;
		if (r->Code == 0 && EndOfSection (r)) return head != NULL ? head : Cons (NULL, NULL);
		if (r->Code == 0 && (IsGroup (r, 0, "SECTION") || IsGroup (r, 0, "EOF"))) return NoEndsec (r), NULL;
		if ((v = Value (r)) == NULL) return NULL;
		*tail = Cons (Pair (r->Code, v), NULL);
		tail = &Cdr (*tail);
	}
	return NULL;
}

/* The drawing's own name of a table; the blocks of the BLOCKS section are
   its table "BLOCK", so a TABLE of that name in a file is kept apart. */
static const char *CanonicalTable (const char *name)
{
	const char *t = TableName (name);
	if (t != NULL && strcmp (t, "BLOCK") != 0) return t;
	if (t != NULL) return "BLOCK table of the file";
	return SameName (name, "BLOCK_RECORD") ? "BLOCK_RECORD" : LispStrdup (name);
}

static int ReadTables (Reader *r, Stage *s)
{
	SymExp names = NULL, heads = NULL, count = NULL;
	const char *table = NULL;
	while (NextGroup (r)) {
		DrawObject *o;
		if (r->Code != 0) return Fail (r, "group code %d where an object should start", r->Code);
		if (EndOfSection (r)) break;
		if (IsGroup (r, 0, "SECTION") || IsGroup (r, 0, "EOF")) return NoEndsec (r);
		if (IsGroup (r, 0, "ENDTAB")) {
			if (table == NULL) return Fail (r, "ENDTAB without its TABLE");
			if (ReadObject (r, s, OBJ_OBJECT) == NULL) return 0;
			table = NULL;
			continue;
		}
		if (IsGroup (r, 0, "TABLE")) {
			SymExp name;
			if ((o = ReadObject (r, s, OBJ_OBJECT)) == NULL) return 0;
			name = GroupValue (o->Groups, 2);
			if (!IsString (name)) return Fail (r, "a TABLE without its name (group 2)");
			table = CanonicalTable (StringText (name));
			o->Table = table;
			Stage1 (s, o);
			names = Cons (MakeString (table), names);
			count = Cons (MakeNumber (o->Index), MakeNumber (0));
			heads = Cons (Cons (MakeString (table), count), heads);
			continue;
		}
		if (table == NULL) return Fail (r, "a table record outside a TABLE");
		if ((o = ReadObject (r, s, OBJ_RECORD)) == NULL) return 0;
		o->Table = table;
		Stage1 (s, o);
		Cdr (count) = MakeNumber (IntValue (Cdr (count)) + 1);
	}
	if (r->Failed) return 0;
	if (table != NULL) return Fail (r, "the %s table has no ENDTAB", table);
	s->Layout->Tables = ReverseList (names);
	s->Layout->TableHeads = ReverseList (heads);
	return 1;
}

static int IsSubentity (const char *type)
{
	return strcmp (type, "VERTEX") == 0 || strcmp (type, "ATTRIB") == 0 || strcmp (type, "SEQEND") == 0;
}

/* An entity of the ENTITIES section or of a block: subentities name the
   entity they follow. */
static int ReadEntity (Reader *r, Stage *s, int block)
{
	DrawObject *o = ReadObject (r, s, OBJ_ENTITY);
	const char *type;
	if (o == NULL) return 0;
	type = TypeOf (o);
	o->Block = block;
	if (IsSubentity (type) && s->Main > 0) {
		o->Kind = OBJ_SUBENTITY;
		o->Main = s->Main;
		if (strcmp (type, "SEQEND") == 0) s->Main = 0;
	} else if (IsSubentity (type)) {
		o->Kind = OBJ_SUBENTITY;
	} else {
		s->Main = s->Count + 1;
	}
	Stage1 (s, o);
	return 1;
}

static int ReadBlocks (Reader *r, Stage *s)
{
	DrawObject *record = NULL;
	while (NextGroup (r)) {
		if (r->Code != 0) return Fail (r, "group code %d where an object should start", r->Code);
		if (EndOfSection (r)) break;
		if (IsGroup (r, 0, "SECTION") || IsGroup (r, 0, "EOF")) return NoEndsec (r);
		if (IsGroup (r, 0, "BLOCK")) {
			if (record != NULL) return Fail (r, "BLOCK inside the block before it (no ENDBLK)");
			if ((record = ReadObject (r, s, OBJ_RECORD)) == NULL) return 0;
			if (!IsString (GroupValue (record->Groups, 2)))
				return Fail (r, "a BLOCK without its name (group 2)");
			record->Table = "BLOCK";
			Stage1 (s, record);
			s->Main = 0;
			continue;
		}
		if (IsGroup (r, 0, "ENDBLK")) {
			DrawObject *end;
			if (record == NULL) return Fail (r, "ENDBLK without its BLOCK");
			if ((end = ReadObject (r, s, OBJ_OBJECT)) == NULL) return 0;
			/* The ENDBLK keeps its handle as a group of its own. */
			if (end->Flags & OF_HANDLE)
				Cdr (end->Groups) = Cons (Pair (5, MakeString (end->Handle)), Cdr (end->Groups));
			record->End = end->Groups;
			record = NULL;
			continue;
		}
		if (record == NULL) return Fail (r, "an entity outside a BLOCK");
		if (!ReadEntity (r, s, record->Index + 1)) return 0;
	}
	if (r->Failed) return 0;
	if (record != NULL) return Fail (r, "the block has no ENDBLK");
	return 1;
}

static int ReadEntities (Reader *r, Stage *s)
{
	s->Main = 0;
	while (NextGroup (r)) {
		if (r->Code != 0) return Fail (r, "group code %d where an entity should start", r->Code);
		if (EndOfSection (r)) return 1;
		if (IsGroup (r, 0, "SECTION") || IsGroup (r, 0, "EOF")) return NoEndsec (r);
		if (!ReadEntity (r, s, 0)) return 0;
	}
	return 0;
}

static int IsDictionaryType (const char *type)
{
	return strcmp (type, "DICTIONARY") == 0 || strcmp (type, "ACDBDICTIONARYWDFLT") == 0;
}

static int ReadObjects (Reader *r, Stage *s)
{
	while (NextGroup (r)) {
		DrawObject *o;
		if (r->Code != 0) return Fail (r, "group code %d where an object should start", r->Code);
		if (EndOfSection (r)) return 1;
		if (IsGroup (r, 0, "SECTION") || IsGroup (r, 0, "EOF")) return NoEndsec (r);
		if ((o = ReadObject (r, s, OBJ_OBJECT)) == NULL) return 0;
		if (IsDictionaryType (TypeOf (o))) o->Kind = OBJ_DICTIONARY;
		Stage1 (s, o);
	}
	return 0;
}

/* The whole file: sections up to EOF. */
static int ReadFile (Reader *r, Stage *s)
{
	DxfLayout *l = s->Layout;
	SymExp order = NULL;
	while (NextGroup (r)) {
		SymExp name;
		if (r->Code == 999) {	/* a comment between sections */
			SymExp *tail = &l->Prefix;
			while (*tail != NULL) tail = &Cdr (*tail);
			*tail = Cons (Pair (999, TextValue (r)), NULL);
			continue;
		}
		if (IsGroup (r, 0, "EOF")) {
			char *text;
			size_t length;
			long line = r->Line;
			int more = 0;
			if (!r->Binary)
				while (!more && ReadLine (r, &text, &length)) more = strspn (text, " \t") != length;
			else more = Fill (r, 1);
			if (more) Warn (r, line, "what follows EOF is ignored");
			l->Sections = ReverseList (l->Sections);
			s->Order = ReverseList (order);
			return !r->Failed;
		}
		if (r->Code != 0) return Fail (r, "group code %d where a SECTION should start", r->Code);
		if (!IsGroup (r, 0, "SECTION")) return Fail (r, "\"%.40s\" where a SECTION should start", r->Text);
		if (!NextGroup (r)) return 0;
		if (r->Code != 2) return Fail (r, "a SECTION without its name (group 2)");
		name = MakeString (r->Text);
		order = Cons (name, order);
		if (SameName (r->Text, "HEADER")) { if (!ReadHeader (r, s)) return 0; }
		else if (SameName (r->Text, "TABLES")) { if (!ReadTables (r, s)) return 0; }
		else if (SameName (r->Text, "BLOCKS")) { if (!ReadBlocks (r, s)) return 0; }
		else if (SameName (r->Text, "ENTITIES")) { if (!ReadEntities (r, s)) return 0; }
		else if (SameName (r->Text, "OBJECTS")) { if (!ReadObjects (r, s)) return 0; }
		else {
			SymExp groups = ReadRaw (r);
			if (groups == NULL) return 0;
			if (SameName (StringText (name), "CLASSES")) l->Classes = groups;
			else l->Sections = Cons (Cons (name, groups), l->Sections);
		}
	}
	return 0;
}

/* ---- Into the drawing ------------------------------------------------------ */

/* A new drawing is written as R12, with CR LF. */
#define NEW_LAYOUT { .Version = "AC1009", .Number = 1009, .Crlf = 1 }
static DxfLayout Layout = NEW_LAYOUT;
static char *Path;	/* malloc memory */

void DxfForget (void)
{
	static const DxfLayout fresh = NEW_LAYOUT;
	Layout = fresh;
	free (Path);
	Path = NULL;
}

const char *DxfVariableName (SymExp entry)
{
	return IsCons (entry) && IsString (Car (entry)) ? StringText (Car (entry)) : NULL;
}

DxfLayout *DrawingLayout (void)
{
	return &Layout;
}

const char *DrawingPath (void)
{
	return Path;
}

void DxfNameDrawing (const char *path)
{
	char *full = realpath (path, NULL), *slash;
	const char *use = full != NULL ? full : path;
	free (Path);
	Path = strdup (use);
	slash = strrchr (use, '/');
	SysvarForce ("DWGNAME", MakeString (slash != NULL ? slash + 1 : use));
	if (slash != NULL) SysvarForce ("DWGPREFIX", MakeStringN (use, (size_t) (slash - use) + 1));
	SysvarForce ("DWGTITLED", MakeNumber (1));
	free (full);
}

/* A system variable the header sets: not those of the drawing program
   (ACADVER) or of the file itself (its name, DBMOD, HANDSEED). */
int DxfHeaderFollowsDrawing (const char *name)
{
	static const char *const skip [] = { "ACADVER", "DWGNAME", "DWGPREFIX", "DWGTITLED", "DBMOD", "HANDSEED" };
	for (size_t i = 0; i < sizeof skip / sizeof skip [0]; ++i)
		if (SameName (name, skip [i])) return 0;
	return SysvarKind (name) != 0;
}

SymExp DxfHeaderValue (int kind, SymExp groups)
{
	SymExp v = SafeCdr (SafeCar (groups));
	int code = IsCons (SafeCar (groups)) && IsInt (Car (Car (groups))) ? IntValue (Car (Car (groups))) : 0;
	switch (kind) {
	case 'I': return IsInt (v) ? v : NULL;
	case 'R':
		if (!IsNumber (v)) return NULL;
		return MakeReal (DxfIsAngle (code, "") ? DxfRadians (NumberValue (v)) : NumberValue (v));
	case 'S':
		if (IsString (v)) return v;
		if (IsInt (v)) {	/* a colour: CECOLOR is kept as text */
			char text [16];
			int n = IntValue (v);
			if (n == 256) return MakeString ("BYLAYER");
			if (n == 0) return MakeString ("BYBLOCK");
			snprintf (text, sizeof text, "%d", n);
			return MakeString (text);
		}
		return NULL;
	default: {
		int n = ListLength (v), want = kind - '0';
		if (!IsCons (v) || n < 2) return NULL;
		for (SymExp q = v; IsCons (q); q = Cdr (q)) if (!IsNumber (Car (q))) return NULL;
		if (n == want) return v;
		return want == 2 ? Cons (Car (v), Cons (Car (Cdr (v)), NULL))
			: Cons (Car (v), Cons (Car (Cdr (v)), Cons (MakeReal (0.0), NULL)));
	}
	}
}

static void LoadHeader (SymExp header)
{
	for (SymExp v = header; IsCons (v); v = Cdr (v)) {
		const char *name = DxfVariableName (Car (v));
		SymExp value;
		if (name == NULL || !DxfHeaderFollowsDrawing (name)) continue;
		if ((value = DxfHeaderValue (SysvarKind (name), Cdr (Car (v)))) != NULL) SysvarForce (name, value);
	}
}

static unsigned long long HeaderSeed (SymExp header)
{
	for (SymExp v = header; IsCons (v); v = Cdr (v))
		if (DxfVariableName (Car (v)) != NULL && SameName (DxfVariableName (Car (v)), "HANDSEED")) {
			SymExp seed = SafeCdr (SafeCar (Cdr (Car (v))));
			return IsString (seed) ? strtoull (StringText (seed), NULL, 16) : 0;
		}
	return 0;
}

/* Handles that name objects become their entity names. */
static void Resolve (SymExp groups)
{
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		SymExp group = Car (g);
		DrawObject *target;
		if (!DxfIsReference (IntValue (Car (group))) || !IsString (Cdr (group))) continue;
		if ((target = ObjectOfHandle (StringText (Cdr (group)))) != NULL) Cdr (group) = NameOf (target);
	}
}

static void AppendGroup (DrawObject *o, SymExp group)
{
	SymExp *p = &o->Groups;
	while (*p != NULL) p = &Cdr (*p);
	*p = Cons (group, NULL);
}

static void CommitWhole (Reader *r, Stage *s, const char *path)
{
	DrawObject *root = NULL;
	unsigned long long seed = HeaderSeed (s->Layout->Header);
	int taken = 0;
	DrawingReset ();
	SetNextHandle (seed > s->MaxHandle ? seed : s->MaxHandle + 1);
	for (int i = 0; i < s->Count; ++i) {
		DrawObject *o = s->Objects [i];
		char was [17];
		memcpy (was, o->Handle, sizeof was);
		if (!AdoptObject (o) && (o->Flags & (OF_HANDLE | OF_H105)) && ++taken <= MAX_WARNINGS && DxfWarnings) {
			fflush (LispOutput);
			fprintf (stderr, "%s: warning: handle %s of a %s is taken; it is given %s\n",
				r->Path, was, TypeOf (o), o->Handle);
		}
		if (o->Kind == OBJ_DICTIONARY && root == NULL) root = o;
	}
	if (taken > MAX_WARNINGS && DxfWarnings) fprintf (stderr, "%s: warning: %d handles in all were taken\n", r->Path, taken);
	for (int i = 0; i < s->Count; ++i) {
		DrawObject *o = s->Objects [i];
		if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && strcmp (TypeOf (o), "SEQEND") == 0)
			AppendGroup (o, Pair (-2, NameOf (s->Objects [o->Main - 1])));
		Resolve (o->Groups);
	}
	Layout = *s->Layout;
	Layout.Order = s->Order;
	Layout.Crlf = r->Binary ? 1 : r->Crlf;
	LoadHeader (Layout.Header);
	DrawingReady (root);
	DxfNameDrawing (path);
	SysvarForce ("DBMOD", MakeNumber (0));
}

/* What groups of the file's own bookkeeping a merged object leaves behind:
   handles of the other file, owners, reactors, subclass markers. */
static SymExp Stripped (SymExp groups)
{
	SymExp head = NULL, *tail = &head;
	int skipping = 0;
	for (SymExp g = groups; IsCons (g); g = Cdr (g)) {
		int code = IntValue (Car (Car (g)));
		if (code == 102) { skipping = IsString (Cdr (Car (g))) && StringText (Cdr (Car (g))) [0] == '{'; continue; }
		if (skipping || code == 100 || code == 5 || code == 330 || code == 360 || code < 0) continue;
		*tail = Cons (Car (g), NULL);
		tail = &Cdr (*tail);
	}
	return head;
}

/* DXFIN into a drawing that is not new: its entities, and the records and
   blocks of names the drawing lacks. */
static void CommitMerge (Stage *s)
{
	int *at = LispAllocAtomic ((size_t) (s->Count + 1) * sizeof *at), skipBlock = 0;
	EnsureDrawing ();
	for (int i = 0; i < s->Count; ++i) {
		DrawObject *o = s->Objects [i];
		SymExp name = GroupValue (o->Groups, 2);
		at [i] = -1;
		if (o->Kind == OBJ_OBJECT || o->Kind == OBJ_DICTIONARY) continue;
		if (o->Kind == OBJ_RECORD) {
			const char *table = strcmp (o->Table, "BLOCK") == 0 ? "BLOCK" : TableName (o->Table);
			skipBlock = 0;
			if (table == NULL || !IsString (name) || FindRecord (table, StringText (name)) != NULL
				|| StringText (name) [0] == '*') {
				if (strcmp (o->Table, "BLOCK") == 0) skipBlock = 1;
				continue;
			}
		} else if (o->Block != 0 && (skipBlock || at [o->Block - 1] < 0)) {
			continue;
		}
		o->Groups = Stripped (o->Groups);
		o->Handle [0] = '\0';
		o->Flags = 0;
		o->End = NULL;
		AdoptObject (o);
		at [i] = o->Index;
		if (o->Block != 0) o->Block = at [o->Block - 1] + 1;
		if (o->Main != 0) o->Main = at [o->Main - 1] >= 0 ? at [o->Main - 1] + 1 : 0;
		if (o->Kind == OBJ_ENTITY && IsString (GroupValue (o->Groups, 8)))
			LayerOf (StringText (GroupValue (o->Groups, 8)), 1);
		if (o->Kind == OBJ_SUBENTITY && o->Main > 0 && strcmp (TypeOf (o), "SEQEND") == 0)
			AppendGroup (o, Pair (-2, NameOf (ObjectAt (o->Main - 1))));
	}
	MarkModified (1);
}

int DxfOpen (const char *path, int whole, char *message, size_t size)
{
	Reader r;
	Stage s;
	DxfLayout layout;
	int ok;
	memset (&r, 0, sizeof r);
	memset (&s, 0, sizeof s);
	memset (&layout, 0, sizeof layout);
	strcpy (layout.Version, "AC1009");
	layout.Number = 1009;
	s.Layout = &layout;
	r.Path = path;
	r.Message = message;
	r.MessageSize = size;
	if ((r.Fd = open (path, O_RDONLY | O_CLOEXEC)) < 0) {
		snprintf (message, size, "%s: cannot open: %s", path, strerror (errno));
		return -1;
	}
	r.Buffer = malloc (BUFFER_SIZE + MAX_LINE + 1);
	if (r.Buffer == NULL) {
		close (r.Fd);
		snprintf (message, size, "%s: not enough memory", path);
		return -1;
	}
	if (Fill (&r, SENTINEL_SIZE) && memcmp (r.Buffer, Sentinel, SENTINEL_SIZE) == 0) {
		r.Binary = 1;
		r.Start = SENTINEL_SIZE;
		r.Line = SENTINEL_SIZE;
		Fill (&r, 3);
		/* Release 12 wrote one byte per group code. */
		r.ShortCodes = r.End - r.Start >= 2 && r.Buffer [r.Start] == 0 && r.Buffer [r.Start + 1] != 0;
	} else if (!r.Failed && r.End > r.Start && memchr (r.Buffer, '\0', r.End - r.Start < 4096 ? r.End - r.Start : 4096) != NULL) {
		r.GroupLine = 1;
		Fail (&r, "not a drawing file (binary data that is not DXF)");
	}
	/* What reading allocates stays, but for a little: collecting on the
	   way would only mark the growing drawing again and again. What was
	   allocated while collecting was held (an earlier file, the drawing
	   it replaced) is collected first, so that opening file after file
	   does not grow the heap without bound. */
	if (GC_get_bytes_since_gc () > ((size_t) 8 << 20)) GC_gcollect ();
	GC_disable ();
	{
		/* The drawing takes about twelve times its file: the heap grows
		   once instead of step by step. */
		struct stat st;
		if (fstat (r.Fd, &st) == 0 && st.st_size > (1 << 20))
			GC_expand_hp ((size_t) st.st_size * 12);
	}
	DxfAnglesBegin ();
	ok = !r.Failed && ReadFile (&r, &s);
	close (r.Fd);
	free (r.Buffer);
	r.Buffer = NULL;
	if (ok) {
		if (whole) CommitWhole (&r, &s, path);
		else CommitMerge (&s);
	}
	DxfAnglesEnd (ok, whole);
	GC_enable ();
	DxfCodepageClose (r.Codepage);
	if (r.Warnings > MAX_WARNINGS && DxfWarnings)
		fprintf (stderr, "%s: warning: %d warnings in all\n", path, r.Warnings);
	return ok ? 0 : -1;
}
