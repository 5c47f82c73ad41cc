/*
 * Builds surfaces from a profile curve, either by turning it about an axis or by moving it along a
 * vector. The profile supplies the u direction unchanged, and v follows the motion. nfRvlNbs picks
 * the number of segments from the shared revolution settings and passes the work to
 * ap_CreateRevolution or ap_CreateRevolutionDim5, depending on cptype. The setters at the end
 * change those settings for later calls. Points are handled as x, y, z already multiplied by the
 * weight, followed by the weight.
 */
#include "nurbs/nf/nf_sweep.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstring>

namespace {

using zb::Fail;
using hx::Cross;
using hx::Dot;
using hx::Rotate;

const double c_dPi = 3.14159265358979323846;

double* SurfacePoint(NF_SURFACE* pzSurface, int32_t i, int32_t j)
{
    return pzSurface->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * pzSurface->ucpnt) * 4;
}

// The surface must have been allocated with the profile's order and point count in u, since the
// length copied comes from the profile alone.
void CopyProfileKnots(const NW_CURVE* pzProfile, NF_SURFACE* pzSurface)
{
    std::memcpy(pzSurface->uknot, pzProfile->knot, sizeof(double) * static_cast<size_t>(pzProfile->mord + pzProfile->ncpnt));
}

} // namespace

// Writes the profile's points into row 0 or 1 of the surface and leaves the knots alone. The point
// counts must match in u, and a mismatch gives the same code as a null surface.
extern "C" int CpyNbf(int iRow, const NW_CURVE* pzProfile, NF_SURFACE* pzSurface)
{
    if (pzProfile == nullptr)
        return Fail("CpyNbf", 1, "illegal inputs ( crvp == NULL )");
    if (pzSurface == nullptr || pzSurface->ucpnt != pzProfile->ncpnt)
        return Fail("CpyNbf", 2, "illegal inputs ( srfp == NULL )");
    if (iRow < 0 || iRow > 1 || iRow >= pzSurface->vcpnt)
        return Fail("CpyNbf", 3, "illegal inputs( vv < 0 or 1 < vv )");
    for (int32_t i = 0; i < pzProfile->ncpnt; ++i)
        nwGetXYZW(pzProfile, i, SurfacePoint(pzSurface, i, iRow));
    return 0;
}

// Exact circular arcs as rational quadratics: each segment spans twice dHalfAngle and adjacent
// segments share a row, which gives 2 * nSeg + 1 rows. Row 0 is the profile itself.
extern "C" int ap_CreateRevolution(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3],
                                   double dHalfAngle, int32_t nSeg, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    const char* acName = "ap_CreateRevolution";
    if (pzProfile == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    if (ppzSurface == nullptr)
        return Fail(acName, 2, "illegal inputs ( *srfpp != NULL )");
    *ppzSurface = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (nSeg < 1 || nfAlcNbf(pzProfile->mord, 3, pzProfile->ncpnt, 2 * nSeg + 1, &pzSurface) != 0)
        return Fail(acName, 4, "err in nfAlcNbf()");
    double n[3];
    if (hxVecUnt(pzTol->undflw, adAxisDir, n) != 0) {
        nfFreNbf(&pzSurface);
        return Fail(acName, 5, "length of axis vector is zero");
    }
    CopyProfileKnots(pzProfile, pzSurface);
    // Weight factor of the middle row of each segment. It is positive only for half angles below
    // pi/2.
    const double w = std::cos(dHalfAngle);
    for (int32_t i = 0; i < pzProfile->ncpnt; ++i) {
        double P[4];
        nwGetXYZW(pzProfile, i, P);
        std::memcpy(SurfacePoint(pzSurface, i, 0), P, sizeof(P));
        // Offset from the axis point, scaled by the profile weight. The axis point is multiplied
        // by P[3] because P already contains that factor.
        const double d[3] = {P[0] - adAxisPoint[0] * P[3], P[1] - adAxisPoint[1] * P[3], P[2] - adAxisPoint[2] * P[3]};
        for (int32_t s = 0; s < nSeg; ++s) {
            for (int j = 1; j <= 2; ++j) {
                const int32_t K = 2 * s + j;
                const double dOmega = j == 1 ? w : 1.0;
                double r[3];
                Rotate(n, K * dHalfAngle, d, r);
                const double dot = Dot(n, d);
                double* q = SurfacePoint(pzSurface, i, K);
                for (int k = 0; k < 3; ++k) {
                    const double dAlong = dot * n[k];
                    // The part along the axis is scaled by dOmega but the radial part is not, so
                    // dividing by the weight pushes middle points outwards to where the end
                    // tangents meet. For a 90 degree segment dOmega is about 0.7071, and a point
                    // at radius 1 gets a middle point at radius 1.4142. On even rows dOmega is 1
                    // and this is a plain rotation.
                    q[k] = (adAxisPoint[k] * P[3] + dAlong) * dOmega + (r[k] - dAlong);
                }
                q[3] = dOmega * P[3];
            }
        }
    }
    // Clamped at both ends, with a double knot at each joint between segments. For nSeg 2 the
    // knots are 0 0 0 .5 .5 1 1 1, which fits 5 rows of order 3.
    double* k = pzSurface->vknot;
    for (int i = 0; i < 3; ++i) {
        k[i] = 0.0;
        k[2 * nSeg + 1 + i] = 1.0;
    }
    for (int32_t i = 1; i < nSeg; ++i)
        k[2 * i + 1] = k[2 * i + 2] = static_cast<double>(i) / nSeg;
    *ppzSurface = pzSurface;
    return 0;
}

// Builds one arc with nwCirNbs and uses its points as turning factors for the profile's points in
// a frame on the axis. The arc also sets the order, knots and row count in v.
extern "C" int ap_CreateRevolutionDim5(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3],
                                       int32_t nSeg, double dSegAngle, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    const char* acName = "ap_CreateRevolutionDim5";
    if (pzProfile == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    if (ppzSurface == nullptr)
        return Fail(acName, 2, "illegal inputs ( *srfpp != NULL )");
    *ppzSurface = nullptr;
    NW_CURVE* pzArc = nullptr;
    if (nwCirNbs(pzTol, 5, nSeg, dSegAngle, &pzArc) != 0)
        return Fail(acName, 3, "err in nwCirNbc()");
    // A failure of nwStdKnt is tolerated. The entry count is taken beforehand so that only entries
    // added by that call are dropped and older ones survive.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (nwStdKnt(pzTol, pzArc) != 0)
        erClearTo(nKeep);
    // Frees the arc on each return from here on, including the successful one.
    struct ArcHold {
        NW_CURVE** pp;
        ~ArcHold() { nwFreNbs(pp); }
    } zHold{&pzArc};
    double z[3], x[3] = {0, 0, 0}, y[3];
    if (hxVecUnt(pzTol->undflw, adAxisDir, z) != 0)
        return Fail(acName, 4, "err in hxVecUnt()");
    // Looks for a direction perpendicular to the axis. A coordinate axis parallel to it gives a
    // zero cross product, so the next one is tried: for axis (1, 0, 0) the first try fails and the
    // second gives (0, 0, 1).
    bool bFound = false;
    for (int i = 0; i < 3 && !bFound; ++i) {
        double e[3] = {0, 0, 0};
        e[i] = 1.0;
        double c[3];
        Cross(z, e, c);
        bFound = hxVecUnt(pzTol->undflw, c, x) == 0;
    }
    if (!bFound)
        return Fail(acName, 5, "internal error");
    double xz[3];
    Cross(x, z, xz);
    if (hxVecUnt(pzTol->undflw, xz, y) != 0)
        return Fail(acName, 6, "err in hxVecUnt()");
    // Maps local to world coordinates. The columns are y, x, z and the axis point; y before x
    // makes the frame right-handed about the axis. For axis (0, 0, 1) the search gives x = (0, 1,
    // 0) and y = (1, 0, 0), so the rotation part is the identity.
    const double M[16] = {y[0], x[0], z[0], adAxisPoint[0], y[1], x[1], z[1], adAxisPoint[1],
                          y[2], x[2], z[2], adAxisPoint[2], 0, 0, 0, 1};
    double Minv[16];
    if (hxMtxInv(pzTol->undflw, 4, M, Minv) != 0)
        return Fail(acName, 7, "err in hxMtxInv()");
    // Allocated after the last step that can fail, so no error path above has a surface to free.
    NF_SURFACE* pzSurface = nullptr;
    if (nfAlcNbf(pzProfile->mord, pzArc->mord, pzProfile->ncpnt, pzArc->ncpnt, &pzSurface) != 0)
        return Fail(acName, 8, "err in nfAlcNbf()");
    CopyProfileKnots(pzProfile, pzSurface);
    std::memcpy(pzSurface->vknot, pzArc->knot, sizeof(double) * static_cast<size_t>(pzArc->mord + pzArc->ncpnt));
    // Each profile point turns about the local z axis by the arc's points.
    for (int32_t i = 0; i < pzProfile->ncpnt; ++i) {
        double P[4], q[4];
        nwGetXYZW(pzProfile, i, P);
        hxMtxPrd(4, 4, 1, Minv, P, q);
        for (int32_t k = 0; k < pzArc->ncpnt; ++k) {
            double A[4];
            nwGetXYZW(pzArc, k, A);
            const double cx = A[0] / A[3], cy = A[1] / A[3];
            // Turns the local point by (cx, cy) as in a complex product, leaving height and weight
            // as they are. The arc's own weight is divided out above, so the surface weights come
            // from the profile alone.
            const double qr[4] = {q[0] * cx - q[1] * cy, q[1] * cx + q[0] * cy, q[2], q[3]};
            hxMtxPrd(4, 4, 1, M, qr, SurfacePoint(pzSurface, i, k));
        }
    }
    *ppzSurface = pzSurface;
    return 0;
}

extern "C" int nfRvlNbs(const ZB_TOL* pzTol, const double adAxisPoint[3], const double adAxisDir[3], double dAngle,
                        const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    const char* acName = "nfRvlNbs";
    if (pzProfile == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    if (ppzSurface == nullptr || *ppzSurface != nullptr)
        return Fail(acName, 2, "illegal inputs ( *srfpp != NULL )");
    const ZB_REVOLUTION_SETTINGS zSet = *zbGetRevolutionSettings();
    // Angles within undflw of a multiple of pi/2 are set to it exactly. A full turn that rounding
    // pushed just past 2 pi is thereby accepted when maxang is 2 pi, while a tiny angle becomes 0
    // and is refused below.
    for (int k = 0; k * c_dPi / 2 < zSet.maxang + pzTol->undflw; ++k) {
        if (std::fabs(dAngle - k * c_dPi / 2) < pzTol->undflw) {
            dAngle = k * c_dPi / 2;
            break;
        }
    }
    if (dAngle <= 0.0 || dAngle > zSet.maxang)
        return Fail(acName, 3, "illegal revolution angle");
    // Takes the smallest count whose share of maxang covers the angle. With maxang 2 pi and nbound
    // 5 a segment covers up to pi/2, so an angle of 2.0 needs 2 segments.
    int32_t nSeg = 0;
    for (int32_t i = 1; i < zSet.nbound && nSeg == 0; ++i)
        if (dAngle <= i * zSet.maxang / (zSet.nbound - 1))
            nSeg = i;
    if (nSeg == 0)
        return Fail(acName, 4, "internal error");
    NF_SURFACE* pzSurface = nullptr;
    if (zSet.cptype == 5) {
        // Far from the axis the pieces are halved for accuracy. A profile
        // whose box cannot be formed counts as near.
        double D = 0.0;
        double adMin[3], adMax[3];
        if (nwBoxNbs2(pzTol, pzProfile, 3, adMin, adMax) == 0) {
            // The three bits of c choose minimum or maximum per axis: c = 5 is maximum x, minimum
            // y, maximum z. The largest distance from a line to a box occurs at a corner, so eight
            // points are enough.
            for (int c = 0; c < 8; ++c) {
                const double adCorner[3] = {(c & 1) ? adMax[0] : adMin[0], (c & 2) ? adMax[1] : adMin[1],
                                            (c & 4) ? adMax[2] : adMin[2]};
                double adFoot[3], dDist = 0.0;
                if (hxVecPtL(pzTol->undflw, adCorner, adAxisPoint, adAxisDir, adFoot, &dDist) == 0)
                    D = std::fmax(D, dDist);
            }
        }
        // A single segment is halved whatever the distance, so this branch builds at least two
        // pieces.
        int32_t k = D > 50.0 ? 2 : 1;
        if (nSeg == 1)
            k = 2;
        if (ap_CreateRevolutionDim5(pzTol, adAxisPoint, adAxisDir, k * nSeg, dAngle / (k * nSeg), pzProfile, &pzSurface) != 0)
            return Fail(acName, 5, "error in ap_CreateRevolutionDim5()");
    } else if (ap_CreateRevolution(pzTol, adAxisPoint, adAxisDir, dAngle / (2 * nSeg), nSeg, pzProfile, &pzSurface) != 0) {
        return Fail(acName, 6, "error in ap_CreateRevolution()");
    }
    *ppzSurface = pzSurface;
    return 0;
}

// The surface is linear in v, from the profile in row 0 to its copy moved by adVec in row 1.
extern "C" int nfSweepf(const ZB_TOL* pzTol, const NW_CURVE* pzProfile, const double adVec[3], NF_SURFACE** ppzSurface)
{
    const char* acName = "nfSweepf";
    if (pzProfile == nullptr)
        return Fail(acName, 1, "illegal inputs ( crvp == NULL )");
    if (ppzSurface == nullptr || *ppzSurface != nullptr)
        return Fail(acName, 2, "illegal inputs ( srfpp !== NULL )");
    NW_CURVE* pzMoved = nullptr;
    if (nwCpyNbs(pzProfile, &pzMoved) != 0)
        return Fail(acName, 3, "err in nwCpyNbs()");
    struct Hold {
        NW_CURVE** pp;
        ~Hold() { nwFreNbs(pp); }
    } zHold{&pzMoved};
    // Moves the curve in place, which is why it works on a copy and the profile stays unchanged.
    if (nwMovNbs(pzTol, pzMoved, adVec) != 0)
        return Fail(acName, 4, "err in nwMovNbs()");
    NF_SURFACE* pzSurface = nullptr;
    if (nfAlcNbf(pzProfile->mord, 2, pzProfile->ncpnt, 2, &pzSurface) != 0 || pzSurface == nullptr)
        return Fail(acName, 5, "err in nfAlcNbf()");
    CopyProfileKnots(pzProfile, pzSurface);
    // Knots of an order 2 direction with two points, so v runs from 0 to 1 along the vector.
    const double adV[4] = {0, 0, 1, 1};
    std::memcpy(pzSurface->vknot, adV, sizeof(adV));
    if (CpyNbf(0, pzProfile, pzSurface) != 0) {
        nfFreNbf(&pzSurface);
        return Fail(acName, 6, "err in CpyNbf()");
    }
    if (CpyNbf(1, pzMoved, pzSurface) != 0) {
        nfFreNbf(&pzSurface);
        return Fail(acName, 7, "err in CpyNbf()");
    }
    // A planar profile lies in z = 0 and its moved copy keeps no z, but the
    // surface is spatial: the far row takes the vector's z here.
    if (pzProfile->dim == 2) {
        // The shift is multiplied by the weight because z is stored that way: with weight 0.5 and
        // a z shift of 4, adding 2 gives 4 after division.
        for (int32_t i = 0; i < pzSurface->ucpnt; ++i) {
            double* P = SurfacePoint(pzSurface, i, 1);
            P[2] += P[3] * adVec[2];
        }
    }
    *ppzSurface = pzSurface;
    return 0;
}

extern "C" int nfGetRevCptType(int* piType)
{
    if (piType == nullptr)
        return Fail("nfGetRevCptType", 1, "NULL pointer");
    *piType = zbGetRevolutionSettings()->cptype;
    return 0;
}

// Type 5 selects ap_CreateRevolutionDim5 in nfRvlNbs and 0 selects ap_CreateRevolution. Other
// values are refused and leave the setting as it was.
extern "C" int nfSetRevCptType(int iType)
{
    if (iType != 0 && iType != 5)
        return Fail("nfSetRevCptType", 1, "invalid type");
    zbGetRevolutionSettings()->cptype = iType;
    return 0;
}

extern "C" int nfGetRevMaxNumSeg(int* pnSeg)
{
    if (pnSeg == nullptr)
        return Fail("nfGetRevMaxNumSeg", 1, "NULL pointer");
    *pnSeg = zbGetRevolutionSettings()->nbound - 1;
    return 0;
}

// nbound is stored as one more than the segment count, which nfGetRevMaxNumSeg undoes. The largest
// angle is reset to a full turn as well, so nSeg 4 means segments of up to pi/2.
extern "C" int nfSetRevMaxNumSeg(int nSeg)
{
    ZB_REVOLUTION_SETTINGS* pzSet = zbGetRevolutionSettings();
    pzSet->nbound = nSeg + 1;
    pzSet->maxang = 2.0 * c_dPi;
    return 0;
}
