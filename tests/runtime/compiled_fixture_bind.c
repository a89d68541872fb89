/* Binds the functions of the compiled fixture (compiled_fixture.lsp, which
   qvr turns into C at build time) as the host binds a program's: the
   program's start-up, then each row of its function table as the value of
   its symbol. */
#include "qvr.h"

extern struct TFUNC tfunc [];
void initApp (int argc, char *argv [], int *tcnt);

void RegisterCompiledFixture (void)
{
	int count;
	initApp (0, NULL, &count);
	for (int i = 0; i < count; ++i) {
		SymExp f = MakeFunction (tfunc [i].Function, tfunc [i].ArgumentCount);
		f->Cell.Usubr.Name = tfunc [i].Name;
		PutLocal (AtomList, *tfunc [i].Atom, f);
	}
}
