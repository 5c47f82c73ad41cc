/*
 * Puts an edge that has drifted off its two plane faces back onto the line where the planes meet.
 * The entry function collects the edge's uv-curves, reads one Side for each, and leaves early when
 * a forbid-change mark applies. Each surface is then tested for being a plane, and the edge's
 * curve is measured against both original surfaces. Only when a gap is too large does
 * HealBetweenPlanes compute the new line and store it, followed by any regrown surfaces. The Side
 * records carry borrowed model pointers and owned plane copies between these steps.
 */
#include "vuq_heal/primitives/hl_Heal1Edge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/analytic/gm_ApNfAn.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_intersect/analytic_plane/int_HealCurveOnPlaneAnalytic.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kName = "hl_Heal1Edge";
// The only form number RecognisePlane accepts; with any other the side keeps a null zPlane, which
// the caller turns into a refusal.
constexpr int kFormPlane = 1;

// The free function takes the address of a pointer, so it is given that of the by-value parameter;
// the unique_ptr's own pointer is not exposed to it.
struct SurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// One side of the edge: its face's surface element and a copy of its NURBS
// surface that carries its plane form, when the surface is a plane.
struct Side {
    // The three raw pointers belong to the model and are not freed here; zPlane alone is owned and
    // goes with the Side.
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pzGeometry = nullptr;
    SurfacePtr zPlane;
};

// Fills the borrowed pointers from one uv-curve. A zero return guarantees that all three are
// non-null, so later steps use them without testing; zPlane is left for RecognisePlane.
int ReadSide(AX_ELEMENT* pzUvc, Side* pz)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcFace(pzUvc, &pz->pzFace) != 0 || pz->pzFace == nullptr)
        return ax_Fail(kName, 5, "ax_GetUvcFace Error");
    if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0 || pzTSur == nullptr ||
        ax_GetTSurSurface(pzTSur, &pz->pzSurface) != 0 || pz->pzSurface == nullptr)
        return ax_Fail(kName, 10, "ax_GetTSurSurface Error");
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pz->pzGeometry) != 0 || pz->pzGeometry == nullptr)
        return ax_Fail(kName, 10, "ax_GetUvcSurfaceGeometryPtr Error");
    return 0;
}

// The copy of the side's surface with its plane form, or none when the
// surface is no plane within the model's tolerance.
int RecognisePlane(const double adTol[3], double dTol0, Side* pz)
{
    int iType = -1;
    void* pForm = nullptr;
    if (gm_ApNfAn(adTol, dTol0, pz->pzGeometry, &iType, &pForm, nullptr, nullptr) != 0)
        return ax_Fail(kName, 10, "gm_ApNfAn Error");
    // Not being a plane is no error: 0 is returned with zPlane still null. The form found has to
    // be freed here because nothing else takes it.
    if (iType != kFormPlane) {
        nfFreGeo(&pForm);
        return 0;
    }
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pz->pzGeometry, &pzCopy) != 0 || pzCopy == nullptr) {
        nfFreGeo(&pForm);
        return ax_Fail(kName, 10, "nfCpyNbf Error");
    }
    // The copy is owned before the form is attached, so a failure of the next call still frees it.
    // The form is freed by hand on the failing paths only; after success it stays with the copy.
    pz->zPlane.reset(pzCopy);
    if (ac_UpdateNbfAnalytic(pzCopy, pForm) != 0) {
        nfFreGeo(&pForm);
        return ax_Fail(kName, 10, "ac_UpdateNbfAnalytic Error");
    }
    return 0;
}

// Computes the line and stores it. Expects both zPlane copies to be set. A refusal by the
// intersection or by the curve store returns 0 with nothing stored, so 0 does not prove that the
// edge moved.
int HealBetweenPlanes(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzCurve, Side* azSide)
{
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* apzNew[2] = {nullptr, nullptr};
    const int iRc = int_HealCurveOnPlaneAnalytic(adTol, pzCurve, azSide[0].zPlane.get(), azSide[1].zPlane.get(),
                                                 &pzNew, &apzNew[0], &apzNew[1]);
    // The results are taken into owners before the return code is looked at, so whatever was
    // produced is freed on every way out, including the -100 one.
    CurvePtr zNew(pzNew);
    SurfacePtr azNew[2] = {SurfacePtr(apzNew[0]), SurfacePtr(apzNew[1])};
    // The line would move the edge further than the model allows: left as
    // it is, as the plane healer leaves a refused edge.
    if (iRc == -100)
        return 0;
    if (iRc != 0 || zNew == nullptr)
        return ax_Fail(kName, 9, "int_HealCurveOnPlaneAnalytic Error");
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(kName, 21, "ax_GetEdgeCurve Error");
    // The curve goes first because it may be refused: a negative result leaves before either
    // surface is touched, so the old curve never ends up with regrown surfaces.
    const int iStore =
        ax_ReplaceCurveGeometry2(pzCurveElement, zNew.get(), ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0);
    if (iStore < 0)
        return 0;
    if (iStore > 0)
        return ax_Fail(kName, 21, "ax_ReplaceCurveGeometry2 Error");
    // A null entry means that this plane's surface needs no replacement. As with the curve, only a
    // positive result is a failure.
    for (int i = 0; i < 2; ++i)
        if (azNew[i] != nullptr && ax_ReplaceSurfaceGeometry(azSide[i].pzSurface, azNew[i].get()) > 0)
            return ax_Fail(kName, 22, "ax_ReplaceSurfaceGeometry Error");
    return 0;
}

} // namespace

int hl_Heal1Edge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    if (adTol == nullptr || pzEdge == nullptr)
        return ax_Fail(kName, 1, "NULL pointer");
    // The guard stands before nfSetTol so that the thread's earlier tolerances come back on every
    // return below, errors included.
    NfThreadTolGuard zTolGuard;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, adTol[2]) != 0)
        return ax_Fail(kName, 7, "nfSetTol Error");

    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kName, 5, "ax_GetEdgeAllUvc Error");
    // The list is copied and the original freed at once, so none of the later returns has to free
    // it. A null list or a count of zero or less gives an empty vector.
    const std::vector<AX_ELEMENT*> vUvc(ppzUvc, ppzUvc + (ppzUvc != nullptr && nUvc > 0 ? nUvc : 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    if (vUvc.empty() || vUvc.size() > 2)
        return 0;

    // The forbid-change tests come before any refusal: a protected edge or face answers 0, even
    // where the surfaces would have led to code 90.
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(kName, 14, "ax_EdgeIsForbidChange Error");
    if (bForbid != 0)
        return 0;
    // There is room for two sides because longer lists have already left. With one uv-curve only
    // the first is filled, and the size test below stops the second from being used.
    Side azSide[2];
    for (size_t i = 0; i < vUvc.size(); ++i) {
        if (const int iRc = ReadSide(vUvc[i], &azSide[i]))
            return iRc;
        if (ax_FaceIsForbidChange(azSide[i].pzFace, &bForbid) != 0)
            return ax_Fail(kName, 14, "ax_FaceIsForbidChange Error");
        if (bForbid != 0)
            return 0;
    }
    // Only the plane-plane edge is healed here.
    if (vUvc.size() != 2 || azSide[0].pzFace == azSide[1].pzFace)
        return AX_NOT_AVAILABLE(kName);

    // Index 0 serves to recognise the planes, index 2 to judge the gap; the two must not be
    // swapped.
    double dTol0 = 0.0, dGapTol = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(2, &dGapTol) != 0)
        return ax_Fail(kName, 12, "ax_GetTolByIndex Error");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(kName, 5, "ax_GetEdgeGeometryPtr Error");
    for (Side& z : azSide)
        if (const int iRc = RecognisePlane(adTol, dTol0, &z))
            return iRc;
    if (azSide[0].zPlane == nullptr || azSide[1].zPlane == nullptr)
        return AX_NOT_AVAILABLE(kName);

    // An edge that lies on both planes needs nothing.
    bool bOff = false;
    // The gap is taken to the model's own surfaces, not the plane copies, and one side beyond the
    // tolerance is enough. An edge moved by (0.003, 0.004) from the planes x = 0 and y = 0 has
    // gaps 0.003 and 0.004; a gap equal to the tolerance still passes.
    for (Side& z : azSide) {
        double dGap = 0.0;
        if (gm_CheckCurveSurfMaxGap(adTol, pzCurve, z.pzGeometry, nullptr, &dGap, nullptr, nullptr) != 0)
            return ax_Fail(kName, 13, "gm_CheckCurveSurfMaxGap Error");
        bOff = bOff || dGap > dGapTol;
    }
    if (!bOff)
        return 0;
    return HealBetweenPlanes(adTol, pzEdge, pzCurve, azSide);
}
