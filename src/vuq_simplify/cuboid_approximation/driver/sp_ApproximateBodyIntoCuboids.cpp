#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_check/items/topology/ck_CheckLoopDirectionAllInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/qv_CreateSkinOneGroup.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_env/environment/ax_ApplyDefaultSwitchOption.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SetDefaultTolerance.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_switch_table.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_simplify/cuboid_approximation/driver/KspACApproximatedBodyGuard.h"
#include "vuq_simplify/cuboid_approximation/driver/st_CuboidDeviation.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/KspBodyCopyGuard.h"
#include "vuq_simplify/cuboid_approximation/records/KspACAutoRestore.h"
#include "vuq_simplify/cuboid_approximation/records/KspACDriverData.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACStepFaces.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACConvexityRepair.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSmallFeatures.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AdjustPlaneLocationByInterferenceInfoAllInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_AvoidNarrowRegionByDividingFacesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACMovableSEdges.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_CheckNarrowRegionInBody.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACGeometricCleanUps.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACClearing.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateBody4ApproximatedShape.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateConsequtiveStepWallAttrAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateFinalSBrep4Body.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateInitialSBrep.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateSBrepOfBrepTopology.h"
#include "vuq_simplify/cuboid_approximation/closing/st_CreateSkinGroupInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_DivideOverlappingFilletByLocationAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStepAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByDirectionAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_ExcludeSFace2BeIgnored.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByMultipleFixedSEdgeAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceWithSingleFaceByLocationAllInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_KeepOiginalSmallGapBetweenPlanesAllInBody.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkAllFilletRelatedFacesInBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_MarkAllFreeEdgeAsWorkEdge.h"
#include "vuq_simplify/cuboid_approximation/closing/st_PostProcessApxBody.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_PreProcessOrgBody.h"
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_PrepareElementGroups4WallRemoval.h"
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveHemmingInSheetBodyAll.h"
#include "vuq_simplify/cuboid_approximation/sheet_bodies/st_RemoveWallFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageInvalidElementAllInBody.h"
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageRemainingFreeEdgeLoopAllInBody.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetPlaneData4SFaceAllInBody.h"
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_SetSwitches.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_ProjectPointOntoFaces.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SortSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_approximation/closing/st_DivideSelfIntOpenFaceInApxBody.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_topology/edge_sequence/ax_CleanTemporaryCurves.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace {

AX_ELEMENT* st_Elem(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}



const char* const kGeneral = "st_ApproximateGeneralBodyIntoCuboids";
const char* const kSheetMetal = "st_ApproximateSheetMetalBodyIntoCuboids";
// A run that ended without a sound body.
const int kBrokenResult = 99;

AX_ELEMENT* Elem(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// An array handed out by a kernel query, freed with ax_free.
template <class T>
class KernelArray {
public:
    KernelArray() = default;
    KernelArray(const KernelArray&) = delete;
    KernelArray& operator=(const KernelArray&) = delete;
    ~KernelArray()
    {
        void* pv = m_pz;
        ax_free(&pv);
    }
    T** Address() { return &m_pz; }
    T* Get() const { return m_pz; }

private:
    T* m_pz = nullptr;
};

// All switches and the original switches: the defaults the run sets clear
// both arrays.
class SavedSwitches {
public:
    SavedSwitches()
    {
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            ax_GetSwitch(i, &m_aiSwitch[i]);
            ax_GetOrgSwitch(i, &m_aiOrgSwitch[i]);
        }
    }
    SavedSwitches(const SavedSwitches&) = delete;
    SavedSwitches& operator=(const SavedSwitches&) = delete;
    ~SavedSwitches()
    {
        for (int i = 0; i < AX_NUM_SWITCH; ++i) {
            ax_SetSwitch(i, m_aiSwitch[i]);
            ax_SetOrgSwitch(i, m_aiOrgSwitch[i]);
        }
    }

private:
    std::array<int, AX_NUM_SWITCH> m_aiSwitch{};
    std::array<int, AX_NUM_SWITCH> m_aiOrgSwitch{};
};

// One switch set for a block and put back after it.
class ScopedSwitch {
public:
    ScopedSwitch(int iSwitch, int iValue) : m_iSwitch(iSwitch)
    {
        ax_GetSwitch(iSwitch, &m_iSaved);
        ax_SetSwitch(iSwitch, iValue);
    }
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;
    ~ScopedSwitch() { ax_SetSwitch(m_iSwitch, m_iSaved); }

private:
    int m_iSwitch;
    int m_iSaved = 0;
};

// The common frame of both drivers. Members go in reverse order: target
// system, switches, tolerances.
class CommonFrame {
public:
    CommonFrame()
    {
        ax_SetTargetSystem(100);
        ax_SetDefaultSwitch();
        ax_ApplyDefaultSwitchOption();
        SetUnsetUvTolerances();
    }
    CommonFrame(const CommonFrame&) = delete;
    CommonFrame& operator=(const CommonFrame&) = delete;

private:
    // A model whose UV tolerances were never set leaves the closing's
    // on-loop tests exact: a point on the vertex where a loop touches
    // itself, off by the last bit, counts as inside the other lobe, and the
    // division of the loop there is refused. The run takes the model's
    // initial ones then; the saved tolerances come back after it.
    static void SetUnsetUvTolerances()
    {
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr)
            return;
        for (int i = 0; i < 2; ++i) {
            double d = 0.0;
            if (ax_GetModelUVTolerance(pzModel, i, &d) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetModelUVTolerance", __FILE__, __LINE__);
            if (!(d > 0.0) && ax_SetModelUVTolerance(pzModel, i, kAxInitialUvTolerance[i]) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetModelUVTolerance", __FILE__, __LINE__);
        }
    }

    vuq::KevAutoRestoreTolerance m_zTolerance{true};
    SavedSwitches m_zSwitches;
    vuq::KspACUtil::AutoRestoreTargetSystem m_zTarget{100};
};

// A step run with the input body current; the previous current body comes
// back when there was one.
class ScopedCurrentBody {
public:
    explicit ScopedCurrentBody(_AX_BODY* pzBody)
    {
        if (ax_GetCurrentBody(&m_pzPrevious) != 0)
            m_pzPrevious = nullptr;
        ax_SetCurrentBody(pzBody);
    }
    ScopedCurrentBody(const ScopedCurrentBody&) = delete;
    ScopedCurrentBody& operator=(const ScopedCurrentBody&) = delete;
    ~ScopedCurrentBody()
    {
        if (m_pzPrevious != nullptr)
            ax_SetCurrentBody(m_pzPrevious);
    }

private:
    _AX_BODY* m_pzPrevious = nullptr;
};

double st_Gap(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Points against the faces of a body: whether a point lies within a
// distance of the faces, its foot on a surface inside the face's loops or
// the point near enough to the loops; a point that cannot be projected
// counts as out. Neighbouring
// points are mostly nearest to the same face: that face is tried first.
// A surface lies in the box of its control points, so a face whose box is
// farther off than the distance is no candidate; the others are tried
// nearest box first, until one takes the point.
class PointsAgainstFaces {
public:
    explicit PointsAgainstFaces(AX_ELEMENT* pzBody)
    {
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &m_nFace, m_zFace.Address()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        m_viDir.assign(static_cast<size_t>(m_nFace), 1);
        m_vEdgeCurves.resize(static_cast<size_t>(m_nFace));
        m_vbEdgesRead.assign(static_cast<size_t>(m_nFace), false);
        if (ax_GetTol(m_adTol) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
        const double* adTol = m_adTol;
        const double d = std::numeric_limits<double>::infinity();
        m_vBox.assign(static_cast<size_t>(m_nFace), {-d, -d, -d, d, d, d});
        for (int i = 0; i < m_nFace; ++i) {
            NF_SURFACE* pzSurface = nullptr;
            std::array<double, 6> adBox{};
            // A face whose box cannot be had stays a candidate everywhere.
            if (ax_GetFaceSurfGeometryPtr(m_zFace.Get()[i], &pzSurface) == 0 && pzSurface != nullptr &&
                gm_Get3DBoxOfSurfaceCpt(adTol[1], 0.0, pzSurface, adBox.data()) == 0)
                m_vBox[static_cast<size_t>(i)] = adBox;
        }
    }
    PointsAgainstFaces(const PointsAgainstFaces&) = delete;
    PointsAgainstFaces& operator=(const PointsAgainstFaces&) = delete;

    bool HasFaces() const { return m_nFace > 0; }
    bool Within(const double* adPoint, double dAllowed)
    {
        if (m_iLast >= 0 && OnFace(m_iLast, adPoint, dAllowed))
            return true;
        std::vector<std::pair<double, int>> vCandidate;
        for (int i = 0; i < m_nFace; ++i) {
            if (i == m_iLast)
                continue;
            const double dBox = BoxDistance(m_vBox[static_cast<size_t>(i)], adPoint);
            if (!(dBox > dAllowed))
                vCandidate.emplace_back(dBox, i);
        }
        std::sort(vCandidate.begin(), vCandidate.end());
        for (const auto& c : vCandidate) {
            if (OnFace(c.second, adPoint, dAllowed)) {
                m_iLast = c.second;
                return true;
            }
        }
        return false;
    }

private:
    static double BoxDistance(const std::array<double, 6>& adBox, const double* adPoint)
    {
        double dSum = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double dOut = std::max({adBox[k] - adPoint[k], adPoint[k] - adBox[k + 3], 0.0});
            dSum += dOut * dOut;
        }
        return std::sqrt(dSum);
    }
    bool OnFace(int i, const double* adPoint, double dAllowed)
    {
        double adUv[2] = {0, 0}, adFoot[3] = {0, 0, 0}, adNormal[3] = {0, 0, 0};
        int iOne = -1;
        if (st_ProjectPointOntoFaces(adPoint, 1, m_zFace.Get() + i, m_viDir.data() + i, &iOne, adUv, adFoot,
                                     adNormal) != 0)
            return false;
        const double dGap = st_Gap(adPoint, adFoot);
        if (dGap > dAllowed)
            return false;
        // The surface runs on past the face: where the foot lies outside the
        // face's loops, the face is as near as its boundary.
        AX_ELEMENT* pzFace = m_zFace.Get()[i];
        int iIn = 1;
        if (const int iRc = ax_CheckUvPntIsInFace(m_adTol, m_adTol[0], adUv[0], adUv[1], pzFace, &iIn)) {
            // Unclassified: the surface's answer stands, as it did alone.
            ax_Warn("PointsAgainstFaces", iRc, "ax_CheckUvPntIsInFace");
            return true;
        }
        if (iIn <= 0)
            return true;
        return NearEdgesOf(i, adPoint, dAllowed);
    }
    // Whether the point lies within dAllowed of an edge of the face: its
    // nearest sample, refined by a projection from there.
    bool NearEdgesOf(int i, const double* adPoint, double dAllowed)
    {
        const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
        for (NW_CURVE* pzCurve : EdgeCurvesOf(i)) {
            double t0 = 0.0, t1 = 0.0;
            if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                throw KxuRuntimeErrorWithMsg("gm_GetCurveParamRange", __FILE__, __LINE__);
            const int nStep = 16;
            double dBest = std::numeric_limits<double>::infinity(), tBest = t0;
            for (int k = 0; k <= nStep; ++k) {
                const double t = t0 + (t1 - t0) * k / nStep;
                double adOn[3] = {0, 0, 0};
                if (nwCvDiff(&zTol, 0, t, pzCurve, adOn, nullptr, nullptr) != 0)
                    throw KxuRuntimeErrorWithMsg("nwCvDiff", __FILE__, __LINE__);
                const double d = st_Gap(adPoint, adOn);
                if (d < dBest) {
                    dBest = d;
                    tBest = t;
                }
            }
            if (dBest <= dAllowed)
                return true;
            double t = tBest, dDist = dBest, adFoot[3] = {0, 0, 0};
            if (ax_cvprp1(m_adTol, m_adTol[2], pzCurve, adPoint, tBest, &t, adFoot, &dDist) == 0 &&
                dDist <= dAllowed)
                return true;
        }
        return false;
    }
    // The curves of the face's edges, read once.
    const std::vector<NW_CURVE*>& EdgeCurvesOf(int i)
    {
        std::vector<NW_CURVE*>& v = m_vEdgeCurves[static_cast<size_t>(i)];
        if (m_vbEdgesRead[static_cast<size_t>(i)])
            return v;
        m_vbEdgesRead[static_cast<size_t>(i)] = true;
        int nEdge = 0;
        KernelArray<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFace(m_zFace.Get()[i], &nEdge, zEdge.Address()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CollectAllEdgeInFace", __FILE__, __LINE__);
        for (int k = 0; k < nEdge; ++k) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(zEdge.Get()[k], &pzCurve) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
            if (pzCurve != nullptr)
                v.push_back(pzCurve);
        }
        return v;
    }

    int m_nFace = 0;
    double m_adTol[3] = {0, 0, 0};
    KernelArray<AX_ELEMENT*> m_zFace;
    std::vector<int> m_viDir;
    std::vector<std::vector<NW_CURVE*>> m_vEdgeCurves;
    std::vector<bool> m_vbEdgesRead;
    std::vector<std::array<double, 6>> m_vBox;
    int m_iLast = -1;
};

} // namespace

// Whether every point of the approximated body's edges and faces lies
// within dAllowed of the input body's faces. Its edges lie on axis planes
// and run straight, so points between the ends are taken on the chord.
bool st_EdgesWithinOfBody(AX_ELEMENT* pzApx, AX_ELEMENT* pzBody, double dAllowed)
{
    PointsAgainstFaces zFaces(pzBody);
    int nEdge = 0;
    KernelArray<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzApx, AX_LIST_BODY_EDGE, &nEdge, zEdge.Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    if (nEdge > 0 && !zFaces.HasFaces())
        return false;
    const int nStep = 8;
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
        if (ax_GetEdgeVertices(zEdge.Get()[i], &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr ||
            ax_GetVertexGeometry(pzStart, adA) != 0 || ax_GetVertexGeometry(pzEnd, adB) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeVertices", __FILE__, __LINE__);
        for (int k = 0; k <= nStep; ++k) {
            const double t = static_cast<double>(k) / nStep;
            const double adPoint[3] = {adA[0] + t * (adB[0] - adA[0]), adA[1] + t * (adB[1] - adA[1]),
                                       adA[2] + t * (adB[2] - adA[2])};
            if (!zFaces.Within(adPoint, dAllowed))
                return false;
        }
    }
    // A face can span what its edges skirt (a gap or a hole of the input
    // closed over): its inside is sampled too.
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
    int nFace = 0;
    KernelArray<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzApx, AX_LIST_BODY_FACE, &nFace, zFace.Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    const int nFacePoint = 16;
    std::vector<double> vdPoint(3 * nFacePoint), vdUv(2 * nFacePoint);
    for (int i = 0; i < nFace; ++i) {
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace3(zFace.Get()[i], nFacePoint, 0, 0, 1, 0, vdPoint.data(),
                                                         vdUv.data(), &nPoint);
        if (iRc != 0 && iRc != -1)
            throw KxuRuntimeErrorWithMsg("ax_GenerateSamplingPointsOnFace3", __FILE__, __LINE__);
        for (int j = 0; j < nPoint; ++j) {
            if (zFaces.Within(vdPoint.data() + 3 * j, dAllowed))
                continue;
            int iSide = 0;
            if (ax_CheckUvPntIsInFace(adTol, adTol[0], vdUv[2 * j], vdUv[2 * j + 1], zFace.Get()[i], &iSide) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CheckUvPntIsInFace", __FILE__, __LINE__);
            // One the face's loops put outside is no point of the face.
            if (iSide != 1)
                return false;
        }
    }
    return true;
}

// Whether every edge of the input body lies within dAllowed of the
// approximated body's faces, sampled along each edge's curve: the other
// half of the deviation. A result can keep all its own edges on the input's
// surfaces (on a top face, say) while a wall of the input stands farther
// off.
bool st_BodyEdgesWithinOfApx(AX_ELEMENT* pzBody, AX_ELEMENT* pzApx, double dAllowed)
{
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    PointsAgainstFaces zFaces(pzApx);
    int nEdge = 0;
    KernelArray<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    if (nEdge > 0 && !zFaces.HasFaces())
        return false;
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge.Get()[i], &pzCurve) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeGeometryPtr", __FILE__, __LINE__);
        if (pzCurve == nullptr)
            continue;  // a degenerate edge: its vertex lies on other edges
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            throw KxuRuntimeErrorWithMsg("gm_GetCurveParamRange", __FILE__, __LINE__);
        // A straight piece is told by its ends and middle; a curve by more.
        const int nStep = pzCurve->mord == 2 && pzCurve->ncpnt == 2 ? 2 : 16;
        for (int k = 0; k <= nStep; ++k) {
            double adPoint[3] = {0, 0, 0};
            if (nwCvDiff(&zTol, 0, t0 + (t1 - t0) * k / nStep, pzCurve, adPoint, nullptr, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("nwCvDiff", __FILE__, __LINE__);
            if (!zFaces.Within(adPoint, dAllowed))
                return false;
        }
    }
    return true;
}

namespace {

// The faces of a cuboid body as polygons on their axis planes, for the
// distance of a point to the body's surface. A face is bounded by its
// edges' chords (its edges run straight), so a point is within the face
// when a ray in its plane crosses them an odd number of times. An edge the
// face uses twice (a bridge) bounds nothing: it counts for the distance
// only.
class CuboidFacePolygons {
public:
    explicit CuboidFacePolygons(AX_ELEMENT* pzApx)
    {
        int nFace = 0;
        KernelArray<AX_ELEMENT*> zFace;
        if (ax_GetAllElement(pzApx, AX_LIST_BODY_FACE, &nFace, zFace.Address()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
        for (int i = 0; i < nFace; ++i)
            Add(zFace.Get()[i]);
    }
    bool Empty() const { return m_vFace.empty(); }

    // Whether the point lies within dAllowed of some face; the face found
    // last is tried first, as neighbouring points mostly share it.
    bool Within(const double adPoint[3], double dAllowed)
    {
        if (m_iLast < m_vFace.size() && Distance(m_vFace[m_iLast], adPoint, dAllowed) <= dAllowed)
            return true;
        for (size_t i = 0; i < m_vFace.size(); ++i) {
            if (Distance(m_vFace[i], adPoint, dAllowed) <= dAllowed) {
                m_iLast = i;
                return true;
            }
        }
        return false;
    }

private:
    using P3 = std::array<double, 3>;
    struct Face {
        int k = 0;           // the axis the plane lies across
        double c = 0.0;      // its coordinate
        struct Side {
            std::array<P3, 2> a;
            bool bBounds;
        };
        std::vector<Side> vSide;
        P3 adMin{}, adMax{};
    };

    void Add(AX_ELEMENT* pzFace)
    {
        int nEdge = 0;
        KernelArray<AX_ELEMENT*> zEdge;
        KernelArray<int> zUse;
        if (ax_CollectAllEdgeInFacesWithCounter(1, &pzFace, &nEdge, zEdge.Address(), zUse.Address()) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CollectAllEdgeInFacesWithCounter", __FILE__, __LINE__);
        Face z;
        const double d = std::numeric_limits<double>::infinity();
        z.adMin = {d, d, d};
        z.adMax = {-d, -d, -d};
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            std::array<P3, 2> a{};
            if (ax_GetEdgeVertices(zEdge.Get()[i], &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr ||
                ax_GetVertexGeometry(pzStart, a[0].data()) != 0 || ax_GetVertexGeometry(pzEnd, a[1].data()) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetEdgeVertices", __FILE__, __LINE__);
            for (const P3& p : a)
                for (int k = 0; k < 3; ++k) {
                    z.adMin[k] = std::min(z.adMin[k], p[k]);
                    z.adMax[k] = std::max(z.adMax[k], p[k]);
                }
            z.vSide.push_back({a, zUse.Get()[i] % 2 != 0});
        }
        if (z.vSide.empty())
            return;
        // Its plane is the axis its corners keep.
        for (int k = 1; k < 3; ++k)
            if (z.adMax[k] - z.adMin[k] < z.adMax[z.k] - z.adMin[z.k])
                z.k = k;
        z.c = 0.5 * (z.adMin[z.k] + z.adMax[z.k]);
        m_vFace.push_back(std::move(z));
    }

    // The distance from the point to the face, or a bound above dAllowed
    // when the face's box is already farther.
    static double Distance(const Face& z, const double p[3], double dAllowed)
    {
        double dBox = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double e = std::max({z.adMin[k] - p[k], p[k] - z.adMax[k], 0.0});
            dBox += e * e;
        }
        if (dBox > dAllowed * dAllowed)
            return std::sqrt(dBox);
        const int u = (z.k + 1) % 3, v = (z.k + 2) % 3;
        bool bInside = false;
        double dSide = std::numeric_limits<double>::infinity();
        for (const Face::Side& s : z.vSide) {
            const P3 &a = s.a[0], &b = s.a[1];
            if (s.bBounds && (a[v] > p[v]) != (b[v] > p[v]) && p[u] < a[u] + (p[v] - a[v]) * (b[u] - a[u]) / (b[v] - a[v]))
                bInside = !bInside;
            double dLength = 0.0, t = 0.0;
            for (int k = 0; k < 3; ++k) {
                dLength += (b[k] - a[k]) * (b[k] - a[k]);
                t += (p[k] - a[k]) * (b[k] - a[k]);
            }
            t = dLength > 0.0 ? std::min(1.0, std::max(0.0, t / dLength)) : 0.0;
            double dGap = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double e = p[k] - (a[k] + t * (b[k] - a[k]));
                dGap += e * e;
            }
            dSide = std::min(dSide, dGap);
        }
        return bInside ? std::fabs(p[z.k] - z.c) : std::sqrt(dSide);
    }

    std::vector<Face> m_vFace;
    size_t m_iLast = 0;
};

} // namespace

// Whether every sample point of the input body's faces and edges lies within
// dAllowed of the approximated body's faces: a result that leaves out part
// of its input is no approximation of it. The faces are sampled inside their
// trims and the edges along their curves, each with its vertices.
bool st_BodyWithinOfApx(AX_ELEMENT* pzBody, AX_ELEMENT* pzApx, double dAllowed)
{
    CuboidFacePolygons zApx(pzApx);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetTol", __FILE__, __LINE__);
    int nFace = 0;
    KernelArray<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    if (nFace > 0 && zApx.Empty())
        return false;
    const int nFacePoint = 64;
    std::vector<double> vdPoint(3 * nFacePoint), vdUv(2 * nFacePoint);
    for (int i = 0; i < nFace; ++i) {
        // Strict crossings: a loose count can take an iso line across a hole
        // for one inside the face. A point the face's loops still put
        // outside is no point of the input.
        int nPoint = 0;
        const int iRc = ax_GenerateSamplingPointsOnFace3(zFace.Get()[i], nFacePoint, 0, 0, 1, 0, vdPoint.data(),
                                                         vdUv.data(), &nPoint);
        if (iRc != 0 && iRc != -1)
            throw KxuRuntimeErrorWithMsg("ax_GenerateSamplingPointsOnFace3", __FILE__, __LINE__);
        for (int j = 0; j < nPoint; ++j) {
            if (zApx.Within(vdPoint.data() + 3 * j, dAllowed))
                continue;
            int iSide = 0;
            if (ax_CheckUvPntIsInFace(adTol, adTol[0], vdUv[2 * j], vdUv[2 * j + 1], zFace.Get()[i], &iSide) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CheckUvPntIsInFace", __FILE__, __LINE__);
            if (iSide != 1)
                return false;
        }
    }
    int nEdge = 0;
    KernelArray<AX_ELEMENT*> zEdge;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
        if (ax_GetEdgeVertices(zEdge.Get()[i], &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr ||
            ax_GetVertexGeometry(pzStart, adA) != 0 || ax_GetVertexGeometry(pzEnd, adB) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetEdgeVertices", __FILE__, __LINE__);
        if (!zApx.Within(adA, dAllowed) || !zApx.Within(adB, dAllowed))
            return false;
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeometry = nullptr;
        if (ax_GetEdgeCurve(zEdge.Get()[i], &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr || pzGeometry->dim == 2)
            continue;
        int nParam = 0;
        KernelArray<double> zParam;
        if (gm_SamplePointsOnCurve(adTol[1], pzGeometry, 8, &nParam, zParam.Address()) != 0)
            throw KxuRuntimeErrorWithMsg("gm_SamplePointsOnCurve", __FILE__, __LINE__);
        for (int j = 0; j < nParam; ++j) {
            double adPoint[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, zParam.Get()[j], pzGeometry, adPoint, nullptr, nullptr) != 0)
                throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
            if (!zApx.Within(adPoint, dAllowed))
                return false;
        }
    }
    return true;
}

namespace {

// Whether the control points (n of them, four numbers each: the weighted
// coordinates and the weight) keep all but at most nFree of the three
// coordinates within dTol: 1 for a line along a main axis, 2 for a plane
// across one. A rational element stores its coordinates times the weight:
// they are divided out, as an edge projected onto a plane keeps the
// weights of the arc it came from while it runs straight. With positive
// weights the element lies in the hull of its points, so kept coordinates
// hold for all of it; a weight that is not positive counts as moving.
bool st_KeepsCoordinates(const double* adCpnt, int n, bool bRational, double dTol, int nFree)
{
    if (adCpnt == nullptr || n < 1)
        return false;
    const auto At = [&](int i, int k) {
        const double* a = adCpnt + 4 * static_cast<ptrdiff_t>(i);
        return bRational ? a[k] / a[3] : a[k];
    };
    if (bRational)
        for (int i = 0; i < n; ++i)
            if (!(adCpnt[4 * static_cast<ptrdiff_t>(i) + 3] > 0.0))
                return false;
    int nMoving = 0;
    for (int k = 0; k < 3; ++k) {
        double dMin = At(0, k), dMax = dMin;
        for (int i = 1; i < n; ++i) {
            const double d = At(i, k);
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
        }
        nMoving += dMax - dMin > dTol ? 1 : 0;
    }
    return nMoving <= nFree;
}

// Model tolerance 0.
double st_ModelTol0()
{
    double dTol = 0.0;
    if (ax_GetTolByIndex(0, &dTol) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
    return dTol;
}

// The faces or edges of a body, by their list.
int st_BodyElements(AX_ELEMENT* pzBody, int iList, KernelArray<AX_ELEMENT*>* pz)
{
    int n = 0;
    if (ax_GetAllElement(pzBody, iList, &n, pz->Address()) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetAllElement", __FILE__, __LINE__);
    return n;
}

} // namespace

// The elements of a cuboid body: every face on a plane across a main axis,
// every edge a straight line along one. The first element that is not.
AX_ELEMENT* st_FirstElementOffTheMainAxes(AX_ELEMENT* pzApx)
{
    const double dTol = st_ModelTol0();
    KernelArray<AX_ELEMENT*> zFace;
    const int nFace = st_BodyElements(pzApx, AX_LIST_BODY_FACE, &zFace);
    for (int i = 0; i < nFace; ++i) {
        NF_SURFACE* pzSurf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(zFace.Get()[i], &pzSurf) != 0 || pzSurf == nullptr ||
            !st_KeepsCoordinates(pzSurf->cpnt, pzSurf->ucpnt * pzSurf->vcpnt,
                                 pzSurf->uratflg != 0 || pzSurf->vratflg != 0, dTol, 2))
            return zFace.Get()[i];
    }
    KernelArray<AX_ELEMENT*> zEdge;
    const int nEdge = st_BodyElements(pzApx, AX_LIST_BODY_EDGE, &zEdge);
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        NW_CURVE* pzGeometry = nullptr;
        if (ax_GetEdgeCurve(zEdge.Get()[i], &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr || pzGeometry->dim == 2 ||
            !st_KeepsCoordinates(pzGeometry->cpnt, pzGeometry->ncpnt, pzGeometry->ratflg != 0, dTol, 1))
            return zEdge.Get()[i];
    }
    return nullptr;
}

namespace {

// Whether a loop of a face crosses itself. The check leaves its records
// on the body: they go again before the answer.
bool st_HasSelfIntersectingLoop(AX_ELEMENT* pzApx)
{
    const double dTol = st_ModelTol0();
    KernelArray<AX_ELEMENT*> zFace;
    const int nFace = st_BodyElements(pzApx, AX_LIST_BODY_FACE, &zFace);
    bool bFound = false;
    int iFailure = 0;
    for (int i = 0; i < nFace && !bFound && iFailure == 0; ++i) {
        int nLoop = 0;
        KernelArray<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(zFace.Get()[i], &nLoop, zLoop.Address()) != 0) {
            iFailure = 1;
            break;
        }
        for (int k = 0; k < nLoop && !bFound; ++k) {
            unsigned bCrossing = 0;
            if (ck_CheckLoopSelfIntersect2(zLoop.Get()[k], dTol, dTol, &bCrossing) > 0) {
                iFailure = 2;
                break;
            }
            bFound = bCrossing != 0;
        }
    }
    if (ax_CleanErrorInBody(pzApx, AX_CHECK_LOOP_SELF_INTERSECT) != 0)
        throw KxuRuntimeErrorWithMsg("ax_CleanErrorInBody", __FILE__, __LINE__);
    if (iFailure != 0)
        throw KxuRuntimeErrorWithMsg(iFailure == 1 ? "ax_GetFaceAllLoop" : "ck_CheckLoopSelfIntersect2", __FILE__,
                                     __LINE__);
    return bFound;
}

void Status(const char* acText)
{
    if (ax_GetDebugLevel() > 1)
        ax_ShowMessageString(0, 1, acText);
}

// The working data of one driver run and the steps both drivers share.
class DriverRun {
public:
    // The steps before the approximated body exists work on the current
    // body where they make or look up elements: the input is made current,
    // whatever body the caller had current (the guard has read that one).
    DriverRun(const char* acName, _AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
        : m_acName(acName), m_pzBody(pzBody), m_pzOpt(pzOpt)
    {
        Fatal(ax_SetCurrentBody(pzBody), "ax_SetCurrentBody", __LINE__);
    }

    // A fatal step: its failure ends the driver.
    void Fatal(int iRc, const char* acCallee, int iLine) const
    {
        if (iRc != 0)
            throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
    }
    // A logged step: its failure is recorded and the run goes on.
    void Logged(int iRc, const char* acCallee, int iLine) const
    {
        if (iRc != 0)
            ax_ErrorClear(m_acName, iRc, acCallee, __FILE__, iLine);
    }

    _AX_BODY* Apx() const { return m_zApx.Get(); }
    const ST_FILLET_RELATION_MAP* FilletMap() const { return &m_mFillet; }

    int PlaneData()
    {
        return st_SetPlaneData4SFaceAllInBody(m_pzBody, m_pzOpt, true, &m_mFillet, -1, true);
    }
    void Empty() { Logged(st_ClearAllEntitiesInBody(st_Elem(Apx())), "st_ClearAllEntitiesInBody", __LINE__); }
    void EmptyAndClearIds()
    {
        Empty();
        Logged(st_ClearStoredEntityIdInSBrepAll(st_Elem(m_pzBody)), "st_ClearStoredEntityIdInSBrepAll", __LINE__);
    }
    void Refresh(int nRebuild = 1)
    {
        for (int i = 0; i < nRebuild; ++i) {
            st_CreateSBrepOfBrepTopology(m_pzBody);
            PlaneData();
        }
        Empty();
    }

    // Free edges, volumes, switches and the execution count.
    void Prepare()
    {
        {
            int nFree = 0;
            Fatal(ax_CollectFreeEdgeInBody(Elem(m_pzBody), &nFree, nullptr), "ax_CollectFreeEdgeInBody", __LINE__);
            m_bHadFreeEdge = nFree > 0;
        }
        {
            KernelArray<AX_ELEMENT*> zShell;
            Fatal(ax_GetAllElement(Elem(m_pzBody), AX_LIST_BODY_SHELL, &m_nInputShell, zShell.Address()),
                  "ax_GetAllElement", __LINE__);
        }
        int nVolume = 0;
        {
            KernelArray<AX_ELEMENT*> zVolume;
            Fatal(ax_GetAllElement(Elem(m_pzBody), 14, &nVolume, zVolume.Address()), "ax_GetAllElement", __LINE__);
        }
        if (nVolume == 0) {
            qv_CreateSkinOneGroup();
            ck_CheckLoopDirectionAllInBody(m_pzBody);
            ax_ModifyFacesDirectionInShellInBody(Elem(m_pzBody));
        }
        Fatal(st_SetSwitches(m_pzBody, m_pzOpt), "st_PrepareConfigurations", __LINE__);
        Fatal(ax_GetModelNumExecution(ax_GetModel(), &m_nExecution), "ax_GetModelNumExecution", __LINE__);
    }
    void HealWhenNotExecuted()
    {
        if (m_nExecution == 0)
            Logged(ax_TuneOneBody3(Elem(m_pzBody), 1, 0), "ax_TuneOneBody3", __LINE__);
    }
    // Pre-processing and the approximated body, made current.
    void PreprocessAndCreateBody()
    {
        Status("[SmpCub] Preprocessing");
        Logged(st_PreProcessOrgBody(m_pzBody), "st_PreprocessOrgBody", __LINE__);
        Logged(st_DivideSFaceWithSingleFaceByDirectionAllInBody(m_pzBody, m_pzOpt),
               "st_DivideSFaceWithSingleFaceByDirectionAllInBody", __LINE__);
        Fatal(st_CreateInitialSBrep(m_pzBody, m_pzOpt), "st_CreateInitialSBrep", __LINE__);
        Logged(st_MarkAllFilletRelatedFacesInBody(m_pzBody, m_pzOpt, &m_mFillet), "st_MarkAllFilletRelatedFacesInBody",
               __LINE__);
        Fatal(ax_CalculateUVInBody(m_pzBody, 2, 0, 0, 0), "ax_CalculateUVInBody", __LINE__);

        _AX_BODY* pzApx = nullptr;
        const int iRc = st_CreateBody4ApproximatedShape(m_pzBody, &pzApx);
        m_zApx.Adopt(pzApx);
        Fatal(iRc, "st_CreateBody4ApproximatedShape", __LINE__);
        KXU_CHECK(pzApx != nullptr);
        ax_SetCurrentBody(pzApx);
    }
    // Scoped: plane data, division by location, refresh.
    void DivideByLocation(int nRebuild)
    {
        ScopedCurrentBody zScope(m_pzBody);
        Fatal(PlaneData(), "st_SetPlaneData4SFaceAllInBody", __LINE__);
        Logged(st_DivideSFaceWithSingleFaceByLocationAllInBody(m_pzBody, Apx(), m_pzOpt),
               "st_DivideSFaceWithSingleFaceByLocationAllInBody", __LINE__);
        Refresh(nRebuild);
    }
    // The samples of a cone lean onto its axis, so a cone face takes one
    // plane across the axis through its middle: one tread for the whole
    // height. The division by location leaves cones out; this cuts them
    // into rings, one tread each, as many as the tolerance needs over the
    // height, as the sheet-metal driver does. The samples of a cone of
    // walls (st_IsConeOfWalls) go across its axis instead: it is cut into
    // rings along its axis and pieces round it, each a wall, a staircase as
    // a cylinder's wall.
    void DivideConesAlongTheirAxis()
    {
        ScopedCurrentBody zScope(m_pzBody);
        Fatal(PlaneData(), "st_SetPlaneData4SFaceAllInBody", __LINE__);
        Logged(st_DivideSFaceByLocationSpecialCaseAllInBody(m_pzBody, m_pzOpt),
               "st_DivideSFaceByLocationSpecialCaseAllInBody", __LINE__);
    }
    void NarrowRegion(double dFactor, bool bFlag)
    {
        Logged(st_AvoidNarrowRegionByDividingFacesAllInBody(m_pzBody, Apx(), m_pzOpt, &m_mFillet, dFactor, bFlag),
               "st_AvoidNarrowRegionByDividingFacesAllInBody", __LINE__);
    }
    // Overlapping fillets, division at vertices, narrow regions, the fillet
    // S-brep and the final S-brep.
    void FilletsAndFinalSBrep()
    {
        if (m_pzOpt->m_bHandleFillet) {
            ScopedCurrentBody zScope(m_pzBody);
            Logged(st_DivideOverlappingFilletByLocationAllInBody(m_pzBody, m_pzOpt),
                   "st_DivideOverlappingFilletByLocationAllInBody", __LINE__);
            Refresh();
        }
        {
            ScopedCurrentBody zScope(m_pzBody);
            m_sStep.clear();
            Logged(st_DivideSFaceAtVertex2AvoideStepAllInBody(m_pzBody, Apx(), m_pzOpt, &m_mFillet, &m_sStep),
                   "st_DivideSFaceAtVertex2AvoideStepAllInBody", __LINE__);
            EmptyAndClearIds();
        }
        NarrowRegion(1.0, false);
        EmptyAndClearIds();
        if (m_pzOpt->m_bHandleFillet) {
            Logged(st_CheckAllFilletInBody(st_Elem(m_pzBody), m_pzOpt->m_dFilletParam1, m_pzOpt->m_dFilletParam2,
                                           m_pzOpt->m_dFilletParam3),
                   "st_CheckAllFilletInBody", __LINE__);
            Logged(ax_CreateShellSbrepStructureInBody2(Elem(m_pzBody), m_pzOpt->m_dFilletParam1,
                                                       m_pzOpt->m_dFilletParam2, m_pzOpt->m_dFilletParam3, 0, 0),
                   "ax_CreateShellSbrepStructureInBody2", __LINE__);
        } else {
            Fatal(st_CreateSBrepOfBrepTopology(m_pzBody), "st_CreateSBrepOfBrepTopology", __LINE__);
        }
        Fatal(PlaneData(), "st_SetPlaneData4SFaceAllInBody", __LINE__);
        NarrowRegion(1.0, true);
        EmptyAndClearIds();
        if (m_pzOpt->m_bHandleFillet)
            Fatal(st_CreateFinalSBrep4Body(m_pzBody, m_pzOpt), "st_CreateFinalSBrep", __LINE__);
        else
            Fatal(st_CreateSBrepOfBrepTopology(m_pzBody), "st_CreateSBrepOfBrepTopology", __LINE__);
        PlaneData();
    }
    // All S-faces in both orders, then the narrow-region check.
    std::vector<AX_ELEMENT*> SortAndCheckNarrowRegion()
    {
        int nSFace = 0;
        KernelArray<AX_ELEMENT*> zSFace;
        Fatal(ax_GetBodyAllSFace(Elem(m_pzBody), &nSFace, zSFace.Address()), "ax_GetBodyAllSFace", __LINE__);
        std::vector<AX_ELEMENT*> vFirst(static_cast<size_t>(nSFace));
        std::vector<AX_ELEMENT*> vSorted(static_cast<size_t>(nSFace));
        int nFirst = 0;
        int nSorted = 0;
        Fatal(st_SortSFaceByBoundaryLength(m_pzBody, nSFace, zSFace.Get(), &nFirst, vFirst.data()), "st_SortSFace",
              __LINE__);
        KXU_CHECK(nFirst >= 0 && nFirst <= nSFace);
        Fatal(st_SortSFace(m_pzBody, nFirst, vFirst.data(), &nSorted, vSorted.data()), "st_SortSFace", __LINE__);
        KXU_CHECK(nSorted >= 0 && nSorted <= nFirst);
        vSorted.resize(static_cast<size_t>(nSorted));
        Logged(st_CheckNarrowRegionInBody(m_pzBody, Apx(), m_pzOpt, nSorted, vSorted.data(), true),
               "st_CheckNarrowRegionInBody", __LINE__);
        return vSorted;
    }
    // Exclusion, one trimmed plane per kept S-face, the planar-region edge
    // group.
    void BuildTrimmedPlanes(const std::vector<AX_ELEMENT*>& vSorted)
    {
        ST_SFACE_EXCLUSION_MAP mExcluded;
        std::vector<AX_ELEMENT*> vKept = vSorted;
        {
            int nKept = 0;
            KernelArray<AX_ELEMENT*> zKept;
            if (st_ExcludeSFace2BeIgnored(m_pzBody, static_cast<int>(vSorted.size()), vSorted.data(), &nKept,
                                          zKept.Address(), &mExcluded) == 0 &&
                nKept >= 0 && (nKept == 0 || zKept.Get() != nullptr))
                vKept.assign(zKept.Get(), zKept.Get() + nKept);
        }

        Status("[SmpCub] Create face for main planar region");
        std::vector<int32_t> vEdgeId;
        for (AX_ELEMENT* pzSFace : vKept)
            Logged(st_MakeTrimmedPlane4SFace(pzSFace, Apx(), m_pzOpt->m_dTolDeviation, m_pzOpt->m_nTrimmedPlaneOption,
                                             false, &mExcluded, &vEdgeId, nullptr),
                   "Util::MakeTrimmedPlane4SFace", __LINE__);
        std::vector<AX_ELEMENT*> vEdge;
        for (int32_t iId : vEdgeId) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(Apx(), 2, iId, &pzEdge) == 0 && pzEdge != nullptr)
                vEdge.push_back(pzEdge);
        }
        if (!vEdge.empty())
            Fatal(ax_CreateTempElementGroup(static_cast<int>(vEdge.size()), vEdge.data(), m_zPlanarGroup.GetAddress()),
                  "ax_CreateTempElementGroup", __LINE__);
    }
    // Step faces, alignment, face directions, hole filling.
    void FinishAndFillHoles()
    {
        {
            int nSVertex = 0;
            KernelArray<AX_ELEMENT*> zSVertex;
            Fatal(ax_GetBodyAllSVertex(Elem(m_pzBody), &nSVertex, zSVertex.Address()), "ax_GetBodyAllSVertex",
                  __LINE__);
            for (int i = 0; i < nSVertex; ++i)
                Logged(st_AddStepFaceConnectingStepFaceOfSEdge(zSVertex.Get()[i], st_Elem(Apx())),
                       "st_AddStepFaceConnectingStepFaceOfSEdge", __LINE__);
        }
        if (!m_bHadFreeEdge) {
            KelAutoTempElement zDrop(m_zPlanarGroup.Release());
        }

        Logged(st_AlignNeighborPlanePosAllInBody(st_Elem(Apx())), "st_AlignAllNeighborPlane", __LINE__);
        Logged(st_CleanEdgeAndVertexPosOnFaceAllInBody(st_Elem(Apx())), "st_CleanEdgeAndVertexPosOnFace", __LINE__);
        {
            ScopedSwitch zMaintainFaceDir(110, 1);
            Logged(ax_FixLoopDirectionInBody(Elem(Apx()), 1, 1), "ax_FixLoopDirectionInBody", __LINE__);
            ScopedSwitch zChangeFaceDir(55, 1);
            Logged(ax_AlignFaceDirInBody(Elem(Apx())), "ax_AlignFaceDirInBody", __LINE__);
            Logged(st_DivideSelfIntOpenFaceInApxBody(Apx(), 3), "sp_DivideSelfIntFaceInBody", __LINE__);
        }
        Fatal(st_MarkAllFreeEdgeAsWorkEdge(Apx(), m_zPlanarGroup.Get()), "st_MarkAllFreeEdgeAsWorkEdge", __LINE__);
        int32_t iLastEdge = 0;
        Fatal(ax_GetBodyMaxElementIndex(Apx(), 2, &iLastEdge), "ax_GetBodyMaxElementIndex", __LINE__);

        Status("[SmpCub] Fill hole");
        m_pzFillHole = std::make_unique<vuq::AutoRestoreFillHoleSettings>();
        Logged(sp_FillFilletWorkEdgesInBody3(Apx(), m_pzOpt->m_dFilletParam1, 0, 1, 0, 0),
               "sp_FillFilletWorkEdgesInBody3", __LINE__);

        Status("[SmpCub] Fill hole by adding planes");
        Logged(st_SalvageInvalidElementAllInBody(Apx(), m_pzOpt), "st_SalvageInvalidElementAllInBody", __LINE__);
        Logged(st_SalvageRemainingFreeEdgeLoopAllInBody(Apx(), m_pzOpt, m_zPlanarGroup.Get()),
               "st_SalvageRemainingFreeEdgeLoopAllInBody", __LINE__);
        Logged(ax_CleanTemporaryCurves(Elem(Apx()), 0, nullptr, iLastEdge), "sp_FillFilletWorkEdgesInBody", __LINE__);
        Logged(st_CleanDirtyShells(st_Elem(Apx())), "st_CleanDirtyShells", __LINE__);
        Logged(st_CreateSkinGroupInBody(Apx()), "st_CreateSkinGroupInBody", __LINE__);
    }
    void PostProcess(AX_ELEMENT* pzWallGroup)
    {
        Status("[SmpCub] Post process");
        Logged(st_PostProcessApxBody(Apx(), m_pzOpt, m_zPlanarGroup.Get(), pzWallGroup), "st_PostProcessApxBody",
               __LINE__);
    }
    void Finish(_AX_BODY** ppzApxBody)
    {
        RefuseSkippedSteps();
        RepairOrientation();
        RefuseBrokenResult();
        _AX_BODY* pzApx = m_zApx.Keep();
        if (ppzApxBody != nullptr)
            *ppzApxBody = pzApx;
    }
    // A run that builds nothing still keeps the caller's current body: the
    // guard, holding no body, makes it current again.
    void FinishWithoutBody() { RefuseSkippedSteps(); }
    // A logged step that reached a service not built yet was skipped, not
    // done: the run refuses as a whole rather than hand out its body.
    void RefuseSkippedSteps() const
    {
        if (ax_NotAvailableCount() != m_nRefusalsAtStart)
            Fatal(AX_RC_NOT_AVAILABLE, "a step that is not built yet", __LINE__);
    }

    // The hole filling and the clean-ups can leave a face turned against
    // its neighbours: the closed shells are oriented afresh from outside.
    void RepairOrientation() const
    {
        if (sp_CountEdgeUses(Elem(Apx())).nSameWay == 0)
            return;
        Logged(ax_OrientClosedShellsInBody(Elem(Apx())), "ax_OrientClosedShellsInBody", __LINE__);
    }

    // The logged steps go on past failures, so a run can end with nothing
    // built or with a shell left open: that is a failure, never a result.
    void RefuseBrokenResult() const
    {
        int nFace = 0;
        {
            KernelArray<AX_ELEMENT*> zFace;
            Fatal(ax_GetAllElement(Elem(Apx()), AX_LIST_BODY_FACE, &nFace, zFace.Address()), "ax_GetAllElement",
                  __LINE__);
        }
        if (nFace == 0)
            Fatal(kBrokenResult, "the approximated body has no face", __LINE__);
        // Each shell of the input gives at most one: more are pieces of a
        // shell that the closing could not join.
        int nShell = 0;
        {
            KernelArray<AX_ELEMENT*> zShell;
            Fatal(ax_GetAllElement(Elem(Apx()), AX_LIST_BODY_SHELL, &nShell, zShell.Address()), "ax_GetAllElement",
                  __LINE__);
        }
        if (nShell > m_nInputShell)
            Fatal(kBrokenResult, "the approximated body has more shells than its input", __LINE__);
        if (!m_bHadFreeEdge) {
            int nFree = 0;
            Fatal(ax_CollectFreeEdgeInBody(Elem(Apx()), &nFree, nullptr), "ax_CollectFreeEdgeInBody", __LINE__);
            if (nFree > 0)
                Fatal(kBrokenResult, "the approximated body has free edges", __LINE__);
        }
        if (st_FirstElementOffTheMainAxes(Elem(Apx())) != nullptr)
            Fatal(kBrokenResult, "the approximated body has a face or edge off the main axes", __LINE__);
        if (sp_CountEdgeUses(Elem(Apx())).nSameWay != 0)
            Fatal(kBrokenResult, "the approximated body is not consistently oriented", __LINE__);
        // A loop that crosses itself bounds no region: the face is broken
        // even where the shell closes round it.
        if (st_HasSelfIntersectingLoop(Elem(Apx())))
            Fatal(kBrokenResult, "the approximated body has a loop that crosses itself", __LINE__);
        // A result beyond the deviation tolerance is not the approximation
        // asked for. Rounded plane positions may stand off by half the last
        // digit on each axis.
        double dAllowed = m_pzOpt->m_dTolDeviation * (1.0 + 1e-9);
        if (m_pzOpt->m_nTrimmedPlaneOption > 0)
            dAllowed += 0.5 * std::sqrt(3.0) * std::pow(10.0, -std::min(m_pzOpt->m_nTrimmedPlaneOption, 15));
        if (!st_EdgesWithinOfBody(Elem(Apx()), Elem(m_pzBody), dAllowed) ||
            (m_pzOpt->m_bSheetMetal != 0 && !st_BodyEdgesWithinOfApx(Elem(m_pzBody), Elem(Apx()), dAllowed)))
            Fatal(kBrokenResult, "the approximated body lies farther from the body than the deviation tolerance",
                  __LINE__);
        // Nor is one that leaves out part of its input: under the general
        // driver every face and edge of the input is held to it (the
        // sheet-metal driver takes hems and walls away on purpose, and its
        // faces need not be axis planes, so it is held to the input's edges
        // only, above).
        if (m_pzOpt->m_bSheetMetal == 0 && !st_BodyWithinOfApx(Elem(m_pzBody), Elem(Apx()), dAllowed))
            Fatal(kBrokenResult, "the body lies farther from the approximated body than the deviation tolerance",
                  __LINE__);
    }

    const char* m_acName;
    _AX_BODY* m_pzBody;
    const SP_APPROXIMATE_CUBOID_OPTION* m_pzOpt;
    std::set<int32_t> m_sStep;

private:
    // Declared first so that it goes last: a failed run deletes its body
    // after every group in it is gone.
    vuq::KspACApproximatedBodyGuard m_zApx;
    ST_FILLET_RELATION_MAP m_mFillet;
    bool m_bHadFreeEdge = false;
    int m_nInputShell = 0;
    int32_t m_nExecution = 0;
    const uint64_t m_nRefusalsAtStart = ax_NotAvailableCount();
    KelAutoTempElement m_zPlanarGroup;
    std::unique_ptr<vuq::AutoRestoreFillHoleSettings> m_pzFillHole;
};

#define FATAL(run, call, name) (run).Fatal((call), (name), __LINE__)
#define LOGGED(run, call, name) (run).Logged((call), (name), __LINE__)

// The host's interrupt callback polled through a run, so that a poll that
// asked to stop is remembered: a logged step goes on past a stop, and a
// later poll may answer 0 over it. With no callback installed only the
// status tells. Single-threaded, as the kernel's runs are; a run inside a
// run keeps the outer run's record.
class KspACStopRecord {
public:
    KspACStopRecord() : m_pfPreviousHost(s_pfHost), m_bPreviousAsked(s_bAsked)
    {
        s_bAsked = false;
        if (ax_HasInterruptCallback() != 0) {
            // Inside a run the recorder is installed already.
            const AX_INTERRUPT_CALLBACK pfHost = ax_SwapInterruptCallback(&Poll);
            if (pfHost != &Poll) {
                s_pfHost = pfHost;
                m_bSwapped = true;
            }
        }
    }
    KspACStopRecord(const KspACStopRecord&) = delete;
    KspACStopRecord& operator=(const KspACStopRecord&) = delete;
    ~KspACStopRecord()
    {
        if (m_bSwapped)
            ax_SwapInterruptCallback(s_pfHost);
        s_pfHost = m_pfPreviousHost;
        s_bAsked = m_bPreviousAsked || s_bAsked;
    }
    // The host asked to stop: a poll answered so, or the status says so (a
    // poll answered 1 counts as well as an abort).
    static bool Asked() { return s_bAsked || ax_GetInterruptStatus() != 0; }

private:
    static int Poll()
    {
        const int iAnswer = s_pfHost != nullptr ? s_pfHost() : 0;
        if (iAnswer != 0)
            s_bAsked = true;
        return iAnswer;
    }

    static inline AX_INTERRUPT_CALLBACK s_pfHost = nullptr;
    static inline bool s_bAsked = false;
    AX_INTERRUPT_CALLBACK m_pfPreviousHost;
    bool m_bPreviousAsked;
    bool m_bSwapped = false;
};

int st_ApproximateGeneralBodyIntoCuboids(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                         _AX_BODY** ppzApxBody)
{
    return KXU_GUARD_RC(kGeneral, 99, [&] {
        KXU_CHECK(pzOpt);
        KXU_CHECK(pzOpt->m_dTolDeviation > 0.0);
        CommonFrame zFrame;
        DriverRun zRun(kGeneral, pzBody, pzOpt);
        zRun.Prepare();
        if (pzOpt->m_bAlignOnly) {
            st_AlignNeighborPlanePosAllInBody(st_Elem(pzBody));
            zRun.FinishWithoutBody();
            return 0;
        }
        zRun.HealWhenNotExecuted();
        zRun.PreprocessAndCreateBody();

        FATAL(zRun, zRun.PlaneData(), "st_SetPlaneData4SFaceAllInBody");
        zRun.NarrowRegion(2.0, false);
        zRun.DivideConesAlongTheirAxis();
        zRun.DivideByLocation(1);
        zRun.FilletsAndFinalSBrep();

        LOGGED(zRun, st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody(pzBody, zRun.Apx(), pzOpt, false, true),
               "st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody");
        zRun.EmptyAndClearIds();
        zRun.PlaneData();
        LOGGED(zRun, st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody(pzBody, zRun.Apx(), pzOpt, true, false),
               "st_RepairSelfIntersectionOfSEdgeStepPlaneBySlidingPlaneLocationAllInBody");
        zRun.EmptyAndClearIds();

        const std::vector<AX_ELEMENT*> vSorted = zRun.SortAndCheckNarrowRegion();
        zRun.EmptyAndClearIds();
        st_CreateConsequtiveStepWallAttrAllInBody(pzBody, zRun.Apx(), pzOpt, &zRun.m_sStep);
        zRun.BuildTrimmedPlanes(vSorted);
        zRun.FinishAndFillHoles();
        zRun.PostProcess(nullptr);
        zRun.Finish(ppzApxBody);
        return 0;
    });
}

int st_ApproximateSheetMetalBodyIntoCuboids(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                            _AX_BODY** ppzApxBody)
{
    return KXU_GUARD_RC(kSheetMetal, 99, [&] {
        KXU_CHECK(pzOpt);
        // The plane steps divide by the deviation tolerance on both roads.
        KXU_CHECK(pzOpt->m_dTolDeviation > 0.0);
        CommonFrame zFrame;
        DriverRun zRun(kSheetMetal, pzBody, pzOpt);
        if (pzOpt->m_bRemoveHemming)
            LOGGED(zRun, st_RemoveHemmingInSheetBodyAll(pzBody, pzOpt), "st_RemoveHemmingInSheetBodyAll");

        std::vector<AX_ELEMENT*> vWall;
        FATAL(zRun, st_BuildWallFacesAtFreeEdgeAllInBody(st_Elem(pzBody), 1.0, vWall), "st_BuildWallFacesAtFreeEdgeAllInBody");
        KelAutoTempElement zWallGroup;
        if (!vWall.empty()) {
            FATAL(zRun, ax_CreateTempElementGroup(static_cast<int>(vWall.size()), vWall.data(), zWallGroup.GetAddress()),
                  "ax_CreateTempElementGroup");
            FATAL(zRun, MarkWallFaceGroup(zWallGroup.Get()), "MarkWallFaceGroup");
        }
        zRun.Prepare();
        zRun.HealWhenNotExecuted();
        zRun.PreprocessAndCreateBody();
        {
            ScopedCurrentBody zScope(pzBody);
            FATAL(zRun, zRun.PlaneData(), "st_SetPlaneData4SFaceAllInBody");
            LOGGED(zRun, st_AdjustPlaneLocationByInterferenceInfoAllInBody(pzBody, zRun.Apx(), pzOpt, false),
                   "st_AdjustPlaneLocationByInterferenceInfoAllInBody");
        }
        {
            ScopedCurrentBody zScope(pzBody);
            FATAL(zRun, zRun.PlaneData(), "st_SetPlaneData4SFaceAllInBody");
            LOGGED(zRun, st_DivideSFaceByLocationSpecialCaseAllInBody(pzBody, pzOpt),
                   "st_DivideSFaceByLocationSpecialCaseAllInBody");
        }
        KelAutoTempElement zMovableSEdge;
        KelAutoTempElement zSmallFeature;
        {
            ScopedCurrentBody zScope(pzBody);
            LOGGED(zRun, st_CheckMovableSEdgeAllInBody(st_Elem(pzBody), pzOpt, zMovableSEdge.GetAddress(), zSmallFeature.GetAddress()),
                   "st_CheckMovableSEdgeAllInBody");
        }
        {
            ScopedCurrentBody zScope(pzBody);
            LOGGED(zRun, st_DivideSFaceByMultipleFixedSEdgeAllInBody(pzBody, pzOpt, false, zMovableSEdge.Get()),
                   "st_DivideSFaceByMultipleFixedSEdgeAllInBody");
            zRun.Refresh();
            LOGGED(zRun, st_DivideSFaceByMultipleFixedSEdgeAllInBody(pzBody, pzOpt, true, zMovableSEdge.Get()),
                   "st_DivideSFaceByMultipleFixedSEdgeAllInBody");
            zRun.Refresh();
        }
        zRun.DivideByLocation(2);
        if (pzOpt->m_bKeepSmallGap) {
            LOGGED(zRun, st_KeepOiginalSmallGapBetweenPlanesAllInBody(pzBody, zRun.Apx(), pzOpt, zRun.FilletMap(), true),
                   "st_KeepOiginalSmallGapBetweenPlanesAllInBody");
            zRun.EmptyAndClearIds();
            st_CreateSBrepOfBrepTopology(pzBody);
            zRun.PlaneData();
        }
        zRun.SortAndCheckNarrowRegion();
        LOGGED(zRun, st_AdjustConvexityOfCuboidEdgeAllInBody(st_Elem(pzBody), st_Elem(zRun.Apx()), pzOpt),
               "st_AdjustConvexityOfCuboidEdgeAllInBody");
        LOGGED(zRun, st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(st_Elem(pzBody), st_Elem(zRun.Apx()), pzOpt),
               "st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody");
        zRun.NarrowRegion(2.0, false);
        zRun.FilletsAndFinalSBrep();

        const std::vector<AX_ELEMENT*> vSorted = zRun.SortAndCheckNarrowRegion();
        LOGGED(zRun, st_AdjustConvexityOfCuboidEdgeAllInBody(st_Elem(pzBody), st_Elem(zRun.Apx()), pzOpt),
               "st_AdjustConvexityOfCuboidEdgeAllInBody");
        LOGGED(zRun, st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody(st_Elem(pzBody), st_Elem(zRun.Apx()), pzOpt),
               "st_AdjustLocationOfSFaceAroundSmallFeatureAllInBody");
        LOGGED(zRun, st_AdjustPlaneLocationByInterferenceInfoAllInBody(pzBody, zRun.Apx(), pzOpt, true),
               "st_AdjustPlaneLocationByInterferenceInfoAllInBody");
        zRun.EmptyAndClearIds();
        if (pzOpt->m_bKeepSmallGap) {
            LOGGED(zRun, st_KeepOiginalSmallGapBetweenPlanesAllInBody(pzBody, zRun.Apx(), pzOpt, zRun.FilletMap(), false),
                   "st_KeepOiginalSmallGapBetweenPlanesAllInBody");
            zRun.EmptyAndClearIds();
        }
        st_CreateConsequtiveStepWallAttrAllInBody(pzBody, zRun.Apx(), pzOpt, &zRun.m_sStep);
        zRun.BuildTrimmedPlanes(vSorted);

        KelAutoTempElement zGroup1;
        KelAutoTempElement zGroup2;
        KelAutoTempElement zGroup3;
        const int iRc = st_PrepareElementGroups4WallRemoval(zRun.Apx(), pzBody, zGroup1.GetAddress(),
                                                            zGroup2.GetAddress(), zGroup3.GetAddress());
        if (iRc != 0) {
            LOGGED(zRun, iRc, "st_PrepareElementGroups4WallRemoval");
            KelAutoTempElement zDrop(zGroup1.Release());
        }
        zRun.FinishAndFillHoles();
        zRun.PostProcess(zWallGroup.Get());
        FATAL(zRun, st_RemoveWallFaceAllInBody(zRun.Apx(), pzOpt, zWallGroup.Get(), zGroup1.Get(), zGroup2.Get()),
              "st_RemoveWallFaceAllInBody");
        zRun.Finish(ppzApxBody);
        return 0;
    });
}

} // namespace

int sp_ApproximateBodyIntoCuboids(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, _AX_BODY** ppzApxBody)
{
    return KXU_GUARD_RC("sp_ApproximateBodyIntoCuboids", 99, [&] {
        KXU_CHECK(pzOpt);
        KXU_CHECK(pzBody != nullptr);
        // A NaN or infinity would pass through every comparison of the
        // steps unnoticed and leave them dividing the body by nothing.
        if (const int iRc = ax_RefuseNonFiniteBody("sp_ApproximateBodyIntoCuboids", Elem(pzBody), 99))
            return iRc;
        _AX_BODY* pzCaller = nullptr;
        if (ax_GetCurrentBody(&pzCaller) != 0)
            pzCaller = nullptr;
        KspAutoRestoreFilletSwitch zFillet(false);
        // Declared after the fillet settings, so that it goes first: a
        // failed run, or one that left its input unsound, gives the input
        // back as it came.
        vuq::KspBodyCopyGuard zInput(pzBody);
        // Declared after the input's guard: the host's callback is back
        // before the input is given back.
        KspACStopRecord zStops;
        _AX_BODY* pzApx = nullptr;
        if (pzOpt->m_bSheetMetal) {
            if (st_ApproximateSheetMetalBodyIntoCuboids(pzBody, pzOpt, &pzApx) != 0)
                throw KxuRuntimeErrorWithMsg(kSheetMetal, __FILE__, __LINE__);
        } else if (st_ApproximateGeneralBodyIntoCuboids(pzBody, pzOpt, &pzApx) != 0) {
            throw KxuRuntimeErrorWithMsg(kGeneral, __FILE__, __LINE__);
        }
        // A result made from an input that the run broke on the way is no
        // result, nor is one of a run the host asked to stop. The input is
        // given back and the result goes.
        const bool bStopped = KspACStopRecord::Asked();
        if (bStopped || zInput.SettleDone() != 0) {
            {
                KspInterruptHold zHold;
                if (pzApx != nullptr && ax_DeleteBodyCompulsory(&pzApx) != 0)
                    ax_ErrorClear("sp_ApproximateBodyIntoCuboids", 99, "ax_DeleteBodyCompulsory", __FILE__, __LINE__);
            }
            if (pzCaller != nullptr)
                ax_SetCurrentBody(pzCaller);
            else
                ax_ClearCurrentBodyForVuqInternalUse();
            throw KxuRuntimeErrorWithMsg(bStopped ? "interrupted" : "the run left its input unsound", __FILE__,
                                         __LINE__);
        }
        if (ppzApxBody != nullptr)
            *ppzApxBody = pzApx;
        return 0;
    });
}
