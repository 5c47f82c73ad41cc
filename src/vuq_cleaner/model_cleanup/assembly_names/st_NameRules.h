// Name rules shared by the naming steps: where each model form keeps a name,
// how long it may be, how it is cut, when it is blank, how components are
// classed and how a renamed element is marked.
#ifndef ST_NAME_RULES_H
#define ST_NAME_RULES_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>
#include <vector>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmOccTree;
} // namespace mox

namespace st_names {

// The log-information mark of an element renamed into a valid file name.
enum : int { AX_ATTR_LOG_INFORMATION = 43 };

// Version-2 body, assembly, instance and volume names; part names and part
// numbers.
const int ST_OBJECT_NAME_MAX = 80;
const int ST_PART_PROPERTY_MAX = 256;

// Nothing left once cut to 256 bytes and stripped of trailing characters
// that are not graphic ASCII.
bool st_IsBlankName(const std::string& strName);
// At most nMax bytes, never a character split (a limit below 1 keeps the
// name whole). Throws "ax_CopyMbcsString".
std::string st_CutName(const std::string& strName, int nMax);

// strcmp with the ASCII letters A to Z taken as a to z; bytes compare
// unsigned.
int st_CompareNoCase(const char* a, const char* b);

bool st_IsPartType(int32_t eType);
bool st_IsAssemblyType(int32_t eType);

// "$Name", empty when absent.
std::string st_GetNameProperty(const mox::KxmElement* pzElement);
bool st_IsNameEmpty(const mox::KxmElement* pzElement);

// The occurrence trees and representations of the component's scope, in
// scope order; none without a scope.
std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> st_ScopeTrees(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent);
std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> st_ScopeReps(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent);

// Version-2 names read whole, whatever their length. 0, or the reader's
// code.
int st_ReadBodyName(_AX_BODY* pzBody, std::string* pstrName);
int st_ReadAssemblyName(_AX_ASSEMBLY* pzAssembly, std::string* pstrName);
int st_ReadInstanceName(AX_ELEMENT* pzInstance, std::string* pstrName);

// One name-replacement switch (184 object name, 185 part name, 186 part
// number): rule v mod 10 (1 or 2 pick the source, 0 nothing), and with
// (v div 10) not 0 a blank source leaves the target alone.
struct ReplaceRule {
    int iRule;
    bool bKeepIfBlank;
};
// The three rules in switch order; a rule above 2 is recorded ("Invalid
// value of switch!!", -1), taken as 0 and reported through *pbInvalid.
void st_ReadReplaceRules(ReplaceRule azRule[3], bool* pbInvalid);

// The version-2 mark: a new model attribute of type 43, numbered two above
// the model's highest attribute id, attached to the body or assembly. 0; 1
// the id, 2 the creation, 3 the attaching (each recorded).
int st_SetLogInfo(AX_ELEMENT* pzElement);
// The format-3 mark: an attribute of type 43 of the model's own component
// related to the component through "$RelElem". Throws.
void st_SetLogInfo(const mox::KxmModelSessionPtr& pzSession, const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent);

} // namespace st_names

#endif
