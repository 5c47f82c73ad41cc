/*
 * Sorts the components of a model session into file components and inner components, gives the
 * inner ones permanent ids derived from their file's top component, and copies ids and names into
 * user properties. The sorting relies on the form of the id: three parts separated by dots, where
 * a last part other than "t" marks an inner component. Id assignment climbs the occurrence
 * structure from each inner component to a known file top and numbers the components within each
 * group. Kernel and helper failures are shown where they occur and again by the callers, which
 * stop at the first one.
 */
#include "ComponentFileFuncs.h"

#include "MarlitComponentInput.h"
#include "MarlitKernelArray.h"
#include "MarlitMessage.h"

#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <map>

namespace marlit {

namespace {

// Returns false so that a bool function can report and leave in one statement; functions returning
// a pointer call it and then return nullptr themselves.
bool st_Fail(const char* acName, int iRc, const char* acText)
{
    st_ShowError(acName, iRc, acText);
    return false;
}

} // namespace

// Empty parts are kept: "a..b" split at "." gives "a", "", "b", and an empty text gives one empty
// part. Callers that count parts depend on this.
std::vector<std::string> st_SplitString(const std::string& strText, const std::string& strSeparator)
{
    std::vector<std::string> vec;
    // An empty separator would match at iStart without advancing it, and the loop would never end.
    if (strSeparator.empty())
        return {strText};
    // Texts are UTF-8 here: a separator never starts inside a character.
    size_t iStart = 0;
    for (size_t i = strText.find(strSeparator); i != std::string::npos; i = strText.find(strSeparator, iStart)) {
        vec.push_back(strText.substr(iStart, i - iStart));
        iStart = i + strSeparator.size();
    }
    vec.push_back(strText.substr(iStart));
    return vec;
}

// An id not yet assigned counts as inner. "a.b.0" is inner, "a.b.t" is not, and neither is a
// non-empty id with any other number of parts.
bool st_IsInnerPermanentId(const std::string& strId)
{
    if (strId.empty())
        return true;
    const std::vector<std::string> vec = st_SplitString(strId, ".");
    return vec.size() == 3 && vec[2] != "t";
}

// Keeps the first two parts and replaces the third: "a.b.t" with index 2 gives "a.b.2". A top id
// without exactly three parts yields an empty string.
std::string st_MakeInnerPermanentId(const std::string& strTopId, int iIndex)
{
    const std::vector<std::string> vec = st_SplitString(strTopId, ".");
    if (vec.size() != 3)
        return std::string();
    return vec[0] + "." + vec[1] + "." + std::to_string(iIndex);
}

// Failure is signalled by an empty string, never by an exception. If constructing the static
// generator throws, the next call tries again.
std::string st_CreateUuidString()
{
    try {
        static boost::uuids::random_generator s_zGenerator;
        return boost::uuids::to_string(s_zGenerator());
    } catch (...) {
        return std::string();
    }
}

// Both lists are cleared first and refilled in the order the kernel delivers. After a failure they
// may be empty or partly filled, so use them only when the result is true.
bool st_CollectComponent(mox::KxmModelSession* pzSession, std::vector<mox::KxmComponent*>& vecFileComponents,
                         std::vector<mox::KxmComponent*>& vecInnerComponents)
{
    static const char* const NAME = "st_CollectComponent";
    vecFileComponents.clear();
    vecInnerComponents.clear();
    int n = 0;
    KernelArray<mox::KxmComponent*> apz;
    if (q3_CollectAllComponentInModel(pzSession, &n, apz.Out()) != 0)
        return st_Fail(NAME, 12, "q3_CollectAllComponentInModel");
    bool bAnyId = false;
    for (int i = 0; i < n && !bAnyId; ++i) {
        int nLength = 0;
        // Asks for the length only, without a buffer. A positive code is an error; a negative one
        // just means that no id was found here.
        const int iRc = q3_GetComponentPermanentId(apz[i], 0, &nLength, nullptr);
        if (iRc > 0)
            return st_Fail(NAME, iRc, "q3_GetComponentPermanentId");
        bAnyId = iRc == 0 && nLength > 0;
    }
    // Without this case a model with no ids at all would have everything but its top sorted as
    // inner, since an empty id counts as inner.
    if (!bAnyId) {
        for (int i = 0; i < n; ++i)
            vecFileComponents.push_back(apz[i]);
        return true;
    }
    mox::KxmComponent* pzTop = ComponentFileFuncs::GetTopComponent(pzSession);
    if (pzTop == nullptr)
        return st_Fail(NAME, 1, "ComponentFileFuncs::GetTopComponent");
    for (int i = 0; i < n; ++i) {
        // The top component belongs to the file list whatever its id says, even when it is empty.
        if (apz[i] == pzTop) {
            vecFileComponents.push_back(apz[i]);
            continue;
        }
        std::string strId;
        if (!ComponentFileFuncs::GetComponentPermanentId(apz[i], strId))
            return st_Fail(NAME, 1, "ComponentFileFuncs::GetComponentPermanentId");
        (st_IsInnerPermanentId(strId) ? vecInnerComponents : vecFileComponents).push_back(apz[i]);
    }
    return true;
}

// Finds the components that directly use this one: from each occurrence tree to its root, to the
// occurrences derived from it, then through the parent instance to the parent occurrence and its
// original component. The set removes duplicates when a parent holds several instances. vecOut is
// replaced only on success, and an empty result is not an error here.
bool st_GetParentComponents(mox::KxmComponent* pzComponent, std::vector<mox::KxmComponent*>& vecOut)
{
    static const char* const NAME = "st_GetParentComponents";
    std::set<mox::KxmComponent*> setParents;
    int nTree = 0;
    KernelArray<mox::KxmOccTree*> apzTree;
    if (const int iRc = q3_GetComponentAllOccTree(pzComponent, &nTree, apzTree.Out()))
        return st_Fail(NAME, iRc, "q3_GetComponentAllOccTree");
    for (int i = 0; i < nTree; ++i) {
        mox::KxmOccurrence* pzRoot = nullptr;
        if (const int iRc = q3_GetOccTreeRootOccurrence(apzTree[i], &pzRoot))
            return st_Fail(NAME, iRc, "q3_GetOccTreeRootOccurrence");
        int nDerived = 0;
        KernelArray<mox::KxmOccurrence*> apzDerived;
        if (const int iRc = q3_GetOccurrenceAllDerivedOccurrence(pzRoot, &nDerived, apzDerived.Out()))
            return st_Fail(NAME, iRc, "q3_GetOccurrenceAllDerivedOccurrence");
        for (int j = 0; j < nDerived; ++j) {
            mox::KxmOccInst* pzInst = nullptr;
            int iRc = q3_GetOccurrenceParentOccInst(apzDerived[j], &pzInst);
            if (iRc > 0)
                return st_Fail(NAME, iRc, "q3_GetOccurrenceParentOccInst");
            // An occurrence without a parent instance is not placed under anything and adds no
            // parent.
            if (pzInst == nullptr)
                continue;
            mox::KxmOccurrence* pzParent = nullptr;
            if ((iRc = q3_GetOccInstParentOccurrence(pzInst, &pzParent)) > 0)
                return st_Fail(NAME, iRc, "q3_GetOccInstParentOccurrence");
            mox::KxmComponent* pzOriginal = nullptr;
            if (pzParent != nullptr && (iRc = q3_GetOccurrenceOriginalComponent(pzParent, &pzOriginal)) > 0)
                return st_Fail(NAME, iRc, "q3_GetOccurrenceOriginalComponent");
            if (pzOriginal != nullptr)
                setParents.insert(pzOriginal);
        }
    }
    vecOut.assign(setParents.begin(), setParents.end());
    return true;
}

// Returns the component itself if it is already a file top, otherwise the first file top met while
// climbing. A null input gives null without a message; a cycle, or a chain ending before a file
// top, gives null with one.
mox::KxmComponent* st_GetInnerTopComponent(mox::KxmComponent* pzComponent,
                                           const std::set<mox::KxmComponent*>& setFileTops)
{
    static const char* const NAME = "st_GetInnerTopComponent";
    // Each step climbs one level; a structure deeper than its components
    // would be a cycle.
    std::set<mox::KxmComponent*> setSeen;
    while (pzComponent != nullptr && setFileTops.count(pzComponent) == 0) {
        if (!setSeen.insert(pzComponent).second) {
            st_Fail(NAME, 1, "invalid components structure");
            return nullptr;
        }
        std::vector<mox::KxmComponent*> vecParents;
        if (!st_GetParentComponents(pzComponent, vecParents)) {
            st_Fail(NAME, 1, "st_GetParentComponents");
            return nullptr;
        }
        if (vecParents.empty()) {
            st_Fail(NAME, 1, "invalid components structure");
            return nullptr;
        }
        // Only one parent is followed, the first in the set's pointer order, so a component used
        // in several places still ends in a single group.
        pzComponent = vecParents.front();
    }
    return pzComponent;
}

namespace ComponentFileFuncs {

bool SetInnerPermanentIdToAllInnerComponent(const std::vector<mox::KxmComponent*>& vecComponents,
                                            const std::set<mox::KxmComponent*>& setFileTops)
{
    static const char* const NAME = "ComponentFileFuncs::SetInnerPermanentIdToAllInnerComponent";
    // Grouping finishes before any id is written, so a component without a file top stops the call
    // while the model's ids are still unchanged.
    std::map<mox::KxmComponent*, std::vector<mox::KxmComponent*>> mapGroups;
    for (mox::KxmComponent* pzComponent : vecComponents) {
        mox::KxmComponent* pzTop = st_GetInnerTopComponent(pzComponent, setFileTops);
        if (pzTop == nullptr)
            return st_Fail(NAME, 1, "st_GetInnerTopComponent");
        mapGroups[pzTop].push_back(pzComponent);
    }
    for (const auto& zGroup : mapGroups) {
        std::string strTopId;
        if (!GetComponentPermanentId(zGroup.first, strTopId))
            return st_Fail(NAME, 1, "ComponentFileFuncs::GetComponentPermanentId");
        // Numbering restarts for each top and follows the order of vecComponents: three components
        // under "a.b.t" become "a.b.0", "a.b.1" and "a.b.2". Ids in different groups differ only
        // through the first two parts of their top's id.
        int j = 0;
        for (mox::KxmComponent* pzComponent : zGroup.second) {
            const std::string strId = st_MakeInnerPermanentId(strTopId, j++);
            if (const int iRc = q3_SetComponentPermanentId(pzComponent, strId.c_str()))
                return st_Fail(NAME, iRc, "q3_SetComponentPermanentId");
        }
    }
    return true;
}

// Each component's user properties are read, amended and handed back as a whole map, so entries
// not touched here are passed on too. A failure stops the loop, and components already handled
// keep their new properties.
bool SetUserAttributeForAdapter(const std::vector<mox::KxmComponent*>& vecComponents)
{
    static const char* const NAME = "ComponentFileFuncs::SetUserAttributeForAdapter";
    for (mox::KxmComponent* pzComponent : vecComponents) {
        std::string strId, strName;
        PropertyMap mapUser;
        if (!GetComponentPermanentId(pzComponent, strId))
            return st_Fail(NAME, 1, "GetComponentPermanentId");
        if (!GetComponentName(pzComponent, strName))
            return st_Fail(NAME, 1, "GetComponentName");
        if (!GetComponentUserProperty(pzComponent, mapUser))
            return st_Fail(NAME, 1, "GetComponentUserProperty");
        // A known id overwrites both entries; an empty one leaves earlier values alone.
        if (!strId.empty()) {
            mapUser["AdapterCommon_Identifier"] = strId;
            mapUser["AdapterCommon_TBKFileName"] = strId;
        }
        // Unlike the id entries, a file name already present wins; the component name only fills a
        // missing or empty one.
        const auto it = mapUser.find("AdapterCommon_FileName");
        if (!strName.empty() && (it == mapUser.end() || it->second.empty()))
            mapUser["AdapterCommon_FileName"] = strName;
        if (!SetComponentUserProperty(pzComponent, mapUser))
            return st_Fail(NAME, 1, "SetComponentUserProperty");
    }
    return true;
}

} // namespace ComponentFileFuncs

} // namespace marlit
