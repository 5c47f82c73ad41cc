/*
 * Repairs curves and surfaces whose knots and control nets misbehave: curves that move too far
 * over a short knot span, knots that nearly coincide, breaks in continuity, and surfaces shared by
 * several faces. An element step checks one edge or surface, builds the repaired record in a
 * holder and installs it only when a usable result came back. Body forms run these steps over a
 * body's edges or surfaces, and model forms run the body forms over the loaded bodies. In the
 * continuity repairs the knot-gap pass comes before the pass that closes breaks.
 */
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/degenerate/gm_CheckSmallKnotGap.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_RepairGapCurve.h"
#include "vuq_geometry/interface/query/surface/gm_MakeNbfC0Con.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_terminal.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_terminal.h"

#include <cmath>

namespace {

// The code these steps give when a forbid-change mark cannot be read.
const int ST_RC_FORBID_MARK = 4;

int st_Walk(AX_LIST_VISITOR pfBody)
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), pfBody, 0);
}

int st_C0Body(AX_ELEMENT* pzBody, int64_t lValue)
{
    return ax_MakeCrvC0InBody(pzBody, static_cast<int>(lValue));
}

// The special gap tolerance when positive, else the parameter tolerance.
double st_GapTolerance(const double adTol[3], bool* pbSpecial)
{
    // A positive special tolerance does more than set the gap: through *pbSpecial it also switches
    // on the end-knot pass in both gap steps.
    const double dSpecial = ax_GetTolKnotToAvoidSmallGap(ax_GetModel());
    *pbSpecial = dSpecial > 0.0;
    return *pbSpecial ? dSpecial : adTol[1];
}

}  // namespace

// Bad means that between two neighbouring knots the chord divided by the knot span exceeds
// adTol[0] / adTol[1]. With tolerances 0.001 and 0.0001 the limit is 10, so a span of 0.001 whose
// ends lie 0.05 apart has speed 50 and is bad. The first such span ends the search.
int st_CheckCurve(const double adTol[3], NW_CURVE* pzCurve, double dLength, int* pbBad)
{
    static const char* const NAME = "st_CheckCurve";
    if (pbBad == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbBad = 0;
    const double f = adTol[0], s = adTol[1];
    // Both tolerances divide: without them there is no speed limit.
    if (!(f > 0.0) || !(s > 0.0))
        return 0;
    int nKnot = 0;
    double* pdKnot = nullptr;
    if (gm_GetNbcKnots(s, pzCurve, &nKnot, &pdKnot) != 0)
        return ax_Fail(NAME, 11, "gm_GetNbcKnots");
    const double adPair[2] = {adTol[0], adTol[1]};
    int iRc = 0;
    for (int i = 0; i + 1 < nKnot && iRc == 0 && !*pbBad; ++i) {
        const double w = pdKnot[i + 1] - pdKnot[i];
        // Wide spans cannot fail, since a chord is no longer than the curve. With length 2 and the
        // limit 10, a span of 0.2 or more would need a chord above 2. Empty spans are skipped
        // because the width divides below.
        if (!(w < s * dLength / f) || w <= 0.0)
            continue;
        double a[3], b[3];
        if (ax_gtptvc(adPair, 0, pdKnot[i], pzCurve, a, nullptr, nullptr) != 0)
            iRc = ax_Fail(NAME, 12, "ax_gtptvc");
        else if (ax_gtptvc(adPair, 0, pdKnot[i + 1], pzCurve, b, nullptr, nullptr) != 0)
            iRc = ax_Fail(NAME, 13, "ax_gtptvc");
        else
            *pbBad = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) / w > f / s ? 1 : 0;
    }
    // The knot array belongs to this function. Errors inside the loop only set iRc, so that they
    // too pass through this release.
    void* p = pdKnot;
    ax_free(&p);
    return iRc;
}

// Tries two replacements for a curve that st_CheckCurve calls bad, and installs the first that
// passes the same check. If neither passes, the curve stays as it was and the answer is still 0.
int st_CheckOneEdge(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_CheckOneEdge";
    if (const int iRc = ax_StepEdgeForbidden(NAME, ST_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 6, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 7, "ax_GetCurveDegenFlag");
    // Degenerate curves, and below those shorter than the parameter tolerance, are left alone.
    if (iDegen == 1)
        return 0;
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(NAME, 8, "ax_clcvln");
    if (dLength < adTol[1])
        return 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetCurveGeometryPtr");
    int bBad = 0;
    if (st_CheckCurve(adTol, pz, dLength, &bBad) != 0)
        return ax_Fail(NAME, 12, "st_CheckCurve");
    if (!bBad)
        return 0;

    // First the Bezier form of the curve over its own range: the same shape
    // with its spans evened out.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::CurveHolder zCopy;
    if (nwCpyNbs(pz, zCopy.Out()) != 0)
        return ax_Fail(NAME, 21, "nwCpyNbs");
    int32_t bChanged = 0;
    // nwMdfKnt takes the address of the pointer and may put another record there, so the holder
    // gives up ownership for the call. It takes the result back before the code is tested, so that
    // the error return frees it too.
    NW_CURVE* pzWork = zCopy.Release();
    const int iMdf = nwMdfKnt(&zTol, &bChanged, &pzWork);
    zCopy.Reset(pzWork);
    if (iMdf != 0)
        return ax_Fail(NAME, 22, "nwMdfKnt");
    if (ac_SetNbcRational(zCopy.Get(), 0) != 0)
        return ax_Fail(NAME, 23, "ac_SetNbcRational");
    // The check below decides whether the polynomial Bezier form will do.
    na::CurveHolder zBezier;
    // A failed conversion is not an error; the approximation below is tried instead.
    if (ax_ResetKnotForBezierCurve(zCopy.Get(), zBezier.Out()) == 0 && zBezier.Get() != nullptr) {
        int bStillBad = 1;
        // The length is still that of the original curve, so both candidates are measured against
        // the same limit.
        if (st_CheckCurve(adTol, zBezier.Get(), dLength, &bStillBad) != 0)
            return ax_Fail(NAME, 24, "st_CheckCurve");
        if (!bStillBad) {
            if (ax_ReplaceCurveGeometry(pzCurve, zBezier.Get()) != 0)
                return ax_Fail(NAME, 31, "ax_ReplaceCurveGeometry");
            return 0;
        }
    }
    na::CurveHolder zApx;
    // Starts from the edge's own curve and not from zCopy, whose knots and rational flag have been
    // changed by now.
    if (mcApNb36(adTol, pz, zApx.Out()) != 0 || zApx.Get() == nullptr)
        return ax_Fail(NAME, 32, "mcApNb36");
    int bStillBad = 1;
    if (st_CheckCurve(adTol, zApx.Get(), dLength, &bStillBad) != 0)
        return ax_Fail(NAME, 33, "st_CheckCurve");
    // A candidate that is still bad is dropped without an error.
    if (!bStillBad && ax_ReplaceCurveGeometry(pzCurve, zApx.Get()) != 0)
        return ax_Fail(NAME, 41, "ax_ReplaceCurveGeometry");
    return 0;
}

int ax_AvoidCurveTooBadInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_CheckOneEdge, 0, 0, 100);
}

int ax_AvoidCurveTooBadAll()
{
    return st_Walk(ax_AvoidCurveTooBadInBody);
}

// Looks for knots closer than the gap tolerance and installs the repaired curve that the check
// hands back. Without a finding, or without a repaired curve, the edge is not touched.
int st_AvoidSmallKnotGapOfCurve(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_AvoidSmallKnotGapOfCurve";
    if (const int iRc = ax_StepEdgeForbidden(NAME, ST_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    bool bSpecial = false;
    const double dGap = st_GapTolerance(adTol, &bSpecial);
    int bFound = 0;
    na::CurveHolder zRepaired;
    if (gm_CheckNbcSmallKnotGap(dGap, pz, &bFound, zRepaired.Out()) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbcSmallKnotGap");
    if (!bFound || zRepaired.Get() == nullptr)
        return 0;
    if (bSpecial) {
        int32_t bChanged = 0;
        na::CurveHolder zEnds;
        if (nwMltTermKnt(zRepaired.Get(), &bChanged, zEnds.Out()) != 0)
            return ax_Fail(NAME, 15, "nwMltTermKnt");
        // The second result is taken only when it reports a change and a record exists; otherwise
        // the first repair stands. Release into Reset keeps one owner at a time and frees the
        // first repair.
        if (bChanged && zEnds.Get() != nullptr)
            zRepaired.Reset(zEnds.Release());
    }
    if (ax_ReplaceEdgeGeometry(pzEdge, zRepaired.Get()) != 0)
        return ax_Fail(NAME, 16, "ax_ReplaceEdgeGeometry");
    return 0;
}

// Works as the curve step does, with the same choice of tolerance and the same extra pass on the
// end knots when the special tolerance is set.
int st_AvoidSmallKnotGapOfSurface(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_AvoidSmallKnotGapOfSurface";
    if (const int iRc = ax_StepTSurForbidden(NAME, ST_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    bool bSpecial = false;
    const double dGap = st_GapTolerance(adTol, &bSpecial);
    int bFound = 0;
    na::SurfaceHolder zRepaired;
    if (gm_CheckNbfSmallKnotGap(dGap, pz, &bFound, zRepaired.Out()) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfSmallKnotGap");
    if (!bFound || zRepaired.Get() == nullptr)
        return 0;
    if (bSpecial) {
        int32_t bChanged = 0;
        na::SurfaceHolder zEnds;
        if (nfMltTermKnt(zRepaired.Get(), &bChanged, zEnds.Out()) != 0)
            return ax_Fail(NAME, 15, "nfMltTermKnt");
        if (bChanged && zEnds.Get() != nullptr)
            zRepaired.Reset(zEnds.Release());
    }
    if (ax_UpdateTSurGeometry(pzTSur, zRepaired.Get()) != 0)
        return ax_Fail(NAME, 17, "ax_UpdateTSurGeometry");
    return 0;
}

// lOption goes unchanged to gm_RepairGapCurve; ax_MakeCrvC0InBody sends 0 or 1.
int st_MakeCrvC0(AX_ELEMENT* pzEdge, int64_t lOption)
{
    static const char* const NAME = "st_MakeCrvC0";
    if (const int iRc = ax_StepEdgeForbidden(NAME, ST_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3], dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelTolerance");
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 12, "ax_GetCurveGeometryPtr");
    int bChanged = 0;
    na::CurveHolder zNew;
    if (gm_RepairGapCurve(adTol, static_cast<int>(lOption), dTol0, pz, &bChanged, zNew.Out()) != 0)
        return ax_Fail(NAME, 13, "gm_RepairGapCurve");
    // A reported change without a new curve is treated as no change.
    if (bChanged && zNew.Get() != nullptr && ax_UpdateCurveGeometry(pzCurve, zNew.Get()) != 0)
        return ax_Fail(NAME, 14, "ax_UpdateCurveGeometry");
    return 0;
}

int st_MakeOneSrfC0(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_MakeOneSrfC0";
    if (const int iRc = ax_StepTSurForbidden(NAME, ST_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pz = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurSurface");
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurGeometryPtr");
    int bChanged = 0;
    na::SurfaceHolder zNew;
    if (gm_MakeNbfC0Con(adTol, pz, &bChanged, zNew.Out()) != 0)
        return ax_Fail(NAME, 21, "gm_MakeNbfC0Con");
    // The surface element is replaced here, with the uv mode given explicitly, whereas the
    // knot-gap step updates through the trimmed surface.
    if (bChanged && zNew.Get() != nullptr && ax_ReplaceSurfaceGeometry2(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE) != 0)
        return ax_Fail(NAME, 22, "ax_ReplaceSurfaceGeometry2");
    return 0;
}

// The knot-gap pass runs for every value. Value 1 then runs st_MakeCrvC0 with option 0 and value 2
// with option 1, and the answer is that second pass's code; for other values it is the code of the
// gap pass.
int ax_MakeCrvC0InBody(AX_ELEMENT* pzBody, int iValue)
{
    const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_AvoidSmallKnotGapOfCurve, 0, 0, 100);
    if (iValue != 1 && iValue != 2)
        return iRc;
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_MakeCrvC0, 0, iValue == 1 ? 0 : 1, 0, 100);
}

int ax_MakeCrvC0All(int iValue)
{
    // The value itself travels as the walker's integer, not an address, so nothing has to stay
    // alive for the walk.
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_C0Body, 0, iValue);
}

int ax_MakeSrfC0InBody(AX_ELEMENT* pzBody)
{
    // A nonzero code from the gap pass ends the work here, so surfaces reach the second pass only
    // after the first has gone through.
    if (const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_AvoidSmallKnotGapOfSurface, 0, 0, 100))
        return iRc;
    return ax_DoForAll(pzBody, AX_LIST_BODY_TSUR, st_MakeOneSrfC0, 0);
}

int ax_MakeSrfC0All()
{
    return st_Walk(ax_MakeSrfC0InBody);
}

// Leaves the first face in the list on the shared surface and moves the others, so three faces
// mean two moves. A surface with one face or none passes straight to the release of the list. A
// failed move stops the loop, and the faces moved before it stay moved.
int st_MapOneFaceToOneSrf(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_MapOneFaceToOneSrf";
    if (const int iRc = ax_StepTSurForbidden(NAME, ST_RC_FORBID_MARK, pzTSur))
        return iRc;
    int nFace = 0;
    AX_ELEMENT** ppzFace = nullptr;
    if (ax_GetTSurAllFace(pzTSur, &nFace, &ppzFace) != 0)
        return ax_Fail(NAME, 11, "ax_GetTSurAllFace");
    int iRc = 0;
    NF_SURFACE* pz = nullptr;
    // The geometry is needed only when there is something to split, so it is not asked for
    // otherwise.
    if (nFace > 1 && (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr))
        iRc = ax_Fail(NAME, 21, "ax_GetTSurGeometryPtr");
    if (iRc == 0 && nFace > 1) {
        // Each face moves onto its own copy of the whole surface; the record
        // is copied first because the moves may edit the shared one.
        na::SurfaceHolder zCopy;
        if (nfCpyNbf(pz, zCopy.Out()) != 0) {
            iRc = ax_Fail(NAME, 22, "nfCpyNbf");
        } else {
            const NF_SURFACE* q = zCopy.Get();
            // First and last knot in each direction, which makes the range cover the whole
            // surface. A knot vector has points plus order entries: 4 points of order 3 give 7
            // knots, the last at index 6.
            const double u0 = q->uknot[0], u1 = q->uknot[q->ucpnt + q->uord - 1];
            const double v0 = q->vknot[0], v1 = q->vknot[q->vcpnt + q->vord - 1];
            // Starts at 1 because face 0 keeps the original surface.
            for (int i = 1; i < nFace && iRc == 0; ++i)
                if (ax_ReplaceSurfaceOfFace(ppzFace[i], q, 0, u0, u1, v0, v1) != 0)
                    iRc = ax_Fail(NAME, 31, "ax_ReplaceSurfaceOfFace");
        }
    }
    // The face list is released on success and on failure alike, which is why the errors above set
    // iRc instead of returning.
    void* p = ppzFace;
    ax_free(&p);
    return iRc;
}

int ax_MapOneFaceToOneSrfInBody(AX_ELEMENT* pzBody)
{
    // The step gives faces new surfaces while the body's surfaces are being walked. This walk goes
    // through the table form of the walker, unlike the other body forms here.
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_MapOneFaceToOneSrf, 0, 0, 100);
}

int ax_MapOneFaceToOneSrfAll()
{
    return st_Walk(ax_MapOneFaceToOneSrfInBody);
}
