// The function files of a run. Every one is created once, when its body is
// compiled, and written through one buffer; the run never has to look for
// its own files, so the host is asked for their names as created.
#include "output/functionfiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common/diagnostics.h"
#include "common/paths.h"
#include "host/host.h"
#include "output/compilers.h"

int FunctionFileCount = 0;
int IncludedFilesFrom = MaxFunctionFiles;
FILE* HeaderFile = nullptr;
std::string OutputBaseName;
std::string FunctionFilePrefix;

static std::set<int> AbandonedNumbers;
// The per-source files assembled so far in the run: name and host path.
static std::vector<std::pair<std::string, std::string>> AssembledFiles;

void NameOutputFiles() {
  OutputBaseName = OutputPath.substr(BaseNameStart(OutputPath));
  FunctionFilePrefix = (OutputBaseName + "_____").substr(0, 5);
}

// OutputPath's directory (with its separator) and the five-character prefix.
static std::string Stem() {
  std::string s = OutputPath + "________";
  size_t start = BaseNameStart(s);
  return s.substr(0, start) + s.substr(start, 5);
}

std::string EncodeFileNumber(int i) {
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string s(3, '0');
  s[0] = digits[(i / 1296) % 36];
  s[1] = digits[(i / 36) % 36];
  s[2] = digits[i % 36];
  if (s[0] == '0') {
    s[0] = '_';
    if (s[1] == '0') s[1] = '_';
  }
  return s;
}

std::string FunctionFileName(int number) { return Stem() + EncodeFileNumber(number) + ".C"; }

std::string MakeUnitName(bool startup, const char* extension) {
  std::string name = Stem();
  if (startup) {
    name += "__S";
  } else {
    name += EncodeFileNumber(FunctionFileCount);
    ++FunctionFileCount;
  }
  return name + extension;
}

bool FunctionFileLimitReached() {
  static bool told = false;
  if (FunctionFileCount < MaxFunctionFiles) return false;
  if (!told) {
    told = true;
    LogPrintf("\nCannot write more than %d function files in one run; "
              "the remaining functions are not compiled.\n",
              MaxFunctionFiles);
    RunFailed = true;
  }
  return true;
}

static std::string Box(int count, char byte) { return std::string(count, byte); }

// Every function file opens with these in combined mode: texts made once.
void WriteModuleHead(FILE* out, bool isMain, bool includedFunctionFile) {
  static const std::string breakable =
      "#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n"
      "//\xC4 Use the following macro for faster execution: " + Box(12, '\xC4') + "\n" +
      "//#define ERRORCHECK if (ERROR) goto ExitProc\n";
  static const std::string fast =
      "#define ERRORCHECK if (ERROR) goto ExitProc\n"
      "//\xC4 Use the following macro for slower, but breakable execution: " + Box(12, '\xC4') +
      "\n" + "//#define ERRORCHECK if (ERROR || ads_usrbrk ()) goto ExitProc\n";
  static const std::string rule60 = "//" + Box(60, '\xC4') + "\n\n";
  static const std::string rule32 = "\n//" + Box(32, '\xC4') + "\n\n";
  std::fputs("// Quelda generated source. \n\n", out);
  if (!isMain) {
    std::fputs(DebugFileCount != -1 ? breakable.c_str() : fast.c_str(), out);
    std::fputs(rule60.c_str(), out);
  }
  if (const char* pragma = FamilyOf(CompilerSettings).pragma) std::fputs(pragma, out);
  std::fputs(isMain ? "#define QVR__MAIN\n" : "#undef QVR__MAIN\n", out);
  if ((!CompilerSettings.combined || isMain) && !includedFunctionFile) {
    std::fputs("#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
               "#include <adslib.h>\n"
               "// undef one-letter symbols to avoid name collision\n"
               "#undef X\n#undef Y\n#undef Z\n#undef T\n"
               "#include \"qvr.h\"\n",
               out);
    std::fprintf(out, "#include \"%s.h\"\n", OutputBaseName.c_str());
  }
  std::fputs(rule32.c_str(), out);
}

// The function files being written, by their streams: the text written
// to the stream so far, and the parts before it. A function file is
// composed in memory and handed to the host's writer thread.
struct FunctionFileText {
  FILE* stream;
  std::unique_ptr<std::string> text; // the stream's target: its address stays
  std::vector<std::string> parts;
};
static std::vector<FunctionFileText> OpenFunctionFiles;

static FunctionFileText* Find(FILE* out) {
  for (FunctionFileText& f : OpenFunctionFiles)
    if (f.stream == out) return &f;
  return nullptr;
}

FILE* CreateFunctionFile(const std::string&) {
  auto text = std::make_unique<std::string>();
  FILE* out = HostOpenMemory(text.get());
  if (!out) FatalAllocation("heap");
  OpenFunctionFiles.push_back(FunctionFileText{out, std::move(text), {}});
  return out;
}

// The body joins the parts as it is, without a copy.
void WriteFunctionBody(FILE* out, std::string body) {
  FunctionFileText* f = Find(out);
  if (!f || std::fflush(out) != 0) FatalAllocation("heap");
  f->parts.push_back(std::move(*f->text));
  f->text->clear();
  f->parts.push_back(std::move(body));
}

void CloseFunctionFile(FILE* out, const std::string& name) {
  FunctionFileText* f = Find(out);
  // The memory stream fails only when its text cannot grow.
  if (!f || std::fclose(out) != 0) FatalAllocation("heap");
  std::vector<std::string> parts = std::move(f->parts);
  parts.push_back(std::move(*f->text));
  OpenFunctionFiles.erase(OpenFunctionFiles.begin() + (f - OpenFunctionFiles.data()));
  HostWriteTextLater(name.c_str(), std::move(parts));
}

void AbandonFunctionFiles(int first, int end) {
  SettleOutput();
  for (int i = first; i < end; ++i) {
    AbandonedNumbers.insert(i);
    HostRemoveCreated(FunctionFileName(i).c_str());
  }
}

bool IsAbandonedFileNumber(int number) { return AbandonedNumbers.count(number) != 0; }

void ClearFunctionFiles() {
  // Left over only by a run cut short; its streams are closed by whoever cut it.
  OpenFunctionFiles.clear();
  AbandonedNumbers.clear();
  AssembledFiles.clear();
}

// The name with the extension of its last component replaced.
static std::string WithExtension(const std::string& name, bool firstStop, const char* extension) {
  size_t base = BaseNameStart(name);
  size_t stop = firstStop ? name.find('.', base) : name.rfind('.');
  if (stop == std::string::npos || stop < base) stop = name.size();
  return name.substr(0, stop) + extension;
}

static bool SameFile(const std::string& path, const std::string& other) {
  std::error_code ec;
  return std::filesystem::equivalent(path, other, ec);
}

// The file of the run that creating the per-source file would destroy (a
// source, the main module, a function file still to be copied in, an
// earlier per-source file), or the empty text. Where nothing exists yet,
// nothing can be in the way.
static std::string FileInTheWay(const std::string& name, int firstFile) {
  if (!HostCreatedExists(name.c_str())) return std::string();
  const std::string path = HostCreationPath(name.c_str());
  for (const SourceNode& s : SourceList)
    if (SameFile(path, HostResolveName(s.name.c_str()))) return s.name;
  if (SameFile(path, HostCreationPath((OutputPath + ".c").c_str()))) return OutputPath + ".c";
  for (int i = firstFile; i < FunctionFileCount; ++i)
    if (!IsAbandonedFileNumber(i) && SameFile(path, HostCreationPath(FunctionFileName(i).c_str())))
      return FunctionFileName(i);
  for (const auto& done : AssembledFiles)
    if (SameFile(path, done.second)) return done.first;
  return std::string();
}

// Function files are DOS text already: their bytes go in unchanged. False
// when the file was not copied in whole (it is then kept).
static bool CopyFunctionFile(FILE* out, const std::string& part, const std::string& name) {
  FILE* in = HostOpenCreated(part.c_str());
  if (!in) {
    std::fprintf(ErrorStream(), "\nCannot open function file %s (%s); it is left out of %s.\n",
                 part.c_str(), std::strerror(errno), name.c_str());
    RunFailed = true;
    return false;
  }
  std::vector<char> buffer(1 << 16);
  bool copied = true;
  for (size_t n; copied && (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
    copied = HostWriteUntranslated(out, buffer.data(), n);
  if (std::ferror(in)) {
    std::fprintf(ErrorStream(), "\nCannot read function file %s (%s); it is left out of %s.\n",
                 part.c_str(), std::strerror(errno), name.c_str());
    RunFailed = true;
    copied = false;
  }
  std::fclose(in);
  return copied;
}

void AssembleSourceFile(const SourceNode& source, int firstFile) {
  const std::string name = WithExtension(source.name, false, ".C");
  SettleOutput(); // the function files are read back
  LogPrintf("Assembling %s...\n", name.c_str());
  const std::string taken = FileInTheWay(name, firstFile);
  if (!taken.empty()) {
    std::fprintf(ErrorStream(),
                 "\nCannot assemble %s: it would replace %s; its functions stay in their own "
                 "files.\n",
                 name.c_str(), taken.c_str());
    RunFailed = true;
    return;
  }
  FILE* out = HostCreateText(name.c_str(), "w");
  if (!out) {
    std::fprintf(ErrorStream(),
                 "\nCannot create file %s (%s); its functions stay in their own files.\n",
                 name.c_str(), std::strerror(errno));
    RunFailed = true;
    return;
  }
  AssembledFiles.emplace_back(name, HostCreationPath(name.c_str()));
  WriteModuleHead(out, false);
  const std::string header = WithExtension(source.name, true, ".h");
  if (FILE* h = HostOpenText(header.c_str())) {
    std::fprintf(out, "#include\"%s\"\n", header.c_str());
    std::fclose(h);
  }
  std::vector<std::string> copied;
  for (int i = firstFile; i < FunctionFileCount; ++i)
    if (!IsAbandonedFileNumber(i) && CopyFunctionFile(out, FunctionFileName(i), name))
      copied.push_back(FunctionFileName(i));
  // The function files go only once their copy is known to be on disk.
  if (!CloseOutputFile(out, name, "; its functions stay in their own files.")) return;
  for (const std::string& part : copied) HostRemoveCreated(part.c_str());
}
