/*
 * Finds which way a uv-curve runs along its edge by comparing the end vertices of that edge with
 * those of its neighbours' edges in the loop. A stored 1 or -1 is returned at once. Otherwise the
 * previous uv-curve is asked first, and the next one only if the previous cannot decide. A sense
 * found this way is stored on the uv-curve, so later calls take the short path.
 */
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

enum : int {
    // The same number as AX_DIR_AGAINST, but this is a return code; the sense itself is handed out
    // through *piDir.
    AX_GETDIR_UNDETERMINED = -1,
    AX_GETDIR_NOT_TOUCHING = 1,
    AX_GETDIR_NULL = 2,
    AX_GETDIR_NO_LOOP = 3,
    AX_GETDIR_NO_EDGE = 4,
    AX_GETDIR_EXCEPTION = 99,
};

enum : int { AX_DIR_UNKNOWN = 0, AX_DIR_ALONG = 1, AX_DIR_AGAINST = -1 };

// Vertices are compared by identity, not by position: two distinct vertices at the same point do
// not count as shared.
struct st_Ends {
    const void* pS;
    const void* pE;
};

// The start and end vertex of the uv-curve's edge; false when missing.
bool st_EndsOf(AX_ELEMENT* pzUvc, st_Ends* pzEnds)
{
    KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
    KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pz.IsNull() ? nullptr : pz->GetEdge();
    if (pzEdge.IsNull() || !pzEdge->IsSetStartVertex() || !pzEdge->IsSetEndVertex())
        return false;
    pzEnds->pS = pzEdge->GetStartVertex().GetIdentity();
    pzEnds->pE = pzEdge->GetEndVertex().GetIdentity();
    return true;
}

// The sense decided against a neighbour whose ends are n; iSharedStart is
// the sense when the start vertex is shared (1 for the previous uv-curve,
// -1 for the next). 0 when the neighbour cannot decide.
int st_DecideBy(const st_Ends& z, const st_Ends& n, int iSharedStart, int* piResult)
{
    *piResult = 0;
    // Exactly one end is shared, the start. For an edge a to b after a previous edge c to a, the
    // walk enters at a, so the sense is 1.
    if ((z.pS == n.pS && z.pE != n.pE) || (z.pS == n.pE && z.pE != n.pS))
        return iSharedStart;
    if (z.pS != n.pS && z.pS != n.pE) {
        // Only the end is shared, which reverses the sense: an edge c to b after a previous edge a
        // to b is entered at b and gives -1.
        if (z.pE == n.pS || z.pE == n.pE)
            return -iSharedStart;
        *piResult = AX_GETDIR_NOT_TOUCHING;
        return 0;
    }
    // Both ends are shared, so this neighbour fits either sense.
    return 0;
}

} // namespace

int ax_getdir(AX_ELEMENT* pzUvc, int* piDir)
{
    static const char* const acName = "ax_getdir";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_GETDIR_EXCEPTION), [&]() -> int {
        KxmSmartPtr<mox::KxmBrepTEdge> pz = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pz.IsNull() || piDir == nullptr)
            return ax_Fail(acName, AX_GETDIR_NULL, "NULL pointer");
        const int iFlag = pz->GetDirectionForVuqInternalUse();
        if (iFlag == AX_DIR_ALONG || iFlag == AX_DIR_AGAINST) {
            *piDir = iFlag;
            return 0;
        }
        if (iFlag != AX_DIR_UNKNOWN)
            return ax_Fail(acName, AX_GETDIR_NOT_TOUCHING, "invalid direction flag");

        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetPrevElement(pzUvc, AX_LIST_LOOP_UVC, &pzPrev) != 0 ||
            ax_GetNextElement(pzUvc, AX_LIST_LOOP_UVC, &pzNext) != 0 || pzPrev == nullptr || pzNext == nullptr)
            return ax_Fail(acName, AX_GETDIR_NO_LOOP, "ax_GetUvcPrevInLoop");
        // One neighbour on both sides touches both ends alike and cannot tell them apart.
        if (pzPrev == pzNext)
            return AX_GETDIR_UNDETERMINED;
        st_Ends zThis{}, zPrev{}, zNext{};
        if (!st_EndsOf(pzUvc, &zThis) || !st_EndsOf(pzPrev, &zPrev))
            return ax_Fail(acName, AX_GETDIR_NO_EDGE, "ax_GetEdgeVertices");
        int iResult = 0;
        int iDir = st_DecideBy(zThis, zPrev, AX_DIR_ALONG, &iResult);
        // A previous uv-curve that does not touch is an error at once; the next one is not asked.
        if (iResult != 0)
            return ax_Fail(acName, iResult, "no vertex shared with the previous uv-curve");
        if (iDir == 0) {
            if (!st_EndsOf(pzNext, &zNext))
                return ax_Fail(acName, AX_GETDIR_NO_EDGE, "ax_GetEdgeVertices");
            // The sense is negated for the next uv-curve: sharing the start with it means that the
            // walk leaves there, against the edge.
            iDir = st_DecideBy(zThis, zNext, AX_DIR_AGAINST, &iResult);
            if (iResult != 0)
                return ax_Fail(acName, iResult, "no vertex shared with the next uv-curve");
            if (iDir == 0)
                return AX_GETDIR_UNDETERMINED;
        }
        pz->SetDirectionForVuqInternalUse(iDir);
        *piDir = iDir;
        return 0;
    });
}
