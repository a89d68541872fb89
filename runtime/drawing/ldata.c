/* ldata.c -- vlax-ldata-put/-get/-delete/-list: Lisp data kept with the
   drawing under a key. The owner is a dictionary named in the named
   object dictionary (made there on the first put, so dictsearch finds it)
   or a drawing object; the data themselves are kept as Lisp values, so
   that reals and lists come back exactly as they were put. */
#include "objects.h"

/* ((owner-id (key . value) ...) ...), keys in the case they were put. */
static SymExp Store;

/* The dictionary of the name, made when asked to; NULL when none. */
static DrawObject *NamedDictionary (const char *name, int make)
{
	DrawObject *root = NamedObjectDictionary ();
	SymExp *tail = &root->Groups;
	for (SymExp g = root->Groups; IsCons (g); g = Cdr (g)) {
		SymExp item = Car (g);
		if (IntValue (Car (item)) == 3 && SameName (StringText (Cdr (item)), name) && IsCons (Cdr (g))) {
			DrawObject *d = ObjectOfName (Cdr (Car (Cdr (g))));
			if (d != NULL && !d->Deleted) return d;
		}
	}
	if (!make) return NULL;
	DrawObject *d = NewObject (OBJ_DICTIONARY, Cons (Cons (MakeNumber (0), MakeString ("DICTIONARY")), NULL));
	while (*tail != NULL) tail = &Cdr (*tail);
	*tail = Cons (Cons (MakeNumber (3), MakeString (name)), Cons (Cons (MakeNumber (350), NameOf (d)), NULL));
	MarkModified (4);
	return d;
}

/* The owner's entry of the store; 0 after an error, *entry NULL when the
   owner has no data yet and make is 0. */
static int Owner (SymExp x, int make, SymExp *entry)
{
	DrawObject *o;
	*entry = NULL;
	EnsureDrawing ();
	if (IsString (x)) o = NamedDictionary (StringText (x), make);
	else if ((o = ObjectArgument (x)) == NULL) return 0;
	if (o == NULL) return 1;
	for (SymExp s = Store; IsCons (s); s = Cdr (s))
		if (IntValue (Car (Car (s))) == (int) (o->Id & 0x7fffffff)) { *entry = Car (s); return 1; }
	if (make) {
		*entry = Cons (MakeNumber ((int) (o->Id & 0x7fffffff)), NULL);
		Store = Cons (*entry, Store);
	}
	return 1;
}

static int KeyArgument (SymExp x, const char **key)
{
	if (IsString (x)) { *key = StringText (x); return 1; }
	if (IsSymbol (x)) { *key = AtomList [SymbolAtom (x)].Name; return 1; }
	BadArgument ("stringp", x);
	return 0;
}

static SymExp *Place (SymExp entry, const char *key)
{
	for (SymExp *p = &Cdr (entry); *p != NULL; p = &Cdr (*p))
		if (SameName (StringText (Car (Car (*p))), key)) return p;
	return NULL;
}

/* (vlax-ldata-put dict key data [private]) */
SymExp Fn_Vlax_ldata_put (int argc, SymExp *argv)
{
	const char *key;
	SymExp entry, *p;
	if (!ArgCount (argc, 3, 4) || !KeyArgument (argv [1], &key)) return NULL;
	if (TypeIs (argv [2], LT_VLAOBJECT) || TypeIs (argv [2], LT_VARIANT) || TypeIs (argv [2], LT_SAFEARRAY)
		|| TypeIs (argv [2], LT_FILE) || TypeIs (argv [2], LT_SUBR) || TypeIs (argv [2], LT_USUBR))
		return BadArgument ("lisp data", argv [2]);
	if (!Owner (argv [0], 1, &entry)) return NULL;
	if ((p = Place (entry, key)) != NULL) Cdr (Car (*p)) = argv [2];
	else Cdr (entry) = Cons (Cons (MakeString (key), argv [2]), Cdr (entry));
	return argv [2];
}

/* (vlax-ldata-get dict key [default]) */
SymExp Fn_Vlax_ldata_get (int argc, SymExp *argv)
{
	const char *key;
	SymExp entry, *p;
	if (!ArgCount (argc, 2, 4) || !KeyArgument (argv [1], &key)) return NULL;
	if (!Owner (argv [0], 0, &entry)) return NULL;
	if (entry != NULL && (p = Place (entry, key)) != NULL) return Cdr (Car (*p));
	return argc >= 3 ? argv [2] : NULL;
}

/* (vlax-ldata-delete dict key) */
SymExp Fn_Vlax_ldata_delete (int argc, SymExp *argv)
{
	const char *key;
	SymExp entry, *p;
	if (!ArgCount (argc, 2, 3) || !KeyArgument (argv [1], &key)) return NULL;
	if (!Owner (argv [0], 0, &entry)) return NULL;
	if (entry == NULL || (p = Place (entry, key)) == NULL) return NULL;
	*p = Cdr (*p);
	return TrueExprPtr;
}

/* (vlax-ldata-list dict): ((key . data) ...) in the order put. */
SymExp Fn_Vlax_ldata_list (int argc, SymExp *argv)
{
	SymExp entry;
	if (!ArgCount (argc, 1, 2)) return NULL;
	if (!Owner (argv [0], 0, &entry)) return NULL;
	return entry == NULL ? NULL : ReverseList (Cdr (entry));
}

/* (vlax-ldata-test data): whether data can be kept as ldata. */
SymExp Fn_Vlax_ldata_test (int argc, SymExp *argv)
{
	if (!ArgCount (argc, 1, 1)) return NULL;
	SymExp x = argv [0];
	return MakeBoolean (!(TypeIs (x, LT_VLAOBJECT) || TypeIs (x, LT_VARIANT) || TypeIs (x, LT_SAFEARRAY)
		|| TypeIs (x, LT_FILE) || TypeIs (x, LT_SUBR) || TypeIs (x, LT_USUBR)));
}
