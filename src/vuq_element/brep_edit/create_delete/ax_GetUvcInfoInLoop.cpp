#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"

#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_UVCINFO_DIRECTION = 11,
    AX_UVCINFO_EDGE = 12,
    AX_UVCINFO_CURVE = 13,
    AX_UVCINFO_START = 14,
    AX_UVCINFO_END = 15,
    AX_UVCINFO_VERTICES = 16,
    AX_UVCINFO_EXCEPTION = 99,
};

// Point and, when wanted, first derivative at t; a tangent asked for
// without its point is evaluated with a point of its own.
bool st_Evaluate(const double adTol[2], NW_CURVE* pzCurve, double t, double* adPoint, double* adTangent)
{
    if (adPoint == nullptr && adTangent == nullptr)
        return true;
    double adOwnPoint[3];
    double* adAt = adPoint != nullptr ? adPoint : adOwnPoint;
    return ax_gtptvc(adTol, adTangent != nullptr ? 1 : 0, t, pzCurve, adAt, adTangent, nullptr) == 0;
}

} // namespace

int ax_GetUvcInfoInLoop2(AX_ELEMENT* pzUvc, int* piDir, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFirstVertex,
                         AX_ELEMENT** ppzLastVertex, double adStartPoint[3], double adEndPoint[3],
                         double adStartTangent[3], double adEndTangent[3])
{
    static const char* const acName = "ax_GetUvcInfoInLoop2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_UVCINFO_EXCEPTION), [&]() -> int {
        int iDir = 0;
        if (ax_getdir(pzUvc, &iDir) != 0)
            return ax_Fail(acName, AX_UVCINFO_DIRECTION, "ax_getdir");
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc)->GetEdge();
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_UVCINFO_EDGE, "ax_GetUvcEdge");
        const bool bAlong = iDir == 1;

        double adPoint[2][3], adTangent[2][3];
        const bool bPoints = adStartPoint != nullptr || adEndPoint != nullptr;
        const bool bTangents = adStartTangent != nullptr || adEndTangent != nullptr;
        if (bPoints || bTangents) {
            KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
            NW_CURVE* pzNurbs =
                pzCurve.IsNull() ? nullptr : const_cast<NW_CURVE*>(pzCurve->GetCurveForVuqInternalUse());
            double adTol[3];
            double dStart = 0.0, dEnd = 0.0;
            if (pzNurbs == nullptr || ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0 ||
                ac_GetNbcStartParam(pzNurbs, &dStart) != 0 || ac_GetNbcEndParam(pzNurbs, &dEnd) != 0)
                return ax_Fail(acName, AX_UVCINFO_CURVE, "ax_GetEdgeGeometryPtr");
            const double adT[2] = {bAlong ? dStart : dEnd, bAlong ? dEnd : dStart};
            const bool abPoint[2] = {adStartPoint != nullptr, adEndPoint != nullptr};
            const bool abTangent[2] = {adStartTangent != nullptr, adEndTangent != nullptr};
            for (int i = 0; i < 2; ++i) {
                if (!st_Evaluate(adTol, pzNurbs, adT[i], abPoint[i] ? adPoint[i] : nullptr,
                                 abTangent[i] ? adTangent[i] : nullptr))
                    return ax_Fail(acName, i == 0 ? AX_UVCINFO_START : AX_UVCINFO_END, "ax_gtptvc");
                if (!bAlong && abTangent[i])
                    for (int k = 0; k < 3; ++k)
                        adTangent[i][k] = -adTangent[i][k];
            }
        }
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ppzFirstVertex != nullptr || ppzLastVertex != nullptr) {
            if (!pzEdge->IsSetStartVertex() || !pzEdge->IsSetEndVertex())
                return ax_Fail(acName, AX_UVCINFO_VERTICES, "ax_GetEdgeVertices");
            AX_ELEMENT* pzS = vuq::st_HandleOf(pzEdge->GetStartVertex());
            AX_ELEMENT* pzE = vuq::st_HandleOf(pzEdge->GetEndVertex());
            apzVertex[0] = bAlong ? pzS : pzE;
            apzVertex[1] = bAlong ? pzE : pzS;
        }
        if (piDir != nullptr)
            *piDir = iDir;
        if (ppzEdge != nullptr)
            *ppzEdge = vuq::st_HandleOf(pzEdge);
        if (ppzFirstVertex != nullptr)
            *ppzFirstVertex = apzVertex[0];
        if (ppzLastVertex != nullptr)
            *ppzLastVertex = apzVertex[1];
        for (int k = 0; k < 3; ++k) {
            if (adStartPoint != nullptr)
                adStartPoint[k] = adPoint[0][k];
            if (adEndPoint != nullptr)
                adEndPoint[k] = adPoint[1][k];
            if (adStartTangent != nullptr)
                adStartTangent[k] = adTangent[0][k];
            if (adEndTangent != nullptr)
                adEndTangent[k] = adTangent[1][k];
        }
        return 0;
    });
}

int ax_GetUvcInfoInLoop(AX_ELEMENT* pzUvc, int* piDir, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFirstVertex,
                        AX_ELEMENT** ppzLastVertex, double adStartPoint[3], double adEndPoint[3])
{
    return ax_GetUvcInfoInLoop2(pzUvc, piDir, ppzEdge, ppzFirstVertex, ppzLastVertex, adStartPoint, adEndPoint,
                                nullptr, nullptr);
}
