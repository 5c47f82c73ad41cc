/*
 * Reads the results of a source and a target attribute through one reader function and checks that
 * the two describe the same correspondence, target type and result type before a writer uses them.
 */
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

void RkdReadResultPair(RkdAttrResultReader pfRead, const char* acReader, int eTargetType,
                       const mox::KxmSmartPtr<mox::KxmAttribute>& pzSource,
                       const mox::KxmSmartPtr<mox::KxmAttribute>& pzTarget, mox::KxmSmartPtr<mox::KxmElement> apzElem[2],
                       KRK_COMP_ATTR_RESULT azCompResult[2])
{
    int aiCorreId[2] = {0, 0};
    // The types start at -1, so a reader that reports success without setting them does not match
    // a target type such as 0 for a vertex.
    int aeTargetType[2] = {-1, -1};
    const mox::KxmSmartPtr<mox::KxmAttribute>* apzAttr[2] = {&pzSource, &pzTarget};
    for (int i = 0; i < 2; ++i) {
        if (pfRead(*apzAttr[i], &aiCorreId[i], &aeTargetType[i], &apzElem[i], &azCompResult[i]) != 0)
            throw KxuRuntimeErrorWithMsg(acReader, __FILE__, __LINE__);
        KXU_ASSERT(aeTargetType[i] == eTargetType);
    }
    KXU_ASSERT(aiCorreId[0] == aiCorreId[1]);
    KXU_ASSERT(aeTargetType[0] == aeTargetType[1]);
    KXU_ASSERT(azCompResult[0].m_eType == azCompResult[1].m_eType);
}

RkdDiffSummary::RkdDiffSummary() = default;

RkdDiffSummary::~RkdDiffSummary() = default;
