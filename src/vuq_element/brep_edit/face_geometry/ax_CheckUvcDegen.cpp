/*
 * Decides whether an edge or uv-curve is degenerate by reading a flag on the edge's curve, and
 * whether a uv-curve runs along a pole of its surface. A uv-curve leads to its edge and curve for
 * the first answer, and to its trimmed surface and NURBS record for the second. The pole answer
 * combines the uv-curve's boundary flag with the surface's pole flags, which may be computed on
 * the way and written to the surface. A query can therefore change the model.
 */
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {

// Codes 11 to 13 belong to the pole test and cannot occur when the caller passes no pbAtPole.
enum : int {
    AX_DEGEN_OK = 0,
    AX_DEGEN_NULL_OUTPUT = 1,
    AX_DEGEN_NOT_UVC = 2,
    AX_DEGEN_NO_EDGE = 3,
    AX_DEGEN_NO_CURVE = 4,
    AX_DEGEN_NO_TOLERANCES = 11,
    AX_DEGEN_NO_SURFACE = 12,
    AX_DEGEN_POLE_UNKNOWN = 13,
    AX_DEGEN_EXCEPTION = 99,
};

// Edge degenerate codes.
enum : int {
    AX_EDGE_DEGEN_NULL_OUTPUT = 1,
    AX_EDGE_DEGEN_NO_CURVE = 2,
    AX_EDGE_DEGEN_NO_FLAG = 3,
};

// Pole flag bits per direction: 1 start side, 2 end side (3 both).
enum : int { AX_POLE_START = 1, AX_POLE_END = 2 };

const int AX_CURVE_DEGENERATE = 1;

KxmSmartPtr<mox::KxmBrepCurve> st_CurveOf(AX_ELEMENT* pzEdge)
{
    KxmSmartPtr<mox::KxmBrepEdge> pzObject = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    return pzObject.IsNull() ? KxmSmartPtr<mox::KxmBrepCurve>() : pzObject->GetCurve();
}

// Whether the pole flags mark the side the boundary flag names.
bool st_IsOnPoleSide(int iBoundary, int iUPole, int iVPole)
{
    // Flags 11 to 14 name the same sides as 1 to 4. With boundary 1 and v flag 3, 3 & 1 is 1, so
    // the side is a pole; with boundary 2 and v flag 1, 1 & 2 is 0, so it is not. A flag of -1 has
    // both bits set and would pass as a pole, so callers must rule out negative flags first.
    switch (iBoundary) {
    case 1:
    case 11: return (iVPole & AX_POLE_START) != 0;
    case 2:
    case 12: return (iVPole & AX_POLE_END) != 0;
    case 3:
    case 13: return (iUPole & AX_POLE_START) != 0;
    case 4:
    case 14: return (iUPole & AX_POLE_END) != 0;
    default: return false;
    }
}

} // namespace

// Differs from ax_IsEdgeDegenCurve only in the case of its first letter, but reports failure by
// throwing instead of by a code.
bool Ax_IsEdgeDegenCurve(AX_ELEMENT* pzEdge)
{
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve = st_CurveOf(pzEdge);
    if (pzCurve.IsNull())
        throw KxuRuntimeError("ax_GetEdgeCurve", __FILE__, __LINE__);
    return pzCurve->GetDegenerateForVuqInternalUse() == AX_CURVE_DEGENERATE;
}

int ax_IsEdgeDegenCurve(AX_ELEMENT* pzEdge, int* pbDegen)
{
    static const char* const acName = "ax_IsEdgeDegenCurve";
    if (pbDegen == nullptr)
        return ax_Fail(acName, AX_EDGE_DEGEN_NULL_OUTPUT, "pbDegen == NULL");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EDGE_DEGEN_NO_FLAG), [&] {
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = st_CurveOf(pzEdge);
        if (pzCurve.IsNull())
            return ax_Fail(acName, AX_EDGE_DEGEN_NO_CURVE, "ax_GetEdgeCurve");
        *pbDegen = pzCurve->GetDegenerateForVuqInternalUse() == AX_CURVE_DEGENERATE ? 1 : 0;
        return 0;
    });
}

int ax_CheckUvcDegen2(AX_ELEMENT* pzUvc, int* pbDegen, int* pbAtPole)
{
    static const char* const acName = "ax_CheckUvcDegen2";
    if (pbDegen == nullptr)
        return ax_Fail(acName, AX_DEGEN_NULL_OUTPUT, "pbDegen == NULL");
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DEGEN_EXCEPTION), [&] {
        KxmSmartPtr<mox::KxmBrepTEdge> pzObject = vuq::st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
        if (pzObject.IsNull())
            return ax_Fail(acName, AX_DEGEN_NOT_UVC, "pzUvc is not a uv-curve");
        KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzObject->GetEdge();
        if (pzEdge.IsNull())
            return ax_Fail(acName, AX_DEGEN_NO_EDGE, "ax_GetUvcEdge");
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
        if (pzCurve.IsNull())
            return ax_Fail(acName, AX_DEGEN_NO_CURVE, "ax_GetEdgeCurve");
        // The flag is held in a local, so that *pbDegen is written only once everything asked for
        // has succeeded.
        const int bDegen = pzCurve->GetDegenerateForVuqInternalUse() == AX_CURVE_DEGENERATE ? 1 : 0;
        // Without a pole output the call ends here, so it needs neither tolerances nor a surface.
        if (pbAtPole == nullptr) {
            *pbDegen = bDegen;
            return 0;
        }
        *pbAtPole = 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, AX_DEGEN_NO_TOLERANCES, "ax_GetTol");
        KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzObject->GetTSurface();
        KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
        // The const is cast away because the pole check may store the flags it computes in this
        // record.
        NF_SURFACE* pzNurbs =
            pzSurface.IsNull() ? nullptr : const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
        if (pzNurbs == nullptr)
            return ax_Fail(acName, AX_DEGEN_NO_SURFACE, "ax_GetUvcSurfaceGeometryPtr");
        // Flags not determined yet are computed and kept on the surface.
        int iUPole = -1, iVPole = -1;
        // Both flags start at -1, so one that is still undetermined after a successful call is
        // caught here and never reaches the bit test.
        if (gm_CheckNbfPole(adTol, pzNurbs, &iUPole, &iVPole) != 0 || iUPole < 0 || iVPole < 0)
            return ax_Fail(acName, AX_DEGEN_POLE_UNKNOWN, "gm_CheckNbfPole");
        *pbDegen = bDegen;
        *pbAtPole = st_IsOnPoleSide(pzObject->GetBoundaryForVuqInternalUse(), iUPole, iVPole) ? 1 : 0;
        return 0;
    });
}

int ax_CheckUvcDegen(AX_ELEMENT* pzUvc, int* pbDegen)
{
    return ax_CheckUvcDegen2(pzUvc, pbDegen, nullptr);
}
