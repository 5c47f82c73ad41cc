/*
 * Classifies how smoothly two faces meet along an edge and tests whether a new curve or surface
 * would keep tangency there. ax_CheckEdgeOfGXContinuousFaces computes the class and stores it as a
 * mark on the edge; ax_GetAllG1EdgeInFace uses it to list a face's smooth edges with the faces
 * beyond them. The keep tests lead to st_CheckNewGeometry2KeepG1Continuity, which measures the
 * angle between the two surfaces along the curve. Angle tolerances come in degrees and are turned
 * into radians for the comparison. In the keep tests a negative code means that there is no
 * answer, a positive one a failure.
 */
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"

#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_list/ax_DoForAll.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <utility>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_CONT_RC_ANGLE = 1, AX_CONT_RC_EXCEPTION = 99 };

enum : int {
    AX_G1_RC_NULL = 1,
    AX_G1_RC_EDGES = 11,
    AX_G1_RC_ALLOC_EDGES = 12,
    AX_G1_RC_ALLOC_FACES = 13,
    AX_G1_RC_CONTINUITY = 21,
    AX_G1_RC_FACES = 22,
    AX_G1_RC_TOPOLOGY = 23,
};

enum : int {
    AX_TANGENT_RC_NULL = 1,
    AX_TANGENT_RC_VERTEX = 11,
    AX_TANGENT_RC_GEOMETRY = 12,
    AX_TANGENT_RC_GAP1 = 21,
    AX_TANGENT_RC_GAP2 = 22,
    AX_TANGENT_RC_DIRECTION = 23,
    AX_TANGENT_RC_SURFACE = 24,
    AX_TANGENT_RC_ANGLE = 31,
};

// Codes 2 and 3 come from st_ReadTolerances, and ax_CheckNewNbcKeepContinuity picks the logged
// name by them, so they have to stay nonzero and distinct.
enum : int {
    AX_NEWNBC_RC_NULL = 1,
    AX_NEWNBC_RC_TOLERANCES = 2,
    AX_NEWNBC_RC_ANGLE_TOL = 3,
    AX_NEWNBC_RC_CONTINUITY = 11,
    AX_NEWNBC_RC_FACES = 12,
    AX_NEWNBC_RC_TANGENT = 13,
};

const int AX_TOL_ANGLE = 3;
const int AX_TOL_COINCIDENCE = 0;
// Radians per degree; a tolerance of 0.5 becomes about 0.00873 before it is compared with a
// measured angle.
const double s_dDegree = 0.017453292519943295;

// Which uv-curves the direction test compares.
enum class st_DirTest { TwoFaces, MergeFace };

struct st_Tolerances {
    double adTol[3] = {0.0, 0.0, 0.0};
    double dAngle = 0.0;
    double dCoinc = 0.0;
};

// The current model's calculation tolerances, angle and coincidence
// tolerances; the code of the part that could not be read, else 0.
int st_ReadTolerances(st_Tolerances* pz)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetModelCalcTolerances(pzModel, pz->adTol) != 0)
        return AX_NEWNBC_RC_TOLERANCES;
    if (ax_GetModelTolerance(pzModel, AX_TOL_ANGLE, &pz->dAngle) != 0 ||
        ax_GetModelTolerance(pzModel, AX_TOL_COINCIDENCE, &pz->dCoinc) != 0)
        return AX_NEWNBC_RC_ANGLE_TOL;
    return 0;
}

// Whether the two uv-curves run in different directions along the edge: 1
// or 0; -1 when the edge has not the uv-curves the test needs.
int st_IsEdgeWithSameDirFaces(st_DirTest eTest, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                              int* pbDifferent)
{
    // The return code tells whether there is an answer, and *pbDifferent holds it: 0 with
    // *pbDifferent set to 1 or 0, 1 when a lookup fails, -1 when the number of uv-curves does not
    // fit the test. *pbDifferent is left alone in the last two cases.
    std::vector<AX_ELEMENT*> vUvc;
    if (!vuq::st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return 1;
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    if (eTest == st_DirTest::TwoFaces) {
        if (vUvc.size() != 2)
            return -1;
        apzUvc[0] = vUvc[0];
        apzUvc[1] = vUvc[1];
        // Face 1 takes its own uv-curve when the two are not the same face.
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        // The owning face is found by going up from uv-curve to loop to face; when a step fails,
        // the list's order is kept. On a seam both uv-curves lie on face 1, so nothing is swapped.
        if (ax_GetParentElement(apzUvc[0], AX_LIST_LOOP_UVC, &pzLoop) == 0 && pzLoop != nullptr &&
            ax_GetParentElement(pzLoop, AX_LIST_FACE_LOOP, &pzFace) == 0 && pzFace != pzFace1)
            std::swap(apzUvc[0], apzUvc[1]);
    } else {
        // The edge has to carry a third uv-curve besides those of the two faces, so the position
        // in the list does not tell them apart and both faces are asked for their own.
        if (vUvc.size() != 3)
            return -1;
        if (ax_GetUvcFromFaceAndEdge(pzFace1, pzEdge, &apzUvc[0]) != 0 ||
            ax_GetUvcFromFaceAndEdge(pzFace2, pzEdge, &apzUvc[1]) != 0)
            return 1;
    }
    int aiDir[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_getdir(apzUvc[i], &aiDir[i]) != 0)
            return 1;
    *pbDifferent = aiDir[0] != aiDir[1] ? 1 : 0;
    return 0;
}

const NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    // A null at one step gives null at the end. The pointer still belongs to the brep surface:
    // users here read or copy it and do not free it.
    KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    return pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
}

// The distance within which the surfaces must stay along the edge when the
// mode asks for the check: the model's coincidence tolerance (negative when
// it cannot be read, which every distance exceeds).
double st_DistanceOf(int iMode)
{
    double d = -1.0;
    if (iMode != 0 && ax_GetModelTolerance(ax_GetModel(), AX_TOL_COINCIDENCE, &d) != 0)
        d = -1.0;
    return d;
}

// The tangent test shared by the public forms (see the header).
int st_CheckNewGeometry2KeepG1Continuity(const char* acName, const double adTol[3], int iMode, double dDistance,
                                         double dAngleTol,
                                         st_DirTest eTest, AX_ELEMENT* pzEdge, NW_CURVE* pzCurve,
                                         AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, NF_SURFACE* pzSurface1,
                                         int* pbFlagClear, int* pbKeep)
{
    // Once pbKeep is known to be valid it is set to 0, so a failing or undecided call reads as not
    // kept.
    if (pbKeep == nullptr)
        return ax_Fail(acName, AX_TANGENT_RC_NULL, "NULL pointer");
    *pbKeep = 0;
    // The start vertex supplies the starting point: its parameters on both faces are found below
    // and go into the angle check as adUv1 and adUv2. An edge without a start vertex is therefore
    // refused.
    KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    AX_ELEMENT* pzVertex = pz.IsNull() ? nullptr : vuq::st_HandleOf(pz->GetStartVertex());
    if (pzVertex == nullptr)
        return ax_Fail(acName, AX_TANGENT_RC_VERTEX, "ax_GetEdgeStartVertex");
    // A candidate curve takes precedence over the edge's own, which lets a caller test a
    // replacement before it is stored.
    const NW_CURVE* pzUsed = pzCurve;
    if (pzUsed == nullptr && !pz->GetCurve().IsNull())
        pzUsed = pz->GetCurve()->GetCurveForVuqInternalUse();
    if (pzUsed == nullptr)
        return ax_Fail(acName, AX_TANGENT_RC_GEOMETRY, "ax_GetEdgeGeometryPtr");
    double dGap = 0.0, adUv1[2] = {0.0, 0.0}, adUv2[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace1, &dGap, adUv1) != 0)
        return ax_Fail(acName, AX_TANGENT_RC_GAP1, "ax_GetVertexSurfGap2");
    if (ax_GetVertexSurfGap2(pzVertex, pzFace2, &dGap, adUv2) != 0)
        return ax_Fail(acName, AX_TANGENT_RC_GAP2, "ax_GetVertexSurfGap2");

    int bDifferent = 0;
    const int iDir = st_IsEdgeWithSameDirFaces(eTest, pzEdge, pzFace1, pzFace2, &bDifferent);
    // Passed on without a log entry, because an edge whose uv-curve count does not fit is
    // undecided and not broken. st_CheckFaceKeepsG1 skips such an edge, whereas
    // ax_CheckNewNbcKeepContinuity treats it as a failure.
    if (iDir < 0)
        return -1;
    if (iDir > 0)
        return ax_Fail(acName, AX_TANGENT_RC_DIRECTION, "st_IsEdgeWithSameDirFaces");
    const NF_SURFACE* pzS1 = pzSurface1 != nullptr ? pzSurface1 : st_SurfaceOf(pzFace1);
    const NF_SURFACE* pzOwn2 = st_SurfaceOf(pzFace2);
    if (pzS1 == nullptr)
        return ax_Fail(acName, AX_TANGENT_RC_SURFACE, "ax_GetFaceSurfGeometryPtr");
    // Face 2's surface as it meets face 1: as it is when the uv-curves run
    // against each other, transposed (normal reversed) when they run alike.
    NF_SURFACE* pzS2 = nullptr;
    // Holds the address of pzS2 and not its value, since the copy is made later; the destructor
    // then frees it on the error returns as well.
    struct Free {
        NF_SURFACE** pp;
        ~Free() { nfFreNbf(pp); }
    } zFree{&pzS2};
    if (pzOwn2 == nullptr)
        return ax_Fail(acName, AX_TANGENT_RC_DIRECTION, "ax_CopyFaceSurfGeometry");
    if (bDifferent != 0) {
        if (nfCpyNbf(pzOwn2, &pzS2) != 0)
            return ax_Fail(acName, AX_TANGENT_RC_DIRECTION, "ax_CopyFaceSurfGeometry");
    } else {
        // Transposing exchanges u and v, which flips the cross product of the two derivatives and
        // with it the normal. The parameters of the vertex have to follow: (0.2, 0.7) becomes
        // (0.7, 0.2).
        if (nfTrpNbf(pzOwn2, &pzS2) != 0)
            return ax_Fail(acName, AX_TANGENT_RC_SURFACE, "nfTrpNbf");
        std::swap(adUv2[0], adUv2[1]);
    }
    // The mode asks for the distance check: feet farther apart than the
    // coincidence tolerance set the status flag and give a negative answer.
    int bApart = 0;
    double dMinAngle = 0.0, dMaxAngle = 0.0;
    const int iRc = gm_CheckAngleBetweenSurfaces3(adTol, dAngleTol, pzUsed, pzS1, pzS2, iMode, dDistance, adUv1,
                                                  adUv2, &bApart, &dMinAngle, nullptr, nullptr, &dMaxAngle, nullptr,
                                                  nullptr);
    // A negative code with bApart set is an accepted result. *pbKeep still follows dMaxAngle in
    // that case, so a caller that asked for the distance has to look at *pbFlagClear as well. The
    // angle comparison is strict: with a tolerance of 1 degree, about 0.01745, a largest angle of
    // 0.01 keeps tangency and 0.02 does not.
    if (iRc != 0 && !(iRc < 0 && bApart != 0))
        return ax_Fail(acName, AX_TANGENT_RC_ANGLE, "gm_CheckAngleBetweenSurfaces3");
    *pbKeep = dAngleTol * s_dDegree > dMaxAngle ? 1 : 0;
    if (pbFlagClear != nullptr)
        *pbFlagClear = bApart == 0 ? 1 : 0;
    return 0;
}

// Travels through the face walk as a 64-bit integer holding its address, so it has to outlive the
// walk. bKeep starts at 1 and is set to 0 by the first edge that loses tangency.
struct st_NbfData {
    NF_SURFACE* pzSurface;
    st_Tolerances zTol;
    int bKeep;
};

// Called per face of the surface: 0 goes on to the next face, -1 ends the walk early with the
// answer in bKeep, and a positive code reports a failure.
int st_CheckFaceKeepsG1(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "ax_CheckNewNbfKeepContinuity";
    st_NbfData& zData = *reinterpret_cast<st_NbfData*>(lData);
    st_ElementArray zEdge, zNeighbour;
    int nEdge = 0;
    // One count covers both arrays, since edge i and neighbour i belong together; it is written
    // into both so that their sizes agree with what was filled.
    if (ax_GetAllG1EdgeInFace(zData.zTol.adTol, zData.zTol.dAngle, pzFace, &nEdge, zEdge.Out(), zNeighbour.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllG1EdgeInFace");
    *zEdge.Count() = nEdge;
    *zNeighbour.Count() = nEdge;
    for (int i = 0; i < zEdge.Size(); ++i) {
        int bKeep = 0;
        // Mode 0 leaves out the distance check, and the face being walked is passed as face 1, the
        // one that gets the candidate surface.
        const int iRc = ax_CheckNewSurface2KeepG1Continuity(0, zData.zTol.adTol, zData.zTol.dAngle, zEdge[i], pzFace,
                                                            zNeighbour[i], zData.pzSurface, nullptr, &bKeep);
        if (iRc > 0)
            return ax_Fail(acName, 12, "ax_CheckNewSurface2KeepG1Continuity");
        if (iRc == 0 && bKeep == 0) {
            zData.bKeep = 0;
            return -1; // stops the walk
        }
    }
    return 0;
}

} // namespace

// iLevel limits the work: up to 1 a fresh computation stops at G1, above 1 a tangent edge is also
// tested for G2. Unknown is answered with 0 and without a mark for a degenerate edge, for an edge
// without exactly two uv-curves and when the angle check gives no answer.
int ax_CheckEdgeOfGXContinuousFaces(const double adTol[3], double dAngleTol, double dCoincTol, double dG2Tol,
                                    AX_ELEMENT* pzEdge, int iLevel, int* piContinuity)
{
    static const char* const acName = "ax_CheckEdgeOfGXContinuousFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CONT_RC_EXCEPTION), [&] {
        AX_CHECK(piContinuity != 0);
        *piContinuity = AX_CONTINUITY_UNKNOWN;
        if (Ax_IsEdgeDegenCurve(pzEdge))
            return 0;
        int iStored = AX_CONTINUITY_UNKNOWN;
        if (ax_GetEdgeOfGXContinuousFaces(pzEdge, &iStored) != 0)
            AX_RAISE("ax_GetEdgeOfGXContinuousFaces");
        // A stored class ends the call here, whatever tolerances and iLevel are passed: an edge
        // marked G1 at level 1 is answered with G1 at level 2, too.
        if (iStored >= 0) {
            *piContinuity = iStored;
            return 0;
        }
        int nUvc = 0;
        if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, nullptr) != 0 || nUvc != 2)
            return 0;
        int32_t nKeep = 0;
        // The height of the error stack is remembered so that messages from an undecided angle
        // check can be removed without touching older ones.
        erGetNum(&nKeep);
        int bExceeded = 0, iEarly = 0;
        double dMinAngle = 0.0, dMinParam = 0.0, dMaxAngle = 0.0, dMaxParam = 0.0;
        const int iRc = ax_CheckAngleBetweenSurfaces5(adTol, -1.0, dAngleTol, pzEdge, 1, 1, dCoincTol, &bExceeded,
                                                      &iEarly, &dMinAngle, &dMinParam, nullptr, &dMaxAngle,
                                                      &dMaxParam, nullptr);
        if (iRc < 0) {
            // No answer is no failure: nothing is stored.
            erClearTo(nKeep);
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, AX_CONT_RC_ANGLE, "ax_CheckAngleBetweenSurfaces5");
        // The early result: the sampling met a sample beyond the angle
        // tolerance and stopped there, leaving the angles unset.
        int iContinuity = AX_CONTINUITY_NONE;
        // Equality still counts as tangent here, unlike in the keep test, where the angle has to
        // be smaller than the tolerance.
        if (iEarly == 0 && dMaxAngle <= dAngleTol * s_dDegree) {
            iContinuity = AX_CONTINUITY_G1;
            if (iLevel > 1) {
                double dG2MinParam = 0.0, dG2MinDiff = 0.0, dG2MaxParam = 0.0, dG2MaxDiff = 0.0;
                if (ax_CheckG2BetweenFaces(adTol, dAngleTol, pzEdge, &dG2MinParam, &dG2MinDiff, &dG2MaxParam,
                                           &dG2MaxDiff) != 0)
                    AX_RAISE("ax_CheckG2BetweenFaces");
                if (dG2Tol > dG2MaxDiff)
                    iContinuity = AX_CONTINUITY_G2;
            }
        }
        if (ax_MarkEdgeOfGXContinuousFaces(pzEdge, iContinuity) != 0)
            AX_RAISE("ax_MarkEdgeOfGXContinuousFaces");
        *piContinuity = iContinuity;
        return 0;
    });
}

// On success the two parallel arrays, with *pnEdge filled entries, pass to the caller. They are
// handed over at the very end, so a failure after the null check leaves null arrays and a count of
// 0.
int ax_GetAllG1EdgeInFace(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace, int* pnEdge,
                          AX_ELEMENT*** papzEdge, AX_ELEMENT*** papzNeighbour)
{
    static const char* const acName = "ax_GetAllG1EdgeInFace";
    if (adTol == nullptr || pnEdge == nullptr || papzEdge == nullptr || papzNeighbour == nullptr)
        return ax_Fail(acName, AX_G1_RC_NULL, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    *papzNeighbour = nullptr;
    st_ElementArray zAll;
    if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull() ||
        ax_CollectAllEdgeInFace(pzFace, zAll.Count(), zAll.Out()) != 0)
        return ax_Fail(acName, AX_G1_RC_EDGES, "ax_CollectAllEdgeInFace");
    st_ElementArray zEdge, zNeighbour;
    if (!zEdge.Allocate(zAll.Size()))
        return ax_Fail(acName, AX_G1_RC_ALLOC_EDGES, "ax_calloc");
    if (!zNeighbour.Allocate(zAll.Size()))
        return ax_Fail(acName, AX_G1_RC_ALLOC_FACES, "ax_calloc");
    int n = 0;
    for (int i = 0; i < zAll.Size(); ++i) {
        int iContinuity = AX_CONTINUITY_UNKNOWN;
        // The level is 1, so the G2 tolerance of 0.0 is not used. An edge without a mark can get
        // one here as a side effect.
        if (ax_CheckEdgeOfGXContinuousFaces(adTol, dAngleTol, adTol[0], 0.0, zAll[i], 1, &iContinuity) != 0)
            return ax_Fail(acName, AX_G1_RC_CONTINUITY, "ax_CheckEdgeOfGXContinuousFaces");
        // Drops unknown and none; a stored G2 mark passes, as G2 includes tangency.
        if (iContinuity <= 0)
            continue;
        std::vector<AX_ELEMENT*> vFace;
        if (!vuq::st_EdgeFaces(zAll[i], &vFace, false))
            return ax_Fail(acName, AX_G1_RC_FACES, "ax_GetEdgeAllFace");
        AX_ELEMENT* pzNeighbour = nullptr;
        for (AX_ELEMENT* pz : vFace)
            if (pz != pzFace) {
                pzNeighbour = pz;
                break;
            }
        // No other face was found. When the list has two entries, both are this face and the edge
        // is its seam; another count does not describe an edge with two sides, so it is logged and
        // skipped.
        if (pzNeighbour == nullptr) {
            if (vFace.size() != 2) {
                ax_Warn(acName, AX_G1_RC_TOPOLOGY, "Topological inconsistency");
                continue;
            }
            pzNeighbour = pzFace; // a seam of the face
        }
        zEdge.Get()[n] = zAll[i];
        zNeighbour.Get()[n] = pzNeighbour;
        ++n;
    }
    *pnEdge = n;
    *papzEdge = zEdge.Detach();
    *papzNeighbour = zNeighbour.Detach();
    return 0;
}

int ax_CheckNewNbcKeepContinuity(AX_ELEMENT* pzEdge, NW_CURVE* pzCurve, int* pbKeep)
{
    static const char* const acName = "ax_CheckNewNbcKeepContinuity";
    if (pbKeep == nullptr)
        return ax_Fail(acName, AX_NEWNBC_RC_NULL, "NULL pointer");
    *pbKeep = 0;
    st_Tolerances zTol;
    if (const int iRc = st_ReadTolerances(&zTol))
        return ax_Fail(acName, iRc, iRc == AX_NEWNBC_RC_TOLERANCES ? "ax_GetTol" : "ax_GetTolByIndex");
    int iContinuity = AX_CONTINUITY_UNKNOWN;
    if (ax_GetEdgeOfGXContinuousFaces(pzEdge, &iContinuity) != 0)
        return ax_Fail(acName, AX_NEWNBC_RC_CONTINUITY, "ax_GetEdgeOfGXContinuousFaces");
    // The stored mark decides and nothing is computed: an edge that was not classified before
    // counts as having no continuity to lose, and the answer is 1.
    if (iContinuity <= 0) {
        *pbKeep = 1;
        return 0;
    }
    std::vector<AX_ELEMENT*> vFace;
    if (!vuq::st_EdgeFaces(pzEdge, &vFace, false))
        return ax_Fail(acName, AX_NEWNBC_RC_FACES, "ax_GetEdgeAllFace");
    if (vFace.size() != 2) {
        ax_ErrorPush(acName, -1, "It should be a manifold edge", __FILE__, __LINE__);
        return -1;
    }
    if (ax_CheckNewGeometry2KeepG1Continuity(zTol.adTol, zTol.dAngle, pzEdge, pzCurve, vFace[0], vFace[1], nullptr,
                                             pbKeep) != 0)
        return ax_Fail(acName, AX_NEWNBC_RC_TANGENT, "ax_CheckNewGeometry2KeepG1Continuity");
    return 0;
}

int ax_CheckNewNbfKeepContinuity(AX_ELEMENT* pzTSur, NF_SURFACE* pzSurface, int* pbKeep)
{
    static const char* const acName = "ax_CheckNewNbfKeepContinuity";
    if (pbKeep == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, AX_NEWNBC_RC_NULL, "NULL pointer");
    *pbKeep = 0;
    // bKeep begins at 1, so a surface whose faces have no tangent edge is answered with kept.
    st_NbfData zData{pzSurface, {}, 1};
    if (st_ReadTolerances(&zData.zTol) != 0 || vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur).IsNull())
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    // Negative codes are let through: -1 is the callback's early stop, and zData.bKeep then holds
    // 0.
    if (ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_CheckFaceKeepsG1, 1, reinterpret_cast<int64_t>(&zData)) > 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithData");
    *pbKeep = zData.bKeep;
    return 0;
}

int ax_CheckNewGeometry2KeepG1Continuity(const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                         NW_CURVE* pzCurve, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                         NF_SURFACE* pzSurface1, int* pbKeep)
{
    return st_CheckNewGeometry2KeepG1Continuity("ax_CheckNewGeometry2KeepG1Continuity", adTol, 0, 0.0, dAngleTol,
                                                st_DirTest::TwoFaces, pzEdge, pzCurve, pzFace1, pzFace2, pzSurface1,
                                                nullptr, pbKeep);
}

// Tests a candidate surface for face 1 along the edge's own curve; a nonzero iMode adds the
// distance check, whose result goes to *pbFlagClear.
int ax_CheckNewSurface2KeepG1Continuity(int iMode, const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                        AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, NF_SURFACE* pzSurface1,
                                        int* pbFlagClear, int* pbKeep)
{
    return st_CheckNewGeometry2KeepG1Continuity("ax_CheckNewSurface2KeepG1Continuity", adTol, iMode,
                                                st_DistanceOf(iMode), dAngleTol,
                                                st_DirTest::TwoFaces, pzEdge, nullptr, pzFace1, pzFace2, pzSurface1,
                                                pbFlagClear, pbKeep);
}

int ax_CheckNewSurface2KeepG1Continuity2(int iMode, const double adTol[3], double dAngleTol, AX_ELEMENT* pzEdge,
                                         NW_CURVE* pzCurve, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                         NF_SURFACE* pzSurface1, int* pbFlagClear, int* pbKeep)
{
    return st_CheckNewGeometry2KeepG1Continuity("ax_CheckNewSurface2KeepG1Continuity2", adTol, iMode,
                                                st_DistanceOf(iMode), dAngleTol,
                                                st_DirTest::TwoFaces, pzEdge, pzCurve, pzFace1, pzFace2, pzSurface1,
                                                pbFlagClear, pbKeep);
}

// Expects three uv-curves on the edge, so an ordinary edge with two gives -1. Both faces take part
// with their own surfaces, along the edge's own curve and without the distance check.
int ax_CheckG1ContinuityBetweenMergeFaceAndNeighbourFace(const double adTol[3], double dAngleTol,
                                                        AX_ELEMENT* pzEdge, AX_ELEMENT* pzMergeFace,
                                                        AX_ELEMENT* pzNeighbourFace, int* pbKeep)
{
    return st_CheckNewGeometry2KeepG1Continuity("ax_CheckG1ContinuityBetweenMergeFaceAndNeighbourFace", adTol, 0,
                                                0.0, dAngleTol, st_DirTest::MergeFace, pzEdge, nullptr, pzMergeFace,
                                                pzNeighbourFace, nullptr, nullptr, pbKeep);
}
