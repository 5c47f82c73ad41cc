/*
 * Takes analytic types off surfaces and edge curves where the type is wrong or unwanted, and
 * re-approximates or degree-raises the geometry in some of the steps. Each step has three layers:
 * an All form walks the loaded bodies, an InBody form walks one body's faces, edges or trimmed
 * surfaces, and an st_ callback treats one element. Before it reads or changes geometry, a
 * callback asks whether the element is marked forbid-change and returns that code if it is
 * nonzero. Callbacks return 0 both for a change made and for nothing to do. Extra data reaches a
 * callback as an int64_t, often the address of a local in the InBody form.
 */
#include "vuq_cleaner/representation_fix/ax_AnalyticFormSteps.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_apx/surface_approximation/ax_ApproximateRevolvedSurface.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/degenerate/gm_GetCircleCenter.h"
#include "vuq_geometry/interface/degenerate/gm_GetEllipseCenter.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/revolution/gm_IsCorrectAnalyticSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_elevate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

const double ST_DEGREES_PER_RADIAN = 57.29577951308232;
// Used when QRV_SIZE_RANGE gives no usable number.
const double ST_DEFAULT_SIZE_RANGE = 1000000.0;
// Beyond this a coordinate has no resolution left to compare against.
const double ST_MAX_SIZE_RANGE = 1.0e15;
const double ST_ACUTE_LIMIT = 2.0;
const double ST_EDGE_SURFACE_GAP_TOL = 0.0003;

// Body loop shared by the All forms that carry no data. Validation uses the with-data walk
// instead, because its mask must reach every body.
int st_Walk(AX_LIST_VISITOR pfBody)
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), pfBody, 0);
}

// Reports under the name and code of the calling step, so a failure can be traced to that step. A
// null geometry counts as a failure even when the call returned 0, so callers may dereference the
// pointer after a 0.
int st_Geometry(const char* acName, int iCode, AX_ELEMENT* pzTSur, NF_SURFACE** ppz)
{
    if (ax_GetTSurGeometryPtr(pzTSur, ppz) != 0 || *ppz == nullptr)
        return ax_Fail(acName, iCode, "ax_GetTSurGeometryPtr");
    return 0;
}

// The type dropped, then the surface approximated again; a failed
// approximation leaves the new type on the old net.
int st_DropTypeAndApproximate(const char* acName, const double adTol[3], AX_ELEMENT* pzTSur, NF_SURFACE* pz)
{
    if (ac_SetNbfType(pz, NF_TYPE_GENERAL) != 0)
        return ax_Fail(acName, 21, "ac_SetNbfType");
    // Only positive codes are failures; a negative answer is accepted and the step still returns
    // 0.
    if (const int iRc = ax_ApproximateSurface(adTol, 0, pzTSur); iRc > 0)
        return ax_Fail(acName, 31, "ax_ApproximateSurface");
    return 0;
}

// The five kind flags of a mask.
struct StKinds {
    // Indexed by st_KindIndex: plane, cylinder, cone, sphere, torus. The bit order in CheckSwitch
    // has to match.
    bool abKind[5];
};

int CheckSwitch(int iMask, StKinds* pz)
{
    if (pz == nullptr)
        return 1;
    // Bits 0 to 3 map one to one onto the first four kinds: mask 5 (binary 101) selects plane and
    // cone.
    for (int k = 0; k < 4; ++k)
        pz->abKind[k] = (iMask >> k) & 1;
    // Every bit from 4 upwards selects the torus, so 16 and 32 act alike here.
    pz->abKind[4] = (iMask >> 4) != 0;
    return 0;
}

// Turns a surface type into its place in StKinds. The answer -1 covers every type without a flag,
// such as general, revolution or helix, and must be tested before it is used as an index.
int st_KindIndex(int iType)
{
    switch (iType) {
    case NF_TYPE_PLANE: return 0;
    case NF_TYPE_CYLINDER: return 1;
    case NF_TYPE_CONE: return 2;
    case NF_TYPE_SPHERE: return 3;
    case NF_TYPE_TORUS: return 4;
    default: return -1;
    }
}

// Fits the validation to the with-data body walk. Here the data is the mask itself, not an
// address.
int st_ValidateBody(AX_ELEMENT* pzBody, int64_t lMask)
{
    return ax_ValidateAnalyticSurfaceInBody(pzBody, static_cast<int>(lMask));
}

// Calls a cone flat when its angle lies within the model's tolerance of 90 degrees, so that it is
// nearly a plane. With a tolerance of 2, an angle of 1.55 radians is 88.8 degrees and 1.2 away,
// hence flat; 1.50 radians is 85.9 degrees and 4.1 away, hence not. The sign of the angle does not
// matter. The caller must pass a surface of cone type, since a missing cone record is reported as
// a failure.
int st_IsFlatCone(const double adTol[3], NF_SURFACE* pz, int* pbFlat)
{
    static const char* const NAME = "st_IsFlatCone";
    if (pbFlat == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbFlat = 0;
    // Negative answers pass here; whether there is a usable cone is settled by fetching the record
    // next.
    if (gm_AttachAnalyticSurface(adTol, pz) > 0)
        return ax_Fail(NAME, 11, "gm_AttachAnalyticSurface");
    NF_CONE* pzCone = nullptr;
    if (ac_GetNbfCone(pz, &pzCone) != 0 || pzCone == nullptr)
        return ax_Fail(NAME, 15, "ac_GetNbfCone");
    double o[3], u[3], v[3], n[3], dApx = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    if (ac_GetConeAll(pzCone, o, u, v, n, &dApx, &d0, &d1, &d2, &d3) != 0)
        return ax_Fail(NAME, 16, "ac_GetConeAll");
    double dTolDeg = 2.0;
    if (ax_GetAngleTolCheckFlatCone(ax_GetModel(), &dTolDeg) != 0)
        return ax_Fail(NAME, 17, "ax_GetAngleTolCheckFlatCone");
    *pbFlat = std::fabs(90.0 - std::fabs(dApx) * ST_DEGREES_PER_RADIAN) < dTolDeg ? 1 : 0;
    return 0;
}

// A walk answer -1 marks the surface bad: an edge of one of its faces meets
// another acutely and leaves the surface there.
int st_CheckUvcHasAcuteConnection(AX_ELEMENT* pzOther, AX_ELEMENT* pzUvc)
{
    // The edge's list also contains the curve under test, which must not be compared with itself.
    // An edge with no other UV curve therefore never marks the surface bad.
    if (pzOther == pzUvc)
        return 0;
    int bAcute = 0;
    if (const int iRc = ck_CheckEdgesAcuteConnection(pzOther, 1, ST_ACUTE_LIMIT, &bAcute))
        return iRc;
    // The second call, with 2 in place of 1, is needed only while nothing acute has been found.
    if (!bAcute)
        if (const int iRc = ck_CheckEdgesAcuteConnection(pzOther, 2, ST_ACUTE_LIMIT, &bAcute))
            return iRc;
    if (!bAcute)
        return 0;
    // The acute test looks at the other UV curve, but the gap is measured on pzUvc, the curve
    // lying on the surface being judged. An acute meeting without a gap leaves the surface
    // acceptable.
    int bGap = 0;
    if (const int iRc = ck_CheckEdgeSurfaceGap(pzUvc, ST_EDGE_SURFACE_GAP_TOL, &bGap))
        return iRc;
    return bGap ? -1 : 0;
}

// Compares one UV curve with all UV curves of its edge. The codes 1 and 2 are failures and must
// stay distinct from -1, which means bad.
int st_CheckUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return 1;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return 2;
    int iRc = 0;
    // Stops at the first nonzero answer so that it is not overwritten, and leaves by the loop
    // condition rather than a return so that the array is still freed.
    for (int i = 0; i < nUvc && iRc == 0; ++i)
        iRc = st_CheckUvcHasAcuteConnection(ppzUvc[i], pzUvc);
    void* p = ppzUvc;
    ax_free(&p);
    return iRc;
}

int st_CheckLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvc, 1);
}

int st_CheckFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_CheckLoop, 1);
}

// Walks down from the surface through faces, loops and UV curves to the other curves on each edge.
// The -1 has to come up through all three walks unchanged to be recognised here; any other nonzero
// code is an error and not a verdict.
int st_CheckSurfaceTypeIsBad(AX_ELEMENT* pzTSur, int* pbBad)
{
    static const char* const NAME = "st_CheckSurfaceTypeIsBad";
    if (pbBad == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbBad = 0;
    const int iRc = ax_DoForAll(pzTSur, AX_LIST_TSUR_FACE, st_CheckFace, 1);
    if (iRc == -1) {
        *pbBad = 1;
        return 0;
    }
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_DoForAll");
    return 0;
}

}  // namespace

// Replaces a general surface that is linear in both directions by a degree-raised form. The new
// record is built first and then written to the surface element beneath the trimmed surface, so a
// failed raise never reaches the update.
int st_CheckOneTSur(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_CheckOneTSur";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 2, pzTSur, &pz))
        return iRc;
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(NAME, 4, "ac_GetNbfType");
    // The order is the degree plus one, so 2 means linear. Both directions must be linear: a
    // surface of orders 2 and 4 stays as it is, and so does a bilinear one that carries an
    // analytic type.
    if (pz->uord != 2 || pz->vord != 2 || iType != NF_TYPE_GENERAL)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    na::SurfaceHolder zRaised;
    if (nfDu1Nbf(&zTol, 0, pz, zRaised.Out()) != 0 || zRaised.Get() == nullptr)
        return ax_Fail(NAME, 5, "st_RaiseDegree");
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 6, "ax_GetTSurSurface");
    if (ax_UpdateSurfGeometryWithOrgUv2(pzSurface, zRaised.Get(), 1) != 0)
        return ax_Fail(NAME, 7, "ax_UpdateSurfGeometryWithOrgUv2");
    return 0;
}

int ax_AvoidLinearNurbsInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckOneTSur, 0, 0, 100);
}

int ax_AvoidLinearNurbsAll()
{
    return st_Walk(ax_AvoidLinearNurbsInBody);
}

// Drops the type of a selected analytic surface whose data fail the correctness test. lKinds is
// the address of the StKinds held by ax_ValidateAnalyticSurfaceInBody, so it is valid only during
// that walk.
int st_ValidateAnaliticSrf(AX_ELEMENT* pzTSur, int64_t lKinds)
{
    static const char* const NAME = "st_ValidateAnaliticSrf";
    const StKinds* pzKinds = reinterpret_cast<const StKinds*>(lKinds);
    if (pzKinds == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 12, pzTSur, &pz))
        return iRc;
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(NAME, 21, "ac_GetNbfType");
    const int iKind = st_KindIndex(iType);
    // The index test comes first because -1 would read outside abKind.
    if (iKind < 0 || !pzKinds->abKind[iKind])
        return 0;
    int bCorrect = 0;
    if (gm_IsCorrectAnalyticSrf(adTol, pz, &bCorrect) != 0)
        return ax_Fail(NAME, 22, "gm_IsCorrectAnalyticSrf");
    // Only the type changes; unlike the flat-cone step, no approximation follows.
    if (!bCorrect && ac_SetNbfType(pz, NF_TYPE_GENERAL) != 0)
        return ax_Fail(NAME, 23, "ac_SetNbfType");
    return 0;
}

int ax_ValidateAnalyticSurfaceInBody(AX_ELEMENT* pzBody, int iMask)
{
    static const char* const NAME = "ax_ValidateAnalyticSurfaceInBody";
    // Lives on this stack frame while its address travels through the walk as an integer, so the
    // callback must not keep it.
    StKinds zKinds{};
    if (CheckSwitch(iMask, &zKinds) != 0)
        return ax_Fail(NAME, 1, "CheckSwitch");
    if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_ValidateAnaliticSrf, 0, reinterpret_cast<int64_t>(&zKinds),
                              0, 100) != 0)
        return ax_Fail(NAME, 2, "ax_DoForAllWithDataPB");
    return 0;
}

int ax_ValidateAnalyticSurfaceAll(int iMask)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ValidateBody, 0, iMask);
}

// Turns a nearly flat cone into an approximated general surface. Codes 21 and 31 under this name
// come from st_DropTypeAndApproximate.
int st_AvoidFlatCone(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_AvoidFlatCone";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 11, pzTSur, &pz))
        return iRc;
    // Has to precede st_IsFlatCone, which treats a surface without a cone record as a failure.
    if (pz->type != NF_TYPE_CONE)
        return 0;
    int bFlat = 0;
    if (st_IsFlatCone(adTol, pz, &bFlat) != 0)
        return ax_Fail(NAME, 12, "st_IsFlatCone");
    return bFlat ? st_DropTypeAndApproximate(NAME, adTol, pzTSur, pz) : 0;
}

int ax_AvoidFlatConeInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_AvoidFlatCone, 0, 0, 100);
}

int ax_AvoidFlatConeAll()
{
    return st_Walk(ax_AvoidFlatConeInBody);
}

// Reaches the surface through its face. When several faces share one surface, the first visit
// makes it general and the later ones find nothing to do. Every exception is turned into code 99,
// so none escapes into the walk.
int st_RemoveHelixTypeInFace(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_RemoveHelixTypeInFace";
    try {
        if (const int iRc = ax_StepFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzFace))
            return iRc;
        NF_SURFACE* pz = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceSurfGeometryPtr", __FILE__, __LINE__);
        // The net is left alone; only the helix type is replaced.
        if (pz->type == NF_TYPE_HELIX && ac_SetNbfType(pz, NF_TYPE_GENERAL) != 0)
            throw KxuRuntimeErrorWithMsg("ac_SetNbfType", __FILE__, __LINE__);
        return 0;
    } catch (const KxuException& e) {
        return ax_Fail(NAME, 99, e.GetMessage());
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "Unknown exception");
    }
}

int ax_RemoveHelixTypeInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_FACE, st_RemoveHelixTypeInFace, 0, 0, 100);
}

int ax_RemoveHelixTypeAll()
{
    return st_Walk(ax_RemoveHelixTypeInBody);
}

// Has surfaces of revolution approximated again and leaves all other types alone. A positive code
// from the approximation is reported as this step's own code, while a negative one counts as
// nothing to report.
int st_AvoidRationalRevProfile(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_AvoidRationalRevProfile";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 11, pzTSur, &pz))
        return iRc;
    if (pz->type != NF_TYPE_REVOLUTION)
        return 0;
    const int iRc = ax_ApproximateRevolution(adTol, 0, pzTSur);
    return iRc > 0 ? ax_Fail(NAME, iRc, "ax_ApproximateRevolution") : 0;
}

int ax_AvoidRationalRevProfileInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_AvoidRationalRevProfile, 0, 0, 100);
}

int ax_AvoidRationalRevProfileAll()
{
    return st_Walk(ax_AvoidRationalRevProfileInBody);
}

// Gives the largest coordinate an analytic centre may have, taken from the environment variable
// QRV_SIZE_RANGE. A parsed 5000 is used as it is, -3 falls back to 1000000, and 1.0e20 is cut to
// 1.0e15.
double ax_GetAnalyticSizeRange()
{
    double d = 0.0;
    // Only a whole positive number is a range; NaN or a non-positive bound
    // would convert every analytic element or none.
    if (!ax_ParseWholeReal(std::getenv("QRV_SIZE_RANGE"), &d) || d <= 0.0)
        return ST_DEFAULT_SIZE_RANGE;
    return std::min(d, ST_MAX_SIZE_RANGE);
}

// Makes a circle or ellipse general when its centre lies outside the size range. Only the centre
// counts, not the radius, and other curve kinds keep their type. lRange is the address of a double
// owned by ax_AvoidAnalyticDataOutOfRangeInBody.
int st_AvoidAnalyticCurveOutOfRange(AX_ELEMENT* pzEdge, int64_t lRange)
{
    static const char* const NAME = "st_AvoidAnalyticCurveOutOfRange";
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    const double dRange = *reinterpret_cast<const double*>(lRange);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeGeometryPtr");
    int iType = 0;
    if (ac_GetNbcType(pz, &iType) != 0)
        return ax_Fail(NAME, 13, "ac_GetNbcType");
    if (iType == NW_TYPE_GENERAL || iType == -1)
        return 0;
    // Here -1 means there is nothing to treat and ends the step quietly; any other nonzero code is
    // a failure.
    const int iAttach = gm_AttachAnalyticCurve(adTol, pz);
    if (iAttach == -1)
        return 0;
    if (iAttach != 0)
        return ax_Fail(NAME, 14, "gm_AttachAnalyticCurve");
    void* pForm = nullptr;
    const int iGet = ac_GetNbcAnalytic(pz, &pForm);
    if (iGet == -1 || pForm == nullptr)
        return 0;
    if (iGet != 0)
        return ax_Fail(NAME, 15, "ac_GetNbcAnalytic");
    double adCenter[3];
    // The type decides which record pForm points to, so each cast must stay under its own type
    // test.
    if (pz->type == NW_TYPE_CIRCLE) {
        if (gm_GetCircleCenter(static_cast<const NW_CIRCLE*>(pForm), adCenter) != 0)
            return ax_Fail(NAME, 16, "gm_GetCircleCenter");
    } else if (pz->type == NW_TYPE_ELLIPSE) {
        if (gm_GetEllipseCenter(static_cast<const NW_ELLIPSE*>(pForm), adCenter) != 0)
            return ax_Fail(NAME, 17, "gm_GetEllipseCenter");
    } else {
        return 0;
    }
    // Each coordinate is tested by itself, so the range is a box and not a distance. With 1000000,
    // a centre at (0, 0, 1200000) loses its type, while (900000, 900000, 900000) keeps it although
    // it lies about 1560000 from the origin. A coordinate exactly on the limit is still inside.
    for (const double c : adCenter)
        if (c < -dRange || c > dRange) {
            if (ac_SetNbcType(pz, NW_TYPE_GENERAL) != 0)
                return ax_Fail(NAME, 18, "ac_SetNbcType");
            return 0;
        }
    return 0;
}

// The unnamed argument is there only to fit the with-data walk, which passes the range to both
// callbacks.
int st_AvoidAnalyticSurfaceOutOfRange(AX_ELEMENT* pzTSur, int64_t)
{
    static const char* const NAME = "st_AvoidAnalyticSurfaceOutOfRange";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 12, pzTSur, &pz))
        return iRc;
    if (pz->type == NF_TYPE_GENERAL || pz->type == -1)
        return 0;
    // The data are brought up to date; no kind has a range to keep.
    const int iAttach = gm_AttachAnalyticSurface(adTol, pz);
    if (iAttach > 0)
        return ax_Fail(NAME, 13, "gm_AttachAnalyticSurface");
    void* pForm = nullptr;
    // The form is fetched only after a clear 0 from the attach, and only for its return code;
    // pForm is not used afterwards.
    if (iAttach == 0 && ac_GetNbfAnalytic(pz, &pForm) > 0)
        return ax_Fail(NAME, 14, "ac_GetNbfAnalytic");
    return 0;
}

int ax_AvoidAnalyticDataOutOfRangeInBody(AX_ELEMENT* pzBody)
{
    // Must outlive both walks, because the callbacks read it through its address. Reading it once
    // also gives all edges of the body the same limit.
    const double dRange = ax_GetAnalyticSizeRange();
    const int64_t lRange = reinterpret_cast<int64_t>(&dRange);
    const int iEdges = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_AvoidAnalyticCurveOutOfRange, 0, lRange, 0,
                                             100);
    // Runs even when the edge walk failed, so an edge error does not keep the surfaces from being
    // treated.
    const int iSurfaces = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_AvoidAnalyticSurfaceOutOfRange, 0, lRange,
                                                0, 100);
    // A surface code hides an edge code: edges 14 and surfaces 0 return 14, but edges 14 and
    // surfaces 13 return 13.
    return iSurfaces != 0 ? iSurfaces : iEdges;
}

int ax_AvoidAnalyticDataOutOfRange()
{
    return st_Walk(ax_AvoidAnalyticDataOutOfRangeInBody);
}

// Makes a plane or torus general and approximates it again when one of its edges both meets
// another acutely and leaves the surface. Other types are passed over.
int st_AvoidAnalyticSurface(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_AvoidAnalyticSurface";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    if (const int iRc = st_Geometry(NAME, 11, pzTSur, &pz))
        return iRc;
    // Filtering by type first spares the other surfaces the nested walk over faces, loops and UV
    // curves.
    if (pz->type != NF_TYPE_PLANE && pz->type != NF_TYPE_TORUS)
        return 0;
    int bBad = 0;
    if (st_CheckSurfaceTypeIsBad(pzTSur, &bBad) != 0)
        return ax_Fail(NAME, 12, "st_CheckSurfaceTypeIsBad");
    if (!bBad)
        return 0;
    if (ac_SetNbfType(pz, NF_TYPE_GENERAL) != 0)
        return ax_Fail(NAME, 41, "ac_SetNbfType");
    // Follows the type change, so a failure here (42) leaves the surface already general. Code 41
    // means the type itself could not be changed.
    if (ax_ApproximateSurface(adTol, 0, pzTSur) > 0)
        return ax_Fail(NAME, 42, "ax_ApproximateSurface");
    return 0;
}

int ax_AvoidAnalyticSurfaceInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_AvoidAnalyticSurface, 0, 0, 100);
}

int ax_AvoidAnalyticSurfaceAll()
{
    return st_Walk(ax_AvoidAnalyticSurfaceInBody);
}
