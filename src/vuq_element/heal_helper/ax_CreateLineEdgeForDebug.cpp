/*
 * Makes a straight edge with end vertices between two points, going from line record to NURBS
 * curve to edge. The coordinates are used as given, without the multiplication by the model unit
 * that ax_CreateEdgeOfLine applies. A failing step throws inside the guarded lambda, and the guard
 * turns that into return code 99.
 */
#include "vuq_element/heal_helper/ax_CreateLineEdgeForDebug.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <stdexcept>

namespace {

// The line and its NURBS form, freed on every way out.
struct st_LineRecords {
    NW_LINE* pzLine = nullptr;
    NW_CURVE* pzCurve = nullptr;
    st_LineRecords() = default;
    st_LineRecords(const st_LineRecords&) = delete;
    st_LineRecords& operator=(const st_LineRecords&) = delete;
    ~st_LineRecords()
    {
        // Either pointer may still be null when a step has thrown early. The line goes through a
        // void pointer because nwFreGeo takes the address of one.
        nwFreNbs(&pzCurve);
        void* pv = pzLine;
        nwFreGeo(&pv);
    }
};

} // namespace

int ax_CreateLineEdgeForDebug(int iColorId, int iLineType, int iLayer, const double adStart[3], const double adEnd[3],
                              AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_CreateLineEdgeForDebug";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adStart == nullptr || adEnd == nullptr)
            throw std::runtime_error("NULL pointer");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            throw std::runtime_error("ax_GetTol");
        const double adVec[3] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1], adEnd[2] - adStart[2]};
        double adDir[3] = {0.0, 0.0, 0.0};
        const double dLength = hxVecNrm(adTol[1], adVec, adDir);
        // The test against zero matters when the tolerance is itself 0, since a length of 0 is not
        // below it. This return counts as success without an edge, so a caller should set its
        // pointer to null beforehand to tell the two apart.
        if (dLength < adTol[1] || dLength == 0.0)
            return 0;
        // Declared before either record is made, so that a throw from a later step still frees
        // what exists.
        st_LineRecords z;
        if (ac_CreateLine(adStart, adDir, 0.0, dLength, &z.pzLine) != 0 || z.pzLine == nullptr)
            throw std::runtime_error("ac_CreateLine");
        if (gm_CnvLineToNURB(z.pzLine, &z.pzCurve) != 0 || z.pzCurve == nullptr)
            throw std::runtime_error("gm_CnvLineToNURB");
        int iId = 0;
        // Gives the highest edge id, so 12 leads to a new edge with id 13.
        if (ax_mxegid2(&iId) != 0)
            throw std::runtime_error("ax_mxegid2");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_AddEdge2(iId + 1, iLayer, 1, 1, iColorId, iLineType, 2, AX_EDGE_KIND_LINE, 0, 1, 0, 3, 2, 2,
                        nullptr, nullptr, z.pzCurve, &pzEdge) != 0 ||
            pzEdge == nullptr)
            throw std::runtime_error("ax_AddEdge2");
        if (ax_CreateVertexForEdge(adTol, pzEdge) != 0)
            throw std::runtime_error("ax_CreateVertexForEdge");
        // Set only once the vertices exist, so a caller is not handed an edge whose vertices
        // failed.
        if (ppzEdge != nullptr)
            *ppzEdge = pzEdge;
        return 0;
    });
}
