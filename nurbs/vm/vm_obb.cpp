/*
 * Builds oriented boxes, each a centre, three axes and three half lengths, and tests them against
 * other shapes. Point sets go through vmOBBPnt, which sorts out the degenerate cases first and
 * fits axes only to points that spread out; curves and surfaces are reduced to their control
 * points and join the same path. The tests write 1 for contact and 0 for none, while the return
 * value carries only error codes, which are also pushed on the error stack.
 */
#include "nurbs/vm/vm_obb.h"

#include "nurbs/vm/vm_plane.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_memory.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

using hx::Cross;
using hx::Dist;
using hx::Dot;

void st_Identity(VM_OBB* pz)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pz->axis[i][j] = i == j ? 1.0 : 0.0;
}

void st_MakeOBBOfBox(double dMargin, const double* adLo, const double* adHi, VM_OBB* pz)
{
    st_Identity(pz);
    for (int k = 0; k < 3; ++k) {
        pz->center[k] = 0.5 * (adLo[k] + adHi[k]);
        pz->half[k] = 0.5 * (adHi[k] - adLo[k]) + dMargin;
    }
}

// False when the segment has no direction (the caller falls back to a box).
bool st_MakeOBBOfSegment(const ZB_TOL* pzTol, double dMargin, const double* adP0, const double* adP1,
                         double dLength, VM_OBB* pz)
{
    const double adD[3] = {adP1[0] - adP0[0], adP1[1] - adP0[1], adP1[2] - adP0[2]};
    double adA0[3];
    // Two ends closer than undflw give no direction, and the box is left untouched in that case.
    if (hxVecNrm(pzTol->undflw, adD, adA0) == 0.0)
        return false;
    for (int k = 0; k < 3; ++k) {
        pz->center[k] = 0.5 * (adP0[k] + adP1[k]);
        // Points count as on the line up to pnttol away, so that much is added to the margin on
        // all sides. For a length of 10, pnttol 0.001 and margin 0.5 the half lengths are 5.501,
        // 0.501 and 0.501.
        pz->half[k] = pzTol->pnttol + dMargin;
    }
    pz->half[0] += 0.5 * dLength;
    const double dAxisTol = std::fmax(pzTol->undflw, 1e-15);
    int iAlong = -1;
    for (int k = 0; k < 3 && iAlong < 0; ++k)
        if (std::fabs(std::fabs(adA0[k]) - 1.0) < dAxisTol)
            iAlong = k;
    for (int k = 0; k < 3; ++k)
        pz->axis[0][k] = adA0[k];
    if (iAlong >= 0) {
        for (int k = 0; k < 3; ++k) {
            pz->axis[1][k] = k == (iAlong + 1) % 3 ? 1.0 : 0.0;
            pz->axis[2][k] = k == (iAlong + 2) % 3 ? 1.0 : 0.0;
        }
        return true;
    }
    // This is perpendicular to the direction, as the products y z and -z y cancel. It would vanish
    // only for a direction along x, which the branch above has already taken.
    const double adRaw1[3] = {0.0, adA0[2], -adA0[1]};
    hxVecNrm(0.0, adRaw1, pz->axis[1]);
    double adRaw2[3];
    Cross(adA0, pz->axis[1], adRaw2);
    hxVecNrm(0.0, adRaw2, pz->axis[2]);
    return true;
}

// Centre and half extents of the points for the axes already in the box.
void st_SetOBBExtents(double dMargin, int n, const double (*aadPts)[3], VM_OBB* pz)
{
    double adMin[3], adMax[3];
    for (int k = 0; k < 3; ++k) {
        adMin[k] = adMax[k] = Dot(aadPts[0], pz->axis[k]);
        for (int i = 1; i < n; ++i) {
            const double d = Dot(aadPts[i], pz->axis[k]);
            adMin[k] = d < adMin[k] ? d : adMin[k];
            adMax[k] = d > adMax[k] ? d : adMax[k];
        }
    }
    // Adding the middle of each range times its axis gives the centre in space only if the axes
    // are perpendicular unit vectors.
    for (int j = 0; j < 3; ++j) {
        pz->center[j] = 0.0;
        for (int k = 0; k < 3; ++k)
            pz->center[j] += 0.5 * (adMin[k] + adMax[k]) * pz->axis[k][j];
    }
    // The extents are measured again from the finished centre, so that a centre shifted by
    // rounding still gets a half length reaching the farther extreme point.
    for (int k = 0; k < 3; ++k) {
        double m = 0.0, M = 0.0;
        for (int i = 0; i < n; ++i) {
            const double ad[3] = {aadPts[i][0] - pz->center[0], aadPts[i][1] - pz->center[1],
                                  aadPts[i][2] - pz->center[2]};
            const double d = Dot(ad, pz->axis[k]);
            if (i == 0 || d < m)
                m = d;
            if (i == 0 || d > M)
                M = d;
        }
        pz->half[k] = (-m > M ? -m : M) + dMargin;
    }
}

} // namespace

// Sets piKind to 2 when each point lies within pnttol of the first, to 1 when they lie along one
// line, and to 0 otherwise. adSeg holds the low and high corners of the bounding box for 2 and the
// segment ends for 1; for 0 it may be unset.
extern "C" int st_ArePntsOn1PntOrLine(const ZB_TOL* pzTol, int n, const double (*aadPts)[3], int* piKind,
                                      double adSeg[6])
{
    static const char* const c_acName = "st_ArePntsOn1PntOrLine";
    if (pzTol == nullptr || aadPts == nullptr || piKind == nullptr || adSeg == nullptr || n < 1) {
        erPush(c_acName, 1, "null pointer");
        return 1;
    }
    int iKind = 2;
    double adStart[3] = {aadPts[0][0], aadPts[0][1], aadPts[0][2]};
    double adEnd[3] = {0.0, 0.0, 0.0};
    double adDir[3] = {0.0, 0.0, 0.0};
    auto setDir = [&] {
        for (int k = 0; k < 3; ++k)
            adDir[k] = adEnd[k] - adStart[k];
    };
    for (int i = 1; i < n && iKind != 0; ++i) {
        const double* adP = aadPts[i];
        if (iKind == 2) {
            // The first point far enough from the start fixes a direction; those before it are
            // checked against the line only in the second pass.
            if (Dist(adP, adStart) > pzTol->pnttol) {
                for (int k = 0; k < 3; ++k)
                    adEnd[k] = adP[k];
                setDir();
                iKind = 1;
            }
            continue;
        }
        double dDist = 0.0;
        if (hxVecPtL(pzTol->undflw, adP, adStart, adDir, nullptr, &dDist) != 0) {
            erPush(c_acName, 2, "hxVecPtL");
            return 2;
        }
        if (dDist > pzTol->pnttol) {
            iKind = 0;
            break;
        }
        double adU[3];
        // With a unit direction t is a length and can be compared with the distance between the
        // ends. For ends at 0 and 4, t = 6 moves the end and t = -1 the start.
        if (hxVecNrm(pzTol->undflw, adDir, adU) == 0.0) {
            erPush(c_acName, 3, "hxVecNrm");
            return 3;
        }
        const double adW[3] = {adP[0] - adStart[0], adP[1] - adStart[1], adP[2] - adStart[2]};
        const double t = Dot(adW, adU);
        // The segment grows to take in the points beyond its ends.
        if (t > Dist(adEnd, adStart)) {
            for (int k = 0; k < 3; ++k)
                adEnd[k] = adP[k];
        } else if (t < 0.0) {
            for (int k = 0; k < 3; ++k)
                adStart[k] = adP[k];
        }
        setDir();
    }
    if (iKind == 2) {
        if (hxBoxPnt(n, aadPts, adSeg) != 0) {
            erPush(c_acName, 11, "hxBoxPnt");
            return 11;
        }
    } else if (iKind == 1) {
        // The ends may have moved after a point was accepted, so each point is measured once more
        // against the final line; one miss turns the result to 0.
        for (int i = 0; i < n; ++i) {
            double dDist = 0.0;
            if (hxVecPtL(pzTol->undflw, aadPts[i], adStart, adDir, nullptr, &dDist) != 0) {
                erPush(c_acName, 12, "hxVecPtL");
                return 12;
            }
            if (dDist > pzTol->pnttol) {
                iKind = 0;
                break;
            }
        }
        for (int k = 0; k < 3; ++k) {
            adSeg[k] = adStart[k];
            adSeg[3 + k] = adEnd[k];
        }
    }
    *piKind = iKind;
    return 0;
}

// Chooses the box by how the points lie: one point, two points, all in one place, along a line, or
// spread out. The special cases come first because a plane fit has no three definite axes for
// them.
extern "C" int vmOBBPnt(const ZB_TOL* pzTol, double dMargin, int n, const double (*aadPts)[3], VM_OBB* pzObb)
{
    static const char* const c_acName = "vmOBBPnt";
    if (pzTol == nullptr || aadPts == nullptr || pzObb == nullptr) {
        erPush(c_acName, 1, "null pointer");
        return 1;
    }
    if (n < 1) {
        erPush(c_acName, 2, "invalid input");
        return 2;
    }
    if (n == 1) {
        st_MakeOBBOfBox(dMargin, aadPts[0], aadPts[0], pzObb);
        return 0;
    }
    if (n == 2) {
        const double dLen = Dist(aadPts[0], aadPts[1]);
        if (dLen < pzTol->pnttol || !st_MakeOBBOfSegment(pzTol, dMargin, aadPts[0], aadPts[1], dLen, pzObb)) {
            double adBox[6];
            if (hxBoxPnt(2, aadPts, adBox) != 0) {
                erPush(c_acName, 3, "hxBoxPnt");
                return 3;
            }
            st_MakeOBBOfBox(dMargin, adBox, adBox + 3, pzObb);
        }
        return 0;
    }
    int iKind = 0;
    double adSeg[6];
    if (st_ArePntsOn1PntOrLine(pzTol, n, aadPts, &iKind, adSeg) != 0) {
        erPush(c_acName, 4, "st_ArePntsOn1PntOrLine");
        return 4;
    }
    if (iKind == 2) {
        st_MakeOBBOfBox(dMargin, adSeg, adSeg + 3, pzObb);
        return 0;
    }
    // A segment without a usable direction falls through to the general case.
    if (iKind == 1 && st_MakeOBBOfSegment(pzTol, dMargin, adSeg, adSeg + 3, Dist(adSeg, adSeg + 3), pzObb))
        return 0;
    double adC[3];
    int32_t nKeep = 0;
    // The error count is noted so that a failed fit can be wiped without losing entries pushed
    // earlier.
    erGetNum(&nKeep);
    if (vmInfinitePlaneFromPoints(pzTol->undflw, n, aadPts[0], adC, pzObb->axis[0], pzObb->axis[1],
                                  pzObb->axis[2]) != 0) {
        // Without principal axes (all spreads equal) the coordinate axes do as well.
        erClearTo(nKeep);
        st_Identity(pzObb);
    }
    st_SetOBBExtents(dMargin, n, aadPts, pzObb);
    return 0;
}

namespace {

// Euclidean control points, each divided by its weight.
int st_OBBOfControlPoints(const char* acName, const ZB_TOL* pzTol, double dMargin, int nPoint, int nComponent,
                          const double* adCpnt, VM_OBB* pzObb)
{
    void* p = nullptr;
    if (hxCalloc(static_cast<size_t>(nPoint), 3 * sizeof(double), &p) != 0 || p == nullptr) {
        erPush(acName, 4, "calloc");
        return 4;
    }
    double (*aadPts)[3] = static_cast<double (*)[3]>(p);
    for (int i = 0; i < nPoint; ++i) {
        const double* ad = adCpnt + static_cast<size_t>(i) * nComponent;
        double w = 1.0;
        double z = 0.0;
        // Four components are x, y, z, w and three are x, y, w; otherwise the weight stays 1.
        // Without a z component z is 0. So (2, 4, 6, 2) becomes the point (1, 2, 3).
        if (nComponent == 4) {
            z = ad[2];
            w = ad[3];
        } else if (nComponent == 3) {
            w = ad[2];
        }
        // The second comparison catches a zero weight when undflw is 0.
        if (std::fabs(w) < pzTol->undflw || w == 0.0) {
            hxFree(&p);
            erPush(acName, 5, "weight is zero");
            return 5;
        }
        aadPts[i][0] = ad[0] / w;
        aadPts[i][1] = ad[1] / w;
        aadPts[i][2] = z / w;
    }
    const int iRc = vmOBBPnt(pzTol, dMargin, nPoint, aadPts, pzObb);
    hxFree(&p);
    if (iRc != 0) {
        erPush(acName, 6, "vmOBBPnt");
        return 6;
    }
    return 0;
}

} // namespace

// With positive weights a curve stays within the convex hull of its control points, so a box
// around those also encloses the curve, though it may be larger than the curve needs.
extern "C" int vmOBBNbc(const ZB_TOL* pzTol, double dMargin, const NW_CURVE* pzCurve, VM_OBB* pzObb)
{
    static const char* const c_acName = "vmOBBNbc";
    if (pzTol == nullptr || pzCurve == nullptr || pzObb == nullptr) {
        erPush(c_acName, 1, "null pointer");
        return 1;
    }
    int32_t nPoint = 0;
    int32_t nComponent = 0;
    if (nwGetInt(pzCurve, nullptr, &nPoint, nullptr) != 0 || nwGetCmpCtp(pzCurve, &nComponent) != 0) {
        erPush(c_acName, 2, "nwGetInt");
        return 2;
    }
    if (nPoint < 2) {
        erPush(c_acName, 3, "internal error");
        return 3;
    }
    return st_OBBOfControlPoints(c_acName, pzTol, dMargin, nPoint, nComponent, pzCurve->cpnt, pzObb);
}

// Works as for curves, but reads the control points as one run of nU * nV records with a fixed
// four components each.
extern "C" int vmOBBNbf(const ZB_TOL* pzTol, double dMargin, const NF_SURFACE* pzSurface, VM_OBB* pzObb)
{
    static const char* const c_acName = "vmOBBNbf";
    if (pzTol == nullptr || pzSurface == nullptr || pzObb == nullptr) {
        erPush(c_acName, 1, "null pointer");
        return 1;
    }
    int32_t nU = 0, nV = 0;
    if (nfGetInt(pzSurface, nullptr, nullptr, &nU, &nV, nullptr, nullptr) != 0) {
        erPush(c_acName, 2, "nfGetInt");
        return 2;
    }
    if (static_cast<int64_t>(nU) * nV < 4) {
        erPush(c_acName, 3, "internal error");
        return 3;
    }
    return st_OBBOfControlPoints(c_acName, pzTol, dMargin, nU * nV, 4, pzSurface->cpnt, pzObb);
}

// Keeps the given axes as they are and only computes centre and half lengths. They have to be
// perpendicular unit vectors, as nothing here normalises them.
extern "C" int vmMakeOBBFromPrnVecAndPnt(double dMargin, int n, const double (*aadPts)[3],
                                         const double aadAxes[3][3], VM_OBB* pzObb)
{
    if (aadPts == nullptr || aadAxes == nullptr || pzObb == nullptr || n < 1) {
        erPush("vmMakeOBBFromPrnVecAndPnt", 1, "NULL pointer");
        return 1;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            pzObb->axis[i][j] = aadAxes[i][j];
    st_SetOBBExtents(dMargin, n, aadPts, pzObb);
    return 0;
}

// Separating axes: the faces of both boxes, then the edge pairs.
extern "C" int vmOBBsInt(double dTol, const VM_OBB* pzA, const VM_OBB* pzB, int* piRes)
{
    if (pzA == nullptr || pzB == nullptr || piRes == nullptr) {
        erPush("vmOBBsInt", 1, "null pointer");
        return 1;
    }
    const double adD[3] = {pzB->center[0] - pzA->center[0], pzB->center[1] - pzA->center[1],
                           pzB->center[2] - pzA->center[2]};
    // Each box reaches along L by the sum of its half lengths weighted by |axis . L|. Two aligned
    // boxes of half length 1 are separated with centres 3 apart (3 > 2), but still touch at 2. L
    // has to be a unit vector for dTol to be a distance.
    auto separates = [&](const double* L) {
        double rA = 0.0, rB = 0.0;
        for (int k = 0; k < 3; ++k) {
            rA += std::fabs(Dot(pzA->axis[k], L)) * pzA->half[k];
            rB += std::fabs(Dot(pzB->axis[k], L)) * pzB->half[k];
        }
        return std::fabs(Dot(L, adD)) > rA + rB + dTol;
    };
    *piRes = 1;
    for (int k = 0; k < 3; ++k) {
        if (separates(pzA->axis[k]) || separates(pzB->axis[k])) {
            *piRes = 0;
            return 0;
        }
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double adC[3], L[3];
            Cross(pzA->axis[i], pzB->axis[j], adC);
            // For unit axes the length of the product is the sine of the angle between the edges;
            // below 0.01, about 0.6 degrees, the pair is skipped. Skipping an axis may leave
            // separate boxes reported as touching, but not the reverse.
            if (hxVecNrm(0.01, adC, L) == 0.0)
                continue;
            if (separates(L)) {
                *piRes = 0;
                return 0;
            }
        }
    return 0;
}

extern "C" int vmOBBAABBInt(double dTol, const VM_OBB* pzObb, const double adAabb[6], int* piRes)
{
    if (pzObb == nullptr || adAabb == nullptr || piRes == nullptr) {
        erPush("vmOBBAABBInt", 1, "null pointer");
        return 1;
    }
    VM_OBB zBox;
    st_MakeOBBOfBox(dTol, adAabb, adAabb + 3, &zBox);
    if (vmOBBsInt(dTol, pzObb, &zBox, piRes) != 0) {
        erPush("vmOBBAABBInt", 2, "vmOBBsInt");
        return 2;
    }
    return 0;
}

extern "C" int vmOBBPntInt(double dTol, const VM_OBB* pzObb, const double adP[3], int* piRes)
{
    if (pzObb == nullptr || adP == nullptr || piRes == nullptr) {
        erPush("vmOBBPntInt", 1, "null pointer");
        return 1;
    }
    const double adD[3] = {adP[0] - pzObb->center[0], adP[1] - pzObb->center[1], adP[2] - pzObb->center[2]};
    *piRes = 1;
    // A point on a face counts as inside: with half length 1 and dTol 0.1, an offset of 1.05
    // passes and 1.2 does not.
    for (int k = 0; k < 3; ++k)
        if (std::fabs(Dot(adD, pzObb->axis[k])) > pzObb->half[k] + dTol)
            *piRes = 0;
    return 0;
}

extern "C" int vmOBBPlaneInt(double dTol, const VM_OBB* pzObb, const double adQ[3], const double adNrm[3],
                             int* piRes)
{
    if (pzObb == nullptr || adQ == nullptr || adNrm == nullptr || piRes == nullptr) {
        erPush("vmOBBPlaneInt", 1, "null pointer");
        return 1;
    }
    // r is the reach of the box along the normal. It scales with the normal's length, as the
    // compared distance does, so dTol is a true distance only for a unit normal. The comparison is
    // strict: at dTol 0 a plane just touching the box gives 0.
    double r = 0.0;
    for (int k = 0; k < 3; ++k)
        r += std::fabs(hxVecDot(adNrm, pzObb->axis[k])) * pzObb->half[k];
    *piRes = std::fabs(hxVecDot(adNrm, pzObb->center) - hxVecDot(adNrm, adQ)) < r + dTol ? 1 : 0;
    return 0;
}

extern "C" int vmCheckIntOBBAndLine(double dTol, const VM_OBB* pzObb, const double aadSeg[2][3], int* piRes)
{
    if (pzObb == nullptr || aadSeg == nullptr || piRes == nullptr) {
        erPush("vmCheckIntOBBAndLine", 1, "null pointer");
        return 1;
    }
    // In the box's own frame the box is centred on the origin and aligned, so the segment can go
    // to the plain segment and box test.
    double adP[2][3];
    for (int e = 0; e < 2; ++e) {
        const double adD[3] = {aadSeg[e][0] - pzObb->center[0], aadSeg[e][1] - pzObb->center[1],
                               aadSeg[e][2] - pzObb->center[2]};
        for (int k = 0; k < 3; ++k)
            adP[e][k] = Dot(adD, pzObb->axis[k]);
    }
    const double adBox[6] = {-pzObb->half[0], -pzObb->half[1], -pzObb->half[2],
                             pzObb->half[0],  pzObb->half[1],  pzObb->half[2]};
    *piRes = hxSegBoxInt(dTol, adBox, adP[0], adP[1]);
    return 0;
}

extern "C" int vmOBBCorners(const VM_OBB* pzObb, double aadCorners[8][3])
{
    if (pzObb == nullptr || aadCorners == nullptr) {
        erPush("vmOBBCorners", 1, "null pointer");
        return 1;
    }
    // Bit k of c picks the side along axis k: corner 0 is low on all three, corner 5 (binary 101)
    // is high on axes 0 and 2 and low on axis 1.
    for (int c = 0; c < 8; ++c)
        for (int j = 0; j < 3; ++j) {
            double v = pzObb->center[j];
            for (int k = 0; k < 3; ++k)
                v += ((c >> k) & 1 ? 1.0 : -1.0) * pzObb->half[k] * pzObb->axis[k][j];
            aadCorners[c][j] = v;
        }
    return 0;
}
