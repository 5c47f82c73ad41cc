/*
 * Orders the vertex-edge uses around one vertex by the angle at which their curves leave it on a
 * surface. Sort sets up a tangent frame at the vertex, keys each use by its departure angle in a
 * multimap and then lets st_SortGroup reorder uses whose angles lie close together, judged by
 * points farther out on their curves. A second, finer pass runs when the first had to force two
 * such points together. GetNext and GetPrev walk the resulting list as a ring, so they yield
 * angular neighbours once Sort has run. Failures are raised, and the list is replaced in the last
 * step.
 */
#include "vuq_topology/wireframe_faces/KtpVtxEdgeSorter.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_GetNbcTerminalDirByPassPoint.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk2_opt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_division/Ax_MakeGroupByRadian.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/construction/nwPosLen.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

const char* const s_acFile = "vuq_topology/KtpVtxEdgeSorter";
const double s_dPi = 3.14159265358979323846;
// Departure directions closer than this are ordered by check points.
const double s_dGroupAngle = 0.5235987755982988;

using P3 = std::array<double, 3>;
using AngleMap = std::multimap<double, AX_ELEMENT*>;

// Owns the reversed copy of a curve; p stays null where no copy was needed. Copying a filled
// holder would free the same curve twice, so the vector of holders is sized once and not grown.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

// The nw functions take the three tolerances as a struct, the ax and gm functions as a plain
// array.
ZB_TOL st_Zb(const double adTol[3]) { return ZB_TOL{adTol[0], adTol[1], adTol[2]}; }

void st_GetVxeData(AX_ELEMENT* pzVxe, AX_ELEMENT** ppzEdge, int* piConnection)
{
    KxuLogRethrow("st_GetVxeData", s_acFile, __LINE__, [&] {
        // Both outputs are optional: a null pointer skips that query.
        if (ppzEdge != nullptr && ax_GetVxeEdge(pzVxe, ppzEdge) != 0)
            AX_RAISE("ax_GetVxeEdge");
        if (piConnection != nullptr && ax_GetVxeConnection(pzVxe, piConnection) != 0)
            AX_RAISE("ax_GetVxeConnection");
    });
}

NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzVxe, int* piConnection)
{
    AX_ELEMENT* pzEdge = nullptr;
    st_GetVxeData(pzVxe, &pzEdge, piConnection);
    NW_CURVE* pzCurve = nullptr;
    // The curve still belongs to the edge, so callers must not free it. An edge without a curve is
    // an error here, since nothing could be measured along it.
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pzCurve;
}

// A projection refinement that stopped short is accepted when it came
// close enough; anything else fails the sort.
void st_Refine(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, double dTol, double* pdU,
               double* pdV, double* pdDist, int* piFlag)
{
    double adFoot[3];
    const int iRc = gm_SfPrp1(pzSurface, adPoint, u, v, adFoot, pdU, pdV, pdDist, piFlag);
    // A positive code fails outright, a negative one only if the foot is farther than dTol. A zero
    // code is accepted at whatever distance, so the caller has to look at pdDist itself.
    if (iRc > 0 || (iRc < 0 && *pdDist > dTol))
        AX_RAISE("gm_SfPrp1");
    // The accepted shortfall has left an entry on the error stack, which would otherwise look like
    // a failure of the sort.
    if (iRc < 0)
        erClear();
}

// The point at arc length dLen from the vertex end of the curve (the
// curve's end for connection 2).
P3 st_CalcCheckPointOnCurve(const double adTol[3], const NW_CURVE* pzFromVertex, double dLen)
{
    return KxuLogRethrow("st_CalcCheckPointOnCurve", s_acFile, __LINE__, [&] {
        const ZB_TOL zTol = st_Zb(adTol);
        double t0 = 0.0;
        // The length is measured from the start parameter, so a curve that ends at the vertex must
        // be reversed before it is passed in.
        if (ac_GetNbcStartParam(pzFromVertex, &t0) != 0)
            AX_RAISE("ac_GetNbcStartParam");
        double t = t0;
        if (nwPosLen(&zTol, t0, dLen, pzFromVertex, &t) != 0)
            AX_RAISE("nwPosLen");
        P3 a{};
        if (ax_gtptvc(adTol, 0, t, const_cast<NW_CURVE*>(pzFromVertex), a.data(), nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        return a;
    });
}

// vPoint[i] belongs to member i of the group. bForced tells that two members were given the same
// point and that their order is still open.
struct CheckPoints {
    std::vector<P3> vPoint;
    bool bForced = false;
};

// One check point per member at the same arc length from the vertex,
// stepping out until the members' points lie apart.
CheckPoints st_SearchCheckPointsOnCurves(const double adTol[3], const std::vector<AX_ELEMENT*>& vVxe, double dLen,
                                         const std::vector<double>& vLength, bool bSecondPass)
{
    return KxuLogRethrow("st_SearchCheckPointsOnCurves", s_acFile, __LINE__, [&] {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const size_t n = vVxe.size();
        // Keeps the reversed copies alive for the whole search, because vFromVertex holds bare
        // pointers to them.
        std::vector<CurveHolder> vCopy(n);
        std::vector<const NW_CURVE*> vFromVertex(n);
        for (size_t i = 0; i < n; ++i) {
            int iConnection = 0;
            NW_CURVE* pzCurve = st_EdgeCurve(vVxe[i], &iConnection);
            vFromVertex[i] = pzCurve;
            // Connection 2 means that the vertex lies at the curve's end; after the reversal equal
            // lengths are equal distances from the vertex on all members.
            if (iConnection == 2) {
                if (nwRevNbs(pzCurve, &vCopy[i].p) != 0)
                    AX_RAISE("nwRevNbs");
                vFromVertex[i] = vCopy[i].p;
            }
        }
        CheckPoints zResult;
        // Below any possible distance, so the first step is stored even when its points coincide
        // and vPoint is never left empty.
        double dBest = -1.0;
        size_t iPairA = 0, iPairB = 1;
        for (int j = 1; j <= 10; ++j) {
            std::vector<P3> v(n);
            // The steps are tenths of dLen: for a length of 20 they lie at 2, 4 and so on up to
            // 20. The caller passes the shortest member's length, which keeps the points on every
            // curve.
            for (size_t i = 0; i < n; ++i)
                v[i] = st_CalcCheckPointOnCurve(adTol, vFromVertex[i], j * dLen / 10.0);
            double c = std::numeric_limits<double>::infinity();
            for (size_t a = 0; a < n; ++a)
                for (size_t b = a + 1; b < n; ++b) {
                    const double d = std::hypot(v[a][0] - v[b][0], v[a][1] - v[b][1], v[a][2] - v[b][2]);
                    if (d < c) {
                        c = d;
                        iPairA = a;
                        iPairB = b;
                    }
                }
            // A step is rated by its closest pair. The first one above 1.25 times the tolerance
            // ends the search, for a tolerance of 0.01 a gap above 0.0125; if none gets there, the
            // step with the widest gap is kept.
            if (c > dBest) {
                dBest = c;
                zResult.vPoint = v;
                if (c > 1.25 * dTol0)
                    break;
            }
        }
        // Curves that stay together for the whole search but part later:
        // the pair's later member takes the earlier one's point, and a
        // finer second pass sorts them out.
        if (!bSecondPass && n > 2 && dBest < 1.25 * dTol0 && vLength[iPairA] > 2.0 * dLen &&
            vLength[iPairB] > 2.0 * dLen) {
            // Equal points give equal angles in the parameter plane, which leaves the two members
            // together for the second pass to separate.
            zResult.vPoint[iPairB] = zResult.vPoint[iPairA];
            zResult.bForced = true;
        }
        return zResult;
    });
}

// Used for departure directions in the tangent frame and for check points in the (u, v) plane,
// where the third component is zero.
double st_Angle(double dZero, const double adV[3], const double adFirst[3], const double adSecond[3])
{
    double d = 0.0;
    if (hxVecRad2(dZero, adV, adFirst, adSecond, &d) != 0)
        AX_RAISE("hxVecRad2");
    return d;
}

// u0 and v0 are the parameters of the vertex on the surface, the centre about which check points
// are measured; X, Y and Z are unit vectors there.
struct Frame {
    double u0 = 0.0, v0 = 0.0;
    P3 X{}, Y{}, Z{};
};

Frame st_Frame(const double adTol[3], double dTol, NF_SURFACE* pzSurface, AX_ELEMENT* pzVertex)
{
    Frame z;
    double adP[3];
    if (ax_GetVertexGeometry(pzVertex, adP) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    double u = 0.0, v = 0.0, dDist = 0.0;
    if (ax_stptos(pzSurface, adP, nullptr, &u, &v, &dDist) != 0)
        AX_RAISE("ax_stptos");
    int iFlag = 0;
    // The projection supplies the starting values, and the refined foot becomes the centre of the
    // frame.
    st_Refine(pzSurface, adP, u, v, dTol, &z.u0, &z.v0, &dDist, &iFlag);
    const double adUv[2] = {z.u0, z.v0};
    double adSu[3], adSv[3], adN[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, adSu, adSv, adN) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    // The cross product of the normal and the u tangent is perpendicular to both even where the u
    // and v tangents are skew. With normal (0, 0, 1) and u tangent (1, 0, 0) it gives (0, 1, 0).
    const double adY[3] = {adN[1] * adSu[2] - adN[2] * adSu[1], adN[2] * adSu[0] - adN[0] * adSu[2],
                           adN[0] * adSu[1] - adN[1] * adSu[0]};
    if (hxVecUnt(adTol[1], adSu, z.X.data()) != 0 || hxVecUnt(adTol[1], adN, z.Z.data()) != 0 ||
        hxVecUnt(adTol[1], adY, z.Y.data()) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    return z;
}

// Half the smallest gap between neighbouring angles that is neither zero
// nor wide, for the second pass.
double st_SecondThreshold(const AngleMap& zMap, double dZero)
{
    double dMin = std::numeric_limits<double>::infinity();
    for (auto it = zMap.begin(); it != zMap.end() && std::next(it) != zMap.end(); ++it) {
        // Angles 0.10, 0.10, 0.14 and 1.0 have the gaps 0, 0.04 and 0.86. The first counts as zero
        // and the last as wide, so 0.04 remains and the threshold is 0.02, small enough to keep
        // distinct directions apart.
        const double d = std::next(it)->first - it->first;
        if (d > dZero && d < s_dGroupAngle)
            dMin = std::min(dMin, d);
    }
    // Without a usable gap the threshold falls back to 15 degrees, half the angle of the first
    // pass.
    return std::isfinite(dMin) ? 0.5 * dMin : s_dPi / 12.0;
}

// Reorders the members of one group of close departure angles; true when
// its check points were forced together.
bool st_SortGroup(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const Frame& zF, bool bClosed, int iPass,
                  double t, AngleMap& zMap, const std::vector<AngleMap::iterator>& vGroup)
{
    const double dZero = adTol[1];
    const ZB_TOL zTol = st_Zb(adTol);
    std::vector<AX_ELEMENT*> vVxe;
    std::vector<double> vLength;
    double dMinLen = std::numeric_limits<double>::infinity();
    for (const auto& it : vGroup) {
        vVxe.push_back(it->second);
        // The whole length does not depend on the curve's direction, so the connection is not
        // asked for.
        NW_CURVE* pzCurve = st_EdgeCurve(it->second, nullptr);
        double a = 0.0, b = 0.0, dLen = 0.0;
        if (ac_GetNbcStartParam(pzCurve, &a) != 0)
            AX_RAISE("ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pzCurve, &b) != 0)
            AX_RAISE("ac_GetNbcEndParam");
        if (nwLenNbs2(&zTol, a, b, pzCurve, &dLen) != 0)
            AX_RAISE("nwLenNbs2");
        vLength.push_back(dLen);
        dMinLen = std::min(dMinLen, dLen);
    }
    double a = vGroup.front()->first;
    double b = vGroup.back()->first;
    // A group may run across angle zero: from 6.1 to 0.2 the end becomes about 6.483, which keeps
    // the span positive.
    if (a > b)
        b += 2.0 * s_dPi;
    // Members with one common angle would be spread over a span of nothing. At angle 1.0 with t =
    // 0.02 they get the range 0.99 to 1.01 instead.
    if (iPass == 1 && std::fabs(b - a) < dZero) {
        a -= 0.5 * t;
        b += 0.5 * t;
    }
    const CheckPoints zCheck = st_SearchCheckPointsOnCurves(adTol, vVxe, dMinLen, vLength, iPass == 1);

    AngleMap zByParam;
    double dPrev = 0.0, dOffset = 0.0;
    for (size_t i = 0; i < vGroup.size(); ++i) {
        const double* adQ = zCheck.vPoint[i].data();
        double u = 0.0, v = 0.0, dDist = 0.0;
        int iFlag = 0;
        // Starting from the vertex's own parameters looks for the foot near the vertex, where the
        // curves run.
        st_Refine(pzSurface, adQ, zF.u0, zF.v0, dTol, &u, &v, &dDist, &iFlag);
        if (dDist > dTol) {
            if (bClosed && iFlag > 0) {
                // Across the seam: a fresh projection, refined again.
                double uF = 0.0, vF = 0.0, dF = 0.0;
                if (ax_stptos(pzSurface, adQ, nullptr, &uF, &vF, &dF) != 0)
                    AX_RAISE("ax_stptos");
                double adFoot[3], u2 = 0.0, v2 = 0.0, d2 = 0.0;
                int iFlag2 = 0;
                const int iRc = gm_SfPrp1(pzSurface, adQ, u, v, adFoot, &u2, &v2, &d2, &iFlag2);
                if (iRc == 0 || (iRc < 0 && d2 <= dTol)) {
                    if (iRc < 0)
                        erClear();
                    u = u2;
                    v = v2;
                } else {
                    u = uF;
                    v = vF;
                }
            } else {
                // A failed recovery is no error: the foot found first stays in use, and only a
                // failing call raises.
                int bRecovered = 0;
                double uR = 0.0, vR = 0.0, dR = 0.0;
                int iStatus = 0;
                if (gm_RecoverPntSrfChk2_opt(adTol, pzSurface, 1, adQ, u, v, dDist, &bRecovered, nullptr, &uR, &vR,
                                             &dR, &iStatus) != 0)
                    AX_RAISE("gm_RecoverPntSrfChk2_opt");
                if (bRecovered != 0) {
                    u = uR;
                    v = vR;
                }
            }
        }
        const double adD[3] = {u - zF.u0, v - zF.v0, 0.0};
        const double adU[3] = {1.0, 0.0, 0.0};
        const double adV[3] = {0.0, 1.0, 0.0};
        const double dRaw = st_Angle(dZero, adD, adU, adV);
        if (i > 0) {
            // Keeps the angles continuous across zero: after 6.2 a raw 0.1 jumps by -6.1, so a
            // full turn is added and the key is about 6.383, still behind 6.2. This relies on
            // vGroup being in angular order.
            const double dJump = dRaw - dPrev;
            if (dJump > s_dPi)
                dOffset -= 2.0 * s_dPi;
            else if (dJump < -s_dPi)
                dOffset += 2.0 * s_dPi;
        }
        // The raw angle is kept, without the offset, because the next jump is taken between raw
        // values.
        dPrev = dRaw;
        zByParam.emplace(dRaw + dOffset, vGroup[i]->second);
    }
    // Must follow the loop above, which still reads the members through these iterators. Erasing
    // one entry of a multimap leaves iterators to the others valid.
    for (const auto& it : vGroup)
        zMap.erase(it);
    if (zCheck.bForced) {
        // The parameter angles themselves become the keys, so members forced onto one point stay
        // close and are grouped again in the second pass.
        for (const auto& z : zByParam)
            zMap.emplace(z.first, z.second);
    } else {
        // The new order is spread evenly over the group's old range, so it cannot pass its
        // neighbours: three members from 1.0 to 1.2 get 1.0, 1.1 and 1.2. Groups have at least two
        // members, hence the divisor is not zero.
        const double s = (b - a) / static_cast<double>(zByParam.size() - 1);
        int k = 0;
        for (const auto& z : zByParam) {
            double d = a + k++ * s;
            // Undoes the extra turn added for a group across zero: a key of 6.483 goes back to
            // about 0.2.
            if (d > 2.0 * s_dPi)
                d -= 2.0 * s_dPi;
            zMap.emplace(d, z.second);
        }
    }
    return zCheck.bForced;
}

} // namespace

AX_ELEMENT* KtpVtxEdgeSorter::GetNext(AX_ELEMENT* pzVxe) const
{
    const auto itFound = std::find(m_zAvailableVtxEdges.begin(), m_zAvailableVtxEdges.end(), pzVxe);
    if (itFound == m_zAvailableVtxEdges.end())
        AX_RAISE("itFound != m_zAvailableVtxEdges.end()");
    const auto itNext = std::next(itFound);
    // The last use is followed by the first, and a lone use is its own neighbour. A use that is
    // not in the list raises.
    return itNext == m_zAvailableVtxEdges.end() ? m_zAvailableVtxEdges.front() : *itNext;
}

AX_ELEMENT* KtpVtxEdgeSorter::GetPrev(AX_ELEMENT* pzVxe) const
{
    // Searching backwards makes the next step the predecessor; before the first use comes the last
    // one.
    const auto itFound = std::find(m_zAvailableVtxEdges.rbegin(), m_zAvailableVtxEdges.rend(), pzVxe);
    if (itFound == m_zAvailableVtxEdges.rend())
        AX_RAISE("itFound != m_zAvailableVtxEdges.rend()");
    const auto itPrev = std::next(itFound);
    return itPrev == m_zAvailableVtxEdges.rend() ? m_zAvailableVtxEdges.back() : *itPrev;
}

void KtpVtxEdgeSorter::Sort(const double adTol[3], double dTol, NF_SURFACE* pzSurface, AX_ELEMENT* pzVertex)
{
    KxuLogRethrow("st_VertexData::Sort", s_acFile, __LINE__, [&] {
        // One or two uses have the same cyclic order however they are listed, so no geometry is
        // evaluated for them.
        if (m_zAvailableVtxEdges.size() < 3)
            return;
        const double dZero = adTol[1];
        const Frame zF = st_Frame(adTol, dTol, pzSurface, pzVertex);

        AngleMap zMap;
        for (AX_ELEMENT* pzVxe : m_zAvailableVtxEdges) {
            int iConnection = 0;
            NW_CURVE* pzCurve = st_EdgeCurve(pzVxe, &iConnection);
            double adDir[3];
            // The direction is taken at the end of the curve where the vertex lies, which is the
            // far end for connection 2.
            if (gm_GetNbcTerminalDirByPassPoint(adTol, dTol, 10.0 * dTol, pzCurve,
                                                iConnection == 2 ? GM_TERM_END : GM_TERM_START, adDir, nullptr,
                                                nullptr, nullptr) != 0)
                AX_RAISE("gm_GetNbcTerminalDirByPassPoint");
            zMap.emplace(st_Angle(dZero, adDir, zF.X.data(), zF.Y.data()), pzVxe);
        }
        int iClosedU = 0, iClosedV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol, pzSurface, &iClosedU, &iClosedV) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");
        // Closed in one direction is enough; st_SortGroup then retries a poor projection across
        // the seam.
        const bool bClosed = iClosedU == 1 || iClosedU == 2 || iClosedV == 1 || iClosedV == 2;

        for (int iPass = 0; iPass < 2; ++iPass) {
            // The first pass groups directions within 30 degrees, the second those closer than the
            // gaps that remain in the map.
            const double t = iPass == 0 ? s_dGroupAngle : st_SecondThreshold(zMap, dZero);
            std::vector<std::vector<AngleMap::iterator>> vvGroup;
            // The groups hold iterators into zMap and are built anew in each pass. st_SortGroup
            // erases just the entries of its own group, so those of the other groups stay usable.
            Ax_MakeGroupByRadian(t, zMap, &vvGroup);
            bool bForced = false;
            for (const auto& vGroup : vvGroup)
                if (vGroup.size() >= 2 && st_SortGroup(adTol, dTol, pzSurface, zF, bClosed, iPass, t, zMap, vGroup))
                    bForced = true;
            if (!bForced)
                break;
        }
        // Regrouping erases and reinserts entries, so a differing size means that a use was lost
        // or doubled.
        if (m_zAvailableVtxEdges.size() != zMap.size())
            AX_RAISE("m_zAvailableVtxEdges.size() == zOrderedVxes.size()");
        std::vector<AX_ELEMENT*> vSorted;
        // The list runs by falling angle: keys 0.3, 1.5 and 4.0 come out as 4.0, 1.5, 0.3, and
        // GetNext steps towards smaller angles.
        for (auto it = zMap.rbegin(); it != zMap.rend(); ++it)
            vSorted.push_back(it->second);
        // Swapped in last, so a sort that raises leaves the earlier order untouched.
        m_zAvailableVtxEdges.swap(vSorted);
    });
}
