// The walk of the joint checks over a loop: every corner, each at the start
// of its second UV curve, degenerate UV curves passed over.
#ifndef ST_LOOP_JOINT_WALK_H
#define ST_LOOP_JOINT_WALK_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"

// fnTest(pzUvc) returns 0 or a code, which is only warned of (as acTest)
// so that one bad corner leaves the rest tested. Under acName: 1
// "ax_GetNonDegenUvcFirstInLoop"; iCountCode "ax_gnuvlp"; 2
// "ax_GetNonDegenUvcNextInLoop".
template <class Test>
int st_WalkLoopJoints(const char* acName, AX_ELEMENT* pzLoop, int iCountCode, const char* acTest, Test&& fnTest)
{
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetNonDegenUvcFirstInLoop(pzLoop, &pzFirst) != 0)
        return ax_Fail(acName, 1, "ax_GetNonDegenUvcFirstInLoop");
    if (pzFirst == nullptr)
        return 0;
    // The ring comes back to its first UV curve; the count bounds a broken one.
    int nUvc = 0;
    if (ax_gnuvlp(pzLoop, &nUvc) != 0)
        return ax_Fail(acName, iCountCode, "ax_gnuvlp");
    AX_ELEMENT* pzUvc = pzFirst;
    for (int i = 0; i < nUvc; ++i) {
        if (const int iRc = fnTest(pzUvc))
            ax_Warn(acName, iRc, acTest);
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(acName, 2, "ax_GetNonDegenUvcNextInLoop");
        if (pzNext == pzFirst)
            break;
        pzUvc = pzNext;
    }
    return 0;
}

#endif
