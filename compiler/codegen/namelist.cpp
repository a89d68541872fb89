#include "codegen/namelist.h"

NameList ModuleGlobals;

bool LookupName(NameList*, const std::string&, const std::string&, bool, int) { return false; }
void FreeNameList(NameList* list) {
  if (list) *list = NameList();
}
void RegisterGlobalRef(const std::string&, const std::string&, NameList*, NameList*, NameList*, int) {}
