// The function compiler. A body is compiled first, into memory, because
// what precedes it in C (the stack sizes, the declarations of the globals
// it uses) is known only afterwards; the function file is then written in
// one go, head, body and tail.
#include "codegen/function.h"

#include <cstdlib>

#include "codegen/builtins.h"
#include "codegen/ctext.h"
#include "codegen/definitions.h"
#include "codegen/emit.h"
#include "codegen/expr.h"
#include "common/diagnostics.h"
#include "common/settings.h"
#include "host/host.h"
#include "output/functionfiles.h"

static bool SameTextIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return i == a.size() && !b[i];
}

static bool IsProperSymbol(CellIndex c) { return c != NilCell && Kind(c) == Symbol; }

bool IsValidDefinition(CellIndex form) {
  if (!IsPair(form)) return true; // an empty form has a fate of its own
  bool valid = IsProperSymbol(Car(form));
  CellIndex params = Cdr(form);
  if (valid && IsPair(params))
    for (CellIndex p = Car(params); IsPair(p); p = Cdr(p))
      if (!IsProperSymbol(Car(p))) valid = false;
  if (!valid) ReportError(E_BadArgumentType, "Defun");
  return valid;
}

static bool IsLambdaName(const std::string& lispName) {
  return SameTextIgnoringCase(lispName, "lambda");
}

static std::string MakeCFunctionName(const std::string& identifier, const std::string& lispName,
                                     const std::string& number) {
  if (CompilerSettings.inlineCalls && !IsLambdaName(lispName) && TakeDirectName(identifier))
    return "userFunc_" + identifier;
  return identifier.substr(0, 24) + "_" + number;
}

static const char* InitialValue(const std::string& identifier) {
  if (IsSubrName(identifier)) return "QVRSubr);\n";
  if (IsExtSubrName(identifier)) return "QVRExtSubr);\n";
  return "NULL);\n";
}

static bool IsTruthName(const std::string& identifier) {
  return SameTextIgnoringCase(identifier, "t") || SameTextIgnoringCase(identifier, "nil");
}

// Everything of one definition that the function file needs.
struct FunctionParts {
  std::string lispName, identifier, cName;
  NameList own, args, locals, refs;
  int argumentCount = 0;
  bool inlineOnly = false;
  int stackHigh = -1, intHigh = -1;
  int result = NoResult;
  bool registered = false; // gets a registration wrapper
  bool included = true;    // included by the main module, not merged into a per-source file
};

// Definitions being compiled: a lambda or an inner defun is compiled while
// the function around it is. An inner defun's wrapper names the function's
// symbol at file scope, which only a global of the run declares there; when
// the name is a local of the enclosing function (as (defun c:x (/ *error*)
// (defun *error* ...)) has it) the wrapper is left out, since it could not
// compile and is never registered anyway.
static int FunctionNesting = 0;

static bool IsDeclaredGlobal(NameList* globals, const std::string& identifier) {
  return globals && HasRaisedName(globals, identifier);
}

static void WriteLocalDeclarations(FILE* out, const FunctionParts& f) {
  if (f.locals.nodes.empty()) return;
  std::fputs("// Declare local variable holders.\n", out);
  for (const NameNode& n : f.locals.nodes) {
    EmitNewLine(out, 1);
    EmitFormat(out, "int %s;", n.identifier.c_str());
  }
}

static void WriteHead(FILE* out, FunctionParts& f) {
  const bool separate = !f.included;
  if (!separate) WriteModuleHead(out, false, true);
  EmitFormat(out, "\n\n//\xB3 Function: %s\n", CLineCommentEnd(f.lispName).c_str());
  static const std::string rule =
      "//\xC0" + std::string(11, '\xC4') + std::string(28, '\xCD') + "\n\n";
  std::fputs(rule.c_str(), out);
  EmitFormat(out, "SymExp %s (", f.cName.c_str());
  for (int i = 0; i < f.argumentCount; ++i) EmitFormat(out, "SymExp _arg%d_, ", i);
  std::fputs(f.inlineOnly ? "SymExp _END_, ...)\n{\n" : "SymExp _END_)\n{\n", out);

  const int stackSize = f.stackHigh + 1 < 1 ? 1 : f.stackHigh + 1;
  if (!f.inlineOnly) {
    for (const NameNode& n : f.refs.nodes) {
      if (LookupName(&f.locals, n.identifier, n.lispName, false, 0)) continue;
      EmitNewLine(out, 1);
      if (IsTruthName(n.identifier))
        EmitFormat(out, "extern int %s;%s", n.lispName.c_str(), n.flag ? "" : "/**/");
      else
        EmitFormat(out, "extern int %s;\n", n.identifier.c_str());
    }
    FreeNameList(&f.refs);
    if (separate) {
      static const char* const externs[] = {"extern SymExp EndArgList;", "extern SymExp DOTTED;",
                                            "extern HashTable *AtomList;",
                                            "extern _Boolean ERROR;"};
      for (const char* e : externs) {
        EmitNewLine(out, 1);
        std::fputs(e, out);
      }
    }
    EmitNewLine(out, 1);
    EmitFormat(out, "SymExp stack [%d];", stackSize);
    if (f.intHigh >= 0) {
      EmitNewLine(out, 1);
      EmitFormat(out, "int intStack [%d];", f.intHigh + 1);
    }
    std::fputs("\n", out);
    WriteLocalDeclarations(out, f);
  }
  // An inline-only function still initialises its locals (below), so it
  // declares them too and names the atom table for them; otherwise the C
  // would use undeclared variables.
  if (f.inlineOnly && (f.argumentCount > 0 || !f.locals.nodes.empty())) {
    EmitNewLine(out, 1);
    std::fputs("extern HashTable *AtomList;", out);
  }
  if (f.inlineOnly && !f.locals.nodes.empty()) {
    std::fputs("\n", out);
    WriteLocalDeclarations(out, f);
  }
  std::fputs("\n", out);
  if (!f.args.nodes.empty()) {
    std::fputs("// Declare argument variable holders.\n", out);
    for (const NameNode& n : f.args.nodes) {
      EmitNewLine(out, 1);
      EmitFormat(out, "int %s;", n.identifier.c_str());
    }
  }
  if (CompilerSettings.measurePerformance)
    EmitFormat(out, "\n    int prev; TimerStart(\"%s\", &prev);", CStringText(f.lispName).c_str());
  if (!f.args.nodes.empty()) {
    std::fputs("\n// Initialize argument values.\n", out);
    int i = 0;
    for (const NameNode& n : f.args.nodes) {
      EmitNewLine(out, 1);
      EmitFormat(out, "%s = InsLocal (AtomList, \"%s\", _arg%d_);\n", n.identifier.c_str(),
                   CStringText(n.lispName).c_str(), i++);
    }
  }
  if (!f.locals.nodes.empty()) {
    std::fputs("// Initialize local variables.\n", out);
    for (const NameNode& n : f.locals.nodes) {
      EmitNewLine(out, 1);
      EmitFormat(out, "%s = InsLocal (AtomList, \"%s\", ", n.identifier.c_str(),
                   CStringText(n.lispName).c_str());
      std::fputs(InitialValue(n.identifier), out);
    }
    std::fputs("\n\n", out);
  }
  if (!f.inlineOnly && CurrentDebugIndex >= 0) {
    SuppressErrorCheck();
    std::fputs("\n\n", out);
    EmitNewLine(out, 1);
    EmitFormat(out, "debugENTER (\"%s\");", CStringText(f.lispName).c_str());
    int i = 0;
    for (const NameNode& n : f.args.nodes) {
      EmitNewLine(out, 1);
      EmitFormat(out, "debugARGUMENT (\"%s \",_arg%d_); ", CStringText(n.lispName).c_str(), i++);
    }
    ResumeErrorCheck();
  }
  if (f.stackHigh >= 0) {
    EmitNewLine(out, 1);
    EmitFormat(out, "InsertStack (stack, %d);", stackSize);
  }
}

static void WriteWrapper(FILE* out, const FunctionParts& f) {
  const char* F = f.cName.c_str();
  const int n = f.argumentCount;
  EmitFormat(out, "\nint reghnd_%s ()\n", F);
  std::fputs("{\n\tstruct resbuf *rb, *rel;\n\tint arg_num, arg_cnt;\n\tint scode = RSRSLT;\n"
             "\tSymExp (*function)();\n",
             out);
  EmitFormat(out, "\tSymExp arg [%d];\n", n + 1);
  std::fputs("\tSymExp result = NULL;\n\n", out);
  std::fputs("\textern SymExp EndArgList;\n\textern HashTable *AtomList;\n"
             "\textern _Boolean ERROR;\n\n",
             out);
  std::fputs("\trb = rel = ads_getargs ();\n\n\t/* Fetch arguments */\n", out);
  EmitFormat(out, "\tfor (arg_num=0; arg_num<%d;arg[arg_num++]=NULL);\n", n + 1);
  std::fputs("\trb = rel = ads_getargs ();\n\tcheck_resbuf (&rb);\n\targ [0] = rb2Sym (&rb);\n"
             "\tif (rel) ads_relrb (rel);\n",
             out);
  std::fputs("\tfor (arg_num=0; arg [0]; arg_num++, arg[0] = arg [0]->Cell.Cons.Cdr)\n", out);
  EmitFormat(out, "\t\tif (arg_num < %d)\n", n);
  std::fputs("\t\t\targ [arg_num+1] = arg [0]->Cell.Cons.Car;\n", out);
  EmitFormat(out, "\tif (arg_num == %d) {\n", n);
  EmitFormat(out, "\t\tfunction = GetFunction (GetLocal (AtomList, %s));\n",
               f.identifier.c_str());
  std::fputs("\t\tif (!ERROR)\n", out);
  EmitFormat(out, "\t\t\tresult = function /* %s */ (", CBlockCommentText(f.lispName).c_str());
  if (n == 0) {
    std::fputs("EndArgList);\n", out);
  } else {
    for (int i = 1; i < n; ++i) EmitFormat(out, "arg [%d],\n\t\t\t\t  ", i);
    EmitFormat(out, "arg [%d], EndArgList);\n", n);
  }
  std::fputs("\t\telse\n\t\t\tscode = RSERR;\n\t}\n\telse {\n"
             "\t\tWriteError (errIncorrArgs, NULL);\n\t\tscode = RSERR;\n\t}\n",
             out);
  std::fputs("\tQuelda_link(AtomList, 0, 0);\n\treturnADS (result);\n\treturn (scode);\n", out);
  EmitFormat(out, "} // reghnd_%s\n", F);
}

static void WriteTail(FILE* out, const FunctionParts& f) {
  if (!f.inlineOnly && CurrentDebugIndex >= 0) {
    EmitNewLine(out, 1);
    if (f.result >= 0)
      EmitFormat(out, "debugEXIT (stack[%d]);", f.result);
    else
      std::fputs("debugEXIT (NULL);", out);
  }
  if (!f.inlineOnly) {
    EmitNewLine(out, 0);
    std::fputs("ExitProc:\n", out);
  }
  for (const NameList* list : {&f.args, &f.locals})
    for (const NameNode& n : list->nodes) {
      EmitNewLine(out, 1);
      EmitFormat(out, "DelLocal (AtomList, %s);", n.identifier.c_str());
    }
  if (f.stackHigh >= 0) {
    EmitNewLine(out, 1);
    std::fputs("RemoveStack ();", out);
  }
  if (CompilerSettings.measurePerformance) std::fputs("\n    TimerStop(prev); ", out);
  EmitNewLine(out, 1);
  EmitNewLine(out, 1);
  if (f.result >= 0)
    EmitFormat(out, "return stack [%d];", f.result);
  else if (!f.inlineOnly)
    std::fputs("return NULL;", out);
  EmitFormat(out, "\n} /* %s (%s) */\n", f.cName.c_str(), CBlockCommentText(f.lispName).c_str());
  if (f.included) std::fputs("\n\n#undef ERRORCHECK\n", out);
  if (f.registered) WriteWrapper(out, f);
}

static void WritePrototypes(const FunctionParts& f) {
  if (!HeaderFile) return;
  if (f.registered) EmitFormat(HeaderFile, "int reghnd_%s ();\n", f.cName.c_str());
  EmitFormat(HeaderFile, "SymExp %s (", f.cName.c_str());
  for (int i = 0; i < f.argumentCount; ++i) std::fputs("SymExp, ", HeaderFile);
  std::fputs(f.inlineOnly ? "SymExp, ...);\n" : "SymExp);\n", HeaderFile);
}

// Arguments before the "/", locals after it that are not also arguments.
static void SortParameters(CellIndex params, FunctionParts& f) {
  bool amongArguments = true;
  for (CellIndex p = params; IsPair(p); p = Cdr(p)) {
    CellIndex s = Car(p);
    const std::string& id = SymbolIdentifier(s);
    const std::string& name = SymbolName(s);
    if (name == "/") {
      amongArguments = false;
      continue;
    }
    LookupName(&f.own, id, name, true, 1);
    if (amongArguments) {
      LookupName(&f.args, id, name, true, 1);
      ++f.argumentCount;
    } else if (!LookupName(&f.args, id, name, false, 0)) {
      LookupName(&f.locals, id, name, true, 1);
    }
  }
}

int CompileFunction(CellIndex form, int target, NameList* globals, std::string* cFunctionName,
                    int* argumentCount) {
  *cFunctionName = "NULL";
  *argumentCount = 0;
  if (form == NilCell) { // a definition without anything in it
    // The screen says nothing here; the error stream says why the run stops.
    std::fputs("Invalid function definition: no name and no argument list; the run stops.\n",
               ErrorStream());
    std::fflush(nullptr);
    std::exit(6);
  }
  if (!IsValidDefinition(form) || FunctionFileLimitReached()) return NoResult;
  // Checked before any file exists, so that the fatal exit leaves none behind.
  CellIndex params = IsPair(Cdr(form)) ? Car(Cdr(form)) : NilCell;
  if (params != NilCell && !IsPair(params)) {
    LogPrintf("\nInvalid argument list.");
    std::fflush(nullptr);
    std::exit(7);
  }

  SlotBitmap stackBits, intBits;
  intBits.words = IntStackWords;
  ResetSlots(&stackBits, &intBits);
  SuppressErrorCheck();
  FunctionParts f;
  const int fileNumber = FunctionFileCount;
  const std::string number = EncodeFileNumber(fileNumber);
  const std::string fileName = MakeUnitName(false, ".C");
  std::string bodyText;
  FILE* body = HostOpenMemory(&bodyText);
  if (!body) FatalAllocation("heap");

  CellIndex nameSymbol = Car(form);
  f.identifier = SymbolIdentifier(nameSymbol);
  f.lispName = SymbolName(nameSymbol);
  f.cName = MakeCFunctionName(f.identifier, f.lispName, number);
  f.included = CompilerSettings.combined || fileNumber >= IncludedFilesFrom;
  f.registered =
      CompilerSettings.registerFunctions && !IsLambdaName(f.lispName) &&
      (FunctionNesting == 0 || IsDeclaredGlobal(globals, f.identifier));

  SortParameters(params, f);
  ResumeErrorCheck();

  CellIndex statements = IsPair(Cdr(form)) ? Cdr(Cdr(form)) : NilCell;
  if (!IsPair(statements)) {
    std::fputs("\n\tstack [0] = NULL;\n", body);
    f.stackHigh = 0;
  } else {
    f.inlineOnly = true;
    ++FunctionNesting;
    const FormContext cx = {body,    &stackBits, &f.stackHigh, &intBits, &f.intHigh,
                            globals, &f.own,     &f.refs,      1,        1};
    for (CellIndex s = statements; IsPair(s); s = Cdr(s)) {
      if (f.result >= 0) FreeSlot(&stackBits, f.result);
      CellIndex statement = Car(s);
      if (!(IsPair(statement) && Kind(Car(statement)) == Symbol &&
            LookupBuiltin(Car(statement)) == BI_QvrCOLCOLinline))
        f.inlineOnly = false;
      int statementTarget = IsPair(Cdr(s)) ? NoValue : target;
      f.result = CompileExpr(cx, statement, statementTarget);
    }
    --FunctionNesting;
  }

  SuppressErrorCheck();
  // The memory stream fails only when its buffer cannot grow.
  const bool bodyComplete = std::fclose(body) == 0;
  if (!bodyComplete) FatalAllocation("heap");
  if (SlotOverflow) { // the whole top-level form is abandoned
    ResumeErrorCheck();
    return NoResult;
  }
  FILE* out = CreateFunctionFile(fileName);
  WritePrototypes(f);
  WriteHead(out, f);
  WriteFunctionBody(out, std::move(bodyText));
  std::string().swap(bodyText);
  WriteTail(out, f);
  CloseFunctionFile(out, fileName);
  ResumeErrorCheck();

  *cFunctionName = f.cName;
  *argumentCount = f.inlineOnly ? -1 : f.argumentCount;
  return f.result;
}
