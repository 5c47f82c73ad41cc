/*
 * Cuts a volume by a plane and keeps the part on the side the normal points away from. By default,
 * trimming edges for the faces are collected in a container and applied together, after which the
 * listed whole faces are deleted. The intersection method divides the faces near the plane, judges
 * the side of every resulting face, deletes those above or in the plane and caps the opening. It
 * finds the opening by comparison: edges open after the deletion but not before it belong to the
 * cut, so the order of division, snapshot, deletion and filling matters.
 */
#include "vuq_topology/volume_cut/plane_cut/ax_CalcVolumePlaneCut.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <set>

namespace plane_cut {

namespace {

// A true distance only for a unit normal, otherwise scaled by its length: origin (0,0,1), normal
// (0,0,5) and point (0,0,3) give 10, not 2. Positive is the side the normal points to.
double SignedDistance(const double adOrigin[3], const double adNormal[3], const double adP[3])
{
    const double d[3] = {adP[0] - adOrigin[0], adP[1] - adOrigin[1], adP[2] - adOrigin[2]};
    return hxVecDot(d, adNormal);
}

// An edge that bounds one face only and is no degenerate edge.
bool IsOpenEdge(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc)
{
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        AX_RAISE("ax_IsEdgeDegenCurve");
    if (bDegen)
        return false;
    // Counts uv-curves, not faces: a seam edge that one face uses twice has two and is not open
    // until one of these uses goes.
    const std::vector<AX_ELEMENT*> vpzUvc =
        st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllUvc(pzEdge, pn, papz); });
    if (vpzUvc.size() != 1)
        return false;
    if (ppzUvc != nullptr)
        *ppzUvc = vpzUvc[0];
    return true;
}

std::vector<AX_ELEMENT*> VolumeEdges(AX_ELEMENT* pzVolume)
{
    return st_Collect("ax_CollectAllEdgeInVolume",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInVolume(pzVolume, pn, papz); });
}

// Reduces the list to the faces that need dividing. The position is asked of the underlying
// surface without its trimming, so a face can stay listed although its trimmed part does not reach
// the plane. The swap comes last, so a failed query leaves the caller's list as it was.
void st_ExtractFacesAroundPlane(const PlaneCutPlaneData& zPlane, std::vector<AX_ELEMENT*>* pvpzFace)
{
    KXU_GUARD("st_ExtractFacesAroundPlane", [&] {
        AX_CHECK(pvpzFace);
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzFace : *pvpzFace) {
            NF_SURFACE* pzNbf = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            const int iPos = st_GetSurfacePositionAgainstPlain(zPlane, pzNbf);
            if (iPos != POS_ABOVE && iPos != POS_BELOW)
                v.push_back(pzFace);
        }
        pvpzFace->swap(v);
    });
}

void st_GetFreeEdgesInVolume(AX_ELEMENT* pzVolume, st_ElementIdSet& setEdge)
{
    KXU_GUARD("st_GetFreeEdgesInVolume", [&] {
        for (AX_ELEMENT* pzEdge : VolumeEdges(pzVolume)) {
            if (IsOpenEdge(pzEdge, nullptr))
                setEdge.insert(pzEdge);
        }
    });
}

// Collects the edges the deletion has opened, each with the direction the cap must use it in, and
// the indexes of the shells other than the first that they belong to.
int st_ExtractDirEdgesToFill(AX_ELEMENT* pzVolume, const std::vector<AX_ELEMENT*>& vpzShell,
                             const st_ElementIdSet& setEarlier, std::vector<vuq::KtpDirectedEdge>& vzDirEdge,
                             std::set<int>& setShellIndex)
{
    return KXU_GUARD_RC("st_ExtractDirEdgesToFill", 99, [&] {
        bool bFoundOuter = false;
        for (AX_ELEMENT* pzEdge : VolumeEdges(pzVolume)) {
            // These edges were open before the deletion, so they are gaps the volume already had
            // and must not be capped.
            if (setEarlier.count(pzEdge) != 0)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (!IsOpenEdge(pzEdge, &pzUvc))
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            const std::vector<AX_ELEMENT*> vpzTFace = st_Collect("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, pn, papz);
            });
            const size_t nTFace = vpzTFace.size();
            // With exactly one use of the face, both the shell and the direction read below are
            // unambiguous.
            AX_CHECK(nTFace == 1);
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetParentElement(vpzTFace[0], AX_LIST_SHELL_TFACE, &pzShell) != 0 || pzShell == nullptr)
                AX_RAISE("ax_GetParentElement");
            const int iIndexShell = static_cast<int>(
                std::find(vpzShell.begin(), vpzShell.end(), pzShell) - vpzShell.begin());
            // A shell that is not found gives an index equal to the vector's size, which this
            // check rejects.
            AX_CHECK(iIndexShell >= 0 && iIndexShell < static_cast<int>(vpzShell.size()));
            if (iIndexShell != 0)
                setShellIndex.insert(iIndexShell);
            else
                bFoundOuter = true;
            // u is the direction of the face in its shell, v that of the uv-curve. Equal signs
            // mean the shell runs along the edge forwards, so the cap gets -1; u = -1 with v = 1
            // means backwards, so the cap gets 1.
            int u = 1, v = 1;
            if (ax_GetTFaceDirection(vpzTFace[0], &u) != 0)
                AX_RAISE("ax_GetTFaceDirection");
            if (ax_getdir(pzUvc, &v) != 0)
                AX_RAISE("ax_getdir");
            // The filling face runs along the edge opposite to the existing one.
            vzDirEdge.emplace_back(pzEdge, (u == 1) != (v == 1) ? 1 : -1);
        }
        // The caps are built on the first shell, so a new opening has to touch it. With no new
        // edges there is nothing to demand.
        if (!vzDirEdge.empty())
            AX_CHECK(bFoundOuter);
        return 0;
    });
}

// Builds the caps on the first shell, then merges into it the other shells the cut has opened.
// When a plane passes through an inner void, for example, the cap connects the outer wall with the
// wall of the void, and the two become one shell.
int st_AddPlanarFacesToVolume(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzVolume, const st_ElementIdSet& setEarlier)
{
    return KXU_GUARD_RC("st_AddPlanarFacesToVolume", 99, [&] {
        const std::vector<AX_ELEMENT*> vpzShell = st_Collect(
            "ax_GetVolAllShell", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVolAllShell(pzVolume, pn, papz); });
        if (vpzShell.empty())
            return 0;
        std::vector<vuq::KtpDirectedEdge> vzDirEdge;
        std::set<int> setShellIndex;
        if (st_ExtractDirEdgesToFill(pzVolume, vpzShell, setEarlier, vzDirEdge, setShellIndex) != 0)
            AX_RAISE("st_ExtractDirEdgesToFill");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRc = st_CreateShellPlanarFacesFromIntersectionEdges(zPlane, vpzShell[0], nullptr, {}, vzDirEdge, 1,
                                                                       &nFace, &apzFace);
        // Handed over before the return code is tested, because AX_RAISE leaves the function at
        // once.
        st_Take(nFace, apzFace);
        if (iRc != 0)
            AX_RAISE("st_CreateShellPlanarFacesFromIntersectionEdges");
        // The indexes refer to the list collected before the first merge, so merging does not
        // shift them.
        for (int i : setShellIndex) {
            AX_ELEMENT* pzShell = vpzShell[static_cast<size_t>(i)];
            if (ax_MergeShell(1, vpzShell[0], &pzShell) != 0)
                ax_Warn("st_AddPlanarFacesToVolume", 99, "ax_MergeShell");
        }
        return 0;
    });
}

int st_CleanEmptyShell(AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_CleanEmptyShell", 99, [&] {
        const std::vector<AX_ELEMENT*> vpzTFace = st_Collect("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, pn, papz);
        });
        if (vpzTFace.empty() && ax_delshl(pzShell) != 0)
            ax_Warn("st_CleanEmptyShell", 99, "ax_delshl");
        return 0;
    });
}

// A face that cannot be deleted is logged under acName and the remaining ones are still tried.
void DeleteFaces(const char* acName, const std::vector<AX_ELEMENT*>& vpzFace)
{
    for (AX_ELEMENT* pzFace : vpzFace) {
        if (ax_dlfcal(0, pzFace) != 0)
            ax_Warn(acName, 99, "ax_dlfcal");
    }
}

} // namespace

// Sets *peDir to 1 above, -1 below and 0 within the band. The first point found outside the band
// decides, so the face must already lie on one side, as it does after the division. *pbUnsampled
// tells the two kinds of 0 apart: false means the interior point lay in the band too, true that no
// such point could be made.
int st_JudgeFaceUpperOrLower(double dBand, const double adOrigin[3], const double adNormal[3], AX_ELEMENT* pzFace,
                             int* peDir, bool* pbUnsampled)
{
    return KXU_GUARD_RC("st_JudgeFaceUpperOrLower", 99, [&] {
        AX_CHECK(peDir != NULL);
        *peDir = 0;
        if (pbUnsampled != nullptr)
            *pbUnsampled = false;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const std::vector<AX_ELEMENT*> vpzEdge = st_Collect(
            "ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
        // Both comparisons are strict: with a band of 0.01, a distance of exactly 0.01 still
        // counts as in the plane.
        auto Decide = [&](const double adP[3]) {
            const double s = SignedDistance(adOrigin, adNormal, adP);
            if (s > dBand)
                *peDir = 1;
            else if (s < -dBand)
                *peDir = -1;
            return *peDir != 0;
        };
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double ts = 0, te = 1;
            if (gm_GetCurveParamRange(pzCurve, &ts, &te) != 0)
                AX_RAISE("gm_GetCurveParamRange");
            double adP[3];
            // The middle is used because the ends of a divided face's edges often lie in the
            // plane. An evenly parametrised edge from z = 1 to z = 4 against the plane z = 1 gives
            // 1.5 at its middle but 0 at its start.
            if (ax_gtptvc(adTol, 0, (ts + te) * 0.5, pzCurve, adP, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            if (Decide(adP))
                return 0;
        }
        // Reached when no edge's middle decides, as for a dome whose rim lies in the plane; only a
        // point inside the face can then tell the side.
        double adP[3], adUv[2];
        if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adP, adUv) != 0) {
            erClear();
            if (pbUnsampled != nullptr)
                *pbUnsampled = true;
            return 0;
        }
        Decide(adP);
        return 0;
    });
}

} // namespace plane_cut

int ax_CalcVolumePlaneCut2(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adNormal[3], int bUseSsi)
{
    using namespace plane_cut;
    static const char* const NAME = "ax_CalcVolumePlaneCut2";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(adOrigin && adNormal);
        double aadBox[2][3];
        const int iBox = ax_GetVolumeMinMaxBox(pzVolume, aadBox);
        // A negative code means there is nothing to measure. This counts as success, so the error
        // stack is cleared too.
        if (iBox < 0) {
            erClear();
            return 0;
        }
        if (iBox > 0)
            AX_RAISE("ax_GetVolumeMinMaxBox");
        const PlaneCutPlaneData zPlane(-1.0, adOrigin, adNormal, aadBox);
        {
            // Must precede both methods: measures taken of the whole volume would otherwise
            // outlive the cut. A 2 x 3 x 4 box cut at z = 1 would still report 24 instead of 6.
            std::vector<AX_ELEMENT*> vpzAll;
            st_GetVolumeAllTFace(pzVolume, vpzAll);
            st_DropMeasures(pzVolume, vpzAll);
        }
        if (!bUseSsi) {
            vuq::KtpTrimmingEdgeContainer zContainer;
            std::vector<AX_ELEMENT*> vpzDelete;
            if (st_MakeFaceTrimmingEdgesByPlane(zPlane, pzVolume, 0, 0, nullptr, 1, 1, nullptr, 1, nullptr, nullptr,
                                                zContainer, &vpzDelete) != 0)
                AX_RAISE("st_MakeFaceTrimmingEdgesByPlane");
            zContainer.TrimFacesByAddedData(nullptr);
            // This method returns without removing empty shells, so a volume wholly above the
            // plane keeps a shell with no faces.
            DeleteFaces(NAME, vpzDelete);
            return 0;
        }
        std::vector<AX_ELEMENT*> vpzFace;
        st_GetVolumeAllTFace(pzVolume, vpzFace);
        st_ExtractFacesAroundPlane(zPlane, &vpzFace);
        // With no face near the plane only the division is skipped; the judging below still runs,
        // so a volume wholly above the plane loses its faces.
        if (!vpzFace.empty() && st_DivideFacesByPlane(zPlane, vpzFace) != 0)
            AX_RAISE("st_DivideFacesByPlane");
        // Taken after the division and before the deletion. Taken later, it would contain the
        // edges of the cut itself and nothing would be capped; taken earlier, it would lack edges
        // the division creates.
        st_ElementIdSet setFree;
        st_GetFreeEdgesInVolume(pzVolume, setFree);
        // Collected afresh, since the old list held only faces near the plane, and those from
        // before the division.
        vpzFace.clear();
        st_GetVolumeAllTFace(pzVolume, vpzFace);
        std::vector<AX_ELEMENT*> vpzDelete;
        {
            std::set<AX_ELEMENT*> setSeen;
            for (AX_ELEMENT* pzFace : vpzFace) {
                // A repeated entry is skipped so that no face is passed to the deletion twice.
                if (!setSeen.insert(pzFace).second)
                    continue;
                int iDir = 0;
                bool bUnsampled = false;
                if (st_JudgeFaceUpperOrLower(zPlane.m_dPlaneTol, zPlane.m_adOrigin, zPlane.m_adNormal, pzFace, &iDir,
                                             &bUnsampled) != 0)
                    AX_RAISE("st_JudgeFaceUpperOrLower");
                // Only a face known to lie above goes; one whose side could
                // not be sampled stays, with a note.
                if (iDir == 0 && bUnsampled) {
                    int32_t iId = -1;
                    ax_getidx(pzFace, &iId);
                    ax_Warn(NAME, iId, "face kept: its side of the plane could not be sampled");
                    continue;
                }
                // Besides faces above, this takes those sampled within the band, whose place the
                // cap fills. For a box of height 4 cut at z = 4, the top face goes and its four
                // edges become the opening.
                if (iDir != -1)
                    vpzDelete.push_back(pzFace);
            }
        }
        DeleteFaces(NAME, vpzDelete);
        if (st_AddPlanarFacesToVolume(zPlane, pzVolume, setFree) != 0)
            ax_Warn(NAME, 99, "st_AddPlanarFacesToVolume");
        // Runs after the deletion, which can leave shells without faces. Failures here and in the
        // filling are logged as warnings and do not change the return code.
        if (ax_DoForAllByTable(pzVolume, AX_LIST_VOLUME_SHELL, st_CleanEmptyShell, 0) != 0)
            ax_Warn(NAME, 99, "ax_DoForAllByTable");
        return 0;
    });
}

int ax_CalcVolumePlaneCut(AX_ELEMENT* pzVolume, const double adOrigin[3], const double adNormal[3])
{
    return ax_CalcVolumePlaneCut2(pzVolume, adOrigin, adNormal, 0);
}
