/* groups.c -- the group codes of entity lists: what kind of value each
   code holds, the checks entmake and entmod make, extended data, and
   entity data as entget shows it. */
#include <string.h>

#include "../wcmatch.h"
#include "drawing.h"

int GroupTypeOf (int code)
{
	if (code == -1 || code == -2 || (code >= 330 && code <= 369)) return G_ENAME;
	if (code == -3 || code == -5) return G_SPECIAL;
	if (code == -4) return G_STRING;
	if (code >= 0 && code <= 9) return G_STRING;
	if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210
		|| (code >= 1010 && code <= 1013))
		return G_POINT;
	if ((code >= 19 && code <= 59) || (code >= 113 && code <= 149) || (code >= 211 && code <= 239)
		|| (code >= 460 && code <= 469) || (code >= 1014 && code <= 1059))
		return G_REAL;
	if ((code >= 60 && code <= 99) || (code >= 170 && code <= 179) || (code >= 270 && code <= 299)
		|| (code >= 370 && code <= 389) || (code >= 400 && code <= 409)
		|| (code >= 420 && code <= 429) || (code >= 440 && code <= 459)
		|| (code >= 1060 && code <= 1071))
		return G_INT;
	if (code == 100 || code == 102 || code == 105 || (code >= 300 && code <= 329)
		|| (code >= 390 && code <= 399) || (code >= 410 && code <= 419)
		|| (code >= 430 && code <= 439) || (code >= 470 && code <= 479) || code == 999
		|| (code >= 1000 && code <= 1009))
		return G_STRING;
	return G_BAD;
}

SymExp GroupOf (SymExp groups, int code)
{
	for (; IsCons (groups); groups = Cdr (groups)) {
		SymExp g = Car (groups);
		if (IsCons (g) && IsInt (Car (g)) && IntValue (Car (g)) == code) return g;
	}
	return NULL;
}

SymExp GroupValue (SymExp groups, int code)
{
	SymExp g = GroupOf (groups, code);
	if (g != NULL) return Cdr (g);
	switch (code) {
	case 6: return MakeString ("BYLAYER");
	case 62: return MakeNumber (256);
	case 39: case 38: return MakeReal (0.0);
	case 67: return MakeNumber (0);
	case 210: return Cons (MakeReal (0.0), Cons (MakeReal (0.0), Cons (MakeReal (1.0), NULL)));
	}
	return NULL;
}

int GroupInt (SymExp groups, int code, int otherwise)
{
	SymExp v = GroupValue (groups, code);
	return IsInt (v) ? IntValue (v) : otherwise;
}

/* Names match without regard to case; a pattern without wildcard
   characters is a plain name. */
int MatchName (const char *text, const char *pattern)
{
	if (strpbrk (pattern, "#@.*?~[`,") == NULL) return SameName (text, pattern);
	return WildcardMatch (text, pattern, 1);
}

const char *TypeOf (const DrawObject *object)
{
	SymExp type = GroupValue (object->Groups, 0);
	return IsString (type) ? StringText (type) : "";
}

static SymExp BadGroup (SymExp group)
{
	return LispError ("bad DXF group: %s", PrintString (group, 1));
}

/* A point value: two or three numbers, made three reals. */
static SymExp PointValue (SymExp value)
{
	double p [3] = { 0, 0, 0 };
	int n = 0;
	for (SymExp v = value; IsCons (v); v = Cdr (v)) {
		if (n == 3 || !IsNumber (Car (v))) return NULL;
		p [n++] = NumberValue (Car (v));
	}
	if (n < 2 || ListLength (value) != n) return NULL;
	return Cons (MakeReal (p [0]), Cons (MakeReal (p [1]), Cons (MakeReal (p [2]), NULL)));
}

SymExp NormalGroup (SymExp group)
{
	SymExp code, value, point;
	if (!IsCons (group) || !IsInt (Car (group))) return BadGroup (group);
	code = Car (group);
	value = Cdr (group);
	switch (GroupTypeOf (IntValue (code))) {
	case G_STRING:
		if (IsString (value)) return group;
		break;
	case G_REAL:
		if (IsReal (value)) return group;
		if (IsInt (value)) return Cons (code, MakeReal ((double) IntValue (value)));
		break;
	case G_INT:
		/* Reals are truncated, as entmod documents. */
		if (IsInt (value)) return group;
		if (IsReal (value)) return Cons (code, MakeNumber ((int) RealValue (value)));
		break;
	case G_POINT:
		if ((point = PointValue (value)) != NULL) return Cons (code, point);
		break;
	case G_ENAME:
		if (TypeIs (value, LT_ENAME)) return group;
		break;
	case G_SPECIAL:
		return group;
	}
	return BadGroup (group);
}

/* Extended data: ((app groups...) ...); every application registered,
   every group of an xdata code with its kind of value, braces balanced. */
int XdataValid (SymExp body)
{
	if (ListLength (body) < 0) return 0;
	for (SymExp a = body; IsCons (a); a = Cdr (a)) {
		SymExp app = Car (a);
		int depth = 0;
		if (!IsCons (app) || !IsString (Car (app)) || ListLength (app) < 0) return 0;
		if (FindRecord ("APPID", StringText (Car (app))) == NULL) return 0;
		for (SymExp g = Cdr (app); IsCons (g); g = Cdr (g)) {
			SymExp group = Car (g), value;
			int code;
			if (!IsCons (group) || !IsInt (Car (group))) return 0;
			code = IntValue (Car (group));
			value = Cdr (group);
			if (code < 1000 || code > 1071 || code == 1001) return 0;
			switch (GroupTypeOf (code)) {
			case G_STRING: if (!IsString (value)) return 0; break;
			case G_REAL: case G_INT: if (!IsNumber (value)) return 0; break;
			case G_POINT: if (PointValue (value) == NULL) return 0; break;
			default: return 0;
			}
			if (code == 1002) {
				if (strcmp (StringText (value), "{") == 0) ++depth;
				else if (strcmp (StringText (value), "}") == 0) { if (--depth < 0) return 0; }
				else return 0;
			}
		}
		if (depth != 0) return 0;
	}
	return 1;
}

/* Bytes as the drawing's storage counts them: a code byte and the value;
   strings carry a length word and a code page byte, each application its
   name's reference. */
int XdataSize (SymExp body)
{
	int size = 0;
	for (SymExp a = body; IsCons (a); a = Cdr (a)) {
		size += 2 + 8;
		for (SymExp g = Cdr (Car (a)); IsCons (g); g = Cdr (g)) {
			int code = IntValue (Car (Car (g)));
			SymExp value = Cdr (Car (g));
			size += 1;
			if (code == 1002) size += 1;
			else if (code == 1003 || code == 1005) size += 8;
			else if (code == 1004) size += 1 + (int) strlen (StringText (value)) / 2;
			else if (GroupTypeOf (code) == G_STRING) size += 3 + (int) strlen (StringText (value));
			else if (GroupTypeOf (code) == G_POINT) size += 24;
			else if (code == 1070) size += 2;
			else if (code == 1071) size += 4;
			else size += 8;
		}
	}
	return size;
}

/* The applications of the object's xdata that one of the names (patterns
   allowed) asks for. */
static SymExp XdataFor (const DrawObject *object, SymExp apps)
{
	SymExp head = NULL, *tail = &head;
	for (SymExp a = object->Xdata; IsCons (a); a = Cdr (a)) {
		const char *app = StringText (Car (Car (a)));
		for (SymExp p = apps; IsCons (p); p = Cdr (p))
			if (IsString (Car (p)) && MatchName (app, StringText (Car (p)))) {
				*tail = Cons (Car (a), NULL);
				tail = &Cdr (*tail);
				break;
			}
	}
	return head;
}

SymExp EntityList (const DrawObject *object, SymExp apps)
{
	SymExp rest = IsCons (object->Groups) ? Cdr (object->Groups) : NULL;
	SymExp head, *tail, xdata;
	head = Cons (Cons (MakeNumber (-1), NameOf (object)),
		Cons (Car (object->Groups),
		Cons (Cons (MakeNumber (5), MakeString (object->Handle)), NULL)));
	tail = &Cdr (Cdr (Cdr (head)));
	for (; IsCons (rest); rest = Cdr (rest)) {
		*tail = Cons (Car (rest), NULL);
		tail = &Cdr (*tail);
	}
	if (apps != NULL && (xdata = XdataFor (object, apps)) != NULL)
		*tail = Cons (Cons (MakeNumber (-3), xdata), NULL);
	return head;
}
