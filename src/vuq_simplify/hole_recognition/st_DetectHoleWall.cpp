/*
 * Looks for hole walls around the SFaces of a body by studying the shape of their loops. A loop's
 * uv-curves are sampled in walking order into points and normals; chords between the samples give
 * turns, and the turns give each oriented edge a convex or concave class. Where a concave stretch
 * meets a neighbour SFace, a convex SEdge makes that neighbour a hole wall and a concave one a
 * protrusion wall. The steps fill one shared ST_SLOOP_SHAPE and depend on their order. A failing
 * loop or SFace gives a warning, and the search goes on with the next.
 */
#include "vuq_simplify/hole_recognition/st_DetectHoleWall.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/check/routine_entry/gm_GetNbcGreville.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/hole_recognition/sp_GetNonDegenNeighborSFaceFromSTEdge.h"
#include "vuq_simplify/hole_recognition/st_FringeFaces.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleWallAroundFillet.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double ST_DEG = M_PI / 180.0;
// A turn of up to 5 degrees counts as straight and one of at least 175 degrees as a reversal. A
// turn of 4 degrees is skipped, one of 6 goes on to the axis test.
constexpr double ST_STRAIGHT_LIMIT = 5.0 * ST_DEG;
// The turn axis has to lie within 25 degrees of the normal or of its opposite. An axis at 20 or
// 160 degrees is classified; one at 90, where the loop bends with the surface rather than within
// it, is not.
constexpr double ST_NORMAL_ALIGNMENT = 25.0 * ST_DEG;
// Chords meeting at less than 15 degrees count as tangent. This is looser than the straight limit,
// so two edges can be continuous here although the 10 degrees between them were classified as a
// turn.
constexpr double ST_TANGENT_CONTINUITY = 15.0 * ST_DEG;
// Limit given to hxVecUnt for the vector from an edge's first to its last sample, before it serves
// as a line direction.
constexpr double ST_LINE_LENGTH = 0.2;
// Largest distance between a sample and the line, in the length unit of the sample points; a
// sample at exactly 0.2 still passes.
constexpr double ST_LINE_DISTANCE = 0.2;

// The angle and point-to-line calls take entry 1 of this array, while the curve and surface
// queries get the whole of it.
void st_Tolerances(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

// The operand order fixes the sign of the convexity classes. c must not be the same array as a or
// b, because it is written while they are still being read.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The turn from chord a into chord b at a point with the normal: 0 when it
// is (nearly) straight or a reversal, or its axis is far from the normal.
// *pbSkip: the turn was within the straight limit (the reference chord stays).
int st_ClassifyTurn(const double adTol[3], const double a[3], const double b[3], const double adNormal[3],
                    bool* pbSkip, bool* pbReversal)
{
    *pbSkip = false;
    *pbReversal = false;
    double dAngle = 0.0;
    if (hxVecRad(adTol[1], a, b, &dAngle) != 0)
        AX_RAISE("hxVecRad");
    // Tested before the axis is built, because the cross product of nearly parallel chords is
    // close to zero and gives no reliable direction. The same holds for the reversal test below.
    if (dAngle <= ST_STRAIGHT_LIMIT) {
        *pbSkip = true;
        return ST_TURN_UNDETERMINED;
    }
    if (std::fabs(M_PI - dAngle) <= ST_STRAIGHT_LIMIT) {
        *pbReversal = true;
        return ST_TURN_UNDETERMINED;
    }
    double adAxis[3] = {0, 0, 0};
    st_Cross(a, b, adAxis);
    double dAxis = 0.0;
    // Unlike the first angle query, a failure here is not raised: without an angle to the normal
    // the turn simply stays undetermined.
    if (hxVecRad(adTol[1], adAxis, adNormal, &dAxis) != 0)
        return ST_TURN_UNDETERMINED;
    // With chords (1,0,0) and (0,1,0) and normal (0,0,1) the axis is (0,0,1) and the turn is
    // convex. With (0,-1,0) as the second chord the axis is (0,0,-1), at 180 degrees to the
    // normal, and the turn is concave. A flipped normal swaps the two.
    if (dAxis < ST_NORMAL_ALIGNMENT || std::fabs(M_PI - dAxis) < ST_NORMAL_ALIGNMENT)
        return hxVecDot(adAxis, adNormal) > 0.0 ? ST_TURN_CONVEX : ST_TURN_CONCAVE;
    return ST_TURN_UNDETERMINED;
}

// The oriented edges of the whole loop in walking order.
std::vector<ST_ORIENTED_EDGE*> st_AllOrientedEdges(ST_SLOOP_SHAPE* pShape)
{
    // The pointers lead into the vectors of pShape, so they become invalid once records or
    // oriented edges are added or removed.
    std::vector<ST_ORIENTED_EDGE*> v;
    for (ST_STEDGE_SHAPE& r : *pShape)
        for (ST_ORIENTED_EDGE& oe : r.m_vecOrientedEdge)
            v.push_back(&oe);
    return v;
}

// Fills two parallel vectors, the faces of an SFace and their directions. When no direction array
// comes back, AX_SBREP_DIR_ALONG is used. Both are cleared first, so an SFace without faces leaves
// them empty.
void st_SFaceFaces(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*>* pvFace, std::vector<int>* pvDir)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    KutAxBlock<int> zDir;
    if (ax_GetSFaceAllFace(pzSFace, &n, zFace.Out(), zDir.Out()) != 0)
        AX_RAISE("ax_GetSFaceAllFace");
    pvFace->clear();
    pvDir->clear();
    for (int i = 0; i < n && zFace.Get() != nullptr; ++i) {
        pvFace->push_back(zFace[static_cast<size_t>(i)]);
        pvDir->push_back(zDir.Get() != nullptr ? zDir[static_cast<size_t>(i)] : AX_SBREP_DIR_ALONG);
    }
}

// These SEdge types consist of faces, so they are compared with a loop through those faces, and
// the faces can receive the fringe mark.
bool st_IsFaceBuiltSEdge(int eType) { return eType == AX_SEDGE_TYPE_FILLET || eType == AX_SEDGE_TYPE_CHAMFER; }

} // namespace

// Reads the flag that st_GetSLoopAllEdgeWithDirection sets when a loop lies wholly on one inner
// loop. A record without oriented edges also gives true, but that function drops such records.
bool st_IsSTEdgeRelated2InnerLoop(const ST_STEDGE_SHAPE& record)
{
    for (const ST_ORIENTED_EDGE& oe : record.m_vecOrientedEdge)
        if (oe.iInnerLoop != 1)
            return false;
    return true;
}

// Samples the edge of one uv-curve in the walking direction of the loop, with a model point and a
// surface normal per sample. Old samples and chords are cleared, so the chords must be computed
// again afterwards.
int st_BuildOrientedEdgeShapeInfo(AX_ELEMENT* pzUvc, int iDirection, int iFaceDirection, ST_ORIENTED_EDGE* pEdge)
{
    return KXU_GUARD_RC("st_BuildOrientedEdgeShapeInfo", 99, [&] {
        AX_CHECK(pEdge && pzUvc);
        pEdge->pzUvc = pzUvc;
        pEdge->iDirection = iDirection;
        pEdge->vSample.clear();
        pEdge->m_vecDirVecBetweenSamplePoint.clear();
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        // One Greville parameter per control point, so a more complex curve gets more samples. A
        // straight edge with two control points gets two samples and one chord, hence no turn
        // inside the edge.
        std::vector<double> vParam;
        for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
            double t = 0.0;
            if (gm_GetNbcGreville(pzCurve, i, &t) != 0)
                AX_RAISE("gm_GetNbcGreville");
            vParam.push_back(t);
        }
        int iLoopDir = 0;
        const int iDirRc = ax_getdir(pzUvc, &iLoopDir);
        // A loop of one or two uv-curves leaves the sense open: the stored
        // flag, else along the edge.
        if (iDirRc == -1) {
            if (ax_GetUvcDirectionFlag(pzUvc, &iLoopDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            if (iLoopDir != -1)
                iLoopDir = 1;
        } else if (iDirRc != 0) {
            AX_RAISE("ax_getdir");
        }
        // The walking sense combines the direction given by the caller with the sense in the loop.
        // Equal signs keep the order, so -1 with -1 still runs forward; opposite signs reverse it.
        // A wrong order would swap convex and concave, since the turn from -b to -a has the
        // opposite axis to the turn from a to b.
        if ((iDirection == -1 && iLoopDir == 1) || (iDirection == 1 && iLoopDir == -1))
            std::reverse(vParam.begin(), vParam.end());
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        // Without a 2D curve there are no normals to compute. The edge is left without samples,
        // and st_GetSLoopAllEdgeWithDirection treats the -1 as a failure.
        if (iStatus == 0 || pz2D == nullptr)
            return -1;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        double adTol[3] = {0, 0, 0};
        st_Tolerances(adTol);
        for (double t : vParam) {
            ST_LOOP_SAMPLE s;
            s.dParam = t;
            if (ax_gtptvc(adTol, 0, t, pzCurve, s.adPoint, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            // The same t is used on the edge curve and on the 2D curve, so the code relies on both
            // sharing one parametrization; otherwise the normal would belong to a different point
            // than adPoint.
            double adUv[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, t, pz2D, adUv, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, s.adNormal) != 0)
                AX_RAISE("gm_GetVectorsOnSrf");
            // A face that runs against its SFace gets its normals flipped, so that samples on
            // different faces of one SFace refer to the same side and their turns can be compared.
            if (iFaceDirection == -1)
                for (double& d : s.adNormal)
                    d = -d;
            pEdge->vSample.push_back(s);
        }
        return 0;
    });
}

// True when the uv-curves of the shape share a single loop that is not the first loop of its face;
// the first is taken as the outer one. One uv-curve on another loop is enough for false. An empty
// shape raises instead of giving false.
int st_IsInnerLoopOfOneFace(const ST_SLOOP_SHAPE& shape, bool* pbIsInnerLoop)
{
    return KXU_GUARD_RC("st_IsInnerLoopOfOneFace", 99, [&] {
        AX_CHECK(pbIsInnerLoop);
        *pbIsInnerLoop = false;
        if (shape.empty() || shape[0].m_vecOrientedEdge.empty())
            AX_RAISE("no oriented edge in the SLoop shape");
        AX_ELEMENT* const pzUvc = shape[0].m_vecOrientedEdge[0].pzUvc;
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetUvcLoop");
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        const std::vector<AX_ELEMENT*> vLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        if (vLoop.empty() || vLoop[0] == pzLoop)
            return 0;
        for (const ST_STEDGE_SHAPE& r : shape)
            for (const ST_ORIENTED_EDGE& oe : r.m_vecOrientedEdge) {
                AX_ELEMENT* pzOther = nullptr;
                if (ax_GetUvcLoop(oe.pzUvc, &pzOther) != 0)
                    AX_RAISE("ax_GetUvcLoop");
                if (pzOther != pzLoop)
                    return 0;
            }
        *pbIsInnerLoop = true;
        return 0;
    });
}

// Chord k runs from sample k to sample k + 1, so five samples give four chords and an edge with
// fewer than two samples has none. An empty shape returns -1.
int st_CalculateDirectionVectorsOfSLoop(ST_SLOOP_SHAPE* pShape)
{
    return KXU_GUARD_RC("st_CalculateDirectionVectorsOfSLoop", 99, [&] {
        AX_CHECK(pShape);
        if (pShape->empty())
            return -1;
        for (ST_ORIENTED_EDGE* pEdge : st_AllOrientedEdges(pShape)) {
            pEdge->m_vecDirVecBetweenSamplePoint.clear();
            for (size_t k = 0; k + 1 < pEdge->vSample.size(); ++k) {
                const double* a = pEdge->vSample[k].adPoint;
                const double* b = pEdge->vSample[k + 1].adPoint;
                pEdge->m_vecDirVecBetweenSamplePoint.push_back({b[0] - a[0], b[1] - a[1], b[2] - a[2]});
            }
        }
        return 0;
    });
}

// Stores the turn at each inner sample k, measured between a reference chord and chord k, which
// starts there. The first and last samples lack a chord on one side and are left to
// st_CalculateConvexityAtTerminal.
int st_CalculateConvexityWithinOneOrientedEdge(const double adTol[3], ST_ORIENTED_EDGE* pEdge)
{
    static const char* const acName = "st_CalculateConvexityWithinOneOrientedEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol && pEdge);
        const auto& vChord = pEdge->m_vecDirVecBetweenSamplePoint;
        size_t iRef = 0;
        for (size_t k = 1; k < vChord.size() && k < pEdge->vSample.size(); ++k) {
            bool bSkip = false, bReversal = false;
            int iTurn = ST_TURN_UNDETERMINED;
            try {
                iTurn = st_ClassifyTurn(adTol, vChord[iRef].data(), vChord[k].data(), pEdge->vSample[k].adNormal,
                                        &bSkip, &bReversal);
            } catch (KxuException&) {
                // An angle that cannot be computed costs just this sample; the reference chord
                // stays for the next one.
                ax_Warn(acName, 99, "hxVecRad");
                continue;
            }
            // Keeping the reference chord lets a slow bend add up. With chords at 0, 3 and 6
            // degrees, the first comparison gives 3 and is skipped, the next is measured against
            // the chord at 0, gives 6 and is classified at sample 2. Moving the reference on would
            // lose such arcs.
            if (bSkip)
                continue;
            // An undetermined turn leaves the stored value alone but still moves the reference
            // chord on.
            if (iTurn != ST_TURN_UNDETERMINED)
                pEdge->vSample[k].iConvexity = iTurn;
            iRef = k;
        }
        return 0;
    });
}

namespace {

// The first non-zero convexity of the samples [iFrom, iTo] walked by iStep.
int st_FirstSet(const ST_ORIENTED_EDGE& e, long iFrom, long iTo, long iStep)
{
    // Both ends of the range count, and indices outside the samples are passed over. For an edge
    // with two samples the callers ask for 1 to 0, an empty range, which gives undetermined.
    for (long i = iFrom; iStep > 0 ? i <= iTo : i >= iTo; i += iStep)
        if (i >= 0 && i < static_cast<long>(e.vSample.size()) && e.vSample[static_cast<size_t>(i)].iConvexity != 0)
            return e.vSample[static_cast<size_t>(i)].iConvexity;
    return ST_TURN_UNDETERMINED;
}

} // namespace

// Settles the open end samples of one edge, writing each value to both sides of the corner. In a
// loop of a single edge the three pointers are the same edge, and its last sample meets its first.
int st_CalculateConvexityAtTerminal(const double adTol[3], ST_ORIENTED_EDGE* pPrevious, ST_ORIENTED_EDGE* pCurrent,
                                    ST_ORIENTED_EDGE* pNext)
{
    return KXU_GUARD_RC("st_CalculateConvexityAtTerminal", 99, [&] {
        AX_CHECK(adTol && pPrevious && pCurrent && pNext);
        if (pCurrent->vSample.empty())
            return 0;
        const long n = static_cast<long>(pCurrent->vSample.size());
        // Start.
        ST_LOOP_SAMPLE& sFirst = pCurrent->vSample.front();
        if (sFirst.iConvexity == ST_TURN_UNDETERMINED && !pPrevious->vSample.empty()) {
            ST_LOOP_SAMPLE& sPrevLast = pPrevious->vSample.back();
            // The sources are tried from near to far: the value on the other side of the corner,
            // the turn across the corner, the nearest set sample inside this edge, then the
            // nearest one inside the previous edge. The inside is samples 1 to n - 2, because the
            // ends are what is being settled. If nothing is set, both sides stay undetermined.
            int iValue = sPrevLast.iConvexity;
            if (iValue == ST_TURN_UNDETERMINED && !pPrevious->m_vecDirVecBetweenSamplePoint.empty() &&
                !pCurrent->m_vecDirVecBetweenSamplePoint.empty()) {
                bool bSkip = false, bReversal = false;
                iValue = st_ClassifyTurn(adTol, pPrevious->m_vecDirVecBetweenSamplePoint.back().data(),
                                         pCurrent->m_vecDirVecBetweenSamplePoint.front().data(), sFirst.adNormal,
                                         &bSkip, &bReversal);
            }
            if (iValue == ST_TURN_UNDETERMINED)
                iValue = st_FirstSet(*pCurrent, 1, n - 2, 1);
            if (iValue == ST_TURN_UNDETERMINED) {
                const long m = static_cast<long>(pPrevious->vSample.size());
                iValue = st_FirstSet(*pPrevious, m - 2, 1, -1);
            }
            sFirst.iConvexity = iValue;
            sPrevLast.iConvexity = iValue;
        }
        // End, the mirror image.
        ST_LOOP_SAMPLE& sLast = pCurrent->vSample.back();
        if (sLast.iConvexity == ST_TURN_UNDETERMINED && !pNext->vSample.empty()) {
            ST_LOOP_SAMPLE& sNextFirst = pNext->vSample.front();
            int iValue = sNextFirst.iConvexity;
            if (iValue == ST_TURN_UNDETERMINED && !pCurrent->m_vecDirVecBetweenSamplePoint.empty() &&
                !pNext->m_vecDirVecBetweenSamplePoint.empty()) {
                bool bSkip = false, bReversal = false;
                iValue = st_ClassifyTurn(adTol, pCurrent->m_vecDirVecBetweenSamplePoint.back().data(),
                                         pNext->m_vecDirVecBetweenSamplePoint.front().data(), sLast.adNormal, &bSkip,
                                         &bReversal);
            }
            if (iValue == ST_TURN_UNDETERMINED)
                iValue = st_FirstSet(*pCurrent, n - 2, 1, -1);
            if (iValue == ST_TURN_UNDETERMINED) {
                const long m = static_cast<long>(pNext->vSample.size());
                iValue = st_FirstSet(*pNext, 1, m - 2, 1);
            }
            sLast.iConvexity = iValue;
            sNextFirst.iConvexity = iValue;
        }
        return 0;
    });
}

// Derives the class of an edge from its samples. Strict mode either gives the concave class or
// leaves the class as it was; convex is stored in loose mode alone. An edge without samples keeps
// its class.
int st_CheckLoopShapeConvexity4Edge(ST_ORIENTED_EDGE* pEdge, bool bStrict)
{
    return KXU_GUARD_RC("st_CheckLoopShapeConvexity4Edge", 99, [&] {
        AX_CHECK(pEdge);
        const std::vector<ST_LOOP_SAMPLE>& v = pEdge->vSample;
        if (v.empty())
            return 0;
        const int iFirst = v.front().iConvexity;
        bool bOtherConvex = false, bOthersConcave = v.size() > 1, bAnyConcave = false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].iConvexity == ST_TURN_CONCAVE)
                bAnyConcave = true;
            if (i == 0)
                continue;
            if (v[i].iConvexity == ST_TURN_CONVEX)
                bOtherConvex = true;
            if (v[i].iConvexity != ST_TURN_CONCAVE)
                bOthersConcave = false;
        }
        // A concave end outweighs convex samples elsewhere, in both modes: convex, none, concave
        // gives concave.
        if (iFirst == ST_TURN_CONCAVE || v.back().iConvexity == ST_TURN_CONCAVE) {
            pEdge->iShapeClass = ST_TURN_CONCAVE;
        } else if (bOtherConvex) {
            // Here both ends are not concave, so a convex sample outweighs a concave one in the
            // middle. None, convex, concave, none becomes convex in loose mode and is left open in
            // strict mode.
            if (!bStrict)
                pEdge->iShapeClass = ST_TURN_CONVEX;
        } else if (iFirst == ST_TURN_CONVEX) {
            if (bOthersConcave)
                pEdge->iShapeClass = ST_TURN_CONCAVE;
            else if (!bStrict)
                pEdge->iShapeClass = ST_TURN_CONVEX;
        } else if (bAnyConcave) {
            // Reached when no sample is convex and neither end is concave. A concave turn in the
            // middle is then enough, as in none, concave, none.
            pEdge->iShapeClass = ST_TURN_CONCAVE;
        }
        return 0;
    });
}

// The line has no ends, so the edge may lie anywhere along it. An edge with neither chords nor
// samples passes, which is why the propagation step tests vSample before calling.
int st_IsLinearOrientedEdge(const double adTol[3], const double adLinePoint[3], const double adLineDir[3],
                            const ST_ORIENTED_EDGE& edge, bool* pbIsOnLine)
{
    return KXU_GUARD_RC("st_IsLinearOrientedEdge", 99, [&] {
        AX_CHECK(adTol && adLinePoint && adLineDir && pbIsOnLine);
        *pbIsOnLine = false;
        // A negative dot product means the edge runs back against the direction. The distance test
        // alone would accept that, since the points would still lie on the line.
        for (const std::array<double, 3>& c : edge.m_vecDirVecBetweenSamplePoint)
            if (hxVecDot(c.data(), adLineDir) < 0.0)
                return 0;
        for (const ST_LOOP_SAMPLE& s : edge.vSample) {
            double adFoot[3] = {0, 0, 0};
            double dDist = 0.0;
            if (hxVecPtL(adTol[1], s.adPoint, adLinePoint, adLineDir, adFoot, &dDist) != 0)
                AX_RAISE("hxVecPtL");
            if (dDist > ST_LINE_DISTANCE)
                return 0;
        }
        *pbIsOnLine = true;
        return 0;
    });
}

// Compares the last chord of the first edge with the first chord of the second, so the argument
// order matters. A failing angle query counts as not continuous, while an edge without chords
// raises.
bool st_IsG1ContinuousOrientedEdges(const ST_ORIENTED_EDGE& first, const ST_ORIENTED_EDGE& second)
{
    return KXU_GUARD("st_IsG1ContinuousOrientedEdges", [&] {
        if (first.m_vecDirVecBetweenSamplePoint.empty() || second.m_vecDirVecBetweenSamplePoint.empty())
            AX_RAISE("an oriented edge without direction vectors");
        double adTol[3] = {0, 0, 0};
        st_Tolerances(adTol);
        double dAngle = 0.0;
        if (hxVecRad(adTol[1], first.m_vecDirVecBetweenSamplePoint.back().data(),
                     second.m_vecDirVecBetweenSamplePoint.front().data(), &dAngle) != 0)
            return false;
        return dAngle < ST_TANGENT_CONTINUITY;
    });
}

// Lets a straight concave edge hand its class to the edges before and after it when they lie on
// the same line, so that a straight side split into several edges can end up with one class.
int st_PropagateConcaveFlag2ColinearAdjacentSTEdge(const double adTol[3], ST_SLOOP_SHAPE* pShape)
{
    static const char* const acName = "st_PropagateConcaveFlag2ColinearAdjacentSTEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol && pShape);
        const std::vector<ST_ORIENTED_EDGE*> vEdge = st_AllOrientedEdges(pShape);
        const size_t n = vEdge.size();
        // Classes change while this loop runs. A next edge turned concave at i is examined itself
        // at i + 1, so the class can travel forward through a whole straight row in one pass.
        // Backward it reaches one edge, apart from the wrap from index 0 to the last edge.
        for (size_t i = 0; i < n; ++i) {
            ST_ORIENTED_EDGE& e = *vEdge[i];
            if (e.iShapeClass != ST_TURN_CONCAVE || e.vSample.empty())
                continue;
            const double* A = e.vSample.front().adPoint;
            const double* B = e.vSample.back().adPoint;
            const double adAB[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
            double adDir[3] = {0, 0, 0};
            // The direction comes from the end points, so a closed edge, whose first and last
            // samples coincide, has no usable direction and is passed over.
            if (hxVecUnt(ST_LINE_LENGTH, adAB, adDir) != 0)
                continue;
            bool bStraight = false;
            if (st_IsLinearOrientedEdge(adTol, A, adDir, e, &bStraight) != 0) {
                ax_Warn(acName, 99, "st_IsLinearOrientedEdge");
                bStraight = false;
            }
            if (!bStraight)
                continue;
            // An undetermined edge needs just the line test; a convex one has to pass the G1 test
            // as well, since it already has a class of its own. A concave edge is left alone,
            // which also covers a loop of one edge, where other is e itself.
            auto spread = [&](ST_ORIENTED_EDGE& other, const double* adPoint, bool bNext) {
                if (other.vSample.empty())
                    return;
                bool bCandidate = other.iShapeClass == ST_TURN_UNDETERMINED;
                if (other.iShapeClass == ST_TURN_CONVEX)
                    bCandidate = bNext ? st_IsG1ContinuousOrientedEdges(other, e) : st_IsG1ContinuousOrientedEdges(e, other);
                if (!bCandidate)
                    return;
                bool bOnLine = false;
                if (st_IsLinearOrientedEdge(adTol, adPoint, adDir, other, &bOnLine) != 0)
                    AX_RAISE("st_IsLinearOrientedEdge");
                if (bOnLine)
                    other.iShapeClass = ST_TURN_CONCAVE;
            };
            // A and B lie on the same line along adDir, so either end can serve as the line point.
            spread(*vEdge[(i + 1) % n], A, true);
            spread(*vEdge[(i + n - 1) % n], B, false);
        }
        return 0;
    });
}

// Runs the classing steps over the whole loop. A step that fails on one edge gives a warning and
// the rest go on, so a return of 0 does not mean that each edge got a class.
int st_CalculateConvexityOfSLoopShape(ST_SLOOP_SHAPE* pShape)
{
    static const char* const acName = "st_CalculateConvexityOfSLoopShape";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pShape);
        double adTol[3] = {0, 0, 0};
        st_Tolerances(adTol);
        const std::vector<ST_ORIENTED_EDGE*> vEdge = st_AllOrientedEdges(pShape);
        const size_t n = vEdge.size();
        auto warn = [&](int iRc, const char* acCallee) {
            if (iRc != 0)
                ax_Warn(acName, iRc, acCallee);
        };
        // The inner turns of the whole loop must be known before the corners are settled, because
        // a corner may borrow from samples inside either of its edges.
        for (ST_ORIENTED_EDGE* p : vEdge)
            warn(st_CalculateConvexityWithinOneOrientedEdge(adTol, p), "st_CalculateConvexityWithinOneOrientedEdge");
        // The indices wrap round the loop: with four edges, edge 0 has edge 3 before it and edge 1
        // after it. n is added before 1 is taken off because size_t cannot go below zero.
        for (size_t i = 0; i < n; ++i)
            warn(st_CalculateConvexityAtTerminal(adTol, vEdge[(i + n - 1) % n], vEdge[i], vEdge[(i + 1) % n]),
                 "st_CalculateConvexityAtTerminal");
        // Concave classes are settled first. The loose pass below visits just the edges still
        // open, so convex is given where the concave rules found nothing.
        for (ST_ORIENTED_EDGE* p : vEdge)
            warn(st_CheckLoopShapeConvexity4Edge(p, true), "st_CheckLoopShapeConvexity4Edge");
        // Open samples on a concave edge take the class of the edge; samples with a convex turn
        // keep their value.
        for (ST_ORIENTED_EDGE* p : vEdge)
            if (p->iShapeClass == ST_TURN_CONCAVE)
                for (ST_LOOP_SAMPLE& s : p->vSample)
                    if (s.iConvexity == ST_TURN_UNDETERMINED)
                        s.iConvexity = ST_TURN_CONCAVE;
        for (ST_ORIENTED_EDGE* p : vEdge)
            if (p->iShapeClass == ST_TURN_UNDETERMINED)
                warn(st_CheckLoopShapeConvexity4Edge(p, false), "st_CheckLoopShapeConvexity4Edge");
        // Runs last because it reads the finished classes: whether a neighbour is open or convex
        // decides which tests it must pass.
        warn(st_PropagateConcaveFlag2ColinearAdjacentSTEdge(adTol, pShape),
             "st_PropagateConcaveFlag2ColinearAdjacentSTEdge");
        return 0;
    });
}

// Builds one record per STEdge with its neighbour SFace, SEdge convexity and sampled edges, then
// classes the edges. apzFace and aeFaceDir are parallel and must cover the faces that the loop's
// uv-curves lie on. A uv-curve on another face gives -1 and can leave pShape partly filled.
int st_GetSLoopAllEdgeWithDirection(AX_ELEMENT* pzSLoop, int nFace, AX_ELEMENT* const* apzFace,
                                    const int* aeFaceDir, ST_SLOOP_SHAPE* pShape)
{
    static const char* const acName = "st_GetSLoopAllEdgeWithDirection";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pShape);
        AX_CHECK(nFace >= 0 && (nFace == 0 || (apzFace != nullptr && aeFaceDir != nullptr)));
        pShape->clear();
        // Kept across STEdges, so a uv-curve that follows itself from one STEdge to the next is
        // sampled once. An STEdge with nothing but such a repeat has no oriented edges and is
        // dropped with a warning.
        AX_ELEMENT* pzLastUvc = nullptr;
        for (AX_ELEMENT* pzSTEdge : st_Collect("ax_GetSLoopAllSTEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetSLoopAllSTEdge(pzSLoop, pn, papz);
             })) {
            ST_STEDGE_SHAPE r;
            r.pzSTEdge = pzSTEdge;
            if (sp_GetNonDegenNeighborSFaceFromSTEdge(pzSTEdge, 1, std::numeric_limits<double>::infinity(), nullptr,
                                                      &r.pzNeighbor, &r.vCrossedSEdge) != 0)
                AX_RAISE("sp_GetNonDegenNeighborSFaceFromSTEdge");
            if (ax_GetSEdgeConvexityType(sphole::SEdgeOf(pzSTEdge), &r.iConvexity) != 0)
                AX_RAISE("ax_GetSEdgeConvexityType");
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            KutAxBlock<int> zDir;
            if (ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, zUvc.Out(), zDir.Out()) != 0)
                AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
            for (int i = 0; i < nUvc && zUvc.Get() != nullptr; ++i) {
                AX_ELEMENT* const pzUvc = zUvc[static_cast<size_t>(i)];
                if (pzUvc == pzLastUvc)
                    continue;
                pzLastUvc = pzUvc;
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    AX_RAISE("ax_GetUvcFace");
                AX_ELEMENT* const* const pEnd = apzFace + nFace;
                AX_ELEMENT* const* const pAt = std::find(apzFace, pEnd, pzFace);
                if (nFace == 0 || pAt == pEnd)
                    return -1;
                ST_ORIENTED_EDGE oe;
                const int iDir = zDir.Get() != nullptr ? zDir[static_cast<size_t>(i)] : AX_SBREP_DIR_ALONG;
                if (st_BuildOrientedEdgeShapeInfo(pzUvc, iDir, aeFaceDir[pAt - apzFace], &oe) != 0)
                    AX_RAISE("st_BuildOrientedEdgeShapeInfo");
                r.m_vecOrientedEdge.push_back(std::move(oe));
            }
            if (r.m_vecOrientedEdge.empty()) {
                ax_Warn(acName, 0, "No Oriented edge for STEdge");
                continue;
            }
            pShape->push_back(std::move(r));
        }
        bool bInner = false;
        // A failure, which includes an empty shape, falls back to the study of turns instead of
        // ending the function.
        if (st_IsInnerLoopOfOneFace(*pShape, &bInner) != 0) {
            ax_Warn(acName, 99, "st_IsInnerLoopOfOneFace");
            bInner = false;
        }
        // An inner loop bounds an opening in its face, so its edges are classed concave without
        // looking at turns. The chords stay empty on this path.
        if (bInner) {
            for (ST_STEDGE_SHAPE& r : *pShape)
                for (ST_ORIENTED_EDGE& oe : r.m_vecOrientedEdge) {
                    oe.iShapeClass = ST_TURN_CONCAVE;
                    oe.iInnerLoop = 1;
                }
            return 0;
        }
        // The -1 for an empty shape is let through; the next step then has nothing to do, and the
        // function returns 0 with no records.
        if (st_CalculateDirectionVectorsOfSLoop(pShape) > 0)
            AX_RAISE("st_CalculateDirectionVectorsOfSLoop");
        if (st_CalculateConvexityOfSLoopShape(pShape) != 0)
            AX_RAISE("st_CalculateConvexityOfSLoopShape");
        return 0;
    });
}

// One shared edge is enough, compared by pointer. An empty edge list gives false.
int st_IsEdgesOnOuterLoop(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, bool* pbResult)
{
    return KXU_GUARD_RC("st_IsEdgesOnOuterLoop", 99, [&] {
        AX_CHECK(pbResult);
        *pbResult = false;
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        const std::vector<AX_ELEMENT*> vLoopEdge = st_Collect(
            "ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); });
        for (int i = 0; i < nEdge; ++i)
            if (std::find(vLoopEdge.begin(), vLoopEdge.end(), apzEdge[i]) != vLoopEdge.end()) {
                *pbResult = true;
                return 0;
            }
        return 0;
    });
}

// The counterpart of st_IsEdgesOnOuterLoop for SEdges made of faces: one face of the group that
// shares an edge with the loop is enough.
int st_IsFacesAdjacent2OuterLoop(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzLoop, bool* pbResult)
{
    return KXU_GUARD_RC("st_IsFacesAdjacent2OuterLoop", 99, [&] {
        AX_CHECK(pbResult);
        *pbResult = false;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetLoopAllEdge(pzLoop, pn, papz);
             })) {
            const std::vector<AX_ELEMENT*> vFace = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
            for (int i = 0; i < nFace; ++i)
                if (std::find(vFace.begin(), vFace.end(), apzFace[i]) != vFace.end()) {
                    *pbResult = true;
                    return 0;
                }
        }
        return 0;
    });
}

// Tells whether the STEdge meets the face at its first loop, taken as the outer one. This keeps a
// face that is entered through one of its inner openings from being accepted as a wall.
int st_IsConnectingAtOuterLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzFace, bool* pbIsOuterLoopConnection)
{
    return KXU_GUARD_RC("st_IsConnectingAtOuterLoop", 99, [&] {
        AX_CHECK(pbIsOuterLoopConnection);
        *pbIsOuterLoopConnection = false;
        const std::vector<AX_ELEMENT*> vLoop = st_Collect(
            "ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
        // A face with one loop is accepted without checking that it touches the STEdge. In a
        // neighbour SFace of several faces, a distant face with one loop therefore passes, while a
        // distant one with an extra inner loop does not.
        if (vLoop.size() == 1) {
            *pbIsOuterLoopConnection = true;
            return 0;
        }
        if (vLoop.empty())
            return 0;
        AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(pzSTEdge);
        const int eType = sphole::SEdgeType(pzSEdge);
        // For a face with several loops, an SEdge that is not sharp, fillet or chamfer leaves the
        // result false.
        if (eType == AX_SEDGE_TYPE_SHARP) {
            const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_GetSEdgeAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetSEdgeAllEdge(pzSEdge, pn, papz, nullptr, nullptr, nullptr);
            });
            if (st_IsEdgesOnOuterLoop(static_cast<int>(vEdge.size()), vEdge.data(), vLoop[0],
                                      pbIsOuterLoopConnection) != 0)
                AX_RAISE("st_IsEdgesOnOuterLoop");
        } else if (st_IsFaceBuiltSEdge(eType)) {
            const std::vector<AX_ELEMENT*> vFace = sphole::SEdgeFaces(pzSEdge);
            if (st_IsFacesAdjacent2OuterLoop(static_cast<int>(vFace.size()), vFace.data(), vLoop[0],
                                             pbIsOuterLoopConnection) != 0)
                AX_RAISE("st_IsFacesAdjacent2OuterLoop");
        }
        return 0;
    });
}

// Finds a convexity for an STEdge whose SEdge is smooth, first from the edge check itself and then
// from the curvature on the far side. The result stays -1 when the SEdge is not sharp, when there
// are no edges or faces to look at, or when neither source decides.
int st_GetConvexityOfAnotherSideFaceByCurvature(AX_ELEMENT* pzSTEdge, int* piConvexity)
{
    return KXU_GUARD_RC("st_GetConvexityOfAnotherSideFaceByCurvature", 99, [&] {
        AX_CHECK(piConvexity);
        *piConvexity = -1;
        AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(pzSTEdge);
        if (sphole::SEdgeType(pzSEdge) != AX_SEDGE_TYPE_SHARP)
            return 0;
        const std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_GetSEdgeAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetSEdgeAllEdge(pzSEdge, pn, papz, nullptr, nullptr, nullptr);
        });
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSTEdgeSFace(pzSTEdge, &pzSFace) != 0 || pzSFace == nullptr)
            AX_RAISE("ax_GetSTEdgeSFace");
        std::vector<AX_ELEMENT*> vFace;
        std::vector<int> vDir;
        st_SFaceFaces(pzSFace, &vFace, &vDir);
        if (vEdge.empty() || vFace.empty())
            return 0;
        double adTol[3] = {0, 0, 0};
        st_Tolerances(adTol);
        double dAngle = 0.0;
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int iConvex = 0, bSmooth = 0;
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        int aiCurvSign[2] = {0, 0};
        // The first edge speaks for the whole SEdge; further edges are not examined.
        if (ax_CheckConvexConcave2(adTol, dAngle, vEdge[0], &iConvex, apzUvc, &bSmooth, aiCurvSign) != 0)
            AX_RAISE("ax_CheckConvexConcave2");
        if (iConvex == -1) {
            *piConvexity = AX_SEDGE_CONVEXITY_CONCAVE;
            return 0;
        }
        if (iConvex == 1) {
            *piConvexity = AX_SEDGE_CONVEXITY_CONVEX;
            return 0;
        }
        for (int k = 0; k < 2; ++k) {
            if (apzUvc[k] == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(apzUvc[k], &pzFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            // A uv-curve on a face of the STEdge's own SFace is the near side and is passed over.
            // If entry 0 is near and entry 1 is not, aiCurvSign[1] decides: -1 gives concave, 1
            // gives convex, and 0 leaves -1.
            if (std::find(vFace.begin(), vFace.end(), pzFace) != vFace.end())
                continue;
            *piConvexity = aiCurvSign[k] == -1   ? AX_SEDGE_CONVEXITY_CONCAVE
                           : aiCurvSign[k] == 1 ? AX_SEDGE_CONVEXITY_CONVEX
                                                : -1;
            return 0;
        }
        return 0;
    });
}

// Sorts the neighbours behind concave stretches into hole walls and protrusion walls, marking
// their faces and adding them to the sets. It resets neither pbFound nor the sets, so the caller
// must initialise them. When an error is raised, marks set before it are not taken back here.
int st_DetectHoleWall(AX_ELEMENT* pzSLoop, ST_SLOOP_SHAPE* pShape, bool* pbFound, st_ElementIdSet* psetChild,
                      st_ElementIdSet* psetProtrusionChild)
{
    static const char* const acName = "st_DetectHoleWall";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pShape && pbFound && psetChild && psetProtrusionChild);
        AX_ELEMENT* pzOwnSFace = nullptr;
        if (ax_GetSLoopSFace(pzSLoop, &pzOwnSFace) != 0)
            AX_RAISE("ax_GetSLoopSFace");
        for (ST_STEDGE_SHAPE& r : *pShape) {
            if (r.pzNeighbor == nullptr || r.pzNeighbor == pzOwnSFace || r.iConvexity == AX_SEDGE_CONVEXITY_UNKNOWN ||
                r.iConvexity == AX_SEDGE_CONVEXITY_MIXED)
                continue;
            // One convex or undetermined oriented edge rules out the whole STEdge.
            if (std::any_of(r.m_vecOrientedEdge.begin(), r.m_vecOrientedEdge.end(),
                            [](const ST_ORIENTED_EDGE& oe) { return oe.iShapeClass != ST_TURN_CONCAVE; }))
                continue;
            if (r.iConvexity == AX_SEDGE_CONVEXITY_SMOOTH) {
                int iSide = -1;
                if (st_GetConvexityOfAnotherSideFaceByCurvature(r.pzSTEdge, &iSide) != 0) {
                    ax_Warn(acName, 99, "st_GetConvexityOfAnotherSideFaceByCurvature");
                    iSide = -1;
                }
                // Written back into the shape, so st_DetectHoleWallRelated2Fillet, which gets the
                // same shape afterwards, finds the resolved value or -1 in place of smooth.
                r.iConvexity = iSide;
                if (iSide != AX_SEDGE_CONVEXITY_CONVEX && iSide != AX_SEDGE_CONVEXITY_CONCAVE)
                    continue;
            }
            std::vector<AX_ELEMENT*> vFace;
            std::vector<int> vDir;
            st_SFaceFaces(r.pzNeighbor, &vFace, &vDir);
            // A single face entered through an inner loop rejects the whole neighbour. A neighbour
            // without faces stays accepted.
            bool bAllOuter = true;
            for (AX_ELEMENT* pzFace : vFace) {
                bool bOuter = false;
                if (st_IsConnectingAtOuterLoop(r.pzSTEdge, pzFace, &bOuter) != 0)
                    AX_RAISE("st_IsConnectingAtOuterLoop");
                if (!bOuter) {
                    bAllOuter = false;
                    break;
                }
            }
            if (!bAllOuter)
                continue;
            // At the rim of a hole drilled in a plate, the loop on the plate is inner and the
            // SEdge to the cylinder convex, so the cylinder becomes a hole wall. At the foot of a
            // boss the loop is inner too, but the SEdge is concave, so the side of the boss
            // becomes a protrusion wall.
            if (r.iConvexity == AX_SEDGE_CONVEXITY_CONVEX) {
                const bool bInner = st_IsSTEdgeRelated2InnerLoop(r);
                for (AX_ELEMENT* pzFace : vFace) {
                    // An earlier SFace pass may have marked this face as non-hole when it was the
                    // parent itself. That mark is removed before the wall mark is set, so the
                    // later finding wins.
                    if (st_RemoveNonHoleProperty(pzFace) != 0)
                        AX_RAISE("st_RemoveNonHoleProperty");
                    const int iRc = bInner ? st_SetGeneralHoleWallByInnerLoopProperty(pzFace)
                                           : st_SetGeneralHoleWallProperty(pzFace);
                    if (iRc != 0)
                        AX_RAISE("st_SetGeneralHoleWallProperty");
                }
                *pbFound = true;
                psetChild->insert(r.pzNeighbor);
                AX_ELEMENT* const pzSEdge = sphole::SEdgeOf(r.pzSTEdge);
                // With a fillet or chamfer in between, the faces of this SEdge and of the SEdges
                // crossed on the way to the neighbour become fringe. A failure only warns, since
                // the wall is already recorded.
                if (st_IsFaceBuiltSEdge(sphole::SEdgeType(pzSEdge))) {
                    if (st_SetFringeProperty4FacesOfSEdge(pzSEdge) != 0)
                        ax_Warn(acName, 99, "st_SetFringeProperty4FacesOfSEdge");
                    for (AX_ELEMENT* pzCrossed : r.vCrossedSEdge)
                        if (st_SetFringeProperty4FacesOfSEdge(pzCrossed) != 0)
                            ax_Warn(acName, 99, "st_SetFringeProperty4FacesOfSEdge");
                }
            } else {
                for (AX_ELEMENT* pzFace : vFace)
                    if (st_SetProtrusionWallProperty(pzFace) != 0)
                        AX_RAISE("st_SetProtrusionWallProperty");
                // pbFound is left alone: a protrusion by itself does not count as a found hole
                // wall, yet the neighbour is still linked to its parent through this set.
                psetProtrusionChild->insert(r.pzNeighbor);
            }
        }
        return 0;
    });
}

// Builds the shape of one SLoop, runs both wall searches on it, and marks the parent's own faces
// when either succeeds. pbFound is set to true on success and otherwise left as it came.
int st_DetectHoleWallAroundSLoop(AX_ELEMENT* pzSLoop, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir,
                                 bool* pbFound, st_ElementIdSet* psetChild, st_ElementIdSet* psetProtrusionChild)
{
    static const char* const acName = "st_DetectHoleWallAroundSLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbFound && psetChild && psetProtrusionChild);
        AX_CHECK(nFace >= 0 && (nFace == 0 || (apzFace != nullptr && aeFaceDir != nullptr)));
        ST_SLOOP_SHAPE shape;
        if (st_GetSLoopAllEdgeWithDirection(pzSLoop, nFace, apzFace, aeFaceDir, &shape) != 0)
            AX_RAISE("st_GetSLoopAllEdgeWithDirection");
        bool bWall = false, bFilletWall = false;
        if (st_DetectHoleWall(pzSLoop, &shape, &bWall, psetChild, psetProtrusionChild) != 0)
            AX_RAISE("st_DetectHoleWall");
        // Runs even if the first search found a wall. Both add to the same child set, where a
        // repeated neighbour has no further effect.
        if (st_DetectHoleWallRelated2Fillet(pzSLoop, shape, &bFilletWall, psetChild) != 0)
            AX_RAISE("st_DetectHoleWallRelated2Fillet");
        if (!bWall && !bFilletWall)
            return 0;
        // A face that already has a search type keeps it, so the wall of one opening can also be
        // the parent of another. A face whose type cannot be read is passed over.
        for (int i = 0; i < nFace; ++i) {
            int iType = ST_SEARCH_NONE;
            if (st_GetHoleSearchType(apzFace[i], &iType) != 0)
                continue;
            if (iType == ST_SEARCH_NONE && st_SetNonHoleProperty(apzFace[i]) != 0)
                AX_RAISE("st_SetNonHoleProperty");
        }
        *pbFound = true;
        return 0;
    });
}

int st_DetectHoleWallAroundSFace(AX_ELEMENT* pzSFace, bool* pbFound)
{
    static const char* const acName = "st_DetectHoleWallAroundSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbFound);
        *pbFound = false;
        const std::vector<AX_ELEMENT*> vSLoop = st_Collect(
            "ax_GetSFaceAllSLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetSFaceAllSLoop(pzSFace, pn, papz); });
        std::vector<AX_ELEMENT*> vFace;
        std::vector<int> vDir;
        st_SFaceFaces(pzSFace, &vFace, &vDir);
        if (vFace.empty())
            return 0;
        // Shared by the loops of this SFace, so a neighbour met by several of them is linked once
        // per set.
        st_ElementIdSet setChild, setProtrusion;
        for (AX_ELEMENT* pzSLoop : vSLoop) {
            bool bFound = false;
            // A failing loop does not stop the others. Neighbours it put into the sets before
            // failing are still linked below.
            if (st_DetectHoleWallAroundSLoop(pzSLoop, static_cast<int>(vFace.size()), vFace.data(), vDir.data(),
                                             &bFound, &setChild, &setProtrusion) != 0)
                ax_Warn(acName, 99, "st_DetectHoleWallAroundSLoop");
            else if (bFound)
                *pbFound = true;
        }
        for (AX_ELEMENT* pzChild : setChild)
            if (st_SetSFaceGeneralHoleSearchRelation(pzSFace, pzChild) != 0)
                ax_Warn(acName, 99, "st_SetSFaceGeneralHoleSearchRelation");
        for (AX_ELEMENT* pzChild : setProtrusion)
            if (st_SetSFaceProtrusionSearchRelation(pzSFace, pzChild) != 0)
                ax_Warn(acName, 99, "st_SetSFaceProtrusionSearchRelation");
        return 0;
    });
}

// Runs the search over the SFaces of a body. pbFoundWall becomes true when at least one SFace
// reports a wall; an SFace that fails gives a warning and adds nothing to that result.
int st_DetectHoleWallByLocalSLoopShape(AX_ELEMENT* pzBody, bool* pbFoundWall)
{
    static const char* const acName = "st_DetectHoleWallByLocalSLoopShape";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pbFoundWall);
        *pbFoundWall = false;
        const std::vector<AX_ELEMENT*> vSFace = st_Collect(
            "ax_GetBodyAllSFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetBodyAllSFace(pzBody, pn, papz); });
        for (AX_ELEMENT* pzSFace : vSFace) {
            bool bFound = false;
            if (st_DetectHoleWallAroundSFace(pzSFace, &bFound) != 0)
                ax_Warn(acName, 99, "st_DetectHoleWallAroundSFace");
            else if (bFound)
                *pbFoundWall = true;
        }
        // A separate pass, so that it starts after the marks and relations of the whole body have
        // been set and not just those of the SFaces visited so far.
        for (AX_ELEMENT* pzSFace : vSFace)
            if (st_AvoidTooComplexChild(pzSFace) != 0)
                ax_Warn(acName, 99, "st_AvoidTooComplexChild");
        return 0;
    });
}
