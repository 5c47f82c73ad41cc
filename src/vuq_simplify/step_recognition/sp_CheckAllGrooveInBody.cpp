/*
 * Finds grooves in a solid body, that is, bottom faces with a wall on either side, and records
 * each as a groove attribute. It builds on general step attributes: from one seed step it gathers
 * the bottom region and the steps around it, pairs opposite boundary uv curves, joins neighbouring
 * pairs into chains and writes a groove for each chain that passes the height and face tests. Two
 * sets shared by the seeds of one pass, used steps and visited faces, keep the same ground from
 * being worked twice. Step, pair and edge pair attributes are working data and must exist until
 * the body is finished; they are then deleted, while the groove attributes stay.
 */
#include "vuq_simplify/step_recognition/sp_CheckAllGrooveInBody.h"

#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/step_recognition/st_UvcAtSideOfFaces.h"
#include "vuq_simplify/step_recognition/sp_CheckAllGeneralStepInBody.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGeneralStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetRelatedGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_AddSimpleWallWithOneConcaveEdgeInBody.h"
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"
#include "vuq_simplify/step_recognition/st_ExpandSideFacesAllInBody.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// cos 30 degrees: how far a groove wall may lean from the bottom's normal.
const double COS_30 = 0.8660254037844386;

// Copies a counted C array into a vector, so the result stays valid after the holder of the array
// is gone. A null pointer or a count of zero or less gives an empty vector, which lets callers
// loop without testing first.
std::vector<AX_ELEMENT*> st_Vec(int n, AX_ELEMENT** apz)
{
    return std::vector<AX_ELEMENT*>(apz, apz + (apz != nullptr && n > 0 ? n : 0));
}

// Widens a positive limit by the tolerance at index 0, so that a size lying on the limit is not
// lost to rounding: 5.0 with a tolerance of 0.001 becomes 5.001.
double st_Raised(double dLimit)
{
    // Zero and negative limits pass through unchanged. This matters because st_CreateGrooveAttr
    // reads a negative height as no limit, and the sign must survive. The negated test also sends
    // NaN this way.
    if (!(dLimit > 0.0))
        return dLimit;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return dLimit + dTol0;
}

// Reads the side faces of a step and, if pvWall is given, its wall faces too. bConcave selects the
// concave (1) or convex (0) side, and bWithExpanded is passed on to the query. There is no guard
// here, so a failed query ends in the guard of the calling function.
void st_ReadStepFaces(AX_ELEMENT* pzStep, std::vector<AX_ELEMENT*>* pvWall, int bConcave, int bWithExpanded,
                      std::vector<AX_ELEMENT*>* pvSide)
{
    // Callers that need just the side faces pass null and save this query.
    if (pvWall != nullptr) {
        int n = 0;
        StAxArrayHolder<AX_ELEMENT*> z;
        if (sp_GetInfoGeneralStepAttr(pzStep, &n, &z.p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetInfoGeneralStepAttr");
        *pvWall = st_Vec(n, z.p);
    }
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    if (sp_GetGeneralStepSideFaces(pzStep, bConcave, bWithExpanded, &n, &z.p) != 0)
        AX_RAISE("sp_GetGeneralStepSideFaces");
    *pvSide = st_Vec(n, z.p);
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p) { return std::find(v.begin(), v.end(), p) != v.end(); }

// The temporary boundary loops of one region, deleted on every way out.
struct st_BoundaryLoops {
    int n = 0;
    StAxArrayHolder<AX_ELEMENT*> z;
    st_BoundaryLoops() = default;
    // A copy would delete the same loops a second time, so copying is barred.
    st_BoundaryLoops(const st_BoundaryLoops&) = delete;
    st_BoundaryLoops& operator=(const st_BoundaryLoops&) = delete;
    // The body of the destructor runs before the member z is destroyed, so the array of loops can
    // still be read here. A loop that can't be deleted gives a warning and the rest are still
    // tried.
    ~st_BoundaryLoops()
    {
        for (int i = 0; i < n && z.p != nullptr; ++i)
            if (z.p[i] != nullptr && ax_dellop(1, z.p[i]) != 0)
                ax_Warn("st_CheckGrooveFromGeneralStepByConcaveSideFace", 99, "ax_dellop");
    }
};

// The work attributes go when the check of a body ends, however it ends.
struct st_WorkAttributeCleaner {
    AX_ELEMENT* pzBody;
    // A destructor has no return code to hand back, so a failed clean-up is reported as a warning
    // and the result of the check stands.
    ~st_WorkAttributeCleaner()
    {
        if (const int iRc = st_CleanWorkAttributes(pzBody))
            ax_Warn("sp_CheckAllGrooveInBody", iRc, "st_CleanWorkAttributes");
    }
};

} // namespace

// Runs the groove search on one body, in two passes if dMaxHeight is zero or more and in one pass
// if it is negative. Each pass first builds the step attributes and then derives grooves from
// them, so the order of the calls inside the loop is fixed.
int sp_CheckAllGrooveInBody(AX_ELEMENT* pzBody, double dMaxHeight, double dMaxWidth, double dAngle)
{
    return KXU_GUARD_RC("sp_CheckAllGrooveInBody", 99, [&] {
        AX_CHECK(pzBody != nullptr);
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzBody, &bNonTarget, nullptr) != 0)
            AX_RAISE("sp_IsNonTargetElement");
        if (bNonTarget != 0)
            return 0;
        // Created after the non-target test, so a body that is skipped keeps its attributes
        // untouched. From here on the clean-up runs on normal return and on a raised error alike.
        const st_WorkAttributeCleaner zCleaner{pzBody};
        // The second pass hands -1.0 to the step search, while the groove test below still gets
        // dMaxHeight. A groove is as high as its lower side, so with a limit of 5 a groove with
        // sides of 4 and 8 is acceptable although one of its steps exceeds the limit.
        std::vector<double> vdHeight{dMaxHeight};
        if (dMaxHeight >= 0.0)
            vdHeight.push_back(-1.0);
        for (size_t iPass = 0; iPass < vdHeight.size(); ++iPass) {
            if (sp_CheckAllGeneralStepInBodyWithTargetSFace2(pzBody, vdHeight[iPass], dAngle, 0, 0, 0, nullptr,
                                                             iPass == 0) != 0)
                AX_RAISE("sp_CheckAllGeneralStepInBodyWithTargetSFace2");
            if (st_AddSimpleWallWithOneConcaveEdgeInBody(pzBody, dMaxHeight, dAngle) != 0)
                AX_RAISE("st_AddSimpleWallWithOneConcaveEdgeInBody");
            // Failure here is not fatal: the pass goes on with the step attributes as they are.
            if (const int iRc = st_RemoveSpecifiedGeneralStepAttrInBody(pzBody))
                ax_Warn("sp_CheckAllGrooveInBody", iRc, "st_RemoveSpecifiedGeneralStepAttrInBody");
            if (st_CheckGrooveFromGeneralStep(pzBody, dMaxHeight, dMaxWidth, dAngle) != 0)
                AX_RAISE("st_CheckGrooveFromGeneralStep");
        }
        return 0;
    });
}

// Adapter for the body loop of sp_CheckAllGrooveInModel. lData carries the address of three
// doubles in the order height, width, angle; a null address is reported as an error.
int st_CheckAllGrooveInBodyCallback(AX_ELEMENT* pzBody, int64_t lData)
{
    const double* const ad = reinterpret_cast<const double*>(static_cast<intptr_t>(lData));
    if (ad == nullptr)
        return ax_Fail("st_CheckAllGrooveInBodyCallback", 99, "NULL pointer");
    return sp_CheckAllGrooveInBody(pzBody, ad[0], ad[1], ad[2]);
}

int sp_CheckAllGrooveInModel(double dMaxHeight, double dMaxWidth, double dAngle)
{
    // The array lives on this function's stack and is passed by address, so the pointer is good
    // just for the duration of the call below. The order must match the indices read in the
    // callback.
    const double ad[3] = {dMaxHeight, dMaxWidth, dAngle};
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_CheckAllGrooveInBodyCallback, 0,
                               static_cast<int64_t>(reinterpret_cast<intptr_t>(ad)));
}

// Tries the general steps of the body one after another as seeds for grooves. A seed that fails
// gives a warning and the next one is tried, so one bad spot does not cost the grooves found
// elsewhere.
int st_CheckGrooveFromGeneralStep(AX_ELEMENT* pzBody, double dMaxHeight, double dMaxWidth, double /*dAngle*/)
{
    static const char* const acName = "st_CheckGrooveFromGeneralStep";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nStep = 0;
        StAxArrayHolder<AX_ELEMENT*> zStep;
        if (sp_GetAllGeneralStepAttrInBody(pzBody, &nStep, &zStep.p) != 0)
            AX_RAISE("sp_GetAllGeneralStepAttrInBody");
        // Both sets are new for each call, so the second pass of sp_CheckAllGrooveInBody may look
        // again at steps and faces the first pass has handled.
        st_ElementIdSet zUsed, zVisited;
        for (AX_ELEMENT* pzStep : st_Vec(nStep, zStep.p))
            if (zUsed.count(pzStep) == 0)
                if (const int iRc = st_CheckGrooveFromGeneralStepByConcaveSideFace(pzStep, dMaxHeight, dMaxWidth,
                                                                                  &zUsed, &zVisited))
                    ax_Warn(acName, iRc, "st_CheckGrooveFromGeneralStepByConcaveSideFace");
        return 0;
    });
}

// Works out the grooves that can be reached from one seed step: region, boundary loops, opposite
// pairs, candidates, chains, attributes. Finding no region or no pair is a normal result and
// returns 0.
int st_CheckGrooveFromGeneralStepByConcaveSideFace(AX_ELEMENT* pzStep, double dMaxHeight, double dMaxWidth,
                                                   st_ElementIdSet* pzUsedStep, st_ElementIdSet* pzVisitedFace)
{
    static const char* const acName = "st_CheckGrooveFromGeneralStepByConcaveSideFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzUsedStep && pzVisitedFace);
        // The raised limits are used from here down, so st_CreateGrooveAttr must not raise the
        // height again.
        const double dHeight = st_Raised(dMaxHeight);
        const double dWidth = st_Raised(dMaxWidth);
        st_ElementIdSet zRegion;
        Wall2StepMap zWallMap;
        if (st_CollectAllStepWithCommonConcaveSideFace(pzStep, &zRegion, &zWallMap, pzVisitedFace) != 0)
            AX_RAISE("st_CollectAllStepWithCommonConcaveSideFace");
        if (zRegion.empty())
            return 0;
        // Declared before the pairs, candidates and chains, and so destroyed after them. The chain
        // search steps along the loops of the paired uv curves, so the loops must not be deleted
        // earlier.
        st_BoundaryLoops zLoops;
        if (st_CreateBoundaryTemporaryLoopFromFaceSet(zRegion, &zLoops.n, &zLoops.z.p) != 0)
            AX_RAISE("st_CreateBoundaryTemporaryLoopFromFaceSet");
        std::vector<AX_ELEMENT*> vpzPair;
        if (sp_CollectOppositeSideUvcFromBoundary(zLoops.n, zLoops.z.p, zRegion, dWidth, &vpzPair) != 0)
            AX_RAISE("sp_CollectOppositeSideUvcFromBoundary");
        if (vpzPair.empty())
            return 0;
        std::vector<AX_ELEMENT*> vpzRegion(zRegion.begin(), zRegion.end());
        std::vector<GrooveCandidate> vzCandidate;
        // A pair that raises an error is dropped with a warning. A pair that is simply no groove
        // returns 0 and adds no candidate.
        for (AX_ELEMENT* pzPair : vpzPair)
            if (const int iRc = st_StoreGeneralStepAttr4GrooveCandidate(pzPair, dWidth,
                                                                        static_cast<int>(vpzRegion.size()),
                                                                        vpzRegion.data(), zWallMap, &vzCandidate))
                ax_Warn(acName, iRc, "st_StoreGeneralStepAttr4GrooveCandidate");
        std::vector<GrooveChain> vzChain;
        // Building one chain marks the candidates it takes in, so a candidate already in a chain
        // does not start another.
        for (size_t i = 0; i < vzCandidate.size(); ++i)
            if (!vzCandidate[i].bGrouped)
                if (const int iRc = st_CollectConnectedGrooveCandidate(i, &vzCandidate, &vzChain))
                    ax_Warn(acName, iRc, "st_CollectConnectedGrooveCandidate");
        for (const GrooveChain& zChain : vzChain)
            if (st_CreateGrooveAttr(dHeight, zChain, static_cast<int>(vpzRegion.size()), vpzRegion.data(),
                                    pzUsedStep) != 0)
                AX_RAISE("st_CreateGrooveAttr");
        return 0;
    });
}

// Fills the region with the faces that share an SFace with the concave side faces of the seed, and
// maps each wall face to the steps it belongs to. Other steps standing on the region are then
// added to the map. For example, if seed A has wall W1 on bottom B and step R has wall W2 on B,
// the map becomes W1 to A and W2 to R, which is what makes a pair between W1 and W2 possible.
int st_CollectAllStepWithCommonConcaveSideFace(AX_ELEMENT* pzStep, st_ElementIdSet* pzRegion, Wall2StepMap* pzWallMap,
                                               st_ElementIdSet* pzVisitedFace)
{
    return KXU_GUARD_RC("st_CollectAllStepWithCommonConcaveSideFace", 99, [&] {
        AX_CHECK(pzStep && pzRegion && pzWallMap && pzVisitedFace);
        std::vector<AX_ELEMENT*> vpzWall, vpzConcave;
        // The seed is read without expanded side faces, unlike the related steps further down, so
        // the region starts from its plain concave faces.
        st_ReadStepFaces(pzStep, &vpzWall, 1, 0, &vpzConcave);
        if (vpzConcave.empty())
            return 0;
        for (AX_ELEMENT* pzWall : vpzWall)
            (*pzWallMap)[pzWall].push_back(pzStep);
        // A seed without walls leaves the region empty, which the caller takes as nothing to do.
        if (vpzWall.empty())
            return 0;
        st_ElementIdSet zWallSet(vpzWall.begin(), vpzWall.end());
        for (AX_ELEMENT* pzFace : vpzConcave) {
            AX_ELEMENT* pzSFace = nullptr;
            // A face without an SFace is passed over and adds nothing to the region.
            if (ax_GetFaceSFace(pzFace, &pzSFace) != 0 || pzSFace == nullptr)
                continue;
            int nFace = 0;
            StAxArrayHolder<AX_ELEMENT*> zFace;
            StAxArrayHolder<int> zDir;
            if (ax_GetSFaceAllFace(pzSFace, &nFace, &zFace.p, &zDir.p) != 0)
                AX_RAISE("ax_GetSFaceAllFace");
            for (AX_ELEMENT* p : st_Vec(nFace, zFace.p))
                pzRegion->insert(p);
        }
        st_ElementIdSet zStepSet{pzStep};
        // zWallSet and zBottom hold the faces taken as wall and as bottom so far. They grow with
        // each accepted step, whereas the region itself stays as the seed defined it.
        st_ElementIdSet zBottom(*pzRegion);
        const std::vector<AX_ELEMENT*> vpzRegion(pzRegion->begin(), pzRegion->end());
        for (AX_ELEMENT* pzF : vpzRegion) {
            // The visited set is shared between seeds, so related steps are looked up from a face
            // once per pass. A later seed on the same region then has just its own walls in the
            // map, plus those reached from faces not yet visited.
            if (!pzVisitedFace->insert(pzF).second)
                continue;
            int nGroove = 0;
            StAxArrayHolder<AX_ELEMENT*> zGroove;
            if (sp_GetRelatedGrooveAttr(pzF, &nGroove, &zGroove.p) != 0)
                AX_RAISE("sp_GetRelatedGrooveAttr");
            bool bBottomOfGroove = false;
            for (AX_ELEMENT* pzGroove : st_Vec(nGroove, zGroove.p)) {
                int nBottom = 0;
                StAxArrayHolder<AX_ELEMENT*> zBottomFace;
                if (sp_GetInfoGrooveAttr(pzGroove, nullptr, nullptr, &nBottom, &zBottomFace.p, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr) != 0)
                    AX_RAISE("sp_GetInfoGrooveAttr");
                bBottomOfGroove = bBottomOfGroove || st_Contains(st_Vec(nBottom, zBottomFace.p), pzF);
            }
            // A face that already serves as the bottom of a groove brings in no further steps,
            // which keeps a later search from building on it again. It remains part of the region.
            if (bBottomOfGroove)
                continue;
            int nRel = 0;
            StAxArrayHolder<AX_ELEMENT*> zRel;
            if (sp_GetRelatedGeneralStepAttr(pzF, &nRel, &zRel.p) != 0)
                AX_RAISE("sp_GetRelatedGeneralStepAttr");
            for (AX_ELEMENT* pzR : st_Vec(nRel, zRel.p)) {
                if (zStepSet.count(pzR) != 0)
                    continue;
                std::vector<AX_ELEMENT*> vpzRWall, vpzRConcave;
                st_ReadStepFaces(pzR, &vpzRWall, 1, 1, &vpzRConcave);
                // The step must stand on this very face with its concave side. Being related to
                // the face in another way, for instance through its convex side, is not enough.
                if (vpzRWall.empty() || vpzRConcave.empty() || !st_Contains(vpzRConcave, pzF))
                    continue;
                // This test and the next keep wall and bottom apart: a step is refused if one of
                // its walls is already a bottom, or one of its concave faces already a wall. With
                // B as bottom, a step that has B as its wall is refused, as it leads down from the
                // groove floor.
                if (std::any_of(vpzRWall.begin(), vpzRWall.end(), [&](AX_ELEMENT* p) { return zBottom.count(p) != 0; }))
                    continue;
                if (std::any_of(vpzRConcave.begin(), vpzRConcave.end(),
                                [&](AX_ELEMENT* p) { return zWallSet.count(p) != 0; }))
                    continue;
                zStepSet.insert(pzR);
                for (AX_ELEMENT* pzWall : vpzRWall)
                    (*pzWallMap)[pzWall].push_back(pzR);
                zWallSet.insert(vpzRWall.begin(), vpzRWall.end());
                zBottom.insert(vpzRConcave.begin(), vpzRConcave.end());
            }
        }
        return 0;
    });
}

// Turns an opposite pair into a groove candidate if both its edges border a known wall, a width
// can be found, and the two sides face each other across the bottom. Returning 0 without adding a
// candidate means the pair is no groove; errors are kept for failed queries.
int st_StoreGeneralStepAttr4GrooveCandidate(AX_ELEMENT* pzPair, double dMaxWidth, int nRegion, AX_ELEMENT** apzRegion,
                                            const Wall2StepMap& zWallMap, std::vector<GrooveCandidate>* pvzCandidate)
{
    return KXU_GUARD_RC("st_StoreGeneralStepAttr4GrooveCandidate", 99, [&] {
        AX_CHECK(pvzCandidate != nullptr);
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
            AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const st_ElementIdSet zRegion(apzRegion, apzRegion + (apzRegion != nullptr && nRegion > 0 ? nRegion : 0));
        GrooveCandidate zCand;
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k) {
            GrooveCandidateSide& zSide = zCand.aSide[k];
            zSide.pzUvc = apzUvc[k];
            if (ax_GetUvcEdge(apzUvc[k], &apzEdge[k]) != 0 || apzEdge[k] == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT* pzOutside = nullptr;
            // The uv curve on the far side of the edge, away from the region, leads to the wall
            // face. An edge with no such partner has no wall and rules the pair out.
            if (st_GetUvcAtSideOfFaces(apzEdge[k], zRegion, 2, &pzOutside) != 0 || pzOutside == nullptr)
                return 0;
            if (ax_GetUvcFace(pzOutside, &zSide.pzWallFace) != 0 || zSide.pzWallFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            // A neighbouring face counts as a wall only if a collected step claims it. The steps
            // stored with it later supply the height of this side.
            const auto it = zWallMap.find(zSide.pzWallFace);
            if (it == zWallMap.end())
                return 0;
            zSide.apzStep = it->second;
        }
        double aadLoc[2][3];
        // The sign of the result matters: a negative value rejects the pair quietly, a positive
        // one is an error. aadLoc receives one point for each side, in the same order as apzUvc.
        const int iWidth = sp_CalcOppositeUvcPairMaxWidth(pzPair, dMaxWidth, &zCand.dWidth, aadLoc, nullptr);
        if (iWidth < 0)
            return 0;
        if (iWidth > 0)
            AX_RAISE("sp_CalcOppositeUvcPairMaxWidth");
        double aadNormal[2][3], aadTangent[2][3];
        for (int j = 0; j < 2; ++j) {
            for (int c = 0; c < 3; ++c)
                zCand.aSide[j].adLocation[c] = aadLoc[j][c];
            AX_ELEMENT* pzInside = nullptr;
            if (st_GetUvcAtSideOfFaces(apzEdge[j], zRegion, 1, &pzInside) != 0 || pzInside == nullptr)
                AX_RAISE("st_GetUvcAtSideOfFaces");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzInside, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            NF_SURFACE* pzSurf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            double adFoot[3], adUv[2], dDist = 0.0;
            int iStatus = 0;
            // The width point is projected onto the surface of the bottom face to obtain the uv
            // position at which the normal is taken.
            if (nfSfPrp0(pzSurf, aadLoc[j], adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
                AX_RAISE("nfSfPrp0");
            double adPoint[3], adSu[3], adSv[3], adNormal[3];
            if (gm_GetVectorsOnSrf(adTol, pzSurf, adUv, adPoint, adSu, adSv, adNormal) != 0 ||
                hxVecUnt(adTol[1], adNormal, aadNormal[j]) != 0)
                return 0; // no normal to judge the side by
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[j], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            // The same point is projected onto the edge curve, since the tangent is needed at that
            // place along the edge.
            double dParam = 0.0, adCurveFoot[3], dCurveDist = 0.0;
            if (ax_cvprp0(adTol, adTol[2], pzCurve, aadLoc[j], &dParam, adCurveFoot, &dCurveDist) != 0)
                AX_RAISE("ax_cvprp0");
            double adCurvePoint[3];
            if (ax_gtptvc(adTol, 1, dParam, pzCurve, adCurvePoint, aadTangent[j], nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            int eDir = 1;
            if (ax_getdir(pzInside, &eDir) != 0)
                AX_RAISE("ax_getdir");
            // The curve may run against the uv curve on the bottom face. Flipping the tangent
            // makes it follow that uv curve, without which the sign of the cross product below
            // would depend on how the edge was created.
            if (eDir == -1)
                for (int c = 0; c < 3; ++c)
                    aadTangent[j][c] = -aadTangent[j][c];
        }
        // Checks for each side that the other side lies across the bottom face, by crossing the
        // tangent with the line to the other point and comparing the result with the normal. With
        // normal (0,0,1), tangent (1,0,0) and a line of (0,5,0) the product is (0,0,5), so the dot
        // is 1 and the side passes. A line of (0,-5,0) gives -1 and fails.
        for (int j = 0; j < 2; ++j) {
            double adV[3], adW[3], adUnit[3];
            for (int c = 0; c < 3; ++c)
                adV[c] = aadLoc[1 - j][c] - aadLoc[j][c];
            adW[0] = aadTangent[j][1] * adV[2] - aadTangent[j][2] * adV[1];
            adW[1] = aadTangent[j][2] * adV[0] - aadTangent[j][0] * adV[2];
            adW[2] = aadTangent[j][0] * adV[1] - aadTangent[j][1] * adV[0];
            // If the two points coincide or the line runs along the tangent, there is no direction
            // to compare. The side is then left unjudged and does not reject the pair.
            if (hxVecUnt(adTol[1], adW, adUnit) != 0)
                continue;
            const double dDot =
                adUnit[0] * aadNormal[j][0] + adUnit[1] * aadNormal[j][1] + adUnit[2] * aadNormal[j][2];
            // The line across may tilt out of the bottom plane by up to 30 degrees: (0,5,5) in the
            // example above gives 0.707, below 0.866, and the pair is dropped.
            if (dDot < COS_30)
                return 0;
        }
        pvzCandidate->push_back(zCand);
        return 0;
    });
}

// Grows a chain from one candidate in both directions for as long as the neighbouring uv curves on
// both sides also form a candidate. A groove whose edges are split into several pieces thus ends
// up as one chain, in order along the groove.
int st_CollectConnectedGrooveCandidate(size_t iStart, std::vector<GrooveCandidate>* pvzCandidate,
                                       std::vector<GrooveChain>* pvzChain)
{
    return KXU_GUARD_RC("st_CollectConnectedGrooveCandidate", 99, [&] {
        AX_CHECK(pvzCandidate && pvzChain && iStart < pvzCandidate->size());
        std::vector<GrooveCandidate>& vz = *pvzCandidate;
        GrooveChain zChain{vz[iStart]};
        const auto fnNext = [](AX_ELEMENT* pzUvc, bool bForward) {
            AX_ELEMENT* pz = nullptr;
            if ((bForward ? ax_GetUvcNextInLoop(pzUvc, &pz) : ax_GetUvcPrevInLoop(pzUvc, &pz)) != 0)
                AX_RAISE("ax_GetUvcNextInLoop");
            return pz;
        };
        // Side 0 runs on with the next uv curve of its loop, side 1 with the
        // previous one; backward the other way round.
        const auto fnMatch = [&](const GrooveCandidate& zFrom, bool bForward, GrooveCandidate* pzOut) {
            // The two sides run in opposite senses round the bottom, so one steps forward while
            // the other steps back. From the pair (a1, b5), with a2 after a1 and b4 before b5, the
            // forward neighbour must consist of a2 and b4.
            AX_ELEMENT* const pzG = fnNext(zFrom.aSide[0].pzUvc, bForward);
            AX_ELEMENT* const pzF = fnNext(zFrom.aSide[1].pzUvc, !bForward);
            for (GrooveCandidate& zP : vz) {
                if (zP.bGrouped)
                    continue;
                if (zP.aSide[0].pzUvc == pzG && zP.aSide[1].pzUvc == pzF) {
                    zP.bGrouped = true;
                    *pzOut = zP;
                    return true;
                }
                // The pair may have been stored the other way round, as (b4, a2). The copy is
                // swapped so that side 0 stays on the same side of the groove along the whole
                // chain; st_CreateGrooveAttr relies on this when it takes a height per side.
                if (zP.aSide[0].pzUvc == pzF && zP.aSide[1].pzUvc == pzG) {
                    zP.bGrouped = true;
                    *pzOut = zP;
                    std::swap(pzOut->aSide[0], pzOut->aSide[1]);
                    return true;
                }
            }
            return false;
        };
        // Each match marks one more candidate as grouped, so the walk cannot go on for more steps
        // than there are candidates.
        for (size_t n = 0; n < vz.size(); ++n) {
            GrooveCandidate z;
            if (!fnMatch(zChain.back(), true, &z))
                break;
            zChain.push_back(z);
        }
        for (size_t n = 0; n < vz.size(); ++n) {
            GrooveCandidate z;
            if (!fnMatch(zChain.front(), false, &z))
                break;
            zChain.push_front(z);
        }
        vz[iStart].bGrouped = true;
        pvzChain->push_back(zChain);
        return 0;
    });
}

// Sums up a chain as one groove: the largest height on each side, the largest width, and the wall,
// bottom and top faces. A chain that is too high, or whose region includes a convex side face of
// its steps, returns 0 without creating an attribute.
int st_CreateGrooveAttr(double dMaxHeight, const GrooveChain& zChain, int nRegion, AX_ELEMENT** apzRegion,
                        st_ElementIdSet* pzUsedStep)
{
    return KXU_GUARD_RC("st_CreateGrooveAttr", 99, [&] {
        AX_CHECK(pzUsedStep != nullptr);
        // Heights and width start at -1, below any real size, so the first measured value replaces
        // them. The locations are kept per side because the side that counts is known only after
        // the loop.
        double adHeight[2] = {-1.0, -1.0};
        double aaadHeightLoc[2][2][3] = {};
        double dWidth = -1.0;
        double aadWidthLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
        st_ElementIdSet zWall, zTop;
        for (const GrooveCandidate& zMember : zChain) {
            for (int i = 0; i < 2; ++i) {
                const GrooveCandidateSide& zSide = zMember.aSide[i];
                zWall.insert(zSide.pzWallFace);
                for (AX_ELEMENT* pzP : zSide.apzStep) {
                    double dH = -1.0;
                    double aadLoc[2][3];
                    if (sp_GetInfoGeneralStepAttr(pzP, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &dH,
                                                  aadLoc) != 0)
                        AX_RAISE("sp_GetInfoGeneralStepAttr");
                    std::vector<AX_ELEMENT*> vpzConvex;
                    st_ReadStepFaces(pzP, nullptr, 0, 0, &vpzConvex);
                    zTop.insert(vpzConvex.begin(), vpzConvex.end());
                    // On equal heights the first step found keeps its locations.
                    if (dH > adHeight[i]) {
                        adHeight[i] = dH;
                        for (int a = 0; a < 2; ++a)
                            for (int c = 0; c < 3; ++c)
                                aaadHeightLoc[i][a][c] = aadLoc[a][c];
                    }
                    // Steps are marked before the tests below, so those of a rejected chain do not
                    // serve as seeds again in this pass either.
                    pzUsedStep->insert(pzP);
                }
            }
            if (zMember.dWidth > dWidth) {
                dWidth = zMember.dWidth;
                for (int c = 0; c < 3; ++c) {
                    aadWidthLoc[0][c] = zMember.aSide[0].adLocation[c];
                    aadWidthLoc[1][c] = zMember.aSide[1].adLocation[c];
                }
            }
        }
        // The lower side decides the height of the groove: sides of 4 and 6 give side 0 and a
        // height of 4, sides of 6 and 4 give side 1 and also 4. Equal sides give side 1.
        const int iSide = adHeight[1] > adHeight[0] ? 0 : 1;
        const double dHeight = adHeight[iSide];
        // A negative limit means that the height is not limited.
        if (dMaxHeight >= 0.0 && dHeight > dMaxHeight)
            return 0;
        const std::vector<AX_ELEMENT*> vpzRegion = st_Vec(nRegion, apzRegion);
        // A region face that is also the convex side face of one of the steps would be floor and
        // top at once, so the chain is refused.
        if (std::any_of(vpzRegion.begin(), vpzRegion.end(), [&](AX_ELEMENT* p) { return zTop.count(p) != 0; }))
            return 0;
        std::vector<AX_ELEMENT*> vpzWall(zWall.begin(), zWall.end());
        // Keeps the faces that share at least one edge with a wall of the chain. The region may
        // reach further than this groove, and faces that do not touch its walls are left out of
        // the attribute.
        const auto fnBordering = [&](const std::vector<AX_ELEMENT*>& vpzFrom) {
            std::vector<AX_ELEMENT*> v;
            for (AX_ELEMENT* pzFace : vpzFrom) {
                AX_ELEMENT* apzOne[1] = {pzFace};
                int nEdge = 0;
                StAxArrayHolder<AX_ELEMENT*> zEdge;
                if (ax_Get2FaceGroupsCommonEdges(1, apzOne, static_cast<int>(vpzWall.size()), vpzWall.data(), &nEdge,
                                                 &zEdge.p) != 0)
                    AX_RAISE("ax_Get2FaceGroupsCommonEdges");
                if (nEdge > 0)
                    v.push_back(pzFace);
            }
            return v;
        };
        // Bottom and top must be picked before further walls are appended, as fnBordering reads
        // vpzWall by reference and would otherwise accept faces that touch just the added ones.
        std::vector<AX_ELEMENT*> vpzBottom = fnBordering(vpzRegion);
        std::vector<AX_ELEMENT*> vpzTop = fnBordering(std::vector<AX_ELEMENT*>(zTop.begin(), zTop.end()));
        int nMore = 0;
        StAxArrayHolder<AX_ELEMENT*> zMore;
        // The extra walls are an addition, not a condition: if the search fails, the error is
        // cleared and the groove is created with the walls known so far.
        if (st_CollectAdditionalWallFaces(static_cast<int>(vpzWall.size()), vpzWall.data(),
                                          static_cast<int>(vpzTop.size()), vpzTop.data(),
                                          static_cast<int>(vpzBottom.size()), vpzBottom.data(), &nMore,
                                          &zMore.p) == 0) {
            const std::vector<AX_ELEMENT*> vpzMore = st_Vec(nMore, zMore.p);
            vpzWall.insert(vpzWall.end(), vpzMore.begin(), vpzMore.end());
        } else {
            ax_ErrorClear("st_CreateGrooveAttr", 0, "st_CollectAdditionalWallFaces", __FILE__, __LINE__);
        }
        if (sp_CreateGrooveAttr(static_cast<int>(vpzWall.size()), vpzWall.data(), static_cast<int>(vpzBottom.size()),
                                vpzBottom.data(), static_cast<int>(vpzTop.size()), vpzTop.data(), dHeight,
                                aaadHeightLoc[iSide], dWidth, aadWidthLoc, nullptr) != 0)
            AX_RAISE("sp_CreateGrooveAttr");
        return 0;
    });
}

// Finds faces that complete the walls of a groove: the fillet faces reported for it, and walls of
// general steps that are enclosed by faces already known. The array returned belongs to the
// caller; with no result, or if the search fails early, the count is 0 and the pointer null.
int st_CollectAdditionalWallFaces(int nWall, AX_ELEMENT** apzWall, int nTop, AX_ELEMENT** apzTop, int nBottom,
                                  AX_ELEMENT** apzBottom, int* piNumAdditionalWall, AX_ELEMENT*** papzAdditionalWall)
{
    return KXU_GUARD_RC("st_CollectAdditionalWallFaces", 99, [&] {
        AX_CHECK(piNumAdditionalWall && papzAdditionalWall);
        *piNumAdditionalWall = 0;
        *papzAdditionalWall = nullptr;
        int nFillet = 0;
        StAxArrayHolder<AX_ELEMENT*> zFillet;
        if (st_CollectAdditionalFilletFaces(AX_SP_GROOVE, nWall, apzWall, nTop, apzTop, nBottom, apzBottom, &nFillet,
                                            &zFillet.p) != 0)
            AX_RAISE("st_CollectAdditionalFilletFaces");
        std::vector<AX_ELEMENT*> vpzResult = st_Vec(nFillet, zFillet.p);
        // Known faces are the walls, tops, bottoms and fillets. The set is not extended in the
        // loop below, so the result does not depend on the order of the faces, and two unknown
        // faces next to each other keep each other out.
        st_ElementIdSet zKnown(vpzResult.begin(), vpzResult.end());
        for (const std::vector<AX_ELEMENT*>& v : {st_Vec(nWall, apzWall), st_Vec(nTop, apzTop),
                                                  st_Vec(nBottom, apzBottom)})
            zKnown.insert(v.begin(), v.end());
        std::vector<AX_ELEMENT*> vpzBottom = st_Vec(nBottom, apzBottom);
        int nConnected = 0;
        StAxArrayHolder<AX_ELEMENT*> zConnected;
        // Without bottom faces the query is skipped, and the result is just the fillets.
        if (!vpzBottom.empty() && ax_GetFacesAllConnectedFaces(static_cast<int>(vpzBottom.size()), vpzBottom.data(), 0,
                                                               &nConnected, &zConnected.p) != 0)
            AX_RAISE("ax_GetFacesAllConnectedFaces");
        for (AX_ELEMENT* pzG : st_Vec(nConnected, zConnected.p)) {
            if (zKnown.count(pzG) != 0)
                continue;
            int nStep = 0;
            // This relies on the general step attributes, a reason why they may not be cleaned
            // before the grooves are created.
            if (sp_IsWallOfGeneralStep(pzG, &nStep, nullptr) != 0)
                AX_RAISE("sp_IsWallOfGeneralStep");
            if (nStep < 1)
                continue;
            int nAround = 0;
            StAxArrayHolder<AX_ELEMENT*> zAround;
            if (ax_GetFaceAllConnectedFaces(pzG, &nAround, &zAround.p) != 0)
                AX_RAISE("ax_GetFaceAllConnectedFaces");
            const std::vector<AX_ELEMENT*> vpzAround = st_Vec(nAround, zAround.p);
            // One unknown neighbour is enough to leave the face out, since it then leads on to
            // something beyond the groove.
            if (std::all_of(vpzAround.begin(), vpzAround.end(), [&](AX_ELEMENT* p) { return zKnown.count(p) != 0; }))
                vpzResult.push_back(pzG);
        }
        *piNumAdditionalWall = static_cast<int>(vpzResult.size());
        if (!vpzResult.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzResult.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::copy(vpzResult.begin(), vpzResult.end(), static_cast<AX_ELEMENT**>(pv));
            *papzAdditionalWall = static_cast<AX_ELEMENT**>(pv);
        }
        return 0;
    });
}

// Deletes the attribute types that serve as working data of the search. Groove attributes are not
// in the list, as they are the result.
int st_CleanWorkAttributes(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CleanWorkAttributes";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (const int iType : {static_cast<int>(AX_SP_GENERAL_STEP), static_cast<int>(AX_SP_OPPOSITE_UVC_PAIR),
                                static_cast<int>(AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR)}) {
            int n = 0;
            StAxArrayHolder<AX_ELEMENT*> z;
            if (ax_GetAllAttributeTypeOwner(pzBody, iType, &n, &z.p) != 0)
                AX_RAISE("ax_GetAllAttributeTypeOwner");
            // The loop runs over a copy of the list. An attribute that can't be deleted gives a
            // warning and the others are still removed, whereas a failed listing ends the clean-up
            // and leaves the remaining types in place.
            for (AX_ELEMENT* pzAttr : st_Vec(n, z.p))
                if (ax_delatr(&pzAttr) != 0)
                    ax_Warn(acName, 99, "ax_delatr");
        }
        return 0;
    });
}
