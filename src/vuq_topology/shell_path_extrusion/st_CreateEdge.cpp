/*
 * Makes a new edge of a face from a bare curve by copying an existing edge of that face. The path
 * runs from the face through its first loop and UV curve to a template edge and that edge's curve
 * element. Curve and edge are then copied as skeletons around the given geometry, and the vertices
 * are added at the end. A face without a loop, UV curve or edge curve cannot serve and raises.
 */
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const int RC_EXCEPTION = 99;
const int ST_NOT_DEGENERATE = 0;

} // namespace

// The new edge looks like the face's own edges: layer, display attributes
// and colour come from the edge of the first UV curve of the first loop.
int st_CreateEdge(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge)
{
    return KXU_GUARD_RC("st_CreateEdge", RC_EXCEPTION, [&] {
        AX_CHECK(pzCurve != 0);
        AX_CHECK(ppzEdge != 0);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0 || pzUvc == nullptr)
            AX_RAISE("ax_GetLoopFirstUvc");
        AX_ELEMENT* pzTemplate = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzTemplate) != 0 || pzTemplate == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        AX_ELEMENT* pzTemplateCurve = nullptr;
        if (ax_GetEdgeCurve(pzTemplate, &pzTemplateCurve) != 0 || pzTemplateCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        // The curve element has to exist before the edge copy, which takes it as its geometry in
        // place of the template's own curve.
        AX_ELEMENT* pzCurveElement = nullptr;
        if (ax_CopyCurveSkeleton(pzTemplateCurve, ST_NOT_DEGENERATE, pzCurve, &pzCurveElement) != 0)
            AX_RAISE("ax_CopyCurveSkeleton");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CopyEdgeSkeleton(pzTemplate, pzCurveElement, &pzEdge) != 0)
            AX_RAISE("ax_CopyEdgeSkeleton");
        // The result is handed out only after this step, so a failure leaves the caller's pointer
        // as it was.
        if (ax_CreateVertexForEdge(adTol, pzEdge) != 0)
            AX_RAISE("ax_CreateVertexForEdge");
        *ppzEdge = pzEdge;
        return 0;
    });
}
