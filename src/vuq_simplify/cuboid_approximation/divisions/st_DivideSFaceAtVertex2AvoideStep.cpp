/*
 * Splits a non-planar face at a vertex where two of three edges run on in line and the third ends
 * against them. The entry function finds the continuing pair by angle, picks the face that borders
 * both edges of that pair, and stops early when the face is fillet-related, planar or not a
 * target. It then takes the vertex's parameters on the surface, lets the direction function
 * compare one continuing edge with the surface derivatives, and breaks the face along the chosen
 * iso-parameter line. A fillet mark is read before the break and put on the pieces after it.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStep.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_FitDividingParameters2Vertex.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

const double ST_PI = 3.14159265358979323846;
// Two edges continue each other when they meet within 5 degrees of straight
// (or turn back within 5 degrees).
const double ST_CONTINUING_ANGLE = 0.08726646259971647;
enum : int { ST_SURFACE_PLANE = 1 };

// Owns an array that a library call allocates through &ad. Copying is disabled because two owners
// would free the same block.
struct StParams {
    int32_t n = 0;
    double* ad = nullptr;
    StParams() = default;
    StParams(const StParams&) = delete;
    StParams& operator=(const StParams&) = delete;
    ~StParams()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

int32_t st_Id(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Both ends of the range count, so it does not matter which way each edge direction points: 3 and
// 177 degrees pass, 90 does not.
bool st_IsContinuing(double dAngle)
{
    return dAngle < ST_CONTINUING_ANGLE || std::fabs(ST_PI - dAngle) < ST_CONTINUING_ANGLE;
}

} // namespace

// Judges the edge by its tangent at the vertex, not by its chord, so a curved edge is measured
// where the cut begins. A vertex that is not the edge's start is taken to be its end, so the
// caller must pass an edge that touches the vertex.
int st_DecideParameter2Divide(AX_ELEMENT* pzFace, const double adUv[2], AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                              int* peDivPar)
{
    return KXU_GUARD_RC("st_DecideParameter2Divide", 99, [&] {
        AX_CHECK(peDivPar);
        AX_CHECK(pzFace != nullptr && adUv != nullptr && pzVertex != nullptr && pzEdge != nullptr);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        double adP0[3], adP1[3], adD0[3], adD1[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adP0, adP1, adD0, adD1) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        const double* const adTangent = pzStart == pzVertex ? adD0 : adD1;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adPt[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, adUv[0], adUv[1], pzSurface, adPt, adSu, adSv) != 0)
            AX_RAISE("ax_sfvect");
        // How far from perpendicular the edge runs to a derivative: 0 across
        // it, pi / 2 along it.
        auto alongness = [&](const double* adD) {
            // Measuring from a right angle makes the sense of the tangent irrelevant: 10 and 170
            // degrees both give 80. With 10 degrees to the u derivative and 85 to the v derivative
            // the values are 80 and 5, which selects 0; a tie selects 1.
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], adTangent, adD, &dAngle) != 0)
                AX_RAISE("hxVecRad");
            return std::fabs(0.5 * ST_PI - std::fabs(dAngle));
        };
        *peDivPar = alongness(adSu) > alongness(adSv) ? 0 : 1;
        return 0;
    });
}

int st_DivideSFaceAtVertex2AvoideStep(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzVertex,
                                      const std::set<int32_t>* psTargetFace, std::set<int32_t>* psDividedVertex)
{
    return KXU_GUARD_RC("st_DivideSFaceAtVertex2AvoideStep", 99, [&] {
        AX_CHECK(pzOpt != nullptr && pzVertex != nullptr && psTargetFace != nullptr && psDividedVertex != nullptr);
        qfarr::ElementList zEdge;
        if (ax_GetVertexAllEdge(pzVertex, &zEdge.n, zEdge.a.Out()) != 0)
            AX_RAISE("ax_GetVertexAllEdge");
        // Any other edge count is an ordinary case and returns 0, so the caller goes on without
        // clearing or logging anything.
        if (zEdge.Count() != 3)
            return 0;
        int iFirst = -1, iSecond = -1;
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                AX_ELEMENT* pzCommon = nullptr;
                double dAngle = 0.0;
                if (ax_CheckAngleBetweenEdges(zEdge.a[i], zEdge.a[j], &pzCommon, &dAngle) != 0)
                    AX_RAISE("ax_CheckAngleBetweenEdges");
                if (!st_IsContinuing(dAngle))
                    continue;
                // Keeping a single pair matters because the face is chosen by that pair; with two
                // pairs the choice would be ambiguous.
                if (iFirst >= 0)
                    return -1;  // two continuing pairs: no T
                iFirst = i;
                iSecond = j;
            }
        }
        if (iFirst < 0)
            return -1;
        AX_ELEMENT* const pzRefEdge = zEdge.a[iFirst];

        qfarr::ElementList zVertexFace;
        if (ax_GetVertexAllFace(pzVertex, &zVertexFace.n, zVertexFace.a.Out()) != 0)
            AX_RAISE("ax_GetVertexAllFace");
        if (zVertexFace.Count() != 3)
            return -1;
        // Counts how many of the two continuing edges border each face. With edges A and B in line
        // and C ending on them, the face opposite C is met through both A and B and reaches 2,
        // while the faces on either side of C are met once each.
        std::map<AX_ELEMENT*, int> mUses;
        for (const int k : {iFirst, iSecond}) {
            qfarr::ElementList zFace;
            if (ax_GetEdgeAllFace(zEdge.a[k], &zFace.n, zFace.a.Out()) != 0)
                AX_RAISE("ax_GetEdgeAllFace");
            for (int f = 0; f < zFace.Count(); ++f)
                ++mUses[zFace.a[f]];
        }
        AX_ELEMENT* pzFace = nullptr;
        for (int f = 0; f < zVertexFace.Count() && pzFace == nullptr; ++f)
            if (mUses[zVertexFace.a[f]] >= 2)
                pzFace = zVertexFace.a[f];
        if (pzFace == nullptr)
            return -1;
        if (IsFilletRelatedFace(pzFace))
            return 0;
        // The stored identification is the second chance for a face whose own id is not in the
        // set, such as a piece of a target that carries the identification written when the
        // targets were collected. A failed lookup counts as "not a target", not as an error.
        if (psTargetFace->count(st_Id(pzFace)) == 0) {
            int32_t iStored = 0;
            if (ax_GetElementStoredId(pzFace, &iStored) != 0 || psTargetFace->count(iStored) == 0)
                return 0;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType == ST_SURFACE_PLANE)
            return -1;

        // Only the parameters are used from here on; the gap distance does not influence the cut.
        double dGap = 0.0, adUv[2] = {0, 0};
        if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        int eDir = 0;
        if (st_DecideParameter2Divide(pzFace, adUv, pzVertex, pzRefEdge, &eDir) != 0)
            AX_RAISE("st_DecideParameter2Divide");
        // The vertex's parameter in the cut direction is the single candidate. The thinning may
        // reject it, which is different from failing.
        std::vector<double> vCandidate{adUv[eDir]};
        std::vector<double> vCut;
        StParams zParam;
        if (st_GetDecimatedDivParam(pzFace, eDir, &vCandidate, pzOpt->m_dTolDeviation, &zParam.n, &zParam.ad, false,
                                    true) != 0) {
            // The thinning failed: the vertex's own parameter still cuts.
            vCut.push_back(adUv[eDir]);
        } else {
            // Nothing survived the thinning, so the face stays whole and the vertex is not
            // recorded as divided.
            if (zParam.n <= 0)
                return 0;
            vCut.assign(zParam.ad, zParam.ad + zParam.n);
        }
        psDividedVertex->insert(st_Id(pzVertex));
        int iFilletKind = 0;
        // Read while the face is still whole, because after the break only the pieces are worked
        // on.
        const bool bMarked = st_IsFaceRelatedToFilletByAttr(pzFace, &iFilletKind) && iFilletKind != 0;

        const int nCut = static_cast<int>(vCut.size());
        qfarr::ElementList zPiece;
        // The same array is passed for both directions and the counts decide which one applies:
        // eDir 0 cuts at nCut values of u and none of v, eDir 1 the reverse.
        if (ax_BreakFace2(pzFace, eDir == 0 ? nCut : 0, vCut.data(), eDir == 1 ? nCut : 0, vCut.data(), &zPiece.n,
                          zPiece.a.Out()) != 0)
            AX_RAISE("ax_BreakFace2");
        if (bMarked)
            for (int k = 0; k < zPiece.Count(); ++k)
                if (st_MarkFaceRelatedToFillet(pzOpt, zPiece.a[k], iFilletKind) != 0)
                    AX_RAISE("st_MarkFaceRelatedToFillet");
        return 0;
    });
}
