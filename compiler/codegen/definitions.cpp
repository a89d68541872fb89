// The table of defined user functions. A definition is "sure" when the
// compiler will write its C function whatever happens at run time or in
// the dialogue: a top-level defun, and a defun or lambda in a part of a
// function that the form compilers compile. Every other defun the sources
// hold (in a statement that the user may or may not collect, in quoted
// data that the program may evaluate, in a part that the form compilers
// leave out) still counts as a definition of its name, but never permits a
// direct call. The walk follows the form compilers; where it cannot be sure
// a part is compiled it takes the part as data.
#include "codegen/definitions.h"

#include <unordered_map>

#include "codegen/builtins.h"
#include "reader/mangle.h"

namespace {

struct Definition {
  int count = 0;          // definitions of the name in the sources
  int argumentCount = 0;  // of the first one
  bool sure = true;       // every one of them is sure to be compiled
  bool nameTaken = false; // a C function userFunc_<identifier> was written
};

// Keyed by C identifier, the text that follows "userFunc_".
std::unordered_map<std::string, Definition> Definitions;

enum { AndId = 9, ApplyId = 14, CondId = 62, DefunId = 67, ForeachId = 97, IfId = 125,
       InlineId = 128, LambdaId = 132, MapcarId = 145, RepeatId = 184, SetId = 187,
       SetqId = 190 };

bool IsName(CellIndex c) { return c > 0 && c != NilCell && Kind(c) == Symbol; }

int HeadId(CellIndex form) {
  return IsPair(form) && IsName(Car(form)) ? LookupBuiltin(Car(form)) : UserFunctionId;
}

bool IsLambdaName(CellIndex name) {
  const std::string& s = SymbolName(name);
  return s.size() == 6 && (s[0] | 32) == 'l' && (s[1] | 32) == 'a' && (s[2] | 32) == 'm' &&
         (s[3] | 32) == 'b' && (s[4] | 32) == 'd' && (s[5] | 32) == 'a';
}

// (name parameters . body) as the function compiler accepts it, with the
// number of parameters before the "/".
bool IsCompiledDefinition(CellIndex definition, int* argumentCount) {
  if (!IsPair(definition) || !IsName(Car(definition))) return false;
  CellIndex params = IsPair(Cdr(definition)) ? Car(Cdr(definition)) : NilCell;
  if (params != NilCell && !IsPair(params)) return false;
  bool amongArguments = true;
  *argumentCount = 0;
  for (CellIndex p = params; IsPair(p); p = Cdr(p)) {
    if (!IsName(Car(p))) return false;
    if (SymbolName(Car(p)) == "/")
      amongArguments = false;
    else if (amongArguments)
      ++*argumentCount;
  }
  return true;
}

// The startup function has been noted as a definition that may happen.
bool StartupNoted = false;

void NoteIdentifier(const std::string& identifier, int argumentCount, bool sure) {
  Definition& d = Definitions[identifier];
  if (d.count++ == 0) d.argumentCount = argumentCount;
  if (!sure) d.sure = false;
}

void Note(CellIndex name, int argumentCount, bool sure) {
  if (!IsLambdaName(name)) NoteIdentifier(SymbolIdentifier(name), argumentCount, sure);
}

// A (defun name ...) that may or may not be compiled or evaluated.
void NoteUnsure(CellIndex d) {
  if (HeadId(d) == DefunId && IsPair(Cdr(d)) && IsName(Car(Cdr(d)))) Note(Car(Cdr(d)), 0, false);
}

// Any datum: every defun in it is a definition that may or may not happen.
void ScanData(CellIndex d) {
  if (!IsPair(d)) return;
  NoteUnsure(d);
  for (; IsPair(d); d = Cdr(d)) ScanData(Car(d));
}

void ScanExpr(CellIndex e);

void ScanEach(CellIndex list) {
  for (; IsPair(list); list = Cdr(list)) ScanExpr(Car(list));
}

// The body of (name parameters . body), compiled statement by statement.
void ScanFunction(CellIndex definition) {
  if (IsPair(Cdr(definition))) ScanEach(Cdr(Cdr(definition)));
}

// Quoted data is built, not compiled, except for the lambdas anywhere in
// it; a defun in it is a definition that the program may evaluate.
void ScanQuoted(CellIndex d) {
  if (!IsPair(d)) return;
  int count;
  if (HeadId(d) == LambdaId) {
    if (IsCompiledDefinition(d, &count)) ScanFunction(d);
    return;
  }
  NoteUnsure(d);
  for (; IsPair(d); d = Cdr(d)) ScanQuoted(Car(d));
}

// (quote nil), (quote ()) and (quote): an and stops compiling at it.
bool IsQuotedNil(CellIndex e) {
  if (HeadId(e) != QuoteId) return false;
  CellIndex datum = IsPair(Cdr(e)) ? Car(Cdr(e)) : NilCell;
  return datum == NilCell || Kind(datum) == OpenParen || Kind(datum) == CloseParen ||
         Kind(datum) == Dot;
}

int Length(CellIndex list) {
  int n = 0;
  for (; IsPair(list); list = Cdr(list)) ++n;
  return n;
}

// An expression the form compilers compile.
void ScanExpr(CellIndex e) {
  if (!IsPair(e)) return;
  CellIndex head = Car(e), args = Cdr(e);
  if (!IsName(head)) { // a computed call: head and arguments
    ScanExpr(head);
    ScanEach(args);
    return;
  }
  int count;
  switch (LookupBuiltin(head)) {
    case QuoteId:
      ScanQuoted(IsPair(args) ? Car(args) : NilCell);
      return;
    case InlineId:
    case SpecialId:
      return;
    case DefunId:
      if (IsCompiledDefinition(args, &count)) {
        Note(Car(args), count, true);
        ScanFunction(args);
      }
      return;
    case LambdaId:
      if (IsCompiledDefinition(e, &count)) ScanFunction(e);
      return;
    case AndId: // up to a quoted nil, which ends the chain
      for (; IsPair(args); args = Cdr(args)) {
        ScanExpr(Car(args));
        if (IsQuotedNil(Car(args))) {
          ScanData(Cdr(args));
          return;
        }
      }
      return;
    case IfId: { // test, then and else; anything beyond is left out
      CellIndex rest = args;
      for (int i = 0; i < 3 && IsPair(rest); ++i, rest = Cdr(rest)) ScanExpr(Car(rest));
      ScanData(rest);
      return;
    }
    case CondId:
      for (; IsPair(args); args = Cdr(args))
        if (IsPair(Car(args))) ScanEach(Car(args));
      return;
    case SetqId: // value by value, up to a place that is no symbol
      if (Length(args) < 2) {
        ScanData(args);
        return;
      }
      for (; IsPair(args) && IsPair(Cdr(args)); args = Cdr(Cdr(args))) {
        ScanExpr(Car(Cdr(args)));
        if (!IsName(Car(args))) {
          ScanData(Cdr(Cdr(args)));
          return;
        }
      }
      return;
    case SetId:
    case ApplyId: // two arguments
      if (Length(args) < 2) {
        ScanData(args);
        return;
      }
      ScanExpr(Car(args));
      ScanExpr(Car(Cdr(args)));
      ScanData(Cdr(Cdr(args)));
      return;
    case ForeachId:
      if (!IsPair(args) || !IsPair(Cdr(args)) || !IsName(Car(args))) {
        ScanData(args);
        return;
      }
      ScanEach(Cdr(args));
      return;
    case MapcarId:
      if (Length(args) < 2) {
        ScanData(args);
        return;
      }
      ScanEach(args);
      return;
    case RepeatId:
    default: // and the other forms and calls, which compile every argument
      ScanEach(args);
      return;
  }
}

// The identifier that the reader gives the name of the startup function.
std::string StartupIdentifier() {
  std::string id = MangleName("s::qvrstartup");
  id[0] = static_cast<char>(id[0] - 'a' + 'A');
  return id;
}

} // namespace

void NoteDefinitions(CellIndex form) {
  // Atoms and lists without a symbol at their head are never compiled.
  if (!IsPair(form) || !IsName(Car(form))) return;
  const int id = LookupBuiltin(Car(form));
  int count;
  if (id == DefunId) {
    CellIndex definition = Cdr(form);
    if (IsCompiledDefinition(definition, &count)) {
      Note(Car(definition), count, true);
      ScanFunction(definition);
    }
    return;
  }
  if (id == SpecialId) return;
  // A statement: compiled only if it is collected into the startup function.
  if (!StartupNoted) NoteIdentifier(StartupIdentifier(), 0, false);
  StartupNoted = true;
  ScanData(form);
}

bool IsDirectCallee(const std::string& identifier, int argumentCount) {
  auto it = Definitions.find(identifier);
  return it != Definitions.end() && it->second.count == 1 && it->second.sure &&
         it->second.argumentCount == argumentCount;
}

bool TakeDirectName(const std::string& identifier) {
  Definition& d = Definitions[identifier];
  if (d.count > 1 || d.nameTaken) return false;
  d.nameTaken = true;
  return true;
}

void ClearDefinitions() {
  Definitions.clear();
  StartupNoted = false;
}
