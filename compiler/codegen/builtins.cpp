// The built-in functions of AutoLISP.
#include "codegen/builtins.h"

#include <cstring>

#include "codegen/namelist.h"
#include "common/settings.h"

// Sorted by identifier with letters folded to lower case, for the reader of
// the table; lookups go through a hash index of its rows (BuiltinIndex).
const BuiltinRecord BuiltinTable[BuiltinCount] = {
    {"abs", 0, 12},
    {"acad_colordlg", 1, 12},
    {"acad_helpdlg", 2, 12},
    {"acad_strlsort", 3, 12},
    {"action_tile", 4, 12},
    {"add_list", 5, 12},
    {"ads", 6, 12},
    {"alert", 7, 12},
    {"alloc", 8, 12},
    {"and", 9, 12},
    {"angle", 10, 12},
    {"angtof", 11, 12},
    {"angtos", 12, 12},
    {"append", 13, 12},
    {"apply", 14, 12},
    {"arx", 15, 13},
    {"arxload", 16, 13},
    {"arxunload", 17, 13},
    {"ascii", 18, 12},
    {"assoc", 19, 12},
    {"AST", 225, 12}, // *
    {"atan", 20, 12},
    {"atof", 21, 12},
    {"atoi", 22, 12},
    {"atom", 23, 12},
    {"atomsDSHfamily", 24, 12}, // atoms-family
    {"boole", 26, 12},
    {"boundp", 27, 12},
    {"caaaar", 28, 12},
    {"caaadr", 29, 12},
    {"caaar", 30, 12},
    {"caadar", 31, 12},
    {"caaddr", 32, 12},
    {"caadr", 33, 12},
    {"caar", 34, 12},
    {"cadaar", 35, 12},
    {"cadadr", 36, 12},
    {"cadar", 37, 12},
    {"caddar", 38, 12},
    {"cadddr", 39, 12},
    {"caddr", 40, 12},
    {"cadr", 41, 12},
    {"car", 42, 12},
    {"cdaaar", 43, 12},
    {"cdaadr", 44, 12},
    {"cdaar", 45, 12},
    {"cdadar", 46, 12},
    {"cdaddr", 47, 12},
    {"cdadr", 48, 12},
    {"cdar", 49, 12},
    {"cddaar", 50, 12},
    {"cddadr", 51, 12},
    {"cddar", 52, 12},
    {"cdddar", 53, 12},
    {"cddddr", 54, 12},
    {"cdddr", 55, 12},
    {"cddr", 56, 12},
    {"cdr", 57, 12},
    {"chr", 58, 12},
    {"client_data_tile", 59, 12},
    {"close", 60, 12},
    {"command", 61, 12},
    {"cond", 62, 12},
    {"cons", 63, 12},
    {"cos", 64, 12},
    {"cvunit", 65, 12},
    {"defun", 67, 12},
    {"dictnext", 68, 13},
    {"dictsearch", 69, 13},
    {"dimx_tile", 71, 12},
    {"dimy_tile", 72, 12},
    {"distance", 73, 12},
    {"distof", 74, 12},
    {"done_dialog", 75, 12},
    {"DSH", 70, 12}, // -
    {"end_image", 76, 12},
    {"end_list", 77, 12},
    {"entdel", 78, 12},
    {"entget", 79, 12},
    {"entlast", 80, 12},
    {"entmake", 81, 12},
    {"entmod", 82, 12},
    {"entnext", 83, 12},
    {"entsel", 84, 12},
    {"entupd", 85, 12},
    {"eq", 86, 12},
    {"EQU", 163, 12}, // =
    {"equal", 87, 12},
    {"eval", 88, 12},
    {"exit", 89, 12},
    {"exp", 90, 12},
    {"expand", 91, 12},
    {"expt", 92, 12},
    {"fill_image", 93, 12},
    {"findfile", 94, 12},
    {"fix", 95, 12},
    {"float", 96, 12},
    {"foreach", 97, 12},
    {"gc", 99, 12},
    {"gcd", 100, 12},
    {"get_attr", 102, 12},
    {"get_tile", 115, 12},
    {"getangle", 101, 12},
    {"getcfg", 103, 13},
    {"getcname", 104, 13},
    {"getcorner", 105, 12},
    {"getdist", 106, 12},
    {"getenv", 107, 12},
    {"getfiled", 108, 12},
    {"getint", 109, 12},
    {"getkword", 110, 12},
    {"getorient", 111, 12},
    {"getpoint", 112, 12},
    {"getreal", 113, 12},
    {"getstring", 114, 12},
    {"getvar", 116, 12},
    {"graphscr", 117, 12},
    {"grclear", 118, 12},
    {"grdraw", 119, 12},
    {"grread", 120, 12},
    {"grtext", 121, 12},
    {"grvecs", 122, 12},
    {"GTH", 154, 12}, // >
    {"GTHEQU", 153, 12}, // >=
    {"handent", 123, 12},
    {"help", 124, 13},
    {"if", 125, 12},
    {"initget", 127, 12},
    {"inters", 129, 12},
    {"itoa", 130, 12},
    {"lambda", 132, 12},
    {"last", 133, 12},
    {"length", 134, 12},
    {"list", 137, 12},
    {"listp", 138, 12},
    {"load", 139, 12},
    {"load_dialog", 140, 12},
    {"log", 141, 12},
    {"logand", 142, 12},
    {"logior", 143, 12},
    {"lsh", 144, 12},
    {"LTH", 136, 12}, // <
    {"LTHEQU", 135, 12}, // <=
    {"mapcar", 145, 12},
    {"max", 146, 12},
    {"mem", 147, 12},
    {"member", 148, 12},
    {"menucmd", 149, 12},
    {"min", 150, 12},
    {"minusp", 151, 12},
    {"mode_tile", 152, 12},
    {"namedobjdict", 155, 13},
    {"nentsel", 156, 12},
    {"nentselp", 157, 12},
    {"new_dialog", 158, 12},
    {"not", 159, 12},
    {"nth", 160, 12},
    {"null", 161, 12},
    {"numberp", 162, 12},
    {"ONEDSH", 66, 12}, // 1-
    {"ONEPLU", 126, 12}, // 1+
    {"open", 165, 12},
    {"or", 166, 12},
    {"osnap", 167, 12},
    {"PLU", 168, 12}, // +
    {"polar", 169, 12},
    {"prin1", 170, 12},
    {"princ", 171, 12},
    {"print", 172, 12},
    {"progn", 173, 12},
    {"prompt", 174, 12},
    {"quit", 175, 12},
    {"quote", 176, 12},
    {"qvrCOLCOLinline", 128, 12}, // qvr::inline
    {"qvrCOLCOLsetup", 131, 12}, // qvr::setup
    {"read", 178, 12},
    {"readDSHchar", 179, 12}, // read-char
    {"readDSHline", 180, 12}, // read-line
    {"redraw", 181, 12},
    {"regapp", 182, 12},
    {"rem", 183, 12},
    {"repeat", 184, 12},
    {"reverse", 185, 12},
    {"rtos", 186, 12},
    {"set", 187, 12},
    {"set_tile", 191, 12},
    {"setcfg", 188, 13},
    {"setfunhelp", 189, 13},
    {"setq", 190, 12},
    {"setvar", 192, 12},
    {"setview", 193, 13},
    {"sin", 194, 12},
    {"slide_image", 195, 12},
    {"SLS", 177, 12}, // /
    {"SLSEQU", 164, 12}, // /=
    {"snvalid", 196, 13},
    {"sqrt", 198, 12},
    {"ssadd", 199, 12},
    {"ssdel", 200, 12},
    {"ssget", 201, 12},
    {"ssgetfirst", 202, 13},
    {"sslength", 203, 12},
    {"ssmemb", 204, 12},
    {"ssname", 205, 12},
    {"ssnamex", 206, 13},
    {"sssetfirst", 207, 13},
    {"start_dialog", 208, 12},
    {"start_image", 209, 12},
    {"start_list", 210, 12},
    {"strcase", 211, 12},
    {"strcat", 212, 12},
    {"strlen", 213, 12},
    {"subst", 214, 12},
    {"substr", 215, 12},
    {"tablet", 216, 12},
    {"tblnext", 217, 12},
    {"tblobjname", 218, 13},
    {"tblsearch", 219, 12},
    {"term_dialog", 220, 12},
    {"terpri", 221, 12},
    {"textbox", 222, 12},
    {"textpage", 223, 12},
    {"textscr", 224, 12},
    {"TIL", 25, 12}, // ~
    {"trace", 226, 12},
    {"trans", 227, 12},
    {"type", 228, 12},
    {"unload_dialog", 229, 12},
    {"untrace", 230, 12},
    {"vector_image", 231, 12},
    {"ver", 232, 12},
    {"vmon", 233, 12},
    {"vports", 234, 12},
    {"wcmatch", 235, 12},
    {"while", 236, 12},
    {"writeDSHchar", 237, 12}, // write-char
    {"writeDSHline", 238, 12}, // write-line
    {"xdroom", 239, 12},
    {"xdsize", 240, 12},
    {"xload", 241, 12},
    {"xunload", 242, 12},
    {"zerop", 243, 12},
};

int FoldedChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

// Exact but for the first character, which is compared without regard to case.
static bool SameFirstFolded(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  if (n == 0) return true;
  return FoldedChar(a[0]) == FoldedChar(b[0]) && std::memcmp(a.data() + 1, b + 1, n - 1) == 0;
}

// The table's rows by the hash of their identifier (first character folded):
// no two rows are equal ignoring case, so the row a name matches is the
// one a search in folded order would find.
static const int BuiltinSlots = 1024;
static int16_t BuiltinIndex[BuiltinSlots]; // row + 1, 0 free

static void BuildBuiltinIndex() {
  for (int r = 0; r < BuiltinCount; ++r) {
    const char* name = BuiltinTable[r].identifier;
    size_t i = IdentifierHash(name, std::strlen(name)) & (BuiltinSlots - 1);
    while (BuiltinIndex[i] != 0) i = (i + 1) & (BuiltinSlots - 1);
    BuiltinIndex[i] = static_cast<int16_t>(r + 1);
  }
}

static const BuiltinRecord* FindBuiltinRow(const std::string& identifier) {
  static bool built = false;
  if (!built) {
    built = true;
    BuildBuiltinIndex();
  }
  for (size_t i = IdentifierHash(identifier.data(), identifier.size()) & (BuiltinSlots - 1);;
       i = (i + 1) & (BuiltinSlots - 1)) {
    const int row = BuiltinIndex[i];
    if (row == 0) return nullptr;
    if (SameFirstFolded(identifier, BuiltinTable[row - 1].identifier)) return &BuiltinTable[row - 1];
  }
}

int LookupBuiltinName(const std::string& identifier) {
  if (CompilerSettings.lispCompilerSupport) {
    if (SameFirstFolded(identifier, "special")) return SpecialId;
    if (SameFirstFolded(identifier, "function")) return QuoteId;
  }
  // The match is exact but for the first character, so that distinct
  // symbols never meet one row.
  const BuiltinRecord* row = FindBuiltinRow(identifier);
  if (row && row->firstRelease <= CompilerSettings.release) return row->id;
  return UserFunctionId;
}

int LookupBuiltin(CellIndex symbolCell) {
  if (symbolCell <= 0 || Kind(symbolCell) != Symbol) return UserFunctionId;
  return LookupBuiltinName(SymbolIdentifier(symbolCell));
}

bool IsExtSubrName(const std::string& identifier) {
  return SameFirstFolded(identifier, "AcadDSHcolordlg") ||
         SameFirstFolded(identifier, "AcadDSHhelpdlg") ||
         SameFirstFolded(identifier, "AcadDSHstrlsort");
}

bool IsSubrName(const std::string& identifier) {
  return LookupBuiltinName(identifier) != UserFunctionId && !IsExtSubrName(identifier);
}

std::string BuiltinCName(int id) {
  static const struct {
    int id;
    const char* name;
  } fixed[] = {
      {225, "LSP_Times"},     {168, "LSP_Plus"},        {70, "LSP_Minus"},
      {177, "LSP_Divide"},    {126, "LSP_OnePlus"},     {66, "LSP_OneMinus"},
      {136, "LSP_LessThan"},  {135, "LSP_LessEqual"},   {154, "LSP_MoreThan"},
      {153, "LSP_MoreEqual"}, {163, "LSP_NumEq"},       {164, "LSP_NumNotEq"},
      {25, "LSP_BitNot"},     {24, "LSP_AtomsFamily"},  {179, "LSP_ReadChar"},
      {180, "LSP_ReadLine"},  {237, "LSP_WriteChar"},   {238, "LSP_WriteLine"},
      {211, "LSP_StrCase"},   {212, "LSP_StrCat"},      {213, "LSP_StrLen"},
      {215, "LSP_SubStr"},
  };
  for (const auto& f : fixed)
    if (f.id == id) return f.name;
  for (const BuiltinRecord& row : BuiltinTable) {
    if (row.id != id) continue;
    std::string name = row.identifier;
    if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return "LSP_" + name;
  }
  return std::string(); // 98 and 197 have no runtime function
}
