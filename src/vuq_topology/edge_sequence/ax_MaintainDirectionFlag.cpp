/*
 * Walks the loops of a face, tests each with ax_dblpcl and has the flags of a broken one worked
 * out again, uv-curve by uv-curve. On the face level a loop that fails is a warning and the walk
 * goes on; on the loop level the first failing read or write ends the work, and flags written
 * before it stay. Both walks follow a ring and end when the next element is null or the first one
 * again.
 */
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>


int ax_RecoverDirectionFlag(AX_ELEMENT* pzLoop, int* pbChanged)
{
    static const char* const acName = "ax_RecoverDirectionFlag";
    if (pbChanged != nullptr)
        *pbChanged = 0;
    int iType = -1;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 1, "ax_GetLoopType");
    if (iType == AX_LOOP_VERTEX)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetLoopFirstUvc");

    AX_ELEMENT* pzUvc = pzFirst;
    while (pzUvc != nullptr) {
        int iOld = AX_DIR_UNKNOWN;
        if ((iRc = ax_GetUvcDirectionFlag(pzUvc, &iOld)) != 0)
            return ax_Fail(acName, iRc, "ax_GetUvcDirectionFlag");
        // With flag 0 the direction comes from the loop's topology alone.
        if ((iRc = ax_SetUvcDirectionFlag(pzUvc, AX_DIR_UNKNOWN)) != 0)
            return ax_Fail(acName, iRc, "ax_SetUvcDirectionFlag");
        int iNew = AX_DIR_UNKNOWN;
        // A failure here is no reason to stop: the flag becomes 0, and the remaining uv-curves
        // still get theirs. If the old flag was 0 as well, nothing counts as changed.
        if (ax_getdir(pzUvc, &iNew) != 0) {
            ax_Warn(acName, 0, "ax_getdir");
            iNew = AX_DIR_UNKNOWN;
        }
        if ((iRc = ax_SetUvcDirectionFlag(pzUvc, iNew)) != 0)
            return ax_Fail(acName, iRc, "ax_SetUvcDirectionFlag");
        // Compared with the flag saved before the reset, not with the 0 written in between: a
        // uv-curve going 1, 0, 1 leaves its edge's modification count alone, one going 1, 0, -1
        // raises it.
        if (iNew != iOld) {
            AX_ELEMENT* pzEdge = nullptr;
            if ((iRc = ax_GetUvcEdge(pzUvc, &pzEdge)) != 0)
                return ax_Fail(acName, iRc, "ax_GetUvcEdge");
            if (pzEdge != nullptr)
                ax_IncrementEdgeModification(pzEdge);
            if (pbChanged != nullptr)
                *pbChanged = 1;
        }
        AX_ELEMENT* pzNext = nullptr;
        if ((iRc = ax_GetUvcNextInLoop(pzUvc, &pzNext)) != 0)
            return ax_Fail(acName, iRc, "ax_GetUvcNextInLoop");
        pzUvc = pzNext == pzFirst ? nullptr : pzNext;
    }
    return 0;
}

int ax_MaintainDirectionFlag(AX_ELEMENT* pzFace, int* pbChanged)
{
    static const char* const acName = "ax_MaintainDirectionFlag";
    if (pbChanged != nullptr)
        *pbChanged = 0;
    AX_ELEMENT* pzFirst = nullptr;
    int iRc = ax_GetFaceFirstLoop(pzFace, &pzFirst);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetFaceFirstLoop");

    AX_ELEMENT* pzLoop = pzFirst;
    while (pzLoop != nullptr) {
        int bBroken = 0;
        int32_t iEdge1 = 0, iEdge2 = 0;
        const int iTest = ax_dblpcl(pzLoop, &bBroken, &iEdge1, &iEdge2);
        if (iTest != 0) {
            ax_Warn(acName, iTest, "ax_dblpcl");
        } else if (bBroken != 0) {
            int bLoopChanged = 0;
            const int iRecover = ax_RecoverDirectionFlag(pzLoop, &bLoopChanged);
            if (iRecover != 0)
                ax_Warn(acName, iRecover, "ax_RecoverDirectionFlag");
            // Taken over even when the recovery failed, because flags it changed before the
            // failure stay written and the caller has to learn of them.
            if (bLoopChanged != 0 && pbChanged != nullptr)
                *pbChanged = 1;
        }
        AX_ELEMENT* pzNext = nullptr;
        if ((iRc = ax_GetLoopNextInFace(pzLoop, &pzNext)) != 0)
            return ax_Fail(acName, iRc, "ax_GetLoopNextInFace");
        pzLoop = pzNext == pzFirst ? nullptr : pzNext;
    }
    return 0;
}
