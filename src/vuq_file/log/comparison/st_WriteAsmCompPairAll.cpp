/*
 * Keeps the process-wide list of assembly pairs and turns it into a component index and, on
 * request, a log section. The position of a pair in the list is both the index stored for its
 * components and the "diffGroup" written, so the two agree only while the list is unchanged. The
 * list has to be set before the write call, which reads it directly.
 */
#include "vuq_file/log/comparison/st_WriteAsmCompPairAll.h"

#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

RkdAsmCompPairList s_azAsmCompPair;

// One "CompareTarget" with its components. 0, iCodeInside for a failure
// inside, iCodeOpen / iCodeClose for its own tags.
int st_WriteCompareTarget(const char* acName, const char* acModelId, const RkdCompList& apzComponent, int iCodeOpen,
                          int iCodeInside, int iCodeClose)
{
    RkdOpenElement zTarget("CompareTarget");
    if (zTarget.Open({{"diffModelID", acModelId}}) != 0)
        return ax_Fail(acName, iCodeOpen, "ax_LogOpenTagOneAttr");
    for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : apzComponent) {
        // Fetched inside the loop, so a missing function is an error only when there is a
        // component to write; an empty side gives an empty "CompareTarget".
        Q3_GET_DIFF_TREE_ID_FUNC pfnGetDiffTreeID = q3_GetGetDiffTreeIDFunc();
        if (pfnGetDiffTreeID == nullptr)
            return ax_Fail(acName, iCodeInside, "q3_GetGetDiffTreeIDFunc");
        if (pzComponent.IsNull())
            return ax_Fail(acName, iCodeInside, "pzComponent.IsNull()");
        const char* acTreeId = pfnGetDiffTreeID(pzComponent.Get());
        if (st_RkdWriteElement("CompareComponent", {{"diffTreeID", acTreeId != nullptr ? acTreeId : ""}}) != 0)
            return ax_Fail(acName, iCodeInside, "ax_LogOpenTagOneAttr");
    }
    if (zTarget.Close() != 0)
        return ax_Fail(acName, iCodeClose, "ax_LogCloseTag");
    return 0;
}

} // namespace

void ax_SetRkdAsmCompPairList(const RkdAsmCompPairList& azPair)
{
    // The getter returns this same object, so its result may be passed back in and is then left as
    // it is.
    if (&azPair != &s_azAsmCompPair)
        s_azAsmCompPair = azPair;
}

// Refers to the live list, not a snapshot: the next set call changes what the caller sees.
const RkdAsmCompPairList& ax_GetRkdAsmCompPairList()
{
    return s_azAsmCompPair;
}

// Entries already in the map are kept, not cleared. Indexing and writing advance pair by pair, so
// a failure while writing pair 1 of 3 leaves pairs 0 and 1 indexed and pair 2 not.
int st_WriteAsmCompPairAll(RkdAsmCompPairIndex& mapPairIndex, bool bWrite)
{
    static const char* const acName = "st_WriteAsmCompPairAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        for (size_t i = 0; i < s_azAsmCompPair.size(); ++i) {
            const int32_t iPair = static_cast<int32_t>(i);
            const auto& zPair = s_azAsmCompPair[i];
            for (const RkdCompList* pz : {&zPair.first, &zPair.second})
                for (const KxmSmartPtr<mox::KxmComponent>& pzComponent : *pz)
                    mapPairIndex[pzComponent] = iPair;
            if (!bWrite)
                continue;
            RkdOpenElement zPairTag("AssemblyPair");
            if (zPairTag.Open({{"diffGroup", RkdFmtLd(iPair)}}) != 0)
                return ax_Fail(acName, 20, "ax_LogOpenTagOneAttr");
            if (const int iRc = st_WriteCompareTarget(acName, "Source", zPair.first, 21, 21, 22))
                return iRc;
            if (const int iRc = st_WriteCompareTarget(acName, "Target", zPair.second, 25, 26, 26))
                return iRc;
            if (zPairTag.Close() != 0)
                return ax_Fail(acName, 30, "ax_LogCloseTag");
        }
        return 0;
    });
}
