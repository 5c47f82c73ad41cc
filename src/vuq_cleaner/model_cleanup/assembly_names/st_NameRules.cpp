/*
 * Reads, cuts, compares and classifies names for both model forms and leaves a mark on renamed
 * elements. The functions keep no state between calls and can be used in any order. Failures
 * travel in two ways: the version-2 readers and the version-2 mark return a code, while the string
 * helpers and the format-3 functions raise. The reading of the switches does neither and goes on
 * with a harmless rule after recording the error.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"

#include <vector>

namespace st_names {

bool st_IsBlankName(const std::string& strName)
{
    // The cut works in place on a terminated string, so it gets a copy. A name with a zero byte
    // inside is judged only up to that byte.
    std::vector<char> vc(strName.begin(), strName.end());
    vc.push_back('\0');
    if (ax_StrRightCut(ST_PART_PROPERTY_MAX, vc.data()) != 0)
        AX_RAISE("ax_StrRightCut");
    // What the cut leaves may still end in controls or high bytes: only
    // graphic ASCII or a byte of 0x80 and above makes a name.
    for (const char* p = vc.data(); *p != '\0'; ++p) {
        // The conversion matters where char is signed: a byte such as 0xE9 would be negative and
        // fail the comparison with 0x20, and a name of such bytes alone would pass for blank.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c > 0x20 && c != 0x7F)
            return false;
    }
    return true;
}

std::string st_CutName(const std::string& strName, int nMax)
{
    // The length is counted in bytes, not characters. A name that fits exactly is returned
    // unchanged.
    if (nMax < 1 || strName.size() <= static_cast<size_t>(nMax))
        return strName;
    // One byte more than the limit is reserved for the terminator, and the copy is told that full
    // size. With a limit of 80, a two-byte character on bytes 80 and 81 is left out, giving 79
    // bytes.
    std::vector<char> vc(static_cast<size_t>(nMax) + 1, '\0');
    if (ax_CopyMbcsString(strName.c_str(), nMax + 1, vc.data()) != 0)
        AX_RAISE("ax_CopyMbcsString");
    return vc.data();
}

// The letters are folded by hand, so the locale has no influence and bytes from 0x80 up compare as
// they are. Neither pointer may be null.
int st_CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        // The end of the shorter string counts as 0 and sorts first: "Part" against "part1" gives
        // 0 - 49 = -49. Equal strings stop at their common terminator with 0.
        if (ca != cb || ca == '\0')
            return static_cast<int>(ca) - static_cast<int>(cb);
    }
}

bool st_IsPartType(int32_t eType)
{
    return eType == KEL_COMPONENT_TYPE_PART;
}

// General components count as assemblies. A type that is neither this nor a part fails both tests,
// so one test cannot stand for the negation of the other.
bool st_IsAssemblyType(int32_t eType)
{
    return eType == KEL_COMPONENT_TYPE_GENERAL || eType == KEL_COMPONENT_TYPE_ASSEMBLY;
}

std::string st_GetNameProperty(const mox::KxmElement* pzElement)
{
    AX_CHECK(pzElement != 0);
    std::string str;
    // A failed read is turned into an empty string, so callers cannot tell a missing property from
    // an empty one.
    if (!pzElement->GetTextProperty("$Name", &str))
        str.clear();
    return str;
}

// A name made only of spaces is not empty here, unlike in st_IsBlankName.
bool st_IsNameEmpty(const mox::KxmElement* pzElement)
{
    return st_GetNameProperty(pzElement).empty();
}

std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> st_ScopeTrees(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    AX_CHECK(!pzComponent.IsNull());
    std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> v;
    const mox::KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
    if (pzScope.IsNull())
        return v;
    // Members that do not cast to an occurrence tree are passed over, so the result holds no null
    // pointers.
    for (const auto& pzMember : pzScope->GetOccTreeRUHList().CollectMembers()) {
        mox::KxmSmartPtr<mox::KxmOccTree> pzTree;
        if (pzMember.DynamicCast(pzTree) && !pzTree.IsNull())
            v.push_back(pzTree);
    }
    return v;
}

std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> st_ScopeReps(const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    AX_CHECK(!pzComponent.IsNull());
    std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> v;
    const mox::KxmSmartPtr<mox::KxmComponentScope> pzScope = pzComponent->GetComponentScope();
    if (pzScope.IsNull())
        return v;
    // Works like st_ScopeTrees, with the same filter, on the representation list.
    for (const auto& pzMember : pzScope->GetCompRepRUHList().CollectMembers()) {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (pzMember.DynamicCast(pzRep) && !pzRep.IsNull())
            v.push_back(pzRep);
    }
    return v;
}

namespace {

// A reader of the (element, size, length, buffer) form, asked for the length
// first so that no name is ever cut.
template <class T, class F>
int st_ReadWhole(T* pz, std::string* pstrName, F pfRead)
{
    // The first call passes size 0 and no buffer and only asks for the length. A name of 300 bytes
    // then gets a buffer of 301. With length 0 the second call is skipped and the name becomes
    // empty; on an error code *pstrName keeps its old value.
    int nLength = 0;
    if (const int iRc = pfRead(pz, 0, &nLength, nullptr))
        return iRc;
    std::vector<char> vc(static_cast<size_t>(nLength > 0 ? nLength : 0) + 1, '\0');
    if (nLength > 0)
        if (const int iRc = pfRead(pz, static_cast<int>(vc.size()), nullptr, vc.data()))
            return iRc;
    pstrName->assign(vc.data());
    return 0;
}

} // namespace

int st_ReadBodyName(_AX_BODY* pzBody, std::string* pstrName)
{
    return st_ReadWhole(pzBody, pstrName, [](_AX_BODY* p, int n, int* pi, char* ac) {
        return ax_GetBodyName2(p, n, pi, ac);
    });
}

int st_ReadAssemblyName(_AX_ASSEMBLY* pzAssembly, std::string* pstrName)
{
    return st_ReadWhole(pzAssembly, pstrName, [](_AX_ASSEMBLY* p, int n, int* pi, char* ac) {
        return ax_GetAssemblyName(p, n, pi, ac);
    });
}

int st_ReadInstanceName(AX_ELEMENT* pzInstance, std::string* pstrName)
{
    return st_ReadWhole(pzInstance, pstrName, [](AX_ELEMENT* p, int n, int* pi, char* ac) {
        return ax_GetInstanceName(p, n, pi, ac);
    });
}

void st_ReadReplaceRules(ReplaceRule azRule[3], bool* pbInvalid)
{
    // The order here fixes the meaning of the index in azRule: 0 object name, 1 part name, 2 part
    // number.
    static const int s_aiSwitch[3] = {AX_SW_REPLACE_OBJECT_NAME, AX_SW_REPLACE_PART_NAME, AX_SW_REPLACE_PART_NUMBER};
    *pbInvalid = false;
    for (int i = 0; i < 3; ++i) {
        const int iValue = ax_GetSwitch(s_aiSwitch[i], nullptr);
        // The value 12 gives rule 2 with a blank source ignored, and 2 gives the same rule without
        // that protection.
        azRule[i] = {iValue % 10, iValue / 10 != 0};
        // Only the rule is reset, so 13 becomes rule 0 with bKeepIfBlank still true. The loop goes
        // on, and one bad switch does not spoil the others.
        if (azRule[i].iRule > 2) {
            ax_ErrorPush("st_ReadReplaceRules", -1, "Invalid value of switch!!", __FILE__, __LINE__);
            azRule[i].iRule = 0;
            *pbInvalid = true;
        }
    }
}

int st_SetLogInfo(AX_ELEMENT* pzElement)
{
    static const char* const NAME = "st_SetLogInfo";
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
    int32_t iMax = 0;
    // The highest id is asked of the model because the model, not the renamed element, owns the
    // new attribute.
    if (ax_GetMaxElementIndexOwner(pzModel, AX_TYPE_ATTRIBUTE, &iMax) != 0)
        return ax_Fail(NAME, 1, "ax_GetMaxElementIndexOwner");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMax + 2, AX_ATTR_LOG_INFORMATION, pzModel, &pzAttr) != 0)
        return ax_Fail(NAME, 2, "ax_CreateAttribute");
    if (ax_AttachAttribute(pzElement, pzAttr) != 0)
        return ax_Fail(NAME, 3, "ax_AttachAttribute");
    return 0;
}

void st_SetLogInfo(const mox::KxmModelSessionPtr& pzSession, const mox::KxmSmartPtr<mox::KxmComponent>& pzComponent)
{
    AX_CHECK(!pzComponent.IsNull());
    // The mark is created on the model's own component and merely refers to the renamed one. Both
    // pointers are checked before the creation, so a null one leaves no attribute behind.
    const mox::KxmSmartPtr<mox::KxmElementOwner> pzModelComponent = pzSession->GetModelComponent();
    AX_CHECK(!pzModelComponent.IsNull());
    const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzModelComponent->CreateAttribute();
    AX_CHECK(!pzAttr.IsNull());
    pzAttr->SetAttributeType(AX_ATTR_LOG_INFORMATION);
    pzAttr->InsertElementProperty("$RelElem", mox::KxmSmartPtr<mox::KxmElement>(pzComponent));
}

} // namespace st_names
