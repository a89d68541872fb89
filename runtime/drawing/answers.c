/* answers.c -- the answers a command takes, given as values or typed as
   text: an empty answer, option words, numbers and points (the typed
   forms read as the get functions read them, relative points from
   LASTPOINT), and an answer as the command's trace shows it. */
#include <string.h>

#include "../input.h"
#include "answers.h"

int IsEnter (SymExp a)
{
	return IsString (a) && StringText (a) [0] == '\0';
}

/* An option's word in capitals, without the underscore of the English
   form; "" for what is not a string. */
const char *AnswerWord (SymExp a)
{
	static char word [32];
	const char *p;
	size_t n = 0;
	if (!IsString (a)) return "";
	for (p = StringText (a); *p == '_' || *p == '.'; ++p) continue;
	for (; *p && n + 1 < sizeof word; ++p) word [n++] = (char) (*p >= 'a' && *p <= 'z' ? *p - 32 : *p);
	word [n] = '\0';
	return word;
}

int IsWord (SymExp a, const char *w1, const char *w2)
{
	const char *w = AnswerWord (a);
	return *w && (strcmp (w, w1) == 0 || (w2 != NULL && strcmp (w, w2) == 0));
}

int NumberAnswer (SymExp a, double *v)
{
	if (IsNumber (a)) { *v = NumberValue (a); return 1; }
	return IsString (a) && ParseTypedNumber (StringText (a), 0, v);
}

/* A point answer: a list of two or three numbers, a point typed as text,
   or an entity pick (ename point). The last point entered is LASTPOINT. */
int PointAnswer (SymExp a, double p [3])
{
	int n = 0;
	if (IsCons (a) && TypeIs (Car (a), LT_ENAME)) a = SafeCar (Cdr (a));
	if (IsString (a)) {
		if (!ParsePointText (StringText (a), p)) return 0;
	} else {
		p [0] = p [1] = p [2] = 0.0;
		for (SymExp q = a; IsCons (q); q = Cdr (q)) {
			if (n == 3 || !IsNumber (Car (q))) return 0;
			p [n++] = NumberValue (Car (q));
		}
		if (n < 2 || ListLength (a) != n) return 0;
	}
	SysvarForce ("LASTPOINT", Point3 (p));
	return 1;
}

int IsPointAnswer (SymExp a)
{
	double p [3];
	SymExp last = SysvarGet ("LASTPOINT");
	int is = PointAnswer (a, p);
	SysvarForce ("LASTPOINT", last);
	return is;
}

/* A word that is neither a number nor a point. */
int IsKeyword (SymExp a)
{
	double v;
	return IsString (a) && !IsEnter (a) && !NumberAnswer (a, &v) && !IsPointAnswer (a);
}

/* A point typed on the command line: relative input starts at LASTPOINT. */
int ParsePointText (const char *text, double point [3])
{
	double base [3] = { 0, 0, 0 };
	SymExp last = SysvarGet ("LASTPOINT");
	for (int i = 0; i < 3 && IsCons (last); ++i, last = Cdr (last)) base [i] = NumberValue (Car (last));
	return ParseTypedPoint (text, base, 0, point);
}

/* ---- As typed ---------------------------------------------------------- */

static void AddNumber (TextBuffer *b, double v)
{
	char text [40];
	snprintf (text, sizeof text, "%.10g", v == 0.0 ? 0.0 : v);
	TextAddString (b, text);
}

/* An answer as it would be typed. */
const char *TypedAnswer (SymExp a)
{
	TextBuffer b;
	TextInit (&b);
	if (IsInt (a)) TextPrintf (&b, "%d", IntValue (a));
	else if (IsReal (a)) AddNumber (&b, RealValue (a));
	else if (IsString (a)) {
		const char *s = StringText (a);
		if (*s == '\0' || strpbrk (s, " \t") != NULL) TextPrintf (&b, "\"%s\"", s);
		else TextAddString (&b, s);
	} else if (IsCons (a) && TypeIs (Car (a), LT_ENAME)) {
		PrintText (&b, Car (a), 0);
	} else if (IsCons (a) && ListLength (a) >= 2 && ListLength (a) <= 3 && IsNumber (Car (a))
		&& IsNumber (Car (Cdr (a))) && (Cdr (Cdr (a)) == NULL || IsNumber (Car (Cdr (Cdr (a)))))) {
		for (SymExp q = a; IsCons (q); q = Cdr (q)) {
			if (q != a) TextAddChar (&b, ',');
			AddNumber (&b, NumberValue (Car (q)));
		}
	} else {
		PrintText (&b, a, 0);
	}
	return b.text;
}
