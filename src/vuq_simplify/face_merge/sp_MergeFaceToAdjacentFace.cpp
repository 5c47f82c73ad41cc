#include "vuq_simplify/face_merge/sp_MergeFaceToAdjacentFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_Connect2Faces.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

const char* const s_acName = "sp_MergeFaceToAdjacentFace";
const double ST_DEG_TO_RAD = 0.017453292519943295;

struct StCandidate {
    double dLength;
    int32_t iId;
    AX_ELEMENT* pzEdge;
    AX_ELEMENT* pzNeighbour;
};

// The other face of an edge used by the face and exactly one other face.
AX_ELEMENT* st_Neighbour(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0 || nUvc != 2)
        return nullptr;
    AX_ELEMENT* apzFace[2] = {};
    for (size_t i = 0; i < 2; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(zUvc[i], &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFace(pzLoop, &apzFace[i]) != 0)
            return nullptr;
    }
    if (apzFace[0] == pzFace && apzFace[1] != pzFace)
        return apzFace[1];
    if (apzFace[1] == pzFace && apzFace[0] != pzFace)
        return apzFace[0];
    return nullptr;
}

}  // namespace

int sp_MergeFaceToAdjacentFace(const double adTol[3], double, double dAngleDeg, AX_ELEMENT* pzFace, int bExtend,
                               int bCheckOnly, int* pbFound, AX_ELEMENT** ppzEdge, double* pdDistance,
                               AX_ELEMENT** ppzMergedFace)
{
    if (adTol == nullptr || pzFace == nullptr || pbFound == nullptr || ppzEdge == nullptr || ppzMergedFace == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *pbFound = 0;
    *ppzEdge = nullptr;
    *ppzMergedFace = nullptr;
    if (bExtend != 0)
        return AX_NOT_AVAILABLE(s_acName);
    return KXU_GUARD_RC(s_acName, 99, [&] {
        if (dAngleDeg < 0.0 && ax_GetModelTolerance(ax_GetModel(), 3, &dAngleDeg) != 0)
            return ax_Fail(s_acName, 11, "ax_GetModelTolerance");
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
            return ax_Fail(s_acName, 12, "ax_GetAllElement");
        std::vector<StCandidate> v;
        for (int l = 0; l < nLoop; ++l) {
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetAllElement(zLoop[static_cast<size_t>(l)], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
                return ax_Fail(s_acName, 12, "ax_GetAllElement");
            for (int k = 0; k < nUvc; ++k) {
                AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(k)];
                int bDegen = 0;
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0 || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    return ax_Fail(s_acName, 13, "ax_GetUvcEdge");
                if (bDegen != 0)
                    continue;
                AX_ELEMENT* pzNeighbour = st_Neighbour(pzEdge, pzFace);
                if (pzNeighbour == nullptr)
                    continue;
                double dLength = 0.0;
                if (ax_GetEdgeArrayApxLength(adTol, 1, &pzEdge, &dLength) != 0)
                    return ax_Fail(s_acName, 13, "ax_GetEdgeArrayApxLength");
                int32_t iId = 0;
                ax_getidx(pzEdge, &iId);
                v.push_back({dLength, iId, pzEdge, pzNeighbour});
            }
        }
        std::sort(v.begin(), v.end(), [](const StCandidate& a, const StCandidate& b) {
            return std::tie(a.dLength, a.iId) < std::tie(b.dLength, b.iId);
        });
        for (const StCandidate& z : v) {
            double dMin = 0, dMinParam = 0, dMax = 0, dMaxParam = 0;
            double adMinRecord[6] = {}, adMaxRecord[6] = {};
            const int iRc = ax_CheckAngleBetweenSurfaces2(adTol, dAngleDeg, z.pzEdge, &dMin, &dMinParam, adMinRecord,
                                                          &dMax, &dMaxParam, adMaxRecord);
            if (iRc != 0) {
                erClear();
                continue;
            }
            if (dMax > dAngleDeg * ST_DEG_TO_RAD)
                continue;
            *ppzEdge = z.pzEdge;
            if (pdDistance != nullptr)
                *pdDistance = z.dLength;
            if (bCheckOnly != 0) {
                *pbFound = 1;
                return 0;
            }
            int bConnected = 0;
            AX_ELEMENT* pzNew = nullptr;
            if (ax_MergeFaceToNeighborFace(pzFace, z.pzNeighbour, 1, &bConnected, &pzNew) != 0)
                return ax_Fail(s_acName, 21, "ax_MergeFaceToNeighborFace");
            if (bConnected == 0 || pzNew == nullptr) {
                *ppzEdge = nullptr;
                continue;
            }
            // The shared edge went with the merge.
            *ppzEdge = nullptr;
            *pbFound = 1;
            *ppzMergedFace = pzNew;
            return 0;
        }
        return 0;
    });
}
