// The user functions that the run defines, learnt from a first reading of
// the sources before they are compiled, so that a direct call (switch /f)
// is written only where a C function of that name and argument count will
// exist and no other definition of the name could take its place.
#pragma once
#include <string>

#include "reader/cells.h"

// Notes the definitions in one top-level form of a source: its defun, the
// defuns and lambdas compiled inside it, and, for a statement that may go
// into the startup function, every defun it holds and S::QVRSTARTUP itself.
void NoteDefinitions(CellIndex form);

// A call of identifier with argumentCount arguments may be direct: one
// definition of the name, sure to be compiled, with that many arguments.
bool IsDirectCallee(const std::string& identifier, int argumentCount);

// For a definition being compiled under /f: whether it gets the C name
// "userFunc_" + identifier. That name belongs to the only definition of
// the name, the first time it is compiled; any other definition is named
// as without /f, so that every definition has a C function of its own.
bool TakeDirectName(const std::string& identifier);

void ClearDefinitions();
