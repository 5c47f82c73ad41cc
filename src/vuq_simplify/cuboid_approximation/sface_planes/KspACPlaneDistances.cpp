/*
 * Measures distances between bounded planes and prepares the numbers that later steps sort and
 * snap by. The plane distance treats each item as a rectangular patch, projects sample points of
 * one patch onto the other and keeps the smallest distance found. Other functions box a class's
 * sample points, derive a width limit and sort data from the S-faces around an S-edge, round to a
 * step, and place a point against a polygon. Failures come back as 99, -1.0 or the caller's start
 * value, depending on the function.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"

#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The guarded functions here pass this to KxuLogReturn as the file name.
const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// A bounded plane: origin, two direction vectors and the range (u min, v min, u max, v max). It
// borrows the caller's arrays, which must outlive it.
struct StPatch {
    const double* o;
    const double* u;
    const double* v;
    const double* r;
};

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double st_Dist(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}

// The point of the patch at (s, t).
void st_At(const StPatch& z, double s, double t, double out[3])
{
    for (int k = 0; k < 3; ++k)
        out[k] = z.o[k] + s * z.u[k] + t * z.v[k];
}

// The foot of p on the patch, its parameters clamped into the range.
void st_Foot(const StPatch& z, const double p[3], double out[3])
{
    // The dot products are patch parameters only if u and v are unit vectors at right angles;
    // clamping each one then gives the nearest point of the rectangle. With u = x, v = y and a
    // range of -1 to 1 both ways, the point (3, 0.5, 2) has its foot at (1, 0.5, 0).
    const double d[3] = {p[0] - z.o[0], p[1] - z.o[1], p[2] - z.o[2]};
    const double s = std::min(std::max(st_Dot(d, z.u), z.r[0]), z.r[2]);
    const double t = std::min(std::max(st_Dot(d, z.v), z.r[1]), z.r[3]);
    st_At(z, s, t, out);
}

// Origin, then the ends of the two ranges along U and V.
void st_SamplePoints(const StPatch& z, double aad[5][3])
{
    // The samples form a cross through the origin and leave out the corners. The origin is taken
    // without a look at the range, so it lies on the patch only if the range contains 0.
    st_At(z, 0.0, 0.0, aad[0]);
    st_At(z, z.r[0], 0.0, aad[1]);
    st_At(z, z.r[2], 0.0, aad[2]);
    st_At(z, 0.0, z.r[1], aad[3]);
    st_At(z, 0.0, z.r[3], aad[4]);
}

// Lowers *pd to the distances of the points to their feet on the patch,
// which are written to aadFoot.
void st_LowerByFeet(const StPatch& z, const double aadPnt[5][3], double aadFoot[5][3], double* pd)
{
    for (int j = 0; j < 5; ++j) {
        st_Foot(z, aadPnt[j], aadFoot[j]);
        *pd = std::min(*pd, st_Dist(aadPnt[j], aadFoot[j]));
    }
}

// The basic-plane patch of an item: U, V the unit vectors of the in-plane
// axes of its own axis; the range the half extents of its box at the
// in-plane axes of eRangeAxis.
void st_BasicPatch(const vuq::ST_PLANE_VALIDATION_DATA* p, int eRangeAxis, double adU[3], double adV[3],
                   double adRange[4])
{
    // The patch is built around the plane point and mirrored: a box maximum of 10 and a point at 6
    // give -4 to 4. It therefore matches the box only when the point lies in the middle of it.
    const int eOwn = p->m_eAxis;
    AX_CHECK(eOwn >= 0 && eOwn <= 2);
    for (int k = 0; k < 3; ++k) {
        adU[k] = k == vuq::st_PlaneUAxis(eOwn) ? 1.0 : 0.0;
        adV[k] = k == vuq::st_PlaneVAxis(eOwn) ? 1.0 : 0.0;
    }
    const int iu = vuq::st_PlaneUAxis(eRangeAxis);
    const int iv = vuq::st_PlaneVAxis(eRangeAxis);
    const double du = p->m_aadBndBox[1][iu] - p->m_adPnt[iu];
    const double dv = p->m_aadBndBox[1][iv] - p->m_adPnt[iv];
    adRange[0] = -du;
    adRange[1] = -dv;
    adRange[2] = du;
    adRange[3] = dv;
}

void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_CalcBoundingBox4OneClass(vuq::ST_PLANE_CALC_DATA* pzClass)
{
    return KxuLogReturn("st_CalcBoundingBox4OneClass", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzClass != nullptr);
        // A class without points keeps the box it had, and this counts as success.
        if (pzClass->m_vecPoint.empty())
            return 0;
        double adMin[3], adMax[3];
        for (int k = 0; k < 3; ++k) {
            adMin[k] = std::numeric_limits<double>::max();
            // The negated maximum, because numeric_limits<double>::min() is the smallest positive
            // normal value and would win over negative coordinates.
            adMax[k] = -std::numeric_limits<double>::max();
        }
        for (const vuq::ST_SAMPLE_POINT& z : pzClass->m_vecPoint)
            for (int k = 0; k < 3; ++k) {
                adMin[k] = std::min(adMin[k], z.m_adPnt[k]);
                adMax[k] = std::max(adMax[k], z.m_adPnt[k]);
            }
        for (int k = 0; k < 3; ++k) {
            // This box holds the centre and then the half extents, not minimum and maximum as the
            // S-face boxes below do: points from 2 to 8 give 5 and 3.
            pzClass->m_adBox[k] = (adMin[k] + adMax[k]) / 2.0;
            pzClass->m_adBox[3 + k] = adMax[k] - pzClass->m_adBox[k];
        }
        return 0;
    });
}

double st_CalcDistBetweenPlane(const double adOrg1[3], const double adU1[3], const double adV1[3],
                               const double adRange1[4], const double adOrg2[3], const double adU2[3],
                               const double adV2[3], const double adRange2[4])
{
    // A real distance is never negative, so -1.0 marks a failure; a caller that keeps a minimum
    // has to test for it first. With ranges that contain 0 the compared points lie on the patches,
    // so the result can exceed the true gap but, apart from rounding, not fall below it.
    return KxuLogReturn("st_CalcDistBetweenPlane", -1.0, ST_FILE, __LINE__, [&] {
        AX_CHECK(adOrg1 && adU1 && adV1 && adRange1 && adOrg2 && adU2 && adV2 && adRange2);
        const StPatch z1{adOrg1, adU1, adV1, adRange1};
        const StPatch z2{adOrg2, adU2, adV2, adRange2};
        double aad1[5][3], aad2[5][3], aadFoot1On2[5][3], aadFoot2On1[5][3];
        st_SamplePoints(z1, aad1);
        st_SamplePoints(z2, aad2);
        double dQ = std::numeric_limits<double>::max();
        double dR = dQ;
        st_LowerByFeet(z2, aad1, aadFoot1On2, &dQ);
        st_LowerByFeet(z1, aad2, aadFoot2On1, &dR);
        // Second pass from the feet: each patch's points become the feet on
        // it of the other patch's points.
        double aadFoot[5][3];
        // For unit axes at right angles this pass cannot lengthen a distance: the sample a foot
        // came from lies on the patch it is now projected to, and the new foot is at least as
        // near. The last feet are scratch and are overwritten by the second call.
        st_LowerByFeet(z2, aadFoot2On1, aadFoot, &dQ);
        st_LowerByFeet(z1, aadFoot1On2, aadFoot, &dR);
        return std::min(dQ, dR);
    });
}

double st_CalcDistByBasicPlane(const vuq::ST_PLANE_VALIDATION_DATA* pzA, const vuq::ST_PLANE_VALIDATION_DATA* pzB)
{
    return KxuLogReturn("st_CalcDistByBasicPlane", -1.0, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzA != nullptr && pzB != nullptr);
        // Gives the failure value without a raise; pzB's axis is checked in st_BasicPatch, which
        // raises instead.
        if (pzA->m_eAxis < 0 || pzA->m_eAxis > 2)
            return -1.0;
        // The items come from one per-axis vector and share their axis.
        double adUA[3], adVA[3], adRA[4], adUB[3], adVB[3], adRB[4];
        st_BasicPatch(pzA, pzA->m_eAxis, adUA, adVA, adRA);
        st_BasicPatch(pzB, pzA->m_eAxis, adUB, adVB, adRB);
        return st_CalcDistBetweenPlane(pzA->m_adPnt, adUA, adVA, adRA, pzB->m_adPnt, adUB, adVB, adRB);
    });
}

double st_CalcMinWidthOfNeighborPlane(const vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzItem, double dStart)
{
    // Written only after all S-faces have been read, so a failure half way returns dStart and not
    // a partial minimum.
    double dResult = dStart;
    const bool bOk = KxuLogReturn("st_CalcMinWidthOfNeighborPlane", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzItem != nullptr);
        const int eAxis = pzItem->m_eAxis;
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        const std::vector<AX_ELEMENT*> vSTEdge = st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetSEdgeAllSTEdge(pzItem->m_pzSEdge, pn, papz);
        });
        double d = dStart;
        for (AX_ELEMENT* pzSTEdge : vSTEdge) {
            AX_ELEMENT* pzSFace = nullptr;
            Must(ax_GetSTEdgeSFace(pzSTEdge, &pzSFace), "ax_GetSTEdgeSFace");
            double adBox[6];
            Must(st_GetSFacePlaneData(pzSFace, nullptr, adBox, nullptr, nullptr), "st_GetSFacePlaneData");
            // Takes 0.4 of the S-face's extent along the item's own axis. From a start of 5,
            // extents of 10 and 20 offer 4 and 8, so the result is 4; it never rises above dStart.
            d = std::min(d, 0.4 * (adBox[3 + eAxis] - adBox[eAxis]));
        }
        dResult = d;
        return true;
    });
    return bOk ? dResult : dStart;
}

// In double throughout: a count of steps through a 32-bit integer
// overflows for large coordinates. A step that is not positive and finite
// leaves the value as it is.
double st_FloorToStep(double dValue, double dStep)
{
    // Written as a negation so that a NaN step is caught as well.
    if (!(dStep > 0.0) || !std::isfinite(dStep))
        return dValue;
    // Rounds towards minus infinity, so -0.5 with step 2 gives -2 and not 0.
    return std::floor(dValue / dStep) * dStep;
}

double st_RoundToStep(double dValue, double dStep)
{
    // Needed although st_FloorToStep has the same test: that call would return dValue itself, and
    // the last line would then add a negative or NaN step to it.
    if (!(dStep > 0.0) || !std::isfinite(dStep))
        return dValue;
    const double f = st_FloorToStep(dValue, dStep);
    // A value half way goes up: with step 2, 2.9 gives 2, 3 gives 4 and -3 gives -2.
    return dStep / 2.0 > dValue - f ? f : f + dStep;
}

int st_CalcPlaneSortData4SEdge(const vuq::ST_PLANE_VALIDATION_DATA_SEDGE* pzItem, vuq::ST_PLANE_SORT_DATA* pzData,
                               int* peNormalNeighborPlane)
{
    // The codes tell the refusals apart: -1 for other than two ST-edges, -2 for neighbours on
    // different axes, -3 and -4 for an item below or above both neighbours. The outputs are
    // written after the last check, so they are untouched on any non-zero code; m_nIndex is not
    // written at all.
    return KxuLogReturn("st_CalcPlaneSortData4SEdge", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(peNormalNeighborPlane);
        AX_CHECK(pzItem != nullptr && pzData != nullptr);
        const std::vector<AX_ELEMENT*> vSTEdge = st_Collect("ax_GetSEdgeAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetSEdgeAllSTEdge(pzItem->m_pzSEdge, pn, papz);
        });
        if (vSTEdge.size() != 2)
            return -1;
        double aadPnt[2][3], aadBox[2][6];
        int aeAxis[2];
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzSFace = nullptr;
            Must(ax_GetSTEdgeNeighborSFace(vSTEdge[k], &pzPartner, &pzSFace), "ax_GetSTEdgeNeighborSFace");
            int iSign = 0;
            Must(st_GetSFacePlaneData(pzSFace, aadPnt[k], aadBox[k], &aeAxis[k], &iSign), "st_GetSFacePlaneData");
        }
        if (aeAxis[0] != aeAxis[1])
            return -2;
        const int a = aeAxis[0];
        const int b = pzItem->m_eAxis;
        AX_CHECK(a >= 0 && a <= 2 && b >= 0 && b <= 2);
        // The neighbours are ordered along the item's axis b, while the stored positions are along
        // their own axis a. For an item at x = 5 between neighbours at x = 2, z = 1 and x = 8, z =
        // 4, m_dPos1 is 1 and m_dPos2 is 4. On a falling step m_dPos1 is the larger one, so the
        // two must not be sorted by value.
        const int iLower = aadPnt[0][b] < aadPnt[1][b] ? 0 : 1;
        const int iUpper = 1 - iLower;
        const double x = pzItem->m_adPnt[b];
        if (x < aadPnt[iLower][b])
            return -3;
        if (x > aadPnt[iUpper][b])
            return -4;
        pzData->m_dPos1 = aadPnt[iLower][a];
        pzData->m_dPos2 = aadPnt[iUpper][a];
        const int iu = vuq::st_PlaneUAxis(a);
        const int iv = vuq::st_PlaneVAxis(a);
        const double* apdBox[2] = {aadBox[iLower], aadBox[iUpper]};
        double* apdRect[2] = {pzData->m_adRegion1, pzData->m_adRegion2};
        // From minimum xyz, maximum xyz to the order u min, v min, u max, v max.
        for (int k = 0; k < 2; ++k) {
            apdRect[k][0] = apdBox[k][iu];
            apdRect[k][1] = apdBox[k][iv];
            apdRect[k][2] = apdBox[k][3 + iu];
            apdRect[k][3] = apdBox[k][3 + iv];
        }
        *peNormalNeighborPlane = a;
        return 0;
    });
}

// Counts the loop edges on either side of the point, first among edges running along coordinate 0,
// then along coordinate 1. *pfIO becomes -1 inside, 0 within dTol of a counted edge and 1 outside.
// The edges must be parallel to the axes, since the distance is taken from an edge's first vertex
// alone. An empty loop counts as outside.
int st_CheckPolyLoopIncludePnt(double dTol, const double adPnt[2], const std::vector<vuq::ST_POLY_LOOP_VERTEX>& vLoop,
                               const double* pdBox, int* pfIO)
{
    return KxuLogReturn("st_CheckPolyLoopIncludePnt", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pfIO);
        *pfIO = 1;
        AX_CHECK(adPnt != nullptr);
        // The box is an optional shortcut that can settle only the outside case; any other answer
        // still needs the edge count.
        if (pdBox != nullptr) {
            int iOut = 0;
            Must(BoxIncludePnt2(dTol, pdBox, adPnt, &iOut), "BoxIncludePnt2");
            if (iOut == 1)
                return 0;
        }
        const size_t n = vLoop.size();
        for (int i = 0; i < 2; ++i) {
            const int o = 1 - i;
            int nAbove = 0, nBelow = 0;
            for (size_t k = 0; k < n; ++k) {
                const vuq::ST_POLY_LOOP_VERTEX& zP = vLoop[k];
                if (zP.m_iDir != i)
                    continue;
                // A vertex's m_iDir belongs to the edge that leaves it; the modulo closes the loop
                // from the last vertex to the first.
                const vuq::ST_POLY_LOOP_VERTEX& zN = vLoop[(k + 1) % n];
                const double p = zP.m_adPnt[i], q = zN.m_adPnt[i], c = adPnt[i];
                // Half-open spans: a zero-length edge spans nothing.
                const bool bIn = p <= q ? (c >= p && c < q) : (c > q && c <= p);
                if (!bIn)
                    continue;
                const double dDelta = adPnt[o] - zP.m_adPnt[o];
                if (std::fabs(dDelta) < dTol) {
                    *pfIO = 0;
                    return 0;
                }
                ++(dDelta > 0 ? nAbove : nBelow);
            }
            // Odd and even together decide nothing, and the other direction is tried. In the
            // rectangle (0,0), (4,0), (4,3), (0,3), the point (0,1) finds one edge below it and
            // none above, as the top edge ends at x = 0; the second direction then meets the left
            // edge at distance 0.
            const bool bOddA = nAbove % 2 != 0, bOddB = nBelow % 2 != 0;
            if (bOddA && bOddB) {
                *pfIO = -1;
                return 0;
            }
            if (!bOddA && !bOddB) {
                *pfIO = 1;
                return 0;
            }
        }
        // Neither direction decided. *pfIO still holds the 1 set at the start, so the return code
        // must be checked before it is read as outside.
        return -1;
    });
}
