// The steps the plane-cut entry operations share: classification of faces
// and edges against the plane, trimming edges of the cut faces, edge
// breaking, cap faces on the plane and the division of faces by a plane
// face. Private to the plane cut. Functions that throw log what passes
// through them under their own name; functions with a code answer 0, or
// 99 after logging.
#ifndef PLANE_CUT_STEPS_H
#define PLANE_CUT_STEPS_H

#include "vuq_topology/volume_cut/plane_cut/PlaneCutData.h"

#include "nurbs/zb/zb_types.h"

#include <list>
#include <vector>

namespace vuq {
class KtpTrimmingEdgeContainer;
}

namespace plane_cut {

// ---- Classification ----
// 0 crossing or undetermined, 1 above, 2 below, by the control net.
int st_GetSurfacePositionAgainstPlain(const PlaneCutPlaneData& zPlane, const NF_SURFACE* pzNbf);
int st_ClassifyEdgeOverPlane(const double adTol[3], double dBand, AX_ELEMENT* pzEdge, const double adOrigin[3],
                             const double adNormal[3], int* pbAbove, int* pbBelow);
void st_ClassifyFaceEdgeOverPlane(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace,
                                  std::vector<AX_ELEMENT*>& vpzAbove, std::vector<AX_ELEMENT*>& vpzOn,
                                  std::vector<AX_ELEMENT*>& vpzBelow);
bool st_IsFaceReversedPlane(const PlaneCutPlaneData& zPlane, const double adTol[3], AX_ELEMENT* pzFace, int iDir);
int st_CalcMaxEdgeSurfGapForEdgeTouchingPlane(const double adTol[3], double dBand, const PlaneCutPlaneData& zPlane,
                                              AX_ELEMENT* pzFace, double* pdGap);
int st_IsEdgeTouchingPlane(double dBand, const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzUvc, int* pbTouching);
int st_CollectEdgeGroupDuplicatedWithIntCrv(const double adTol[3], double dTol, const NW_CURVE* pzCurve,
                                            const std::vector<AX_ELEMENT*>& vpzCandidate,
                                            std::vector<AX_ELEMENT*>& vpzOut);
// -1, 0 or +1: the sense in which the face below the plane keeps a curve.
void st_CalcUvNbcEdgeDirectionForUnderPlaneFace(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzUv,
                                                NF_SURFACE* pzNbf, int* piDir);
void st_CalcEdgeDirectionForUnderPlaneFace(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                                           int iFaceDir, int* piUvDir, int* piEdgeDir);
// Null when the face's section with the plane failed.
PlaneCutFaceData* st_PrepareFacePlaneCutData(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace, int bOneSided,
                                             PlaneCutWorkData& zWork);

// ---- Edge breaking and section edges ----
struct EdgeParam {
    AX_ELEMENT* pzEdge = nullptr;
    double adEndPoint[3] = {0, 0, 0};
    double dParam = 0;
    double adFoot[3] = {0, 0, 0};
};
EdgeParam st_CalcFaceDataEdgeParam(const PlaneCutPlaneData& zPlane, const PlaneCutFaceData& zData, int iLoop,
                                   int iSeg, double dBndParam, const NW_CURVE* pzUv, int iEnd);
int st_ModifyPointOnNbc(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzCurve, double* pdParam,
                        double adPntOnNbc[3]);
std::vector<double> st_CalcEdgeBreakingPoints(const PlaneCutPlaneData& zPlane, int bOneSided, double g,
                                              AX_ELEMENT* pzEdge, std::list<PlaneCutBreakPoint> lzPoints);
void st_BreakEdgeAndRegisterRelatedVertices(const PlaneCutPlaneData& zPlane, double g, int64_t lIndex,
                                            AX_ELEMENT* pzEdge, std::vector<double> vdParam,
                                            PlaneCutWorkData& zWork);
void st_AddAndRegisterVertices(const PlaneCutPlaneData& zPlane, int64_t lIndex, AX_ELEMENT* pzEdge,
                               const std::vector<double>& vdParam, PlaneCutWorkData& zWork);
bool st_CreateIntCrvTopology(const PlaneCutPlaneData& zPlane, PlaneCutWorkData& zWork, AX_ELEMENT* pzFace,
                             PlaneCutFaceData& zData, int k);
PlaneCutCurveEnd st_GetCurveTermialDataWithVertex(const PlaneCutWorkData& zWork, const PlaneCutCurveEnd& zEnd);
void st_CreateEdgeFromIntCrv(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzFace, PlaneCutFaceData& zData, int k);
AX_ELEMENT* st_CreateEdgeFromNbc(const PlaneCutPlaneData& zPlane, const NW_CURVE* pzCurve, AX_ELEMENT* pzStart,
                                 AX_ELEMENT* pzEnd);

// ---- Trimming edges of the faces a plane crosses ----
void st_GetVolumeAllTFace(AX_ELEMENT* pzVolume, std::vector<AX_ELEMENT*>& vpzFace);
// What was measured on the faces before a cut (their meshes) and the stored
// mass properties of the volume (null for a set of faces) no longer hold.
void st_DropMeasures(AX_ELEMENT* pzVolume, const std::vector<AX_ELEMENT*>& vpzFace);
int st_MakeFaceTrimmingEdgesByPlane(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzVolume, int bSelectFace,
                                    int nFace, AX_ELEMENT* const* apzFace, int bBreak, int bOneSided,
                                    AX_ELEMENT** ppzFacePlane, int bCreate, int* pnFaceOnPlane,
                                    AX_ELEMENT*** papzFaceOnPlane, vuq::KtpTrimmingEdgeContainer& zContainer,
                                    std::vector<AX_ELEMENT*>* pvpzFaceToDelete);

// ---- Faces on the plane ----
int st_CreateShellPlanarFacesFromIntersectionEdges(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzShell,
                                                   AX_ELEMENT* pzFacePlaneOrg,
                                                   const std::vector<AX_ELEMENT*>& vpzEdgeOnPlane,
                                                   const std::vector<vuq::KtpDirectedEdge>& vzDirEdge,
                                                   int bOneSided, int* pnFaceOnPlane, AX_ELEMENT*** papzFaceOnPlane);
// The face's analytic plane (owned by its surface); throws "not plane".
int st_GetPlaneFromFace(AX_ELEMENT* pzFace, NF_PLANE** ppzPlane);

// ---- Division by a plane face ----
int st_CreateFaceOnPlane(const double adTol[3], const NF_PLANE* pzPlane, AX_ELEMENT** ppzFace);
int st_DivideFacesByPlane(const PlaneCutPlaneData& zPlane, const std::vector<AX_ELEMENT*>& vpzFace);
int st_DivideFacesBySpikeEdges(int nFace, AX_ELEMENT* const* apzFace, int* pnFaceOut, AX_ELEMENT*** papzFaceOut);
void st_RemoveSliverFaces(double dTol, int nFace, AX_ELEMENT* const* apzFace);

// ---- Judging cut faces ----
// *pbUnsampled (may be null) true when the direction stayed 0 only because
// no point inside the face could be sampled.
int st_JudgeFaceUpperOrLower(double dBand, const double adOrigin[3], const double adNormal[3], AX_ELEMENT* pzFace,
                             int* peDir, bool* pbUnsampled = nullptr);

// A kernel-allocated copy of the handles (null for none).
AX_ELEMENT** st_AllocHandles(const std::vector<AX_ELEMENT*>& vpz);

} // namespace plane_cut

#endif
