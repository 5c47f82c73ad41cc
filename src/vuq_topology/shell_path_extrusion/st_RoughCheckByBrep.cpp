#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq_shell_path {

namespace {

const int ST_MAX_DEPTH = 100;

}  // namespace

// A path along the shell that reaches the target face crosses a chain of
// faces, each crossing at an edge no farther from the start point than the
// path is long: a flood through the edges nearer than dChkLen that never
// reaches the target face proves the target far. Each level expands only
// faces reached for the first time, so the flood ends.
int st_RoughCheckByBrep(const double adTol[3], const double adStart[3], FaceSet& setReached,
                        const std::vector<AX_ELEMENT*>& vpzFront, AX_ELEMENT* pzTargetFace, double dChkLen, int iDepth,
                        int* pbFar)
{
    return KXU_GUARD_RC("st_RoughCheckByBrep", ST_RC_EXCEPTION, [&] {
        AX_CHECK(adTol != 0 && adStart != 0 && pbFar != 0);
        if (iDepth > ST_MAX_DEPTH)
            AX_RAISE("Called st_RoughCheckByBrep recursively too many times");
        *pbFar = 1;
        std::vector<AX_ELEMENT*> vpzNewFront;
        for (AX_ELEMENT* pzFace : vpzFront) {
            const std::vector<AX_ELEMENT*> vpzEdge =
                st_Collect("ax_CollectAllEdgeInFace",
                           [&](int* pn, AX_ELEMENT*** ppz) { return ax_CollectAllEdgeInFace(pzFace, pn, ppz); });
            for (AX_ELEMENT* pzEdge : vpzEdge) {
                const std::vector<AX_ELEMENT*> vpzFace =
                    st_Collect("ax_GetEdgeAllFace",
                               [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllFace(pzEdge, pn, ppz); });
                bool bMeasured = false;
                double dDist = 0.0;
                for (AX_ELEMENT* pzOther : vpzFace) {
                    if (pzOther == pzFace || setReached.count(pzOther) != 0)
                        continue;
                    if (!bMeasured) {
                        NW_CURVE* pzCurve = nullptr;
                        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                            AX_RAISE("ax_GetEdgeGeometryPtr");
                        double dParam = 0.0, adFoot[3];
                        if (ax_cvprp0(adTol, adTol[2], pzCurve, adStart, &dParam, adFoot, &dDist) != 0)
                            AX_RAISE("ax_cvprp0");
                        bMeasured = true;
                    }
                    if (!(dChkLen > dDist))
                        continue;
                    if (pzOther == pzTargetFace) {
                        *pbFar = 0;
                        return 0;
                    }
                    setReached.insert(pzOther);
                    vpzNewFront.push_back(pzOther);
                }
            }
        }
        if (!vpzNewFront.empty()) {
            if (st_RoughCheckByBrep(adTol, adStart, setReached, vpzNewFront, pzTargetFace, dChkLen, iDepth + 1,
                                    pbFar) != 0)
                AX_RAISE("st_RoughCheckByBrep");
        }
        return 0;
    });
}

}  // namespace vuq_shell_path
