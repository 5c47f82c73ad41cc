/*
 * Deletes an edge by deleting the uv-curves on it first and the edge itself last; ax_dlega2 can
 * then join the two end vertices. What the join needs is copied into two st_End records before the
 * first deletion, because an end vertex can disappear together with the edge. Afterwards the
 * vertices are looked up again by id and compared with the remembered handles. A failing step ends
 * the call with its code, and the deletions already made stay made.
 */
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"

#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_DLEGAL_NULL = 1, AX_DLEGAL_FAILED = 99 };
const int AX_MODEL_TOLERANCE_COINCIDENCE = 0;

// An end vertex of the edge as the merge needs it afterwards: handle, id,
// uses before the deletion and position.
struct st_End {
    AX_ELEMENT* pzVertex = nullptr;
    int32_t iId = 0;
    int nUse = 0;
    double adPoint[3] = {0.0, 0.0, 0.0};
    // Tells a missing point from a real one at the origin, as adPoint is (0, 0, 0) in both cases.
    bool bHasPoint = false;
};

// A null vertex gives the default record, whose use count of 0 later rules out a merge.
st_End st_EndOf(const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex)
{
    st_End z;
    if (pzVertex.IsNull())
        return z;
    z.pzVertex = vuq::st_HandleOf(pzVertex);
    ax_getidx(z.pzVertex, &z.iId);
    // The edge about to be deleted is itself one of these uses, so a count of 2 means that
    // something else uses the vertex too.
    z.nUse = static_cast<int>(pzVertex->GetTVertexList().GetSize());
    if (KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex->GetPoint()) {
        for (int k = 0; k < 3; ++k)
            z.adPoint[k] = pzPoint->GetCoord()[k];
        z.bHasPoint = true;
    }
    return z;
}

// Returns a copy of the edge's list, so the callers can delete uv-curves while they walk it. On
// failure the vector is empty and *piRc holds the code; the array is freed either way.
std::vector<AX_ELEMENT*> st_UvcOf(AX_ELEMENT* pzEdge, int* piRc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *piRc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz);
    std::vector<AX_ELEMENT*> v(apz, apz + (*piRc == 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Whether the two ends lie within the model tolerance.
bool st_Coincide(const st_End& a, const st_End& b)
{
    // A missing point or an unreadable tolerance counts as not coincident, which leaves the
    // vertices unmerged. A distance equal to the tolerance still coincides.
    double dTol = 0.0;
    if (!a.bHasPoint || !b.bHasPoint || ax_GetModelTolerance(ax_GetModel(), AX_MODEL_TOLERANCE_COINCIDENCE, &dTol) != 0)
        return false;
    const double dx = a.adPoint[0] - b.adPoint[0], dy = a.adPoint[1] - b.adPoint[1], dz = a.adPoint[2] - b.adPoint[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= dTol;
}

// The vertex of the id, when it is the one meant.
bool st_FindSame(const st_End& z)
{
    // The remembered handle may be stale by now, so it is only compared, not read through.
    AX_ELEMENT* pzFound = nullptr;
    return z.pzVertex != nullptr && ax_ckvxid(z.iId, &pzFound) == 0 && pzFound == z.pzVertex;
}

} // namespace

int ax_dlegal(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_dlegal";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DLEGAL_FAILED), [&] {
        if (vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull())
            return ax_Fail(acName, AX_DLEGAL_NULL, "NULL pointer");
        int iRc = 0;
        // The list is fetched once, before the first pass. If that fails, the vector is empty, the
        // loop is skipped and iRc still holds the code for the check after it.
        for (AX_ELEMENT* pzUvc : st_UvcOf(pzEdge, &iRc)) {
            if ((iRc = ax_deluvc(0, pzUvc)) != 0)
                return ax_Fail(acName, iRc, "ax_deluvc");
        }
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetEdgeAllUvc");
        AX_ELEMENT* pzDelete = pzEdge;
        if ((iRc = ax_deledg(&pzDelete)) != 0)
            return ax_Fail(acName, iRc, "ax_deledg");
        return 0;
    });
}

int ax_dlega2(int bKeepLoop, int bKeepFace, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "ax_dlega2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DLEGAL_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DLEGAL_NULL, "NULL pointer");
        const st_End zStart = st_EndOf(pz->GetStartVertex());
        const st_End zEnd = st_EndOf(pz->GetEndVertex());
        // Drops this function's own reference to the edge before the deletions begin.
        pz.Release();
        int iRc = 0;
        const std::vector<AX_ELEMENT*> vpzUvc = st_UvcOf(pzEdge, &iRc);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetEdgeAllUvc");
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            if ((iRc = ax_deluv2(bKeepLoop, bKeepFace, pzUvc)) != 0)
                return ax_Fail(acName, iRc, "ax_deluv2");
        }
        AX_ELEMENT* pzDelete = pzEdge;
        if ((iRc = ax_deledg(&pzDelete)) != 0)
            return ax_Fail(acName, iRc, "ax_deledg");
        // An edge that had no uv-curves is done here, and its ends are not joined however close
        // they lie.
        if (vpzUvc.empty())
            return 0;
        // Only two shared ends of a collapsed edge are joined.
        if (zStart.nUse < 2 || zEnd.nUse < 2 || zStart.pzVertex == zEnd.pzVertex || !st_Coincide(zStart, zEnd))
            return 0;
        // A vertex that is gone, or whose id now leads to another one, just cancels the merge; the
        // edge is deleted already, so the answer is 0.
        if (!st_FindSame(zStart) || !st_FindSame(zEnd))
            return 0;
        // The start vertex survives and the end vertex is merged into it.
        AX_ELEMENT* pzMerged = zEnd.pzVertex;
        if ((iRc = ax_mrrkdx(zStart.pzVertex, &pzMerged)) != 0)
            return ax_Fail(acName, iRc, "ax_mrrkdx");
        return 0;
    });
}
