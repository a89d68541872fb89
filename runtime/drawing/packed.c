/* packed.c -- a deleted entity's groups kept as bytes in memory that the
   collector does not scan, until entdel brings the entity back or the
   command ends: a program that erases many entities in one command would
   otherwise have every collection mark all of them. Lists, integers,
   reals, strings and entity names are packed; a group list holding
   anything else stays as it is. */
#include <string.h>

#include "drawing.h"

/* One tag byte per value, then its bytes; a list is its length, its
   elements and its tail. */
enum { P_NIL, P_INT, P_REAL, P_STR, P_ENAME, P_LIST };

static void Put (TextBuffer *b, const void *data, size_t n)
{
	TextAdd (b, data, n);
}

static int PackValue (TextBuffer *b, SymExp x)
{
	char tag;
	if (x == NULL) { tag = P_NIL; Put (b, &tag, 1); return 1; }
	switch (x->Type) {
	case LT_INT:
		tag = P_INT; Put (b, &tag, 1); Put (b, &x->Cell.Number, sizeof x->Cell.Number);
		return 1;
	case LT_REAL:
		tag = P_REAL; Put (b, &tag, 1); Put (b, &x->Cell.Real, sizeof x->Cell.Real);
		return 1;
	case LT_STR: {
		size_t n = strlen (StringText (x));
		tag = P_STR; Put (b, &tag, 1); Put (b, &n, sizeof n); Put (b, StringText (x), n);
		return 1;
	}
	case LT_ENAME:
		tag = P_ENAME; Put (b, &tag, 1); Put (b, &x->Cell.Handle.Id, sizeof x->Cell.Handle.Id);
		return 1;
	case LT_CONS: {
		size_t n = 0;
		SymExp p = x;
		for (; IsCons (p); p = Cdr (p)) ++n;
		tag = P_LIST; Put (b, &tag, 1); Put (b, &n, sizeof n);
		for (p = x; IsCons (p); p = Cdr (p))
			if (!PackValue (b, Car (p))) return 0;
		return PackValue (b, p);
	}
	default:
		return 0;
	}
}

static SymExp UnpackValue (const char **at)
{
	const char *p = *at;
	SymExp x = NULL;
	switch (*p++) {
	case P_INT: { int v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeNumber (v); break; }
	case P_REAL: { double v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeReal (v); break; }
	case P_STR: {
		size_t n;
		memcpy (&n, p, sizeof n);
		p += sizeof n;
		char *text = LispAllocAtomic (n + 1);
		memcpy (text, p, n);
		text [n] = '\0';
		p += n;
		x = MakeStringOwned (text);
		break;
	}
	case P_ENAME: { long v; memcpy (&v, p, sizeof v); p += sizeof v; x = MakeHandle (LT_ENAME, v); break; }
	case P_LIST: {
		size_t n;
		memcpy (&n, p, sizeof n);
		p += sizeof n;
		SymExp head = NULL, *tail = &head;
		for (size_t i = 0; i < n; ++i) {
			*tail = Cons (UnpackValue (&p), NULL);
			tail = &Cdr (*tail);
		}
		*tail = UnpackValue (&p);
		x = head;
		break;
	}
	default: break;
	}
	*at = p;
	return x;
}

void PackDeleted (DrawObject *o)
{
	if (o->Packed != NULL) return;
	TextBuffer b;
	TextInit (&b);
	if (!PackValue (&b, o->Groups) || !PackValue (&b, o->Xdata)) return;
	o->Packed = b.text;
	o->Groups = o->Xdata = NULL;
}

void UnpackDeleted (DrawObject *o)
{
	if (o->Packed == NULL) return;
	const char *p = o->Packed;
	o->Groups = UnpackValue (&p);
	o->Xdata = UnpackValue (&p);
	o->Packed = NULL;
}
