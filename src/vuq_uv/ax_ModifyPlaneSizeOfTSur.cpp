/*
 * Measures how far the face edges reach in the plane's own coordinates and, if the rectangle has
 * to change, builds a new bilinear plane and re-expresses the UV curves in it. One Frame, taken
 * from the old control points, serves the whole run: edges are measured in it, the new corners are
 * built from it, and its side lengths turn old UV values into lengths. The Box is the other shared
 * state; it starts as the edge extent, may be merged with the old rectangle or widened, and its
 * final form drives the UV mapping. The order is fixed: measure, replace the surface, then update
 * the UV curves against the new plane. Errors travel up as return codes, while exceptions from the
 * list helpers end at the guard in the public function.
 */
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "st_ModifyPlaneSize";
// Returned when an exception reaches the guard, which keeps it apart from the small codes set
// here.
const int RC_EXCEPTION = 99;
const int TYPE_PLANE = 1, TYPE_UNBOUNDED_PLANE = 8;
const int SAMPLES_PER_SPAN = 32;
// The margin is a tenth of the extent, but the extent counts as at least 0.5, so a tiny or
// zero-width box still gets 0.05 on each side and never gives a plane of zero width.
const double MARGIN_SHARE = 0.1, MARGIN_MIN_EXTENT = 0.5;
// Start value for the inverted box; it works as long as plane coordinates stay within plus or
// minus 1e10.
const double EMPTY = 1e10;

using V3 = std::array<double, 3>;

V3 Sub(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Axpy(const V3& o, double s, const V3& u) { return {o[0] + s * u[0], o[1] + s * u[1], o[2] + s * u[2]}; }
V3 Cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The plane's frame: origin, unit axes and side lengths, and the plane
// coordinates of a point along the (possibly oblique) axes.
struct Frame {
    V3 o{}, u{}, v{};
    double dLu = 0.0, dLv = 0.0;
    // Starts as the values for perpendicular unit axes; st_FrameOf fills in the real products,
    // which ToPlane needs for oblique axes.
    double adGram[3] = {1.0, 0.0, 1.0};  // u.u, u.v, v.v

    // Solves p - o = s u + t v by taking dot products with u and v, which gives a 2 x 2 system in
    // s and t. Any part of p perpendicular to the plane drops out, so a point slightly off the
    // plane gets the coordinates of its foot point. The results are lengths along the axes, not
    // 0..1 parameters. It divides by the Gram determinant, so the frame must have passed
    // st_FrameOf.
    void ToPlane(const V3& p, double* ps, double* pt) const
    {
        const V3 d = Sub(p, o);
        const double a = Dot(d, u), b = Dot(d, v);
        const double det = adGram[0] * adGram[2] - adGram[1] * adGram[1];
        *ps = (a * adGram[2] - b * adGram[1]) / det;
        *pt = (b * adGram[0] - a * adGram[1]) / det;
    }
};

// Box: s-min, s-max, t-min, t-max.
using Box = std::array<double, 4>;

// Control points are stored four doubles each with u running fastest: on a 2 x 2 patch, P(0,1) is
// entry 2 and starts at double 8. The fourth value is used as a weight only if the surface is
// rational in some direction.
V3 SurfacePoint(const NF_SURFACE* s, int i, int j)
{
    const double* pd = s->cpnt + static_cast<size_t>(i + j * s->ucpnt) * 4;
    const double w = s->uratflg != 0 || s->vratflg != 0 ? pd[3] : 1.0;
    return {pd[0] / w, pd[1] / w, pd[2] / w};
}

// Reads P(0,0), P(1,0) and P(0,1), so the caller must first make sure that the patch has two
// control points each way.
bool st_FrameOf(const NF_SURFACE* s, Frame* pz)
{
    pz->o = SurfacePoint(s, 0, 0);
    const V3 du = Sub(SurfacePoint(s, 1, 0), pz->o), dv = Sub(SurfacePoint(s, 0, 1), pz->o);
    pz->dLu = std::sqrt(Dot(du, du));
    pz->dLv = std::sqrt(Dot(dv, dv));
    // Written as a negated comparison so that a NaN length is rejected together with zero.
    if (!(pz->dLu > 0.0) || !(pz->dLv > 0.0))
        return false;
    for (int k = 0; k < 3; ++k) {
        pz->u[static_cast<size_t>(k)] = du[static_cast<size_t>(k)] / pz->dLu;
        pz->v[static_cast<size_t>(k)] = dv[static_cast<size_t>(k)] / pz->dLv;
    }
    pz->adGram[0] = Dot(pz->u, pz->u);
    pz->adGram[1] = Dot(pz->u, pz->v);
    pz->adGram[2] = Dot(pz->v, pz->v);
    // For unit axes this determinant is the squared sine of the angle between them, so 1e-12
    // rejects axes within about 1e-6 radians of parallel, where ToPlane would divide by almost
    // nothing.
    return std::fabs(pz->adGram[0] * pz->adGram[2] - pz->adGram[1] * pz->adGram[1]) > 1e-12;
}

// Throws instead of returning a code, so callers can loop over the result directly; the guard in
// the public function turns the exception into RC_EXCEPTION.
std::vector<AX_ELEMENT*> st_Faces(AX_ELEMENT* pTSur)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pTSur, AX_LIST_TSUR_FACE, &v))
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    return v;
}

// Collects the UV curves of outer and inner loops alike into one list, loop by loop.
std::vector<AX_ELEMENT*> st_UvcsOfFace(AX_ELEMENT* pFace)
{
    std::vector<AX_ELEMENT*> vLoop, vUvc, vAll;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        vAll.insert(vAll.end(), vUvc.begin(), vUvc.end());
    }
    return vAll;
}

// The extent of the edges of the trimmed surface's faces in plane
// coordinates: lines by their ends, other curves sampled per span.
int st_GetMinMax(AX_ELEMENT* pTSur, const Frame& zFrame, Box* pzBox)
{
    *pzBox = {EMPTY, -EMPTY, EMPTY, -EMPTY};
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    for (AX_ELEMENT* pFace : st_Faces(pTSur))
        for (AX_ELEMENT* pUvc : st_UvcsOfFace(pFace)) {
            NW_CURVE* pz3D = nullptr;
            if (ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D) != 0 || pz3D == nullptr)
                return ax_Fail("st_GetMinMax", 1, "ax_GetUvc3DCurveGeometryPtr");
            // Widens the box by one point. With no point added the box stays inverted (minimum
            // above maximum), and st_ModifyPlaneSize reads that as "no edges".
            auto Add = [&](const V3& p) {
                double s = 0.0, t = 0.0;
                zFrame.ToPlane(p, &s, &t);
                (*pzBox)[0] = std::min((*pzBox)[0], s);
                (*pzBox)[1] = std::max((*pzBox)[1], s);
                (*pzBox)[2] = std::min((*pzBox)[2], t);
                (*pzBox)[3] = std::max((*pzBox)[3], t);
            };
            // The curve's domain runs from knot[mord - 1] to knot[ncpnt]. A cubic with 4 control
            // points (mord 4) has the single span i = 3, and a fifth control point adds i = 4.
            // Repeated knots give spans of zero length, which are skipped.
            for (int i = pz3D->mord - 1; i < pz3D->ncpnt; ++i) {
                const double a = pz3D->knot[i], b = pz3D->knot[i + 1];
                if (!(b > a))
                    continue;
                // A non-rational curve of order 2 is straight within a span, so the two span ends
                // already give its exact extent. Anything else can bulge between the ends and is
                // sampled.
                const int n = pz3D->mord == 2 && pz3D->ratflg == 0 ? 1 : SAMPLES_PER_SPAN;
                for (int j = 0; j <= n; ++j) {
                    V3 p{};
                    double adD[3], adD2[3];
                    // The last sample takes b itself, because a + (b - a) * j / n may round to a
                    // value just beyond the span.
                    if (ap_GtPtVc(&zTol, 0, j == n ? b : a + (b - a) * j / n, pz3D, p.data(), adD, adD2) != 0)
                        return ax_Fail("st_GetMinMax", 2, "ap_GtPtVc");
                    Add(p);
                }
            }
        }
    return 0;
}

// Changes only the type mark, from unbounded plane to plane, and leaves every other type as it is.
// It serves the case where the rectangle stays; a rebuilt plane gets its type in
// st_ModifyPlaneNurbs.
int st_AvoidInfPlane(AX_ELEMENT* pTSur)
{
    static const char* const acName = "st_AvoidInfPlane";
    NF_SURFACE* s = nullptr;
    if (ax_GetTSurGeometryPtr(pTSur, &s) != 0 || s == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(s, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    if (iType == TYPE_UNBOUNDED_PLANE && ac_SetNbfType(s, TYPE_PLANE) != 0)
        return ax_Fail(acName, 13, "ac_SetNbfType");
    return 0;
}

// This owner and the next free their record on every way out, including early error returns, so a
// raw pointer taken from them must not be used after the scope ends.
struct SurfaceOwner {
    NF_SURFACE* p = nullptr;
    ~SurfaceOwner() { nfFreNbf(&p); }
};
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

// Widens *pzBox in place unless iMinimal is set. The caller needs the widened values, since the UV
// mapping has to use the same rectangle as the new plane. A box of 2..12 by 2..8 has margins of 1
// and 0.6 and becomes 1..13 by 1.4..8.6.
int st_ModifyPlaneNurbs(const Frame& zFrame, int iMinimal, Box* pzBox, NF_SURFACE** ppzPlane)
{
    static const char* const acName = "st_ModifyPlaneNurbs";
    Box& b = *pzBox;
    if (iMinimal == 0) {
        const double ds = MARGIN_SHARE * std::max(MARGIN_MIN_EXTENT, b[1] - b[0]);
        const double dt = MARGIN_SHARE * std::max(MARGIN_MIN_EXTENT, b[3] - b[2]);
        b = {b[0] - ds, b[1] + ds, b[2] - dt, b[3] + dt};
    }
    std::vector<double> vd;
    // Corners are listed with t running fastest: (s0,t0), (s0,t1), (s1,t0), (s1,t1). This differs
    // from the u-fastest layout that SurfacePoint reads from a finished record, so the two loops
    // must not be swapped to match it.
    for (double s : {b[0], b[1]})
        for (double t : {b[2], b[3]}) {
            const V3 p = Axpy(Axpy(zFrame.o, s, zFrame.u), t, zFrame.v);
            vd.insert(vd.end(), {p[0], p[1], p[2], 1.0});
        }
    // Clamped knots over 0..1 make the new parameter (s - b[0]) / (b[1] - b[0]), and likewise in
    // t; st_ModifyUVCrvOnPlane relies on this range.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    if (const int iRc = nfStNURB(2, 2, 2, 2, vd.data(), adKnot, adKnot, ppzPlane))
        return ax_Fail(acName, iRc, "nfStNURB");
    if (const int iRc = ac_SetNbfType(*ppzPlane, TYPE_PLANE))
        return ax_Fail(acName, iRc, "ac_SetNbfType");
    // The analytic plane form starts at the new lower corner and has ranges from 0 to the new side
    // lengths, so that it describes the same rectangle as the control points.
    const V3 o = Axpy(Axpy(zFrame.o, b[0], zFrame.u), b[2], zFrame.v);
    V3 n = Cross(zFrame.u, zFrame.v);
    const double dLen = std::sqrt(Dot(n, n));
    if (!(dLen > 0.0))
        return ax_Fail(acName, 1, "hxVecUnt");
    n = {n[0] / dLen, n[1] / dLen, n[2] / dLen};
    NF_PLANE* pzForm = nullptr;
    if (const int iRc = ac_CreatePlane(o.data(), zFrame.u.data(), zFrame.v.data(), n.data(), 0.0, b[1] - b[0], 0.0,
                                       b[3] - b[2], &pzForm))
        return ax_Fail(acName, iRc, "ac_CreatePlane");
    if (const int iRc = ac_SetNbfPlane(*ppzPlane, pzForm))
        return ax_Fail(acName, iRc, "ac_SetNbfPlane");
    return 0;
}

// The unplaced seam flags 5 and 6, as well as 0 and -1, do not count as lying on a side.
bool st_IsSideFlag(int iFlag)
{
    return (iFlag >= 1 && iFlag <= 4) || (iFlag >= 11 && iFlag <= 14);
}

// One curve on a side is enough to decide for the whole face, so the search stops at the first
// hit. A face without UV curves reports false.
int st_CheckUvcInFaceTouchOrgSurfBnd(AX_ELEMENT* pFace, bool* pbTouches)
{
    *pbTouches = false;
    for (AX_ELEMENT* pUvc : st_UvcsOfFace(pFace)) {
        int iFlag = -1;
        if (ax_GetUvcBndFlag(pUvc, &iFlag) != 0)
            return ax_Fail("st_CheckUvcInFaceTouchOrgSurfBnd", 5, "ax_GetUvcBndFlag");
        if (st_IsSideFlag(iFlag)) {
            *pbTouches = true;
            return 0;
        }
    }
    return 0;
}

// u' = (u a - b) / c and v' = (v d - e) / f on a copy of the 2D curve,
// which replaces the UV curve's 2D geometry while its 3D image stays.
int st_ModifyUVGeometry(AX_ELEMENT* pUvc, double a, double b, double c, double d, double e, double f)
{
    static const char* const acName = "st_ModifyUVGeometry";
    CurveOwner zCopy;
    int iStatus = 0;
    if (const int iRc = ax_CopyUvc2DCurveGeometry(pUvc, &iStatus, &zCopy.p))
        return ax_Fail(acName, iRc, "ax_CopyUvc2DCurveGeometry");
    if (zCopy.p == nullptr)
        return ax_Fail(acName, 1, "ax_CopyUvc2DCurveGeometry");
    int32_t n = 0;
    if (const int iRc = nwCalCmpCtp(zCopy.p->dim, zCopy.p->ratflg, &n))
        return ax_Fail(acName, iRc, "nwCalCmpCtp");
    // The map is linear in each coordinate, so moving the control points moves the whole curve
    // exactly. Rational points are stored multiplied by their weight, so they are divided first
    // and multiplied again afterwards, and the weight itself stays. With a = 10, b = 1, c = 12, a
    // point at u = 0.2 goes to (2 - 1) / 12 = 0.0833; with weight 2.5 the stored value changes
    // from 0.5 to 0.2083.
    for (int32_t i = 0; i < zCopy.p->ncpnt; ++i) {
        double* pd = zCopy.p->cpnt + static_cast<size_t>(i) * static_cast<size_t>(n);
        const double w = (n == 4 || n == 3) && zCopy.p->ratflg != 0 ? pd[n - 1] : 1.0;
        pd[0] = ((pd[0] / w) * a - b) / c * w;
        pd[1] = ((pd[1] / w) * d - e) / f * w;
    }
    AX_ELEMENT* pGeom = nullptr;
    if (const int iRc = ax_GetUvcGeom(pUvc, &pGeom))
        return ax_Fail(acName, iRc, "ax_GetUvcGeom");
    if (const int iRc = ax_UpdateUvg2DGeometryInKeeping3D(pGeom, zCopy.p))
        return ax_Fail(acName, iRc, "ax_UpdateUvg2DGeometryInKeeping3D");
    return 0;
}

// Expects the surface to be replaced already and b to be the final box, while dLu and dLv are
// still the side lengths of the old rectangle.
int st_ModifyUVCrvOnPlane(const double adTol[3], AX_ELEMENT* pTSur, const Box& b, double dLu, double dLv)
{
    static const char* const acName = "st_ModifyUVCrvOnPlane";
    for (AX_ELEMENT* pFace : st_Faces(pTSur)) {
        bool bTouches = false;
        if (const int iRc = st_CheckUvcInFaceTouchOrgSurfBnd(pFace, &bTouches))
            return ax_Fail(acName, iRc, "st_CheckUvcInFaceTouchOrgSurfBnd");
        // The old 2D geometry and flags of the whole face go first, then new curves are computed
        // on the new plane. If that last step fails it is only logged, and the remaining faces are
        // still processed.
        if (bTouches) {
            if (const int iRc = ax_RemoveFaceUvGeometry(pFace))
                return ax_Fail(acName, iRc, "ax_RemoveFaceUvGeometry");
            if (const int iRc = ax_ClearFaceBoundaryFlag(pFace))
                return ax_Fail(acName, iRc, "ax_ClearFaceBoundaryFlag");
            if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pFace))
                ax_Warn(acName, iRc, "ax_CreateUVCurveOnFace");
            continue;
        }
        for (AX_ELEMENT* pUvc : st_UvcsOfFace(pFace)) {
            int iStatus = 0;
            if (const int iRc = ax_GetUvcGeomStatus(pUvc, &iStatus))
                return ax_Fail(acName, iRc, "ax_GetUvcGeomStatus");
            // u * dLu is the length along the old side; subtracting b[0] and dividing by the new
            // width gives the new parameter. A curve with status 0 skips the mapping but still
            // gets flag -1 below.
            if (iStatus != 0)
                if (const int iRc = st_ModifyUVGeometry(pUvc, dLu, b[0], b[1] - b[0], dLv, b[2], b[3] - b[2]))
                    return ax_Fail(acName, iRc, "st_ModifyUVGeometry");
            if (const int iRc = ax_SetUvcBndFlag(pUvc, -1))
                return ax_Fail(acName, iRc, "ax_SetUvcBndFlag");
        }
    }
    return 0;
}

int st_ModifyPlaneSize(const double adTol[3], AX_ELEMENT* pTSur, int iForce, int iMinimal)
{
    if (st_Faces(pTSur).empty())
        return 0;
    AX_ELEMENT* pSurface = nullptr;
    if (const int iRc = ax_GetTSurSurface(pTSur, &pSurface))
        return ax_Fail(NAME, iRc, "ax_GetTSurSurface");
    NF_SURFACE* s = nullptr;
    if (ax_GetSurfGeometryPtr(pSurface, &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 1, "ax_GetSurfGeometryPtr");
    int32_t iUOrder = 0, iVOrder = 0, nU = 0, nV = 0;
    if (const int iRc = nfGetInt(s, &iUOrder, &iVOrder, &nU, &nV, nullptr, nullptr))
        return ax_Fail(NAME, iRc, "nfGetInt");
    // Everything after this relies on a patch given by four corners; other surfaces are left
    // unchanged and count as success.
    if (iUOrder != 2 || iVOrder != 2 || nU != 2 || nV != 2)
        return 0;
    Frame zFrame;
    if (!st_FrameOf(s, &zFrame))
        return ax_Fail(NAME, 1, "gm_CalcRotationMatrix");
    Box b;
    if (const int iRc = st_GetMinMax(pTSur, zFrame, &b))
        return ax_Fail(NAME, iRc, "st_GetMinMax");
    const double T = adTol[0];
    // Faces without edges say nothing about the plane's size.
    const bool bNoEdge = b[0] > b[1] || b[2] > b[3];
    // In frame coordinates the old rectangle is 0..dLu by 0..dLv. An edge that sticks out by less
    // than the tolerance T counts as inside, so rounding alone does not cause a rebuild. The
    // missing-edge test comes first and holds even with iForce, because an inverted box cannot
    // give a rectangle.
    if (bNoEdge ||
        (iForce == 0 && b[0] > -T && b[2] > -T && b[1] < zFrame.dLu + T && b[3] < zFrame.dLv + T)) {
        if (const int iRc = st_AvoidInfPlane(pTSur))
            ax_Warn(NAME, iRc, "st_AvoidInfPlane");
        return 0;
    }
    // For a 10 x 10 plane and edges at 2..12 by 2..8 this gives 0..12 by 0..10, and no margin is
    // added later. When forced with all edges inside, the union is the old rectangle again.
    if (iMinimal != 0)
        b = {std::min(b[0], 0.0), std::max(b[1], zFrame.dLu), std::min(b[2], 0.0), std::max(b[3], zFrame.dLv)};
    SurfaceOwner zPlane;
    if (const int iRc = st_ModifyPlaneNurbs(zFrame, iMinimal, &b, &zPlane.p))
        return ax_Fail(NAME, iRc, "st_ModifyPlaneNurbs");
    // The faces' UV curves are carried over below, not dropped.
    if (const int iRc = ax_UpdateSurfGeometry2(pSurface, zPlane.p, AX_UV_MODE_KEEP))
        return ax_Fail(NAME, iRc, "ax_UpdateSurfGeometry");
    for (AX_ELEMENT* pFace : st_Faces(pTSur))
        if (const int iRc = ax_ClearFaceGapAttr(pFace))
            ax_Warn(NAME, iRc, "ax_ClearFaceGapAttr");
    // The side lengths come from zFrame, which holds its own copies, so they still describe the
    // old rectangle although the surface has been replaced.
    if (const int iRc = st_ModifyUVCrvOnPlane(adTol, pTSur, b, zFrame.dLu, zFrame.dLv))
        return ax_Fail(NAME, iRc, "st_ModifyUVCrvOnPlane");
    return 0;
}

} // namespace

int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iForce, int iMinimal)
{
    static const char* const acName = "ax_ModifyPlaneSizeOfTSur";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (adTol == nullptr || pzTSur == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // This check goes by the stored type mark, not by the shape: a flat bilinear patch with
        // another type is skipped here, but is resized when iPlanesOnly is 0.
        if (iPlanesOnly != 0) {
            AX_ELEMENT* pSurface = nullptr;
            int iType = 0;
            if (ax_GetTSurSurface(pzTSur, &pSurface) != 0 || ax_GetSurfType(pSurface, &iType) != 0)
                return ax_Fail(acName, 2, "ax_GetSurfType");
            if (iType != TYPE_PLANE && iType != TYPE_UNBOUNDED_PLANE)
                return 0;
        }
        return st_ModifyPlaneSize(adTol, pzTSur, iForce, iMinimal);
    });
}

int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iForce)
{
    return ax_ModifyPlaneSizeOfTSur(adTol, pzTSur, iPlanesOnly, iForce, 0);
}

int ax_ModifyPlaneSize(const double adTol[3], AX_ELEMENT* pzTSur)
{
    return ax_ModifyPlaneSizeOfTSur(adTol, pzTSur, 0, 0, 0);
}
