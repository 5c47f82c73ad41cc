// The wall face of an S-edge item: the rectangle between the planes of the
// two S-faces of a step, bounded by four line edges.
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_CreateElement.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_CreateTrimmingLoop4Face.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACStepEdges.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/st_MakeFaceValid.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include <cmath>
#include <vector>

namespace vuq {

using namespace pvd;

namespace {

// The kinds select what ax_GetBodyMaxElementIndex counts and what ax_SearchElementByIdInBody looks
// for. ST_ORG_TYPE_SEDGE is written on the finished face next to the S-edge's id.
constexpr int ST_KIND_VERTEX = 0;
constexpr int ST_KIND_EDGE = 2;
constexpr int ST_KIND_FACE = 6;
constexpr int ST_ORG_TYPE_SEDGE = 2;

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The wall's plane record and its NURBS surface, freed on every way out.
struct StWallPlane {
    // Both pointers start as null, so an error between creating the plane and converting it frees
    // only what exists by then.
    NF_PLANE* pzPlane = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    StWallPlane() = default;
    // Copying is forbidden because two owners would free the same records twice.
    StWallPlane(const StWallPlane&) = delete;
    StWallPlane& operator=(const StWallPlane&) = delete;
    ~StWallPlane()
    {
        if (pzSurface != nullptr)
            nfFreNbf(&pzSurface);
        void* pv = pzPlane;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Makes the elements of the wall with ids that follow the body's largest.
class StWallBuilder {
public:
    // Reads the largest ids once and counts on from there: with 40 as the largest edge id, the
    // wall's edges become 41, 42 and so on. The body is not asked again, so edges or vertices
    // numbered by other code while a builder is in use could collide with its numbers.
    StWallBuilder(_AX_BODY* pzBody, int nDigit) : m_nDigit(nDigit)
    {
        int32_t iMax = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, ST_KIND_EDGE, &iMax) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        m_iNextEdge = iMax + 1;
        if (ax_GetBodyMaxElementIndex(pzBody, ST_KIND_VERTEX, &iMax) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        m_iNextVertex = iMax + 1;
    }
    // Rounds in place, so the caller's point itself changes.
    void Round(double adP[3]) const
    {
        if (st_Round3DCod(m_nDigit, adP) != 0)
            AX_RAISE("st_Round3DCod");
    }
    // Rounds both points before making the line, and the caller keeps the rounded values. The
    // corner points rely on this: their vertices and the copies for the second level are taken
    // after the call and so match the edge ends. The id moves on only after the edge exists.
    AX_ELEMENT* Edge(double adA[3], double adB[3])
    {
        Round(adA);
        Round(adB);
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_CreateEdgeOfLineWith2Points(m_iNextEdge, 0, 1, 1, 1, 1, 1, adA, adB, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_CreateEdgeOfLineWith2Points");
        ++m_iNextEdge;
        return pzEdge;
    }
    // Uses the point as given, without rounding, so a corner must have gone through Edge first.
    AX_ELEMENT* Vertex(const double adP[3])
    {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_addvtx(m_iNextVertex, 0, 0, 0, 0, 0, adP, &pzVertex) != 0 || pzVertex == nullptr)
            AX_RAISE("ax_addvtx");
        ++m_iNextVertex;
        return pzVertex;
    }
    static void Attach(AX_ELEMENT* pzEdge, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd)
    {
        if (ax_AttachVertexToEdge(pzEdge, pzStart, pzEnd) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
    }

private:
    int m_nDigit;
    int32_t m_iNextEdge = 1;
    int32_t m_iNextVertex = 1;
};

// The start or the end vertex of a uv curve's edge.
AX_ELEMENT* st_UvcVertex(AX_ELEMENT* pzUvc, bool bStart)
{
    // A uv curve has no vertices of its own here; they are taken from the edge it belongs to.
    // bStart refers to the direction of that edge, so the caller has to allow for a curve that is
    // walked backwards.
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    AX_ELEMENT* pzVertex = nullptr;
    if ((bStart ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) : ax_GetEdgeEndVertex(pzEdge, &pzVertex)) != 0 ||
        pzVertex == nullptr)
        AX_RAISE("ax_GetEdgeStartVertex");
    return pzVertex;
}

} // namespace

// Finds the ends of the S-edge, straightens them into a run parallel to an axis, and spans a
// rectangle from the level of the first S-face to that of the second. Returns 0 when done, and -1
// when no wall can be formed: not exactly two ST-edges, a run shorter than the tolerance, or a
// face that fails validation. The extension length of the S-face version is not used.
int ST_PLANE_VALIDATION_DATA_SEDGE::MakeTrimmedPlane(AX_ELEMENT* pzBodyHandle, double, int nDigit, bool bSkipEdgeId,
                                                     AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("MakeTrimmedPlane", 99, [&] {
        if (ppzFace != nullptr)
            *ppzFace = nullptr;
        _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(pzBodyHandle);
        {
            int iFaceId = 0;
            AX_ELEMENT* pzOld = nullptr;
            // A wall made by an earlier call is handed out again as long as its recorded id still
            // finds a face in this body, so repeated calls do not stack up walls. An id that finds
            // nothing leads to a new wall.
            if (st_GetSEdgeFaceIdInApxBody(m_pzSEdge, &iFaceId) == 0 && iFaceId > 0 &&
                ax_SearchElementByIdInBody(pzBody, ST_KIND_FACE, iFaceId, &pzOld) == 0 && pzOld != nullptr) {
                if (ppzFace != nullptr)
                    *ppzFace = pzOld;
                return 0;
            }
        }
        // Stays alive until the function is left and so spans the creation calls below, several of
        // which take no body argument.
        KacRollbackCurrentBody zRestore(pzBody);
        StElementArray zSTEdge;
        if (ax_GetSEdgeAllSTEdge(m_pzSEdge, &zSTEdge.n, &zSTEdge.apz) != 0)
            AX_RAISE("ax_GetSEdgeAllSTEdge");
        // A wall joins exactly two levels, one for each ST-edge, and the code below indexes both
        // entries.
        if (zSTEdge.n != 2)
            return -1;
        AX_ELEMENT* apzSFace[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetSTEdgeSFace(zSTEdge.apz[i], &apzSFace[i]) != 0)
                AX_RAISE("ax_GetSTEdgeSFace");

        // The end points of the S-edge, along the first ST-edge.
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        {
            StElementArray zUvc;
            int* aeDir = nullptr;
            if (ax_GetSTEdgeAllUVCrvWithDirection(zSTEdge.apz[0], &zUvc.n, &zUvc.apz, &aeDir) != 0)
                AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
            StFreeOnExit zDir(aeDir);
            if (zUvc.n > 0) {
                int iDirFirst = 0, iDirLast = 0;
                if (ax_getdir(zUvc.apz[0], &iDirFirst) != 0 || ax_getdir(zUvc.apz[zUvc.n - 1], &iDirLast) != 0)
                    AX_RAISE("ax_getdir");
                // Where the curve's direction in the ST-edge equals its own, the edge is walked
                // from start to end. The first curve then gives its start vertex and the last its
                // end vertex; a reversed curve gives the other one. A single reversed curve
                // therefore yields end, then start.
                const bool bFirstAgrees = aeDir != nullptr && aeDir[0] == iDirFirst;
                const bool bLastAgrees = aeDir != nullptr && aeDir[zUvc.n - 1] == iDirLast;
                apzEnd[0] = st_UvcVertex(zUvc.apz[0], bFirstAgrees);
                apzEnd[1] = st_UvcVertex(zUvc.apz[zUvc.n - 1], !bLastAgrees);
            } else {
                // -1 still hands out the pair, in chain order.
                const int iRc = st_GetTerminalVertexFromUvcSharedWithNeighborSFace(zSTEdge.apz[0], nullptr, apzEnd);
                // Only a positive code counts as failure, so the two vertices are tested
                // themselves before their coordinates are read.
                if (iRc > 0 || apzEnd[0] == nullptr || apzEnd[1] == nullptr)
                    AX_RAISE("st_GetUvcSharedWithNeighborSFace");
            }
        }
        double aadP[2][3];
        for (int i = 0; i < 2; ++i)
            if (ax_GetVertexGeometry(apzEnd[i], aadP[i]) != 0)
                AX_RAISE("ax_GetVertexGeometry");

        double aadL[2][3];
        int aeAxis[2] = {-1, -1};
        for (int i = 0; i < 2; ++i)
            if (st_GetSFacePlaneData(apzSFace[i], aadL[i], nullptr, &aeAxis[i], nullptr) != 0)
                AX_RAISE("st_GetSFacePlaneData");
        // Names the three axes of the wall: h is the normal axis of the first S-face and carries
        // the levels, o is the direction of the run, and w is the normal of the wall.
        const int h = aeAxis[0];
        st_CheckAxis(h);
        int o = -1;
        // Of the two axes other than h, the one on which the ends lie further apart becomes o.
        // With h = 2 and ends (0, 5, 1) and (10, 5.2, 1) the widths are 10 and 0.2, so o = 0.
        // Starting from -1 lets a width of 0 still choose an axis, and on a tie the lower index
        // stays.
        double dLargestWidth = -1.0;
        for (int k = 0; k < 3; ++k) {
            if (k == h)
                continue;
            const double dWidth = std::fabs(aadP[0][k] - aadP[1][k]);
            if (dWidth > dLargestWidth) {
                dLargestWidth = dWidth;
                o = k;
            }
        }
        // Written as a negated comparison. If neither width is a number, both comparisons in the
        // loop fail, the value stays -1 and the error is thrown before o is used as an index.
        if (!(dLargestWidth >= 0.0))
            throw KxuRuntimeError("dLargestWidth >= 0.0", __FILE__, __LINE__);
        // Takes the axis that is left over; h = 2 and o = 0 give w = 1.
        int w = 0;
        while (w < 3 && (w == h || w == o))
            ++w;
        if (!(w < 3))
            throw KxuRuntimeError("iAx<3", __FILE__, __LINE__);

        double Q0[3], Q1[3];
        for (int k = 0; k < 3; ++k) {
            Q0[k] = aadP[0][k];
            Q1[k] = aadP[1][k];
        }
        // Drops the slant of the S-edge so that the two points differ along o only. The ends (0,
        // 5, 1) and (10, 5.2, 1) both get 5 on axis 1, and both then move to the level of the
        // first S-face.
        Q1[w] = Q0[w];
        Q0[h] = Q1[h] = aadL[0][h];
        double dStep = 0.0;
        // A position found from the neighbour of the second ST-edge takes precedence; otherwise
        // the wall stays at the first end point's coordinate.
        if (st_DetermineStepLocationByNeighbor(aadP, zSTEdge.apz[1], w, &dStep) == 0)
            Q0[w] = Q1[w] = dStep;

        double e = 0.0;
        if (ax_GetTolByIndex(5, &e) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // A run shorter than the tolerance gives no usable edge, and it is turned down before the
        // builder makes anything.
        if (st_Distance(Q0, Q1) < e)
            return -1;

        StWallBuilder zBuild(pzBody, nDigit);
        // Slots 0 and 2 are the edges on the first and second level, 1 joins them at Q1 and 3 at
        // Q0. The loop walks Q0, Q1, Q3, Q2, so edge 2, made from Q2 to Q3, runs against it. A
        // slot left null stands for a side that has shrunk to a point.
        AX_ELEMENT* apzEdge[4] = {nullptr, nullptr, nullptr, nullptr};
        apzEdge[0] = zBuild.Edge(Q0, Q1);
        int32_t iE0 = 0;
        if (ax_getidx(apzEdge[0], &iE0) != 0)
            AX_RAISE("ax_getidx");
        // bSkipEdgeId holds back only the edge ids on the ST-edges; the link between the S-edge
        // and its face is written in either case.
        if (!bSkipEdgeId && st_SetSTEdgeEdgeIdInApxBody(zSTEdge.apz[0], iE0) != 0)
            AX_RAISE("st_SetSTEdgeEdgeIdInApxBody");
        AX_ELEMENT* W0 = zBuild.Vertex(Q0);
        AX_ELEMENT* W1 = zBuild.Vertex(Q1);
        StWallBuilder::Attach(apzEdge[0], W0, W1);

        // With a tolerance of 0.01, levels 5.0 and 5.005 count as one. This way out returns 0
        // while *ppzFace stays null, so a caller must test the face and not just the return code.
        if (std::fabs(aadL[0][h] - aadL[1][h]) < e) {
            // Both S-faces at one level: no wall, one edge for both sides.
            if (!bSkipEdgeId && st_SetSTEdgeEdgeIdInApxBody(zSTEdge.apz[1], iE0) != 0)
                AX_RAISE("st_SetSTEdgeEdgeIdInApxBody");
            return 0;
        }
        double Q2[3], Q3[3];
        // Copies the points that Edge has already rounded, so the upper and lower corners differ
        // along h only and the joining sides are parallel to that axis.
        for (int k = 0; k < 3; ++k) {
            Q2[k] = Q0[k];
            Q3[k] = Q1[k];
        }
        Q2[h] = Q3[h] = aadL[1][h];
        // The length is tested again because rounding may have shortened a run that passed the
        // first test.
        if (st_Distance(Q2, Q3) < e)
            return -1;
        apzEdge[2] = zBuild.Edge(Q2, Q3);
        int32_t iE2 = 0;
        if (ax_getidx(apzEdge[2], &iE2) != 0)
            AX_RAISE("ax_getidx");
        if (!bSkipEdgeId && st_SetSTEdgeEdgeIdInApxBody(zSTEdge.apz[1], iE2) != 0)
            AX_RAISE("st_SetSTEdgeEdgeIdInApxBody");
        AX_ELEMENT* W2 = zBuild.Vertex(Q2);
        AX_ELEMENT* W3 = zBuild.Vertex(Q3);
        StWallBuilder::Attach(apzEdge[2], W2, W3);

        // Levels that differed before rounding can meet afterwards, as when 5.006 and 5.014 both
        // become 5.01. The two vertices are then merged in place of an edge without length, and
        // the slot stays null.
        if (st_Distance(Q1, Q3) < e) {
            if (ax_mrgvtx(W1, &W3) != 0)
                AX_RAISE("ax_mrgvtx");
        } else {
            apzEdge[1] = zBuild.Edge(Q1, Q3);
            StWallBuilder::Attach(apzEdge[1], W1, W3);
        }
        if (st_Distance(Q2, Q0) < e) {
            if (ax_mrgvtx(W2, &W0) != 0)
                AX_RAISE("ax_mrgvtx");
        } else {
            apzEdge[3] = zBuild.Edge(Q2, Q0);
            StWallBuilder::Attach(apzEdge[3], W2, W0);
        }

        // Q0 and Q3 are opposite corners, so their midpoint is the centre of the wall: (0, 5, 0)
        // and (10, 5, 4) give (5, 5, 2).
        double adOrigin[3], adU[3] = {0, 0, 0}, adW[3] = {0, 0, 0}, adV[3];
        for (int k = 0; k < 3; ++k)
            adOrigin[k] = (Q3[k] + Q0[k]) / 2;
        zBuild.Round(adOrigin);
        adU[o] = 1.0;
        adW[w] = 1.0;
        // v is w cross u, which makes u cross v equal the wall normal. For o = 0 and w = 1, u is
        // (1, 0, 0), the normal (0, 1, 0) and v (0, 0, -1).
        adV[0] = adW[1] * adU[2] - adW[2] * adU[1];
        adV[1] = adW[2] * adU[0] - adW[0] * adU[2];
        adV[2] = adW[0] * adU[1] - adW[1] * adU[0];
        // Each range reaches twice the full side length to both sides of the centre. A run of 10
        // lies at -5 to 5 on a surface from -20 to 20, so the trimming edges stay well inside even
        // after the centre has been rounded.
        const double dU = 2.0 * std::fabs(Q1[o] - Q0[o]);
        const double dV = 2.0 * std::fabs(aadL[1][h] - aadL[0][h]);
        StWallPlane zPlane;
        if (ac_CreatePlane(adOrigin, adU, adV, adW, -dU, dU, -dV, dV, &zPlane.pzPlane) != 0)
            AX_RAISE("ac_CreatePlane");
        if (gm_CnvPlaneToNURB(zPlane.pzPlane, &zPlane.pzSurface) != 0)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_cresrf(0, 0, 0, -1, 0, zPlane.pzSurface, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_cresrf");
        int iTsId = 0;
        if (ax_mxtsid2(&iTsId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iTsId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        int32_t iMaxFace = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &iMaxFace) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_addfac2(nullptr, pzTSur, iMaxFace + 1, 0, 0, 1, 1, 0, -1, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_addfac2");
        std::vector<AX_ELEMENT*> vLoop;
        // Merged sides left their slot null and must not reach the loop; the remaining edges keep
        // their order round the wall.
        for (AX_ELEMENT* pzEdge : apzEdge)
            if (pzEdge != nullptr)
                vLoop.push_back(pzEdge);
        if (st_CreateTrimmingLoop4Face(static_cast<int>(vLoop.size()), vLoop.data(), pzFace) != 0)
            AX_RAISE("st_CreateTrimmingLoop4Face");
        // A face that does not pass is removed together with its edges before its id is recorded
        // on the S-edge, and *ppzFace still holds the null set at the start.
        if (st_MakeFaceValid(pzFace) != 0) {
            sp_RemoveFaceAndRelatedEdge(&pzFace);
            return -1;
        }
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        // The approximation finds the wall through these records: a record
        // that cannot be written is a failure, never a silent success.
        int32_t iFaceId = 0;
        if (ax_getidx(pzFace, &iFaceId) != 0)
            AX_RAISE("ax_getidx");
        // This is the id that the search at the top of the function reads on the next call. The
        // record on the face below points the other way, from the wall to its S-edge.
        if (st_SetSEdgeFaceIdInApxBody(m_pzSEdge, iFaceId) != 0)
            AX_RAISE("st_SetSEdgeFaceIdInApxBody");
        int32_t iSEdgeId = 0;
        if (ax_getidx(m_pzSEdge, &iSEdgeId) != 0)
            AX_RAISE("ax_getidx");
        if (st_SetFaceOrgElementInfo(pzFace, ST_ORG_TYPE_SEDGE, iSEdgeId) != 0)
            AX_RAISE("st_SetFaceOrgElementInfo");
        // The wall gets the mark only if both S-faces belong to a wall face group. The marking
        // call comes last in the condition, so it does not run otherwise, and a nonzero result
        // from it raises.
        if (IsSFaceOfWallFaceGroup(apzSFace[0]) && IsSFaceOfWallFaceGroup(apzSFace[1]) &&
            MarkPlane4WallFace(pzFace) != 0)
            AX_RAISE("MarkPlane4WallFace");
        return 0;
    });
}

} // namespace vuq
