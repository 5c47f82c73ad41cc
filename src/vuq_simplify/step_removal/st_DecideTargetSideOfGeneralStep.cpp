/*
 * Decides which of two face groups, the sides lying against a set of wall faces, is the target of
 * a general step. The main routine measures how much of each side's boundary is shared and where
 * intersections exist along it, then runs a fixed cascade of tests in which the first one that
 * settles the case returns. The helpers supply the evidence: edge length ratios, loops that do not
 * touch the walls, cylinder shape and face area. A return code of 0 only says that the run
 * succeeded; the answer is in *pfTarget, which several exits leave unwritten, so the caller must
 * set it beforehand.
 */
#include "vuq_simplify/step_removal/st_DecideTargetSideOfGeneralStep.h"

#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_simplify/step_removal/sp_IsInnerLoopOfSingleFace.h"
#include "vuq_simplify/step_removal/st_CalculateLengthOfIntersectionExistenceAlongBoundary.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/interface/plane_box/gm_CalcHeightRangeForNbcAlongAxis.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using steprm::Data;
using steprm::Faces;

namespace {

// One temporary loop over the edges, deleted when the holder goes.
class TempLoop {
public:
    TempLoop() = default;
    // The holder owns its loop; a copy would make two destructors delete the same element.
    TempLoop(const TempLoop&) = delete;
    TempLoop& operator=(const TempLoop&) = delete;
    ~TempLoop()
    {
        // A destructor must not throw, so a failed deletion is only reported as a warning.
        if (m_pzLoop != nullptr && ax_dellop(0, m_pzLoop) != 0)
            ax_Warn("KtpAutoTempLoopArray::Free", 11, "ax_dellop");
    }
    // The status output of the creation; raises on failure.
    int Create(Faces vEdge)
    {
        // Call this once per holder: a second call would overwrite m_pzLoop and the first loop
        // would never be deleted.
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), Data(vEdge), &m_pzLoop, &bOpen) != 0 ||
            m_pzLoop == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        return bOpen;
    }
    AX_ELEMENT* Get() const { return m_pzLoop; }

private:
    // Null until Create succeeds; the destructor then has nothing to delete.
    AX_ELEMENT* m_pzLoop = nullptr;
};

// Side j surrounds the walls: the edges they share close into loops, each an
// inner loop of one face of side j.
bool SurroundsWalls(Faces& vWall, Faces& vSide)
{
    Faces vShared = steprm::CommonEdges(vWall, vSide);
    if (vShared.empty())
        return false;
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    // The classifier returns one edge count and one edge array per loop. They are read only when
    // it succeeds, which is why the loop below also tests iRc.
    const int iRc = ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vShared.size()), vShared.data(), 0, &nLoop,
                                                  &anSize, &aapzLoop);
    std::vector<Faces> vLoop;
    for (int i = 0; iRc == 0 && i < nLoop; ++i)
        vLoop.push_back(st_Take(anSize[i], aapzLoop[i]));
    // Both outer arrays are released before the error is raised, so the failure path frees them
    // too.
    ax_free(reinterpret_cast<void**>(&anSize));
    ax_free(reinterpret_cast<void**>(&aapzLoop));
    if (iRc != 0)
        AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
    if (vLoop.empty())
        return false;
    for (Faces& vEdge : vLoop) {
        TempLoop zLoop;
        // A non-zero status from the creation already rules out surrounding, and one loop that
        // fails either test settles the answer for the whole side.
        if (zLoop.Create(vEdge) != 0)
            return false;
        if (!sp_IsInnerLoopOfSingleFace(zLoop.Get(), static_cast<int>(vSide.size()), Data(vSide)))
            return false;
    }
    return true;
}

// An iTargetSide of -1 leaves the choice free; 0 or 1 permits only that side.
bool Allowed(int iTargetSide, int iSide)
{
    return iTargetSide == -1 || iTargetSide == iSide;
}

// Returns the larger perpendicular distance of B's two points from the infinite line through A, so
// lines that are parallel but apart and lines that diverge both give a large value. Example: A
// from (0,0,0) to (0,0,1) and B from (3,4,0) to (3,4,5) give 5 at both points.
double LineDistance(const double adA[6], const double adB[6], double dTol)
{
    // The farther of B's two points from line A.
    double adDir[3] = {adA[3] - adA[0], adA[4] - adA[1], adA[5] - adA[2]};
    double adUnit[3];
    // A line without a usable direction counts as infinitely far away, so a caller comparing
    // against a tolerance rejects it.
    if (hxVecUnt(dTol, adDir, adUnit) != 0)
        return std::numeric_limits<double>::infinity();
    double dMax = 0.0;
    for (int k = 0; k < 2; ++k) {
        const double adD[3] = {adB[3 * k] - adA[0], adB[3 * k + 1] - adA[1], adB[3 * k + 2] - adA[2]};
        // Pythagoras: the squared distance to A's start minus the squared part along the line. For
        // (3,4,5) along z that is 50 - 25 = 25.
        const double dAlong = adD[0] * adUnit[0] + adD[1] * adUnit[1] + adD[2] * adUnit[2];
        const double dSq = adD[0] * adD[0] + adD[1] * adD[1] + adD[2] * adD[2] - dAlong * dAlong;
        // Rounding can make the difference slightly negative for a point on the line; clamping at
        // zero keeps the square root from giving NaN.
        dMax = std::max(dMax, std::sqrt(std::max(0.0, dSq)));
    }
    return dMax;
}

} // namespace

// Measures how much of the side's outer boundary is shared with the walls or with the other side.
// Returns 0 on success and -1 when the boundary is shorter than the tolerance; in that case the
// lengths and the ratio stay zero. The shared edges come back in an array from ax_calloc that
// passes to the caller, or as null when there are none.
int st_CalcLengthRatioOfWallRelatedEdge(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                        int nOther, AX_ELEMENT** apzOther, double* pdLengthOfWallRelatedEdge,
                                        double* pdRatioOfWallRelatedEdge, double* pdLengthOfWholeBnd,
                                        int* piNumCommonEdge, AX_ELEMENT*** papzCommonEdge)
{
    static const char* const acName = "st_CalcLengthRatioOfWallRelatedEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdLengthOfWallRelatedEdge == nullptr || pdRatioOfWallRelatedEdge == nullptr ||
            pdLengthOfWholeBnd == nullptr || piNumCommonEdge == nullptr || papzCommonEdge == nullptr)
            AX_RAISE("pdLengthOfWallRelatedEdge && pdRatioOfWallRelatedEdge && pdLengthOfWholeBnd && "
                     "piNumCommonEdge && papzCommonEdge");
        *pdLengthOfWallRelatedEdge = *pdRatioOfWallRelatedEdge = *pdLengthOfWholeBnd = 0.0;
        // An empty side succeeds with zero lengths, but the edge count and edge array are not
        // written, so the caller must initialise both.
        if (nSide <= 0)
            return 0;
        Faces vSide(apzSide, apzSide + nSide);
        const double dWhole = steprm::EdgeLength(st_Collect("ax_GetBoundaryEdgesOfConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetBoundaryEdgesOfConnectedFaces(nSide, apzSide, pn, papz);
        }));
        double dTol1 = 0.0;
        if (ax_GetTolByIndex(1, &dTol1) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // This also protects the division below from a zero boundary length.
        if (dWhole < dTol1)
            return -1;
        // The other side's faces join the walls here, so an edge between the two sides counts as
        // wall related too. Negative counts are treated as empty groups.
        Faces vGroup(apzWall, apzWall + std::max(nWall, 0));
        vGroup.insert(vGroup.end(), apzOther, apzOther + std::max(nOther, 0));
        const Faces vShared = steprm::CommonEdges(vSide, vGroup);
        const double dShared = steprm::EdgeLength(vShared);
        AX_ELEMENT** apzEdge = nullptr;
        if (!vShared.empty()) {
            void* pBlock = nullptr;
            // The allocation is the last step that can fail before the results are written, so a
            // failure here leaves no half-filled output. Example of the result: 4 shared out of a
            // boundary of 10 gives a ratio of 0.4.
            if (ax_calloc(vShared.size(), sizeof(AX_ELEMENT*), &pBlock) != 0 || pBlock == nullptr)
                AX_RAISE("ax_calloc");
            apzEdge = static_cast<AX_ELEMENT**>(pBlock);
            std::copy(vShared.begin(), vShared.end(), apzEdge);
        }
        *pdLengthOfWallRelatedEdge = dShared;
        *pdRatioOfWallRelatedEdge = dShared / dWhole;
        *pdLengthOfWholeBnd = dWhole;
        *piNumCommonEdge = static_cast<int>(vShared.size());
        *papzCommonEdge = apzEdge;
        return 0;
    });
}

// Tells whether the side has a boundary loop that is free of the walls: one that is not an inner
// loop of a single face and has no edge in common with the walls or with setT. An exception is
// reported as a warning and answered with false, which the caller reads as no free loop.
bool st_IsSideWithNonWallInnerLoop(int nSide, AX_ELEMENT** apzSide, int nWall, AX_ELEMENT** apzWall,
                                   const st_ElementIdSet& setT)
{
    static const char* const acName = "st_IsSideWithNonWallInnerLoop";
    try {
        Faces vSide(apzSide, apzSide + std::max(nSide, 0));
        const Faces vWall(apzWall, apzWall + std::max(nWall, 0));
        const std::vector<Faces> vLoop = steprm::BoundaryLoops(vSide);
        // A single loop is the side's own outline, so there is no further loop to be free.
        if (vLoop.size() <= 1)
            return false;
        const Faces vShared = steprm::CommonEdges(vSide, vWall);
        // With several loops and no edge shared with the walls, the answer is true without looking
        // at setT.
        if (vShared.empty())
            return true;
        const st_ElementIdSet setShared(vShared.begin(), vShared.end());
        for (const Faces& vEdge : vLoop) {
            TempLoop zLoop;
            zLoop.Create(vEdge);
            // A hole lying within one face belongs to that face alone and says nothing about the
            // group, so it is skipped.
            if (sp_IsInnerLoopOfSingleFace(zLoop.Get(), static_cast<int>(vSide.size()), Data(vSide)))
                continue;
            const bool bTouches = std::any_of(vEdge.begin(), vEdge.end(), [&](AX_ELEMENT* p) {
                return setShared.count(p) != 0 || setT.count(p) != 0;
            });
            if (!bTouches)
                return true;
        }
        return false;
    } catch (...) {
        ax_Warn(acName, 99, "exception");
        return false;
    }
}

// True when all faces are circular about one common axis and the boundary loops are stacked along
// it, with one loop lowest, another highest and the rest strictly between. d serves both as the
// allowed axis offset and as the required gap in height. pbMoreThan2Loops may be null; it is
// cleared first and set only on success, so a false answer leaves it false.
bool st_IsCylindricalFaceGroup(int nFace, AX_ELEMENT** apzFace, double d, double v, bool* pbMoreThan2Loops)
{
    static const char* const acName = "st_IsCylindricalFaceGroup";
    try {
        if (pbMoreThan2Loops != nullptr)
            *pbMoreThan2Loops = false;
        if (nFace <= 0)
            return false;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adReference[6] = {0, 0, 0, 0, 0, 0};
        for (int i = 0; i < nFace; ++i) {
            int bCircular = 0;
            double adAxis[6] = {0, 0, 0, 0, 0, 0};
            if (sp_IsCircularFace(apzFace[i], d, v, -1, &bCircular, adAxis) != 0)
                AX_RAISE("sp_IsCircularFace");
            if (bCircular == 0)
                return false;
            // The first face's axis is the reference for all later ones, so offsets are measured
            // against it and do not add up from face to face.
            if (i == 0)
                std::copy(adAxis, adAxis + 6, adReference);
            else if (LineDistance(adReference, adAxis, adTol[1]) > d)
                return false;
        }
        Faces vFace(apzFace, apzFace + nFace);
        const std::vector<Faces> vLoop = steprm::BoundaryLoops(vFace);
        // A tube open at both ends has at least two loops; fewer cannot give a separate bottom and
        // top.
        if (vLoop.size() <= 1)
            return false;
        const double adDir[3] = {adReference[3] - adReference[0], adReference[4] - adReference[1],
                                 adReference[5] - adReference[2]};
        double adUnit[3];
        if (hxVecUnt(adTol[1], adDir, adUnit) != 0)
            return false;
        std::vector<double> vLow, vHigh;
        for (const Faces& vEdge : vLoop) {
            // The range starts inverted, from plus to minus infinity, so the first edge sets both
            // ends.
            double dLow = std::numeric_limits<double>::infinity(), dHigh = -dLow;
            for (AX_ELEMENT* pzEdge : vEdge) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                double dL = 0.0, dH = 0.0;
                if (gm_CalcHeightRangeForNbcAlongAxis(adTol, pzCurve, adReference, adUnit, &dL, &dH, nullptr,
                                                      nullptr) != 0)
                    AX_RAISE("gm_CalcHeightRangeForNbcAlongAxis");
                dLow = std::min(dLow, dL);
                dHigh = std::max(dHigh, dH);
            }
            vLow.push_back(dLow);
            vHigh.push_back(dHigh);
        }
        // Comparisons are strict, so on equal heights the earlier loop is kept.
        size_t iLowest = 0, iHighest = 0;
        for (size_t k = 1; k < vLoop.size(); ++k) {
            if (vLow[k] < vLow[iLowest])
                iLowest = k;
            if (vHigh[k] > vHigh[iHighest])
                iHighest = k;
        }
        // One loop reaching both lowest and highest, such as a cut running the full length, means
        // there are no two separate rims. Two loops at the same height also end here.
        if (iLowest == iHighest)
            return false;
        // The lowest loop must end at least d below the start of every other loop, and the highest
        // must start at least d above the end of every other. With d = 0.01, ranges [0,0], [4,6]
        // and [10,10] pass and have more than two loops; changing the middle one to [0,6] fails.
        for (size_t k = 0; k < vLoop.size(); ++k) {
            if (k != iLowest && vLow[k] < vHigh[iLowest] + d)
                return false;
            if (k != iHighest && vHigh[k] > vLow[iHighest] - d)
                return false;
        }
        if (pbMoreThan2Loops != nullptr)
            *pbMoreThan2Loops = vLoop.size() > 2;
        return true;
    } catch (...) {
        ax_Warn(acName, 99, "exception");
        return false;
    }
}

// Returns the running sum plus the area of one face, taken from the face's existing mesh when
// there is one and computed otherwise. A failure is only warned about and returns the sum
// unchanged, so the total then lacks that face.
double st_AddFaceAreaFromMesh(double dSum, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_AddFaceAreaFromMesh";
    AX_MESH* pzMesh = nullptr;
    double dArea = 0.0;
    if (ax_GetFaceMesh(pzFace, &pzMesh) == 0 && pzMesh != nullptr) {
        if (gm_CalcAreaFromMesh(pzMesh, &dArea) != 0) {
            ax_Warn(acName, 11, "gm_CalcAreaFromMesh");
            return dSum;
        }
        return dSum + dArea;
    }
    const double adMeshTol[2] = {0.1, 30.0};
    if (ax_CalculateFaceArea(adMeshTol, pzFace, &dArea) != 0) {
        ax_Warn(acName, 12, "ax_CalculateFaceArea");
        return dSum;
    }
    return dSum + dArea;
}

// Writes 0, 1 or -1 to *pfTarget, or leaves it alone when no side qualifies. iTargetSide limits
// the choice from the fourth step on. The two ratios in adRatioOfIntersectionExistenceRange are
// filled as far as the cascade gets: an exit at the third step writes neither.
int st_DecideTargetSideOfGeneralStep(int nWall, AX_ELEMENT** apzWall, int nSide0, AX_ELEMENT** apzSide0, int nSide1,
                                     AX_ELEMENT** apzSide1, int iTargetSide, double dWidthThreshold, int* pfTarget,
                                     double adRatioOfIntersectionExistenceRange[2])
{
    static const char* const acName = "st_DecideTargetSideOfGeneralStep";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pfTarget == nullptr || adRatioOfIntersectionExistenceRange == nullptr)
            AX_RAISE("pfTarget && adRatioOfIntersectionExistenceRange");
        double* const R = adRatioOfIntersectionExistenceRange;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        Faces vWall(apzWall, apzWall + std::max(nWall, 0));
        Faces vSide[2] = {Faces(apzSide0, apzSide0 + std::max(nSide0, 0)),
                          Faces(apzSide1, apzSide1 + std::max(nSide1, 0))};

        // 1. A side that surrounds the walls in a hole of one face stays.
        const bool abSurround[2] = {SurroundsWalls(vWall, vSide[0]), SurroundsWalls(vWall, vSide[1])};
        // Only a difference between the sides decides. If both or neither surround the walls, the
        // measurements below have to settle it. The surrounded answer is given before iTargetSide
        // is looked at.
        if (abSurround[0] != abSurround[1]) {
            const int t = abSurround[0] ? 1 : 0;
            *pfTarget = t;
            R[t] = 1.0;
            R[1 - t] = 0.0;
            return 0;
        }
        // 2. Boundary shared with the walls.
        double A[2] = {0, 0}, B[2] = {0, 0}, P[2] = {0, 0};
        Faces E[2];
        for (int j = 0; j < 2; ++j) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            // Each side is measured against the walls plus the opposite side: A receives the
            // shared length, B its ratio to the whole boundary and P the boundary length. nEdge
            // and apzEdge are preset because an empty side does not write them.
            const int iRc = st_CalcLengthRatioOfWallRelatedEdge(
                static_cast<int>(vSide[j].size()), Data(vSide[j]), static_cast<int>(vWall.size()), Data(vWall),
                static_cast<int>(vSide[1 - j].size()), Data(vSide[1 - j]), &A[j], &B[j], &P[j], &nEdge, &apzEdge);
            // The array is taken over before the return code is tested, with a count of zero on
            // failure. A code of -1, for a boundary below tolerance, also raises.
            E[j] = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
            if (iRc != 0)
                AX_RAISE("st_CalcLengthRatioOfWallRelatedEdge");
        }
        // 3. Both shares small: only an edge spanning the other side goes on.
        if (B[0] < 0.1 && B[1] < 0.1) {
            bool bGoOn = false;
            for (int i = 0; i < 2 && !bGoOn; ++i)
                for (AX_ELEMENT* pzEdge : E[i]) {
                    const Faces& vOther = vSide[1 - i];
                    // One shared edge is enough if every face of the opposite side lies between
                    // its ends. For an empty opposite side this holds at once, so any shared edge
                    // then lets the run continue.
                    if (std::all_of(vOther.begin(), vOther.end(),
                                    [&](AX_ELEMENT* f) { return sp_IsFaceBetweenTerminalOfEdge(f, pzEdge); })) {
                        bGoOn = true;
                        break;
                    }
                }
            if (!bGoOn)
                return 0;
        }
        // 4. A strong share.
        if (A[0] > 0.2 || A[1] > 0.2) {
            // The candidate needs both the larger ratio and more than 0.8. Ratios of 0.9 and 0.3
            // choose side 0 and set R[0] to 0.9, leaving R[1] unwritten. If iTargetSide forbids
            // the candidate, the cascade goes on instead of stopping.
            int c = -1;
            if (B[0] > B[1] && B[0] > 0.8)
                c = 0;
            else if (B[1] > B[0] && B[1] > 0.8)
                c = 1;
            if (c >= 0 && Allowed(iTargetSide, c)) {
                *pfTarget = c;
                R[c] = B[c];
                return 0;
            }
        }
        // 5. Intersection existence.
        st_ElementIdSet S[2];
        for (int j = 0; j < 2; ++j)
            if (!vSide[j].empty()) {
                // S[j] holds the edges the walls share with side j. The measurement of side i
                // below is given the set of the opposite side, so both sets must be complete
                // before it starts.
                const Faces v = steprm::CommonEdges(vWall, vSide[j]);
                S[j].insert(v.begin(), v.end());
            }
        double X[2] = {0, 0}, Z[2] = {0, 0}, Y[2] = {0, 0}, W[2] = {0, 0};
        st_ElementIdSet T[2];
        for (int i = 0; i < 2; ++i) {
            if (st_CalculateLengthOfIntersectionExistenceAlongBoundary(
                    static_cast<int>(vWall.size()), Data(vWall), S[1 - i], static_cast<int>(vSide[i].size()),
                    Data(vSide[i]), dWidthThreshold, &X[i], &Z[i], &Y[i], &T[i], &W[i]) != 0)
                AX_RAISE("st_CalculateLengthOfIntersectionExistenceAlongBoundary");
            // W counts twice and X once, relative to the boundary length: X = 3, W = 1 and P = 10
            // give 0.5. A side with practically no boundary, an empty one included, gets 1.0
            // rather than a division by zero.
            R[i] = P[i] < adTol[1] ? 1.0 : (2.0 * W[i] + X[i]) / P[i];
        }
        // 6. Free inner loops and cylindrical sides.
        bool N[2], Cyl[2], O[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            // T[i] comes from the intersection step above, so this test cannot move ahead of it: a
            // loop with an edge in that set does not count as free.
            N[i] = st_IsSideWithNonWallInnerLoop(static_cast<int>(vSide[i].size()), Data(vSide[i]),
                                                 static_cast<int>(vWall.size()), Data(vWall), T[i]);
            Cyl[i] = st_IsCylindricalFaceGroup(static_cast<int>(vSide[i].size()), Data(vSide[i]), dTol0, P[i] / 2,
                                               &O[i]);
        }
        // 7. Cylindrical sides.
        if (Cyl[0] && Cyl[1]) {
            // The side with no loops between its two ends is preferred over one that has some. If
            // both have them, c stays -1 and the later steps decide.
            int c = -1;
            if (!O[0] && O[1]) {
                c = 0;
            } else if (O[0] && !O[1]) {
                c = 1;
            } else if (!O[0] && !O[1]) {
                double adArea[2] = {0.0, 0.0};
                for (int i = 0; i < 2; ++i)
                    for (AX_ELEMENT* f : vSide[i])
                        adArea[i] = st_AddFaceAreaFromMesh(adArea[i], f);
                // With two plain tubes, a side is chosen only if the other has more than five
                // times its area. Areas of 2 and 11 choose side 0, since 11 > 10; areas of 2 and 9
                // decide nothing here.
                if (adArea[1] > 5 * adArea[0])
                    c = 0;
                else if (adArea[0] > 5 * adArea[1])
                    c = 1;
            }
            if (c >= 0 && Allowed(iTargetSide, c)) {
                *pfTarget = c;
                return 0;
            }
        }
        // 8. An empty side.
        if (vSide[0].empty() && !vSide[1].empty()) {
            // The empty side itself may be the target, provided its own X value is large enough.
            // Either way the cascade ends here, so the comparisons further down never see exactly
            // one empty side.
            if (X[0] > 0.2 && Allowed(iTargetSide, 0))
                *pfTarget = 0;
            return 0;
        }
        if (vSide[1].empty() && !vSide[0].empty()) {
            if (X[1] > 0.2 && Allowed(iTargetSide, 1))
                *pfTarget = 1;
            return 0;
        }
        // 9. Sides with a free inner loop.
        if (N[0] && N[1])
            return 0;
        // A side with a free inner loop is not chosen; only the opposite side can be, and only if
        // it has both intersection and shared boundary. Otherwise the function returns with
        // *pfTarget unchanged.
        if (N[0]) {
            if (X[1] > 0.1 && B[1] > 0.1 && Allowed(iTargetSide, 1))
                *pfTarget = 1;
            return 0;
        }
        if (N[1]) {
            if (X[0] > 0.2 && B[0] > 0.1 && Allowed(iTargetSide, 0))
                *pfTarget = 0;
            return 0;
        }
        // 10. No intersection.
        if (X[0] < 0.2 && X[1] < 0.2) {
            *pfTarget = -1;
            return 0;
        }
        // 11. Between walls.
        if (Y[0] > 0.2 || Y[1] > 0.2) {
            // The side with the larger Y is the candidate, side 1 on a tie. It also needs Z above
            // 0.5; failing that, the final comparison still runs.
            const int c = Y[0] <= Y[1] ? 1 : 0;
            if (Allowed(iTargetSide, c) && Z[c] > 0.5) {
                *pfTarget = c;
                return 0;
            }
        }
        // 12. Comparison.
        int t = 0;
        // The tests go from the clearest signal to the weakest. Ratios more than 0.3 apart choose
        // the larger: 0.9 against 0.4 gives side 0. Otherwise, if the Z values differ by less than
        // 0.1, the smaller X wins, with side 1 on a tie. Otherwise a side whose boundary is under
        // a fifth of the other's wins if its Z exceeds 0.5, and failing that the larger Z decides.
        if (std::fabs(R[0] - R[1]) > 0.3)
            t = R[0] <= R[1] ? 1 : 0;
        else if (std::fabs(Z[0] - Z[1]) < 0.1)
            t = X[1] <= X[0] ? 1 : 0;
        else if (P[1] > 5 * P[0] && Z[0] > 0.5)
            t = 0;
        else if (P[0] > 5 * P[1] && Z[1] > 0.5)
            t = 1;
        else
            t = Z[0] <= Z[1] ? 1 : 0;
        // If iTargetSide forbids the winner, the loser is not taken in its place: *pfTarget keeps
        // the caller's value and the code is still 0.
        if (Allowed(iTargetSide, t))
            *pfTarget = t;
        return 0;
    });
}
