/*
 * Recognises wire cuts on a body in stages, each narrowing or widening sets of face pointers. The
 * seed check on the S-edges fills two shared sets, candidate faces and wire-cut UV curves; the
 * faces are then judged twice by how much of their height those curves span, the second time
 * against the survivors of the first. Surviving walls take in their fillets, are split into
 * connected groups, and each group is expanded, checked for free edges and recorded as an
 * attribute. Trouble with a single edge, face or group is logged and passed over, while a failed
 * body-wide query ends the run with 99.
 */
#include "vuq_simplify/hole_removal/qf_WireCutRecognition.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"
#include "vuq_simplify/hole_removal/qf_EmbeddedShapes.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

const int QF_RC_INTERNAL = 99;
const double QF_BOX_MESH_TOL[2] = {0.01, 10.0};
// A wall is selected when its corner edges span more than this share of
// its height.
const double QF_WIRE_CUT_HEIGHT_SHARE = 0.4;

// Codes of the recorded failures of the body run.
enum : int {
    // These codes only label entries passed to ax_ErrorClear. The body run itself returns 0 or 99,
    // so a caller cannot learn from the return value that one of these steps failed.
    QF_STEP_SEED = 4,
    QF_STEP_FILLET = 6,
    QF_STEP_EXPAND = 11,
    QF_STEP_ATTR = 12,
    QF_STEP_EMBEDDED = 13,
};

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Copies the pointers so that callers can use a range-for. The elements are not owned by the
// vector, and the array stays with the list object.
std::vector<AX_ELEMENT*> st_List(qfarr::ElementList& z)
{
    return std::vector<AX_ELEMENT*>(z.a.Get(), z.a.Get() + z.Count());
}

// Low and high along the direction; (1, -1) is empty.
struct st_Range {
    double dLow = 1.0;
    double dHigh = -1.0;
    bool bAny = false;
    void Add(double h)
    {
        // The first height must replace both ends instead of being compared with the starting
        // values: after Add(5) the range is 5 to 5, whereas min(1, 5) would have left a low end of
        // 1 that no point has.
        if (!bAny) {
            dLow = dHigh = h;
            bAny = true;
            return;
        }
        dLow = std::min(dLow, h);
        dHigh = std::max(dHigh, h);
    }
};

// An edge that may be the lowest or highest of a face.
struct st_EndEdge {
    AX_ELEMENT* pzEdge = nullptr;
    // Mean height of the edge's sampled points along the opening direction, the value by which
    // edges are ranked.
    double dAverage = 0.0;
    bool bWireCut = false;
};

// Whether the edge, not a wire-cut curve, rules the face out: concave, or
// bending concave on the side of another face. A failed test lets it pass.
bool st_IsEndEdgeConcave(const double adTol[3], double dAngle, const st_EndEdge& z, AX_ELEMENT* pzFace)
{
    if (z.pzEdge == nullptr || z.bWireCut)
        return false;
    int iConvex = 0, bSmooth = 0;
    int aiSign[2] = {0, 0};
    AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
    const int iRc = ax_CheckConvexConcave2(adTol, dAngle, z.pzEdge, &iConvex, apzUvc, &bSmooth, aiSign);
    if (iRc != 0) {
        ax_ErrorClear("st_IsFace4WireCutAttribute", iRc, "ax_CheckConvexConcave2", __FILE__, __LINE__);
        return false;
    }
    if (iConvex == -1)
        return true;
    // A sharp edge that is not concave is accepted here. Only a smooth edge goes on to the test of
    // the bending sign on each side.
    if (!bSmooth)
        return false;
    // The sign is read per UV curve, and a -1 counts only on the side of another face. With signs
    // {-1, 1} the edge rules the face out if the first curve lies on the neighbour, but not if it
    // lies on pzFace itself. An empty slot is skipped.
    for (int k = 0; k < 2; ++k) {
        if (apzUvc[k] == nullptr)
            continue;
        AX_ELEMENT* pzSide = nullptr;
        qfarr::Must(ax_GetUvcFace(apzUvc[k], &pzSide), "ax_GetUvcFace");
        if (pzSide != pzFace && aiSign[k] == -1)
            return true;
    }
    return false;
}

// The fillets around the S-faces of the faces (a face without S-face is
// passed over).
QfElementSet st_FilletsAround(const QfElementSet& zFaces)
{
    QfElementSet zOut;
    for (AX_ELEMENT* pzFace : zFaces) {
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetFaceSFace(pzFace, &pzSFace) != 0 || pzSFace == nullptr)
            continue;
        // The callee inserts straight into zOut, so fillets found before a failure stay in the
        // result and the remaining faces are still visited.
        const int iRc = st_AddFilletFaceAroundSFace(pzSFace, &zOut);
        if (iRc != 0)
            ax_ErrorClear("st_CheckAllGeneralHoleFeaturesInBody", QF_STEP_FILLET, "st_AddFilletFaceAroundSFace",
                          __FILE__, __LINE__);
    }
    return zOut;
}

} // namespace

bool qf_IsFaceWithNormalParallel2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("qf_IsFaceWithNormalParallel2Vector", false, [&]() -> bool {
        AX_CHECK(adDir != nullptr);
        double adNormal[3] = {0.0, 0.0, 0.0};
        qfarr::Must(qf_GetFaceRepresentativeNormalVectorWithCalc(pzFace, adNormal, nullptr),
                    "qf_GetFaceRepresentativeNormalVectorWithCalc");
        double adTol[3] = {0.0, 0.0, 0.0};
        qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
        double dAngle = 0.0;
        qfarr::Must(hxVecRad(adTol[1], adDir, adNormal, &dAngle), "hxVecRad");
        // The angle is in radians, and a normal against the direction gives a value near pi, hence
        // the second comparison. With a tolerance of 0.0175, an angle of 3.135 passes because pi
        // minus it is about 0.0066, while 1.57 fails both tests.
        dAngle = std::fabs(dAngle);
        return dAngle <= dAngleTol || std::fabs(M_PI - dAngle) <= dAngleTol;
    });
}

bool qf_IsSFaceWithNormalParallel2Vector(double dAngleTol, const double adDir[3], AX_ELEMENT* pzSFace)
{
    return KXU_GUARD_RC("qf_IsSFaceWithNormalParallel2Vector", false, [&]() -> bool {
        qfarr::ElementList zFaces;
        qfarr::AxArray<int> aeDir;
        qfarr::Must(ax_GetSFaceAllFace(pzSFace, &zFaces.n, zFaces.a.Out(), aeDir.Out()), "ax_GetSFaceAllFace");
        // Without this test an S-face with no faces would fall through the loop and be reported as
        // parallel.
        if (zFaces.Count() == 0)
            return false;
        // One face off the direction settles the answer. A face whose normal cannot be computed
        // also answers false, so it makes the whole S-face not parallel.
        for (int i = 0; i < zFaces.Count(); ++i)
            if (!qf_IsFaceWithNormalParallel2Vector(dAngleTol, adDir, zFaces.a[i]))
                return false;
        return true;
    });
}

bool st_IsFacesWithoutFreeEdge(const QfElementSet& zFaces)
{
    return KXU_GUARD_RC("st_IsFacesWithoutFreeEdge", false, [&]() -> bool {
        const std::vector<AX_ELEMENT*> vFace(zFaces.begin(), zFaces.end());
        qfarr::ElementList zEdges;
        qfarr::Must(ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &zEdges.n, zEdges.a.Out()),
                    "ax_CollectAllEdgeInFaces");
        // The count covers all faces on the edge, not just those in zFaces. Two neighbouring slot
        // walls therefore pass although the rest of the slot is not in the set, while a side of a
        // box without its top fails on the rim edge, which has one face.
        for (int i = 0; i < zEdges.Count(); ++i) {
            qfarr::ElementList zEdgeFaces;
            qfarr::Must(ax_GetEdgeAllFace(zEdges.a[i], &zEdgeFaces.n, zEdgeFaces.a.Out()), "ax_GetEdgeAllFace");
            if (zEdgeFaces.Count() < 2)
                return false;
        }
        return true;
    });
}

int st_PrepareMinMaxBox4FaceAllInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_PrepareMinMaxBox4FaceAllInBody", QF_RC_INTERNAL, [&]() -> int {
        qfarr::ElementList zFaces;
        qfarr::Must(ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &zFaces.n, zFaces.a.Out()), "ax_GetAllElement");
        for (AX_ELEMENT* pzFace : st_List(zFaces)) {
            // Each face has its own guard, so one that cannot be meshed does not stop the others,
            // and the function still returns 0. The box is stored as the last step, once the mesh
            // and its extent are known.
            KXU_GUARD_CLEAR("st_PrepareMinMaxBox4FaceAllInBody", "a face's box", [&] {
                qfarr::Must(ax_PrepareMeshForFace(QF_BOX_MESH_TOL, pzFace, nullptr), "ax_PrepareMeshForFace");
                AX_MESH* pzMesh = nullptr;
                if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
                    AX_RAISE("ax_GetFaceMesh");
                double adBox[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
                qfarr::Must(gm_CalcMMBoxFromMesh(pzMesh, adBox), "gm_CalcMMBoxFromMesh");
                // The flat box holds the low corner followed by the high corner, and the property
                // wants them as two rows. A slot wall at x = 3 gives {3, 3.5, 0, 3, 4.5, 4},
                // stored as {3, 3.5, 0} and {3, 4.5, 4}.
                const double aadBox[2][3] = {{adBox[0], adBox[1], adBox[2]}, {adBox[3], adBox[4], adBox[5]}};
                qfarr::Must(ax_SetFaceMinMaxBoxProperty(pzFace, aadBox), "ax_SetFaceMinMaxBoxProperty");
            });
        }
        return 0;
    });
}

bool st_IsFace4WireCutAttribute(AX_ELEMENT* pzFace, bool bNeighbour, const QfElementSet& zFaces,
                                const QfElementSet& zWireCutUvcs)
{
    return KXU_GUARD_RC("st_IsFace4WireCutAttribute", false, [&]() -> bool {
        double adTol[3] = {0.0, 0.0, 0.0};
        qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
        double dAngle = 0.0;
        qfarr::Must(ax_GetTolByIndex(3, &dAngle), "ax_GetTolByIndex");
        double adDir[3] = {0.0, 0.0, 0.0};
        qfarr::Must(qf_GetFaceRelatedOpeningDir(pzFace, adDir), "qf_GetFaceRelatedOpeningDir");
        qfarr::ElementList zLoops;
        qfarr::Must(ax_GetFaceAllLoop(pzFace, &zLoops.n, zLoops.a.Out()), "ax_GetFaceAllLoop");

        // One walk over all loops gathers both ranges and both end edges. Heights are dot products
        // with the opening direction, and only differences of them are compared, so the position
        // of the body does not matter.
        st_Range zFaceSpan, zWireSpan;
        st_EndEdge zLow, zHigh;
        bool bFirst = true;
        for (AX_ELEMENT* pzLoop : st_List(zLoops)) {
            qfarr::ElementList zUvcs;
            qfarr::Must(ax_GetLoopAllUVc(pzLoop, &zUvcs.n, zUvcs.a.Out()), "ax_GetLoopAllUVc");
            for (AX_ELEMENT* pzUvc : st_List(zUvcs)) {
                bool bWireCut = zWireCutUvcs.count(pzUvc) != 0;
                // In the second pass a corner has to lead to an accepted face. A curve with no
                // partner on its edge, or with itself as partner, has no face across it and stops
                // counting. It is then treated as an ordinary edge, so it also loses its exemption
                // from the concavity test.
                if (bWireCut && bNeighbour) {
                    AX_ELEMENT* pzPartner = nullptr;
                    qfarr::Must(ax_GetUvcNextInEdge(pzUvc, &pzPartner), "ax_GetUvcNextInEdge");
                    AX_ELEMENT* pzPartnerFace = nullptr;
                    if (pzPartner != nullptr && pzPartner != pzUvc)
                        qfarr::Must(ax_GetUvcFace(pzPartner, &pzPartnerFace), "ax_GetUvcFace");
                    bWireCut = pzPartnerFace != nullptr && zFaces.count(pzPartnerFace) != 0;
                }
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                int nParam = 0;
                qfarr::AxArray<double> adParam;
                qfarr::Must(gm_SamplePointsOnCurve(adTol[1], pzCurve, 1, &nParam, adParam.Out()),
                            "gm_SamplePointsOnCurve");
                double dSum = 0.0;
                int nSample = 0;
                for (int i = 0; i < nParam && adParam.Get() != nullptr; ++i) {
                    double adPoint[3] = {0.0, 0.0, 0.0};
                    qfarr::Must(ax_gtptvc(adTol, 0, adParam[i], pzCurve, adPoint, nullptr, nullptr), "ax_gtptvc");
                    const double h = st_Dot(adDir, adPoint);
                    dSum += h;
                    ++nSample;
                    // Every sampled edge widens the face's range, while only counted corners widen
                    // the other one, so the corner range always lies within the face range.
                    zFaceSpan.Add(h);
                    if (bWireCut)
                        zWireSpan.Add(h);
                }
                // An edge without samples has no mean; skipping it avoids a division by zero and
                // leaves bFirst set for the next edge.
                if (nSample == 0)
                    continue;
                // Ranking by mean height keeps the corners from posing as end edges. On a slot
                // wall from z = 0 to 4 the corners touch both ends but average about 2, so the
                // bottom edge at 0 and the top edge at 4 are the ones tested for concavity.
                const st_EndEdge zThis{pzEdge, dSum / nSample, bWireCut};
                // The first edge fills both ends. After that the comparison is strict, so among
                // edges of equal mean height the one met first is kept.
                if (bFirst || zThis.dAverage < zLow.dAverage)
                    zLow = zThis;
                if (bFirst || zThis.dAverage > zHigh.dAverage)
                    zHigh = zThis;
                bFirst = false;
            }
        }
        // If no corner counted, the range still holds its starting 1 and -1, which must not enter
        // the difference below.
        if (!zWireSpan.bAny || !zFaceSpan.bAny)
            return false;
        if (st_IsEndEdgeConcave(adTol, dAngle, zLow, pzFace) || st_IsEndEdgeConcave(adTol, dAngle, zHigh, pzFace))
            return false;
        // The share must be exceeded, not just reached. On a face 2.5 high the limit is 1.0: a
        // corner from 1.5 to 2.5 spans exactly 1.0 and fails, one from 1.4 to 2.5 spans 1.1 and
        // passes. Several corners are measured as one range from the lowest to the highest point,
        // gaps included, so corners at 0 to 1 and 9 to 10 span 10.
        return zWireSpan.dHigh - zWireSpan.dLow > QF_WIRE_CUT_HEIGHT_SHARE * (zFaceSpan.dHigh - zFaceSpan.dLow);
    });
}

int st_AddFilletFaceAroundSFace(AX_ELEMENT* pzSFace, QfElementSet* pOut)
{
    return KXU_GUARD_RC("st_AddFilletFaceAroundSFace", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pOut);
        double dDegree = 0.0;
        qfarr::Must(ax_GetTolByIndex(3, &dDegree), "ax_GetTolByIndex");
        // The parallel test compares radians, so the tolerance is converted first; 5 degrees would
        // become about 0.087.
        const double dAngleTol = dDegree * M_PI / 180.0;
        double adDir[3] = {0.0, 0.0, 0.0};
        qfarr::Must(st_GetSFaceRelatedOpeningDir(pzSFace, adDir), "st_GetSFaceRelatedOpeningDir");
        qfarr::ElementList zSLoops;
        qfarr::Must(ax_GetSFaceAllSLoop(pzSFace, &zSLoops.n, zSLoops.a.Out()), "ax_GetSFaceAllSLoop");
        for (AX_ELEMENT* pzSLoop : st_List(zSLoops)) {
            qfarr::ElementList zSTEdges;
            qfarr::Must(ax_GetSLoopAllSTEdge(pzSLoop, &zSTEdges.n, zSTEdges.a.Out()), "ax_GetSLoopAllSTEdge");
            for (AX_ELEMENT* pzSTEdge : st_List(zSTEdges)) {
                AX_ELEMENT* pzSEdge = nullptr;
                qfarr::Must(ax_GetSTEdgeSEdge(pzSTEdge, &pzSEdge), "ax_GetSTEdgeSEdge");
                int eType = AX_SEDGE_TYPE_NONE;
                qfarr::Must(ax_GetSEdgeType(pzSEdge, &eType), "ax_GetSEdgeType");
                // Only S-edges of the fillet type contribute; their faces are the fillet itself,
                // lying between this S-face and the neighbour fetched below.
                if (eType != AX_SEDGE_TYPE_FILLET)
                    continue;
                qfarr::ElementList zFillets;
                qfarr::AxArray<int> aeDir;
                qfarr::Must(ax_GetSEdgeAllFace(pzSEdge, &zFillets.n, zFillets.a.Out(), aeDir.Out(), nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                            "ax_GetSEdgeAllFace");
                if (zFillets.Count() == 0)
                    continue;
                AX_ELEMENT *pzPartner = nullptr, *pzNeighbour = nullptr;
                qfarr::Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzNeighbour), "ax_GetSTEdgeNeighborSFace");
                // A fillet towards a face across the opening rounds the rim, not a corner of the cut.
                if (qf_IsSFaceWithNormalParallel2Vector(dAngleTol, adDir, pzNeighbour))
                    continue;
                std::vector<AX_ELEMENT*> vFillet = st_List(zFillets);
                // The same fillet is normally reached from the walls on both its sides; the set
                // keeps it once.
                pOut->insert(vFillet.begin(), vFillet.end());
                qfarr::ElementList zNext;
                qfarr::Must(ax_GetFacesAllConnectedFaces(static_cast<int>(vFillet.size()), vFillet.data(), 0, &zNext.n,
                                                         zNext.a.Out()),
                            "ax_GetFacesAllConnectedFaces");
                // The faces connected to the fillet include ordinary ones such as the walls, so
                // only those carrying a fillet-corner attribute are added. A failed lookup counts
                // as having none.
                for (AX_ELEMENT* pzFace : st_List(zNext)) {
                    AX_ELEMENT* pzAttr = nullptr;
                    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
                        pOut->insert(pzFace);
                }
            }
        }
        return 0;
    });
}

int st_CheckAllGeneralHoleFeaturesInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_CheckAllGeneralHoleFeaturesInBody", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzBody);
        double aadBox[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
        // The body box and the face boxes are refreshed before any recognition. A failure of these
        // calls ends the run, unlike the failures of single seeds and groups further down.
        qfarr::Must(ax_GetBodyMinMaxBox(reinterpret_cast<_AX_BODY*>(pzBody), aadBox), "ax_GetBodyMinMaxBox");
        qfarr::Must(ax_SetBodyMinMaxBoxProperty(reinterpret_cast<_AX_BODY*>(pzBody), aadBox),
                    "ax_SetBodyMinMaxBoxProperty");
        qfarr::Must(st_PrepareMinMaxBox4FaceAllInBody(pzBody), "st_PrepareMinMaxBox4FaceAllInBody");
        qfarr::ElementList zSEdges;
        qfarr::Must(ax_GetBodyAllSEdge(pzBody, &zSEdges.n, zSEdges.a.Out()), "ax_GetBodyAllSEdge");

        // Both sets are filled from all S-edges before any face is judged, because the corners of
        // one wall can come from different S-edges and its span is only complete afterwards.
        QfElementSet zCandidate, zWireCutUvcs;
        for (AX_ELEMENT* pzSEdge : st_List(zSEdges)) {
            const int iRc = st_CheckSEdge4WireCutFeature(pzCheckOpt, pzBody, pzSEdge, &zCandidate, &zWireCutUvcs);
            if (iRc != 0)
                ax_ErrorClear("st_CheckAllGeneralHoleFeaturesInBody", QF_STEP_SEED, "st_CheckSEdge4WireCutFeature",
                              __FILE__, __LINE__);
        }

        // First pass: the faces across the corners are not looked at, so the set passed along has
        // no influence yet.
        QfElementSet zFirst;
        for (AX_ELEMENT* pzFace : zCandidate)
            if (st_IsFace4WireCutAttribute(pzFace, false, zCandidate, zWireCutUvcs))
                zFirst.insert(pzFace);
        // The second pass judges against a fixed set, the first-pass walls with their fillets, so
        // the order of the faces does not change the result. The fillets belong in it because a
        // rounded corner has a fillet across it instead of the next wall. A wall whose corners all
        // lead to faces dropped in the first pass falls out here.
        QfElementSet zAround = zFirst;
        const QfElementSet zFirstFillets = st_FilletsAround(zFirst);
        zAround.insert(zFirstFillets.begin(), zFirstFillets.end());
        QfElementSet zWall;
        for (AX_ELEMENT* pzFace : zFirst)
            if (st_IsFace4WireCutAttribute(pzFace, true, zAround, zWireCutUvcs))
                zWall.insert(pzFace);
        // The fillets are collected again from the final walls; reusing zFirstFillets would keep
        // those that belong only to walls dropped in the second pass.
        const QfElementSet zSecondFillets = st_FilletsAround(zWall);
        zWall.insert(zSecondFillets.begin(), zSecondFillets.end());
        // Without walls the run ends successfully here, and the step for embedded shapes at the
        // end is not reached either.
        if (zWall.empty())
            return 0;

        std::vector<AX_ELEMENT*> vWall(zWall.begin(), zWall.end());
        int nGroup = 0;
        qfarr::AxArray<int> anSize;
        qfarr::AxArray<AX_ELEMENT**> aapzGroup;
        const int iClassRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vWall.size()), vWall.data(), &nGroup,
                                                                anSize.Out(), aapzGroup.Out());
        // Each group array is the caller's, also when the split failed half-way.
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        for (int g = 0; g < nGroup && anSize.Get() != nullptr && aapzGroup.Get() != nullptr; ++g) {
            AX_ELEMENT** apz = aapzGroup[g];
            // The pointers are copied before the array is freed. A null array or a size that is
            // not positive gives an empty entry, which the loop over the groups skips.
            vvGroup.emplace_back(apz, apz + (apz != nullptr && anSize[g] > 0 ? anSize[g] : 0));
            void* pv = apz;
            ax_free(&pv);
        }
        // The return code is checked only now, since giving up before the loop would leak the
        // group arrays.
        qfarr::Must(iClassRc, "ax_ClassifyFacesIntoConnectedFaces");

        for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            if (vGroup.empty())
                continue;
            // A group on a cooling hole is none; one already recorded by an
            // earlier run is not recorded twice.
            bool bTaken = false;
            // A single marked face rejects the whole group: a slot with just one wall on a cooling
            // hole gets no wire cut. The lookup runs inside the loop over the groups, so it comes
            // after the earlier groups of this run have been recorded.
            for (AX_ELEMENT* pzFace : vGroup) {
                AX_ELEMENT* pzAttr = nullptr;
                if (qf_GetRelatedCoolingHoleAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
                    bTaken = true;
                pzAttr = nullptr;
                if (qf_GetRelatedWireCutAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
                    bTaken = true;
            }
            if (bTaken)
                continue;
            QfElementSet zExpanded;
            if (st_ExpandWireCutFeature(pzCheckOpt, pzBody, static_cast<int>(vGroup.size()), vGroup.data(),
                                        &zExpanded) != 0) {
                ax_ErrorClear("st_CheckAllGeneralHoleFeaturesInBody", QF_STEP_EXPAND, "st_ExpandWireCutFeature",
                              __FILE__, __LINE__);
                // If the expansion fails, the group is still recorded with its own faces, added to
                // whatever the expansion had already put in the set.
                zExpanded.insert(vGroup.begin(), vGroup.end());
            }
            // The free-edge test is made on the expanded set, as those are the faces to be
            // recorded. An expansion that succeeds but returns no faces means the group is dropped
            // without a log entry.
            if (zExpanded.empty() || !st_IsFacesWithoutFreeEdge(zExpanded))
                continue;
            const std::vector<AX_ELEMENT*> vFace(zExpanded.begin(), zExpanded.end());
            AX_ELEMENT* pzAttr = nullptr;
            if (qf_CreateWireCutAttr(static_cast<int>(vFace.size()), vFace.data(), &pzAttr) != 0)
                ax_ErrorClear("st_CheckAllGeneralHoleFeaturesInBody", QF_STEP_ATTR, "qf_CreateWireCutAttr", __FILE__,
                              __LINE__);
        }
        // Runs once for the body, after all groups have been handled, so that every wire cut of
        // this run has been recorded by then. A failure is logged and the recorded wire cuts stay.
        if (st_IncludeComplexShapeInsideWireCutAllInBody(pzBody) != 0)
            ax_ErrorClear("st_CheckAllGeneralHoleFeaturesInBody", QF_STEP_EMBEDDED,
                          "st_IncludeComplexShapeInsideWireCutAllInBody", __FILE__, __LINE__);
        return 0;
    });
}
