/*
 * Looks for two nearby points of a surface, no more than d apart, whose normals differ by more
 * than a right angle, and reports at most one such pair. Surfaces with an analytic form are tried
 * first, from the radii and angles of that form. What this leaves unsettled is split into Bezier
 * patches, screened by the control net, then searched by comparing patch corners and finally by
 * bisection between corners two patches apart. The steps share one findings vector of six numbers
 * per pair, and a later search runs only while it is empty.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceReversedNormal.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using patchnet::Cpt;
using patchnet::Cross;
using patchnet::Dist;
using patchnet::Dot;
using patchnet::Sub;
using Findings = std::vector<double>;

constexpr double kDeg = 180.0 / M_PI;


// A point origin + a u + b v + c n of a form's frame.
void st_FramePoint(const double* o, const double* u, const double* v, const double* n, double a, double b, double c,
                   double* p)
{
    for (int k = 0; k < 3; ++k)
        p[k] = o[k] + a * u[k] + b * v[k] + c * n[k];
}

// Point and unit normal at (u, v); false (error entries dropped) when they
// cannot be formed.
bool st_Normal(const double adTol[3], NF_SURFACE* pzSurface, double u, double v, double adP[3], double adN[3])
{
    const double adUv[2] = {u, v};
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adP, nullptr, nullptr, adN) != 0) {
        erClear();
        return false;
    }
    return true;
}

// Angle in radians, 0 if either vector has no length. The cosine is clamped because rounding can
// push it just past 1, where acos gives NaN.
double st_Angle(const double* a, const double* b)
{
    const double la = patchnet::Len(a), lb = patchnet::Len(b);
    if (la <= 0.0 || lb <= 0.0)
        return 0.0;
    return std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(a, b) / (la * lb))));
}

// 0 settled or handed on (*pbSettled tells), else the failing step's code.
int st_CheckSurfaceReversedNormalByAnalytic(const double adTol[3], double d, NF_SURFACE* pzSurface, int* pbSettled,
                                            Findings* pv)
{
    // Places two points on the analytic form just over 90 degrees apart, projects them onto the
    // surface and compares the normals at the feet. Settled without a finding means the form's
    // size or extent rules a pair out; unsettled sends the surface to the control-net search.
    const char* const acName = "st_CheckSurfaceReversedNormalByAnalytic";
    *pbSettled = 0;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 2, "ac_GetNbfType");
    // A plane has a single normal, so there is nothing to search.
    if (iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE) {
        *pbSettled = 1;
        return 0;
    }
    // The type codes from cylinder to torus are taken as one consecutive range; the default branch
    // of the switch below relies on this to mean the torus.
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_TORUS)
        return 0;
    int bHas = 0;
    if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0)
        return ax_Fail(acName, 3, "ac_CheckNbfAnalytic");
    if (!bHas) {
        if (gm_AttachAnalyticSurface(adTol, pzSurface) > 0)
            return ax_Fail(acName, 4, "gm_AttachAnalyticSurface");
        erClear();
        // The type is read again because the switch below must match the form that is now
        // attached.
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 2, "ac_GetNbfType");
        if (ac_CheckNbfAnalytic(pzSurface, &bHas) != 0 || !bHas)
            return 0;  // no form could be made: the control net decides
    }
    // Two points 90 degrees apart on a circle of radius r are r times the square root of 2 apart,
    // so they lie within d only if r is at most l. For d = 1, l is about 0.707. The angle q is
    // slightly more than 90 degrees, so that the normals can pass the strict test at the end.
    const double l = d * std::sqrt(0.5), q = 0.5 * M_PI + adTol[1], z = adTol[1];
    double aadP[2][3];
    switch (iType) {
    case NF_TYPE_CYLINDER: {
        const NF_CYLINDER* p = nullptr;
        if (ac_GetNbfConstCylinder(pzSurface, &p) != 0 || p == nullptr)
            return ax_Fail(acName, 12, "ac_GetNbfConstCylinder");
        // Too large a radius, or an arc too short to hold the angle q, rules out a pair.
        if (p->rad > l || p->endang - p->bgnang < q) {
            *pbSettled = 1;
            return 0;
        }
        const double h = 0.5 * (p->botheight + p->topheight);
        for (int e = 0; e < 2; ++e) {
            const double a = p->bgnang + e * q;
            st_FramePoint(p->origin, p->u_vec, p->v_vec, p->n_vec, p->rad * std::cos(a), p->rad * std::sin(a), h,
                          aadP[e]);
        }
        break;
    }
    case NF_TYPE_CONE: {
        const NF_CONE* p = nullptr;
        if (ac_GetNbfConstCone(pzSurface, &p) != 0 || p == nullptr)
            return ax_Fail(acName, 21, "ac_GetNbfConstCone");
        // Heights count from the apex. With both ends on the same side, or one end practically at
        // the apex, the surface does not run through it and no reversal is expected.
        if (p->botheight * p->topheight > 0.0 || std::fabs(p->botheight) < z || std::fabs(p->topheight) < z) {
            *pbSettled = 1;
            return 0;
        }
        // The two points sit at heights z and -z, just above and just below the apex, at the
        // middle angle of the cone.
        const double a = 0.5 * (p->bgnang + p->endang), r = z * std::tan(p->apxang);
        for (int e = 0; e < 2; ++e)
            st_FramePoint(p->origin, p->u_vec, p->v_vec, p->n_vec, r * std::cos(a), r * std::sin(a),
                          e == 0 ? z : -z, aadP[e]);
        break;
    }
    case NF_TYPE_SPHERE: {
        const NF_SPHERE* p = nullptr;
        if (ac_GetNbfConstSphere(pzSurface, &p) != 0 || p == nullptr)
            return ax_Fail(acName, 31, "ac_GetNbfConstSphere");
        // Either the longitude or the profile range must be wide enough to hold the angle q.
        const double dLon = p->endang - p->bgnang, dLat = p->botang - p->topang;
        if (p->rad > l || (std::fabs(dLon) < q && std::fabs(dLat) < q)) {
            *pbSettled = 1;
            return 0;
        }
        for (int e = 0; e < 2; ++e) {
            // Profile angles from the axis; longitude about it.
            const double lon = std::fabs(dLon) > q ? p->bgnang + e * q : 0.5 * (p->bgnang + p->endang);
            // The direction with the wide range is stepped by q while the other stays at its
            // middle; longitude goes first when both are wide. A profile angle of 90 degrees is
            // the equator, since the height is rad * cos(lat).
            const double lat = std::fabs(dLon) > q ? 0.5 * (p->topang + p->botang) : p->topang + e * q;
            st_FramePoint(p->origin, p->u_vec, p->v_vec, p->n_vec, p->rad * std::sin(lat) * std::cos(lon),
                          p->rad * std::sin(lat) * std::sin(lon), p->rad * std::cos(lat), aadP[e]);
        }
        break;
    }
    default: {
        const NF_TORUS* p = nullptr;
        if (ac_GetNbfConstTorus(pzSurface, &p) != 0 || p == nullptr)
            return ax_Fail(acName, 41, "ac_GetNbfConstTorus");
        const double R = p->majrad, r = p->minrad;
        double th[2], ph[2];
        // The tube is tried first: if its radius is small enough and its arc long enough, the two
        // points lie on one tube circle. Otherwise the hole is tried, whose radius is the
        // difference of R and r, with two points at different angles about the axis.
        if (r < l && std::fabs(p->botang - p->topang) > q) {
            th[0] = th[1] = 0.5 * (p->bgnang + p->endang);
            ph[0] = p->topang;
            ph[1] = p->topang + q;
        } else if (std::fabs(R - r) > l || std::fabs(p->endang - p->bgnang) < q) {
            *pbSettled = 1;
            return 0;
        } else {
            ph[0] = ph[1] = 0.5 * (p->topang + p->botang);
            th[0] = p->bgnang;
            th[1] = p->bgnang + q;
        }
        for (int e = 0; e < 2; ++e) {
            // Distance from the axis: R + r on the outside of the ring (ph = 0), R - r on the
            // inside (ph = 180 degrees).
            const double w = R + r * std::cos(ph[e]);
            st_FramePoint(p->origin, p->u_vec, p->v_vec, p->n_vec, w * std::cos(th[e]), w * std::sin(th[e]),
                          r * std::sin(ph[e]), aadP[e]);
        }
        break;
    }
    }
    if (ac_PrepareNbfPolynomial(pzSurface) != 0)
        return ax_Fail(acName, 61, "ac_PrepareNbfPolynomial");
    double aadFoot[2][3], adU[2], adV[2];
    for (int e = 0; e < 2; ++e) {
        double dDist = 0.0;
        int iStatus = 0;
        const int iRc = nfSfPrp0(pzSurface, aadP[e], aadFoot[e], &adU[e], &adV[e], &dDist, &iStatus);
        if (iRc > 0)
            return ax_Fail(acName, 62, "nfSfPrp0");
        // No foot point was found, so the surface stays unsettled and the control net decides.
        if (iRc < 0) {
            erClear();
            return 0;
        }
    }
    // The gap is taken between the feet, not the constructed points, since the surface itself may
    // be trimmed shorter or deviate from the form.
    const double dGap = Dist(aadFoot[0], aadFoot[1]);
    if (dGap > d)
        return 0;
    double adP[3], aadN[2][3];
    for (int e = 0; e < 2; ++e)
        if (!st_Normal(adTol, pzSurface, adU[e], adV[e], adP, aadN[e]))
            return 0;
    const double a = st_Angle(aadN[0], aadN[1]);
    // A finding is u, v of the first point, u, v of the second, their distance and the angle in
    // degrees. An angle that is not above 90 degrees leaves the surface unsettled.
    if (a > 0.5 * M_PI) {
        pv->insert(pv->end(), {adU[0], adV[0], adU[1], adV[1], dGap, a * kDeg});
        *pbSettled = 1;
    }
    return 0;
}

// Normal of the control net at (i, j): forward differences, backward at the
// last column or row.
void st_GuessNormalVectorFromCpt(const NF_SURFACE* pzSurface, int i, int j, double adN[3], bool* pbOk)
{
    const int nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    double adP[3], adQ[3], adDu[3], adDv[3];
    const bool bLastU = i == nu - 1, bLastV = j == nv - 1;
    *pbOk = Cpt(pzSurface, i, j, adP) && Cpt(pzSurface, bLastU ? i - 1 : i + 1, j, adQ);
    if (!*pbOk)
        return;
    // The operands swap at the last column so that the difference still points towards growing u,
    // and likewise for v below. Without this the normal would flip at the far edges and look
    // reversed. Each direction needs at least two control points.
    bLastU ? Sub(adP, adQ, adDu) : Sub(adQ, adP, adDu);
    *pbOk = Cpt(pzSurface, i, bLastV ? j - 1 : j + 1, adQ);
    if (!*pbOk)
        return;
    bLastV ? Sub(adP, adQ, adDv) : Sub(adQ, adP, adDv);
    Cross(adDu, adDv, adN);
}

// 0 with *pbSuspect, else a code. The cells' triangle normals against the
// third axis of the net's oriented box, turned to agree with the first cell.
int st_CheckSurfaceReversedNormalByCpt(const double adTol[3], const NF_SURFACE* pzSurface, int* pbSuspect)
{
    const char* const acName = "st_CheckSurfaceReversedNormalByCpt";
    const ZB_TOL zTol = patchnet::Tol(adTol);
    VM_OBB zBox;
    if (vmOBBNbf(&zTol, 0.0, pzSurface, &zBox) != 0)
        return ax_Fail(acName, 2, "vmOBBNbf");
    // Angles do not change under the box's rigid frame map, so the net is
    // measured as it stands.
    double adRef[3] = {zBox.axis[2][0], zBox.axis[2][1], zBox.axis[2][2]};
    *pbSuspect = 0;
    // The box axis has no preferred sign, so the first triangle turns it to its own side and is
    // not itself tested; its partner n2 already is.
    bool bFirst = true;
    for (int i = 0; i + 1 < pzSurface->ucpnt; ++i)
        for (int j = 0; j + 1 < pzSurface->vcpnt; ++j) {
            double p00[3], p10[3], p01[3], p11[3];
            if (!Cpt(pzSurface, i, j, p00) || !Cpt(pzSurface, i + 1, j, p10) || !Cpt(pzSurface, i, j + 1, p01) ||
                !Cpt(pzSurface, i + 1, j + 1, p11))
                return ax_Fail(acName, 3, "ac_GetNbfCptOrd");
            // Each cell is split along the diagonal from p00 to p11. Both cross products run from
            // u towards v, so a flat cell gives two normals on the same side.
            double a[3], b[3], c[3], n1[3], n2[3];
            Sub(p10, p00, a);
            Sub(p11, p00, b);
            Sub(p01, p00, c);
            Cross(a, b, n1);
            Cross(b, c, n2);
            if (bFirst) {
                bFirst = false;
                if (Dot(n1, adRef) < 0.0)
                    for (double& x : adRef)
                        x = -x;
            } else if (patchnet::Len(n1) >= adTol[1] && st_Angle(n1, adRef) > 0.25 * M_PI) {
                *pbSuspect = 1;
                return 0;
            }
            // Normals that each lie within 45 degrees of one axis are at most 90 degrees from each
            // other. A net that passes throughout therefore needs no search, while a single
            // triangle outside this cone makes it suspect. Triangles with practically no area are
            // passed over, as they have no usable direction.
            if (patchnet::Len(n2) >= adTol[1] && st_Angle(n2, adRef) > 0.25 * M_PI) {
                *pbSuspect = 1;
                return 0;
            }
        }
    return 0;
}

// Bisection between two points whose normals disagree.
void st_FindReversedNormalWithBinarySearch(const double adTol[3], double d, NF_SURFACE* pzSurface,
                                           const double adA[2], const double adB[2], Findings* pv)
{
    // Each pass compares the middle with both ends and keeps one half, so 20 passes shrink the
    // interval to about a millionth of its length in parameters.
    double a[2] = {adA[0], adA[1]}, b[2] = {adB[0], adB[1]};
    double pa[3], na[3], pb[3], nb[3];
    if (!st_Normal(adTol, pzSurface, a[0], a[1], pa, na) || !st_Normal(adTol, pzSurface, b[0], b[1], pb, nb))
        return;
    // The search needs ends whose normals are at least 90 degrees apart.
    if (Dot(na, nb) > 0.0)
        return;
    const double h = 0.5 * M_PI;
    for (int iPass = 0; iPass < 20; ++iPass) {
        const double m[2] = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])};
        double pm[3], nm[3];
        if (!st_Normal(adTol, pzSurface, m[0], m[1], pm, nm))
            return;
        const double a0 = st_Angle(na, nm), a1 = st_Angle(nb, nm);
        const double d0 = Dist(pa, pm), d1 = Dist(pb, pm);
        // The middle and one end already form a pair: opposed normals at a distance below d.
        if (a0 > h && d0 < d) {
            pv->insert(pv->end(), {a[0], a[1], m[0], m[1], d0, a0 * kDeg});
            return;
        }
        if (a1 > h && d1 < d) {
            pv->insert(pv->end(), {b[0], b[1], m[0], m[1], d1, a1 * kDeg});
            return;
        }
        auto Take = [&](double* e, double* pe, double* ne) {
            e[0] = m[0];
            e[1] = m[1];
            std::copy(pm, pm + 3, pe);
            std::copy(nm, nm + 3, ne);
        };
        // The normal turns gradually here. With normals at 0, 60 and 120 degrees, the middle is 60
        // from either end and neither half holds a reversal to follow.
        if (a0 < h && a1 < h)
            return;
        // Only the first half still has opposed ends, so the middle replaces b; the next branch is
        // the mirror case.
        if (a0 > h && a1 < h)
            Take(b, pb, nb);
        else if (a0 < h && a1 > h)
            Take(a, pa, na);
        else if (a0 > h && a1 > h) {
            // Both halves have opposed ends; the one with the larger angle is followed, and on a
            // tie the half next to b.
            if (a1 >= a0)
                Take(a, pa, na);
            else
                Take(b, pb, nb);
        }
    }
}

// Grid of patch corners: su and sv count the patches, ku and kv are the orders. With su = 2 and sv
// = 3 there are 12 corners, and corner (1, 2) is entry 6, its normal starting at vN[18]. A normal
// may be used only where Ok holds; elsewhere it is zero.
struct Corners {
    int su = 0, sv = 0, ku = 0, kv = 0;
    std::vector<double> vN;  // (su + 1) x (sv + 1) normals, i outer
    std::vector<char> vOk;
    const double* N(int i, int j) const { return &vN[3 * (i * (sv + 1) + j)]; }
    bool Ok(int i, int j) const { return vOk[i * (sv + 1) + j] != 0; }
};

// Compares each pair of patch corners, adjacent or not, and stops at the first one that is close
// and opposed. Two sheets of the surface that nearly touch can thus be found even when they are
// far apart in parameters.
int st_FindReversedNormalFromPatchCorner(const double adTol[3], double d, NF_SURFACE* pzSurface, const Corners& z,
                                         Findings* pv)
{
    const char* const acName = "st_FindReversedNormalFromPatchCorner";
    int iUPole = 0, iVPole = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 4, "gm_CheckNbfPole");
    const int nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    // Surface corners on a pole: (u start or v start), (u end or v start), ...
    std::vector<std::vector<double>> vPole;
    const int aiCorner[4][2] = {{0, 0}, {nu - 1, 0}, {0, nv - 1}, {nu - 1, nv - 1}};
    for (int c = 0; c < 4; ++c) {
        // In the pole masks bit 1 stands for the start of the direction and bit 2 for its end.
        const bool bU = (aiCorner[c][0] == 0 ? (iUPole & 1) : (iUPole & 2)) != 0;
        const bool bV = (aiCorner[c][1] == 0 ? (iVPole & 1) : (iVPole & 2)) != 0;
        double adP[3];
        if ((bU || bV) && Cpt(pzSurface, aiCorner[c][0], aiCorner[c][1], adP))
            vPole.push_back({adP[0], adP[1], adP[2]});
    }
    const int nCorner = (z.su + 1) * (z.sv + 1);
    std::vector<double> vP(3 * nCorner);
    std::vector<char> vNearPole(nCorner, 0);
    for (int i = 0; i <= z.su; ++i)
        for (int j = 0; j <= z.sv; ++j) {
            const int k = i * (z.sv + 1) + j;
            // A Bezier patch passes through its corner control points, so these are points of the
            // surface and their distances are true gaps.
            if (!Cpt(pzSurface, i * (z.ku - 1), j * (z.kv - 1), &vP[3 * k]))
                return ax_Fail(acName, 11, "ac_GetNbfCptOrd");
            // At a pole a whole edge shrinks to a point, so corners around it are close together
            // whatever their normals do. Corners within d of a pole are therefore left out of the
            // comparison.
            for (const auto& q : vPole)
                if (Dist(&vP[3 * k], q.data()) < d)
                    vNearPole[k] = 1;
        }
    for (int a = 0; a < nCorner; ++a)
        for (int b = a + 1; b < nCorner; ++b) {
            const int ia = a / (z.sv + 1), ja = a % (z.sv + 1), ib = b / (z.sv + 1), jb = b % (z.sv + 1);
            if (!z.Ok(ia, ja) || !z.Ok(ib, jb) || vNearPole[a] || vNearPole[b])
                continue;
            // Only normals 90 degrees or more apart go on to the distance test.
            if (Dot(z.N(ia, ja), z.N(ib, jb)) > 0.0)
                continue;
            const double dGap = Dist(&vP[3 * a], &vP[3 * b]);
            if (dGap > d)
                continue;
            const double* adKu = pzSurface->uknot;
            const double* adKv = pzSurface->vknot;
            // With full multiplicity the corner's knot value sits at (i + 1) * (order - 1). For
            // order 4 and knots 0 0 0 0 .5 .5 .5 1 1 1 1 the indices 3, 6 and 9 give 0, 0.5 and 1.
            pv->insert(pv->end(), {adKu[(ia + 1) * (z.ku - 1)], adKv[(ja + 1) * (z.kv - 1)],
                                   adKu[(ib + 1) * (z.ku - 1)], adKv[(jb + 1) * (z.kv - 1)], dGap,
                                   st_Angle(z.N(ia, ja), z.N(ib, jb)) * kDeg});
            return 0;
        }
    return 0;
}

// Slides a window of two by two patches over the surface and bisects between opposite sides of it,
// along its three lines in each direction. It catches reversals whose corners are too far apart
// for the direct comparison.
void st_CheckSurfaceReversedNormalIn2x2Patch(const double adTol[3], double d, NF_SURFACE* pzSurface,
                                             const Corners& z, Findings* pv)
{
    const double* adKu = pzSurface->uknot;
    const double* adKv = pzSurface->vknot;
    auto U = [&](int i) { return adKu[(i + 1) * (z.ku - 1)]; };
    auto V = [&](int j) { return adKv[(j + 1) * (z.kv - 1)]; };
    for (int i = 0; i + 2 <= z.su; ++i)
        for (int j = 0; j + 2 <= z.sv; ++j) {
            // The test for an empty vector ends both loops after a hit, which keeps the result to
            // a single finding.
            for (int a = 0; a < 3 && pv->empty(); ++a) {
                if (!z.Ok(i + a, j) || !z.Ok(i + a, j + 2) || Dot(z.N(i + a, j), z.N(i + a, j + 2)) > 0.0)
                    continue;
                const double e0[2] = {U(i + a), V(j)}, e1[2] = {U(i + a), V(j + 2)};
                st_FindReversedNormalWithBinarySearch(adTol, d, pzSurface, e0, e1, pv);
            }
            for (int b = 0; b < 3 && pv->empty(); ++b) {
                if (!z.Ok(i, j + b) || !z.Ok(i + 2, j + b) || Dot(z.N(i, j + b), z.N(i + 2, j + b)) > 0.0)
                    continue;
                const double e0[2] = {U(i), V(j + b)}, e1[2] = {U(i + 2), V(j + b)};
                st_FindReversedNormalWithBinarySearch(adTol, d, pzSurface, e0, e1, pv);
            }
            if (!pv->empty())
                return;
        }
}

// Runs the net screening first, since it can end the work early. Only a suspect net is given more
// control points and has its corner normals computed for the two searches. Expects Bezier patches,
// on which the index arithmetic rests.
int st_CheckSurfaceReversedNormal(const double adTol[3], double d, NF_SURFACE* pzBezier, Findings* pv)
{
    const char* const acName = "st_CheckSurfaceReversedNormal";
    int bSuspect = 0;
    if (st_CheckSurfaceReversedNormalByCpt(adTol, pzBezier, &bSuspect) != 0)
        return ax_Fail(acName, 2, "st_CheckSurfaceReversedNormalByCpt");
    if (!bSuspect)
        return 0;
    na::SurfaceHolder zMore;
    const int iMore = gm_IncreaseControlPointsOfSurface(adTol, pzBezier, zMore.Out());
    if (iMore > 0)
        return ax_Fail(acName, 4, "gm_IncreaseControlPointsOfSurface");
    if (iMore < 0)
        erClear();
    // If no enlarged surface was made, the search goes on with the one passed in. The holder owns
    // the new surface, pz only points to it.
    NF_SURFACE* pz = iMore == 0 ? zMore.Get() : pzBezier;
    Corners z;
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pz, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 5, "nfGetInt");
    z.ku = ku;
    z.kv = kv;
    // Neighbouring patches share a row of points, so 7 points of order 4 make (7 - 1) / 3 = 2
    // patches.
    z.su = (nu - 1) / (ku - 1);
    z.sv = (nv - 1) / (kv - 1);
    // The window search needs two patches in each direction.
    if (z.su < 2 || z.sv < 2)
        return ax_Fail(acName, 6, "internal error");
    z.vN.assign(3 * (z.su + 1) * (z.sv + 1), 0.0);
    z.vOk.assign((z.su + 1) * (z.sv + 1), 0);
    for (int i = 0; i <= z.su; ++i)
        for (int j = 0; j <= z.sv; ++j) {
            bool bOk = false;
            double adN[3];
            // At a patch corner the net's edges are tangent to the surface, so their cross product
            // has the direction of the surface normal. Corners where it is too short stay marked
            // unusable.
            st_GuessNormalVectorFromCpt(pz, i * (ku - 1), j * (kv - 1), adN, &bOk);
            if (bOk && patchnet::Len(adN) >= adTol[1]) {
                std::copy(adN, adN + 3, &z.vN[3 * (i * (z.sv + 1) + j)]);
                z.vOk[i * (z.sv + 1) + j] = 1;
            }
        }
    if (st_FindReversedNormalFromPatchCorner(adTol, d, pz, z, pv) != 0)
        return ax_Fail(acName, 7, "st_FindReversedNormalFromPatchCorner");
    if (pv->empty())
        st_CheckSurfaceReversedNormalIn2x2Patch(adTol, d, pz, z, pv);
    return 0;
}

} // namespace

// Tries the analytic form first and falls back to the control net, then copies the finding, if
// there is one, to a new array owned by the caller. Finding nothing returns 0 with a zero count
// and a null pointer.
int gm_CheckSurfaceReversedNormal(const double adTol[3], double d, NF_SURFACE* pzSurface, int* pnCount,
                                  double** ppdFindings)
{
    const char* const acName = "gm_CheckSurfaceReversedNormal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pnCount != nullptr)
            *pnCount = 0;
        if (ppdFindings != nullptr)
            *ppdFindings = nullptr;
        if (adTol == nullptr || pzSurface == nullptr || pnCount == nullptr || ppdFindings == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        Findings v;
        int bSettled = 0;
        if (st_CheckSurfaceReversedNormalByAnalytic(adTol, d, pzSurface, &bSettled, &v) != 0)
            return ax_Fail(acName, 2, "st_CheckSurfaceReversedNormalByAnalytic");
        const bool bNet = !bSettled;
        if (bNet) {
            const ZB_TOL zTol = patchnet::Tol(adTol);
            na::SurfaceHolder zU, zUV;
            // The control-net search works patch by patch, so the knots are modified in u first
            // and then in v, on the result of the first step. The holders release both surfaces on
            // the way out.
            if (nfMdfKnt(&zTol, 0, pzSurface, zU.Out()) != 0)
                return ax_Fail(acName, 11, "nfMdfKnt");
            if (nfMdfKnt(&zTol, 1, zU.Get(), zUV.Out()) != 0)
                return ax_Fail(acName, 12, "nfMdfKnt");
            if (st_CheckSurfaceReversedNormal(adTol, d, zUV.Get(), &v) != 0)
                return ax_Fail(acName, 13, "st_CheckSurfaceReversedNormal");
        }
        const int n = static_cast<int>(v.size() / 6);
        // A finding is six numbers and the searches stop at the first, so another size means a
        // broken rule inside. The codes differ by the path that produced the result: 15 and 14
        // after the net search, 4 and 3 after the analytic one.
        if (v.size() != 6u * n || n > 1)
            return ax_Fail(acName, bNet ? 15 : 4, "internal error");
        if (n == 0)
            return 0;
        double* ad = nullptr;
        if (ax_calloc(6 * n, sizeof(double), reinterpret_cast<void**>(&ad)) != 0)
            return ax_Fail(acName, bNet ? 14 : 3, "ax_calloc");
        std::copy(v.begin(), v.end(), ad);
        *ppdFindings = ad;
        *pnCount = n;
        return 0;
    });
}
