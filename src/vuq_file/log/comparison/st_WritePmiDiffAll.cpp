/*
 * Writes the PMI differences of two compared models to the comparison log, from results stored as
 * attributes. st_WritePmiDiffAll sorts the attributes into those without a counterpart and those
 * that form a source and target pair under one correspondence id, and checks that the pairs are
 * complete before it writes anything. The two kinds then go to st_WritePmiNoCorre and
 * st_WritePmiDiffEach, which read the result from the attribute again and describe each PMI
 * through st_WritePmiInfo. A difference group function must be registered beforehand, or both
 * fail. Failing steps return their own number or throw into the guard around each function.
 */
#include "vuq_file/log/comparison/st_WritePmiDiffAll.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"
#include "vuq_element/annotation/q3_GetAnnType.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_GetPMIPosition.h"
#include "vuq_file/log/comparison/st_GetPmiTypeName.h"
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <string>

using mox::KxmSmartPtr;

namespace {

// The two annotation types that have a subtype; st_SubTypeOf gives an empty string for others.
enum : int { AX_PMI_TYPE_NOTE = 100, AX_PMI_TYPE_FREE_SYMBOL = 110 };
// Longer names are cut to this many bytes before they are written.
const size_t s_nMaxPmiName = 1023;

// One comparison result as read from its attribute. The -1 values stand until st_ReadResult has
// filled it.
struct st_PmiResult {
    // Shared by the source and the target result of a pair, and the key by which
    // st_WritePmiDiffAll brings them together.
    int iCorreId = -1;
    int eTargetType = -1;
    KxmSmartPtr<mox::KxmElement> pzElem;
    KRK_COMP_ATTR_RESULT zResult;
};

// Callers give up when this is false and do not use what z then holds.
bool st_ReadResult(const KxmSmartPtr<mox::KxmAttribute>& pzAttr, st_PmiResult& z)
{
    return q3_GetPmiAttrCompResultOn1To1ElemData(pzAttr, &z.iCorreId, &z.eTargetType, &z.pzElem, &z.zResult) == 0;
}

// The PMI element of a result as an annotation handle; null when it is no
// PMI attribute.
AX_ELEMENT* st_PmiHandle(const KxmSmartPtr<mox::KxmElement>& pzElem)
{
    KxmSmartPtr<mox::KxmAttribute> pzAttr;
    if (pzElem.IsNull() || !pzElem.DynamicCast(pzAttr))
        return nullptr;
    return vuq::KelElementCast::GetQox2Attribute(pzAttr);
}

// A subtype that cannot be determined is an empty string, while a failing query throws, to be
// caught by the guard in st_WritePmiInfo.
std::string st_SubTypeOf(AX_ELEMENT* pzPmi, int iType)
{
    int bFound = 0;
    if (iType == AX_PMI_TYPE_FREE_SYMBOL) {
        AX_ELEMENT** apzElem = nullptr;
        int nElem = 0;
        if (q3_GetFreeSymbolElem(pzPmi, &apzElem, &nElem, &bFound) != 0)
            KXU_THROW("q3_GetFreeSymbolElem");
        std::string str;
        // Only a symbol made of exactly one element can have a marker subtype; with two elements
        // the string stays empty.
        if (bFound != 0 && nElem == 1 && apzElem[0] != nullptr) {
            int iMarker = 0;
            int bMarker = 0;
            if (q3_GetFreeSymbolElem2DMarkerType(apzElem[0], &iMarker, &bMarker) != 0) {
                // The array has to be released before the throw, since nothing else owns it.
                ax_free(reinterpret_cast<void**>(&apzElem));
                KXU_THROW("q3_GetFreeSymbolElem2DMarkerType");
            }
            if (bMarker != 0)
                str = st_GetMarkerTypeName(iMarker);
        }
        if (apzElem != nullptr)
            ax_free(reinterpret_cast<void**>(&apzElem));
        return str;
    }
    if (iType == AX_PMI_TYPE_NOTE) {
        int iNote = 0;
        if (q3_GetNoteType(pzPmi, &iNote, &bFound) != 0)
            KXU_THROW("q3_GetNoteType");
        return bFound != 0 ? st_GetNoteSubTypeName(iNote) : "";
    }
    return std::string();
}

// The difference group of the PMI's owner from the registered function.
bool st_DiffGroupOf(const KxmSmartPtr<mox::KxmElement>& pzPmi, int32_t* piGroup)
{
    // Without a registered function *piGroup stays untouched, and the callers turn the false into
    // their own error numbers, 20 and 15.
    Q3_GET_DIFF_GROUP_FUNC pfn = q3_GetGetDiffGroupFunc();
    if (pfn == nullptr)
        return false;
    // The group belongs to the owner, not to the PMI itself. pzPmi must not be null here; both
    // callers assert that first.
    KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzPmi->GetElementOwner();
    *piGroup = pfn(pzOwner.Get());
    return true;
}

} // namespace

// Collects name, type, subtype and position first and writes last, so a failing query leaves no
// partial element in the log.
int st_WritePmiInfo(const char* acTag, AX_ELEMENT* pzPmi)
{
    return KXU_GUARD_RC("st_WritePmiInfo", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(pzPmi != nullptr);
        char* pcName = nullptr;
        int bFound = 0;
        if (q3_GetAnnFeatureName(pzPmi, &pcName, &bFound) != 0)
            KXU_THROW("q3_GetAnnFeatureName");
        // A PMI without a name is written with an empty one. A missing type, by contrast, is an
        // error further down.
        std::string strName = bFound != 0 && pcName != nullptr ? pcName : "";
        // The name was copied into the string above, so the buffer can go before any later step
        // throws.
        if (pcName != nullptr)
            ax_free(reinterpret_cast<void**>(&pcName));
        if (strName.size() > s_nMaxPmiName)
            strName.resize(s_nMaxPmiName);
        int iType = 0;
        if (q3_GetAnnType(pzPmi, &iType, &bFound) != 0 || bFound == 0)
            KXU_THROW("q3_GetAnnType");
        const std::string strSubType = st_SubTypeOf(pzPmi, iType);
        double adPos[3] = {0.0, 0.0, 0.0};
        if (st_GetPMIPosition(pzPmi, adPos) != 0)
            KXU_THROW("st_GetPMIPosition");
        const RkdAttrList azAttr{{"name", strName},         {"type", st_GetPmiTypeName(iType)},
                                 {"subType", strSubType},   {"x", RkdFmtLf(adPos[0])},
                                 {"y", RkdFmtLf(adPos[1])}, {"z", RkdFmtLf(adPos[2])}};
        if (st_RkdWriteElement(acTag, azAttr) != 0)
            KXU_THROW("ax_LogOpenTag2");
        return 0;
    });
}

int st_WritePmiNoCorre(const KxmSmartPtr<mox::KxmAttribute>& pzAttr)
{
    static const char* const acName = "st_WritePmiNoCorre";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        st_PmiResult z;
        if (!st_ReadResult(pzAttr, z))
            return ax_Fail(acName, 10, "q3_GetPmiAttrCompResultOn1To1ElemData");
        KXU_ASSERT(!z.pzElem.IsNull() && "pzPmiElem");
        // A result of another type is no error: nothing is written and the call succeeds.
        if (z.zResult.m_eType != KRK_ATTR_RESULT_TYPE_NO_CORRE)
            return 0;
        int32_t iGroup = 0;
        // Fetched before the tag is opened, so a missing function does not leave an open
        // "NoCorrePMI" behind.
        if (!st_DiffGroupOf(z.pzElem, &iGroup))
            return ax_Fail(acName, 20, "q3_GetGetDiffGroupFunc");
        RkdOpenElement zNoCorre("NoCorrePMI");
        if (zNoCorre.Open({{"diffGroup", RkdFmtU32(iGroup)}, {"reason", z.zResult.m_strText}}) != 0)
            return ax_Fail(acName, 40, "ax_LogOpenTagTwoAttr");
        AX_ELEMENT* pzPmi = st_PmiHandle(z.pzElem);
        // Anything but 0 counts as source, the same rule by which st_WritePmiDiffAll sorts the
        // sides; the two tests must stay in step.
        if (pzPmi == nullptr ||
            st_WritePmiInfo(z.zResult.m_iIsSource != 0 ? "SourcePMI" : "TargetPMI", pzPmi) != 0)
            return ax_Fail(acName, 50, "st_WritePmiInfo");
        // Closed explicitly so that a failed write can be reported as 60.
        if (zNoCorre.Close() != 0)
            return ax_Fail(acName, 60, "ax_LogCloseTag");
        return 0;
    });
}

// The argument order decides the tags: the first attribute is written as "SourcePMI", the second
// as "TargetPMI", without looking up the side again.
int st_WritePmiDiffEach(const KxmSmartPtr<mox::KxmAttribute>& pzSource, const KxmSmartPtr<mox::KxmAttribute>& pzTarget)
{
    static const char* const acName = "st_WritePmiDiffEach";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        st_PmiResult az[2];
        if (!st_ReadResult(pzSource, az[0]) || !st_ReadResult(pzTarget, az[1]))
            return ax_Fail(acName, 10, "q3_GetPmiAttrCompResultOn1To1ElemData");
        for (const st_PmiResult& z : az)
            if (z.eTargetType != KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI)
                KXU_THROW("aeTargetType[i] == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI");
        // The two must come from the same correspondence; a mix-up by the caller ends in the
        // exception code before any output.
        if (az[0].iCorreId != az[1].iCorreId)
            KXU_THROW("aiCorreId[0] == aiCorreId[1]");
        if (az[0].eTargetType != az[1].eTargetType)
            KXU_THROW("aeTargetType[0] == aeTargetType[1]");
        if (az[0].zResult.m_eType != az[1].zResult.m_eType)
            KXU_THROW("azCompResult[0].m_eType == azCompResult[1].m_eType");
        KXU_ASSERT(!az[0].pzElem.IsNull() && !az[1].pzElem.IsNull());
        int32_t iGroup = 0;
        // Only the source PMI's owner is asked; its group stands for the whole pair.
        if (!st_DiffGroupOf(az[0].pzElem, &iGroup))
            return ax_Fail(acName, 15, "q3_GetGetDiffGroupFunc");
        RkdOpenElement zDiff("DiffPMI");
        if (zDiff.Open({{"diffGroup", RkdFmtU32(iGroup)}}) != 0)
            return ax_Fail(acName, 20, "ax_LogOpenTagOneAttr");
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzPmi = st_PmiHandle(az[i].pzElem);
            if (pzPmi == nullptr)
                KXU_THROW("!pzAttr.IsNull()");
            if (st_WritePmiInfo(i == 0 ? "SourcePMI" : "TargetPMI", pzPmi) != 0)
                return ax_Fail(acName, i == 0 ? 30 : 40, "st_WritePmiInfo");
        }
        // st_OutputAttrDiff takes both results as one array, source at index 0 and target at index
        // 1.
        const KRK_COMP_ATTR_RESULT azResult[2] = {az[0].zResult, az[1].zResult};
        if (st_OutputAttrDiff(azResult) != 0)
            return ax_Fail(acName, 50, "st_OutputAttrDiff");
        if (zDiff.Close() != 0)
            return ax_Fail(acName, 900, "ax_LogCloseTag");
        return 0;
    });
}

// Takes the attributes in any order. The maps sort them by id, so the elements come out in
// ascending id order whatever the input order was.
int st_WritePmiDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                       const RkdElemSet& setTargetRep)
{
    static const char* const acName = "st_WritePmiDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // Without counterpart, per side (0 source, 1 target), by id.
        std::multimap<int, KxmSmartPtr<mox::KxmAttribute>> amapNoCorre[2];
        // One attribute per id and side: emplace keeps the first and does not enter a later one
        // with the same id. Results without a counterpart use multimaps instead, where equal ids
        // are all kept.
        std::map<int, KxmSmartPtr<mox::KxmAttribute>> mapCorreIdToAttrInSource;
        std::map<int, KxmSmartPtr<mox::KxmAttribute>> mapCorreIdToAttrInTarget;
        // The ids found on either side, against which both maps are checked after the loop.
        std::set<int> setCorreId;
        for (AX_ELEMENT* pzHandle : apzAttr) {
            KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
            st_PmiResult z;
            if (pzAttr.IsNull() || !st_ReadResult(pzAttr, z))
                return ax_Fail(acName, 10, "q3_GetPmiAttrCompResultOn1To1ElemData");
            KXU_ASSERT(!z.pzElem.IsNull() && "pzElem");
            if (z.zResult.m_eType == KRK_ATTR_RESULT_TYPE_NO_CORRE) {
                // A side that was not recorded counts as source.
                amapNoCorre[z.zResult.m_iIsSource == 0 ? 1 : 0].emplace(z.iCorreId, pzAttr);
                // These must stay out of setCorreId: they have no partner, so the size checks
                // below would throw.
                continue;
            }
            int bIsSource = 0;
            KxmSmartPtr<mox::KxmOccTree> pzTree;
            KxmSmartPtr<mox::KxmOccurrence> pzRoot;
            // A PMI owned by an occurrence tree gets its side from the root's component. With
            // another owner, or a tree without a root, the side is looked up in the two sets
            // passed in.
            if (z.pzElem->GetElementOwner().DynamicCast(pzTree))
                pzRoot = pzTree->GetRootOccurrence();
            if (!pzRoot.IsNull()) {
                if (st_GetComponentSourceOrTarget(pzRoot->GetComponent(), &bIsSource) != 0)
                    return ax_Fail(acName, 20, "st_GetComponentSourceOrTarget");
            } else {
                KxmSmartPtr<mox::KxmAttribute> pzPmi;
                // The cast only checks that the element is a PMI attribute; the lookup that
                // follows works on pzAttr.
                if (!z.pzElem.DynamicCast(pzPmi))
                    return ax_Fail(acName, 25, "pzPMI.IsNull()");
                if (st_GetRkdAttrSourceOrTarget(pzAttr, setSourceRep, setTargetRep, &bIsSource) != 0)
                    return ax_Fail(acName, 30, "st_GetRkdAttrSourceOrTarget");
            }
            (bIsSource != 0 ? mapCorreIdToAttrInSource : mapCorreIdToAttrInTarget).emplace(z.iCorreId, pzAttr);
            setCorreId.insert(z.iCorreId);
        }
        // Both maps hold only ids from the set, so equal sizes mean that every id has both sides.
        // Source ids {1, 2} and target ids {1, 3} give a set of 3 against maps of 2, and the call
        // throws with nothing written yet.
        if (setCorreId.size() != mapCorreIdToAttrInSource.size())
            KXU_THROW("setCorreId.size() == mapCorreIdToAttrInSource.size()");
        if (setCorreId.size() != mapCorreIdToAttrInTarget.size())
            KXU_THROW("setCorreId.size() == mapCorreIdToAttrInTarget.size()");
        // All source entries come before the target ones, and the index also selects the error
        // number, 60 or 70.
        for (int iSide = 0; iSide < 2; ++iSide)
            for (const auto& zEntry : amapNoCorre[iSide])
                if (st_WritePmiNoCorre(zEntry.second) != 0)
                    return ax_Fail(acName, iSide == 0 ? 60 : 70, "st_WritePmiNoCorre");
        // Every entry sorted in here has the type that st_WritePmiNoCorre writes, so the sum
        // matches the elements written above.
        const int32_t nNoCorre = static_cast<int32_t>(amapNoCorre[0].size() + amapNoCorre[1].size());
        if (st_RkdWriteElement("NoCorrePMINum", {{"number", RkdFmtLd(nNoCorre)}}) != 0)
            return ax_Fail(acName, 100, "ax_LogOpenTagOneAttr");
        // The size checks guarantee both entries, so the [] lookups find an attribute and do not
        // insert a null one.
        for (int iId : setCorreId)
            if (st_WritePmiDiffEach(mapCorreIdToAttrInSource[iId], mapCorreIdToAttrInTarget[iId]) != 0)
                return ax_Fail(acName, 110, "st_WritePmiDiffEach");
        // Written even when there are no pairs, then with number 0.
        if (st_RkdWriteElement("DiffPMINum", {{"number", RkdFmtLd(static_cast<int32_t>(setCorreId.size()))}}) != 0)
            return ax_Fail(acName, 120, "ax_LogOpenTagOneAttr");
        return 0;
    });
}
