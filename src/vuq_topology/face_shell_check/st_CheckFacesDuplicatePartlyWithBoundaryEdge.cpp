/*
 * Decides whether two faces really overlap in a region, working from their boundary edges. Both
 * faces are copied, and the edges of the copies are united into one wire frame in which an edge
 * may bound both copies. Edges that merely project onto the other face's boundary are gathered as
 * a set and then treated as shared. With these two results, the check first looks for edges of
 * face 1 that leave face 0's boundary, then either tests face 0 for lying within face 1 or cuts
 * face 0 and tests the pieces. The copies and the pieces are recorded by id as they appear and
 * deleted on the way out, whichever way that is.
 */
#include "vuq_topology/face_shell_check/st_CheckFacesDuplicatePartlyWithBoundaryEdge.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_topology/wireframe_faces/ax_CheckEdgeIsInsideOfFace.h"
#include "vuq_topology/wireframe_faces/ax_DivideFaceByFFIEdgesIncludedInFace.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Kept apart from 99 so that a caller can tell a stop asked for by the user from a failure.
constexpr int AX_RC_INTERRUPTED = 33;
constexpr int AX_INTERRUPT_STOP = 2;

// Faces made for the confirmation, deleted by id when it ends: the division
// replaces a face by its pieces, so a handle may have gone by then.
class st_TempFaces {
public:
    st_TempFaces() = default;
    // Not copyable: the destructor of a copy would delete the faces while the first object's user
    // still works with them.
    st_TempFaces(const st_TempFaces&) = delete;
    st_TempFaces& operator=(const st_TempFaces&) = delete;
    ~st_TempFaces()
    {
        for (int32_t iId : m_vId) {
            AX_ELEMENT* pzFace = nullptr;
            // An id that no longer resolves belongs to a face that has already gone, which is
            // expected after a division. The lookup's error is dropped so that it does not look
            // like a failure of the check.
            if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
                erClear();
                continue;
            }
            // A failed deletion is warned about and not raised, since an exception leaving a
            // destructor would end the program. The remaining ids still get their turn.
            if (const int iRc = ax_dlfcal(0, pzFace))
                ax_Warn("st_CheckFacesDuplicatePartlyWithBoundaryEdge", iRc, "ax_dlfcal");
        }
    }
    void Add(AX_ELEMENT* pzFace)
    {
        int32_t iId = -1;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        // Ids are kept once, so adding a face again, for example a piece that still has the id of
        // the divided copy, does not lead to a second deletion.
        if (std::find(m_vId.begin(), m_vId.end(), iId) == m_vId.end())
            m_vId.push_back(iId);
    }

private:
    std::vector<int32_t> m_vId;
};

std::vector<AX_ELEMENT*> st_EdgesOf(AX_ELEMENT* pzFace)
{
    st_AxArray<AX_ELEMENT*> z;
    if (ax_CollectAllEdgeInFace(pzFace, &z.n, &z.p) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return std::vector<AX_ELEMENT*>(z.begin(), z.end());
}

// How many times each of the two faces is bounded by the edge (twice for
// a seam); a null face counts nothing.
void st_FacesOf(AX_ELEMENT* pzEdge, AX_ELEMENT* pzF0, AX_ELEMENT* pzF1, int* pn0, int* pn1)
{
    st_AxArray<AX_ELEMENT*> z;
    if (ax_GetEdgeAllFace(pzEdge, &z.n, &z.p) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    *pn0 = pzF0 != nullptr ? static_cast<int>(std::count(z.begin(), z.end(), pzF0)) : 0;
    *pn1 = pzF1 != nullptr ? static_cast<int>(std::count(z.begin(), z.end(), pzF1)) : 0;
}

bool st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        AX_RAISE("ax_IsEdgeDegenCurve");
    return bDegen != 0;
}

// A projected curve, freed on every way out.
struct st_Curve {
    NW_CURVE* pz = nullptr;
    st_Curve() = default;
    // Not copyable, because two objects holding the same curve would free it twice.
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve() { nwFreNbs(&pz); }
};

// The inside test, a failure of which counts as "not inside" unless the
// user asked to stop. false with *piRc 33 for that.
bool st_IsInside(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                 const double adBox[6], int* piRc)
{
    // *piRc is written on an interrupt and at no other time, so the caller must set it to 0
    // beforehand. After a false answer, 0 means the edge does not count as inside and 33 means the
    // whole check has to end.
    unsigned char bInside = 0;
    if (ax_CheckEdgeIsInsideOfFace(adTol, dTol, pzEdge, pzFace, adBox, &bInside) != 0) {
        if (ax_GetInterruptStatus() == AX_INTERRUPT_STOP) {
            *piRc = AX_RC_INTERRUPTED;
            return false;
        }
        ax_Warn("st_CheckFacesDuplicatePartlyWithBoundaryEdge", 0, "ax_CheckEdgeIsInsideOfFace");
        return false;
    }
    return bInside != 0;
}

} // namespace

// Puts an edge that bounds just one of the faces through tests of rising cost: sample points
// against the box of the other surface, projection onto that surface, comparison of the projection
// with the edge itself, and last comparison with the other face's edges. An edge that drops out
// anywhere is left out of the set, which is no error.
int st_CollectDuplicatedEdgePairByProjection(const double adTol[3], double dTol, const KtpUniteResult& vUnited,
                                             AX_ELEMENT* pzF0, AX_ELEMENT* pzF1, std::set<AX_ELEMENT*>* pzEdgeDupByPrj)
{
    static const char* const acName = "st_CollectDuplicatedEdgePairByProjection";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pzEdgeDupByPrj);
        pzEdgeDupByPrj->clear();
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        AX_ELEMENT* const apzFace[2] = {pzF0, pzF1};
        NF_SURFACE* apzSurface[2];
        VM_OBB azBox[2];
        // Surface and box are found once per face, ahead of the loop, because they are used again
        // for edge after edge. Index 0 stands for pzF0 and index 1 for pzF1 in all three arrays.
        for (int i = 0; i < 2; ++i) {
            apzSurface[i] = st_SurfaceOf(apzFace[i]);
            if (vmOBBNbf(&zTol, adTol[1], apzSurface[i], &azBox[i]) != 0)
                AX_RAISE("vmOBBNbf");
        }
        for (const std::vector<vuq::KtpDirectedEdge>& vPieces : vUnited)
            for (const vuq::KtpDirectedEdge& zPiece : vPieces) {
                AX_ELEMENT* pzEdge = zPiece.GetEdge();
                if (pzEdge == nullptr || st_IsDegenerate(pzEdge))
                    continue;
                int n0 = 0, n1 = 0;
                st_FacesOf(pzEdge, pzF0, pzF1, &n0, &n1);
                // An edge of the wire frame has to bound at least one copy. Without this test, an
                // edge with both counts 0 would be taken below for an edge of face 1.
                if (n0 == 0 && n1 == 0)
                    AX_RAISE("internal error");
                // Bounding both faces, the edge is already shared topologically; the caller sees
                // that from the same counts and needs no entry in the set.
                if (n0 > 0 && n1 > 0)
                    continue;
                // Index of the face the edge does not bound: counts of 1 and 0 give 1, counts of 0
                // and 1 give 0.
                const int iOther = n0 > 0 ? 1 : 0;
                NW_CURVE* pzCurve = st_CurveOf(pzEdge);
                double t0 = 0.0, t1 = 1.0;
                if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                    AX_RAISE("gm_GetCurveParamRange");
                bool bInBox = true;
                // Start, middle and end of the curve; a range from 0 to 2 is sampled at 0, 1 and
                // 2. One sample outside the box rules the edge out before the costlier projection.
                // Three samples inside prove nothing yet, they just let the edge go on.
                for (double t : {t0, 0.5 * (t0 + t1), t1}) {
                    double adPoint[3];
                    if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
                        AX_RAISE("ax_gtptvc");
                    int bIn = 0;
                    if (vmOBBPntInt(dTol, &azBox[iOther], adPoint, &bIn) != 0)
                        AX_RAISE("vmOBBPntInt");
                    bInBox = bInBox && bIn != 0;
                }
                if (!bInBox)
                    continue;
                // Local to the turn of the loop, so the projected curve is freed by each continue
                // and raise that follows.
                st_Curve zProjected;
                int32_t bCollapsed = 0;
                // A projection that fails means this edge has no counterpart on the other surface.
                // Its error is cleared and the search goes on instead of failing the whole check.
                if (gm_ProjectCrvOntoSrf2(adTol, pzCurve, apzSurface[iOther], nullptr, &zProjected.pz, &bCollapsed) !=
                    0) {
                    erClear();
                    continue;
                }
                if (bCollapsed != 0 || zProjected.pz == nullptr)
                    continue;
                // Boxes that do not meet within dTol settle the matter without the full comparison
                // of the two curves.
                VM_OBB zCurveBox, zProjectedBox;
                if (vmOBBNbc(&zTol, adTol[1], pzCurve, &zCurveBox) != 0 ||
                    vmOBBNbc(&zTol, adTol[1], zProjected.pz, &zProjectedBox) != 0)
                    AX_RAISE("vmOBBNbc");
                int bMeet = 0, bSame = 0;
                if (vmOBBsInt(dTol, &zCurveBox, &zProjectedBox, &bMeet) != 0)
                    AX_RAISE("vmOBBsInt");
                if (bMeet == 0)
                    continue;
                // If the projection coincides with the edge's own curve within dTol, the edge lies
                // on the other surface. An edge 0.005 above a plane projects to a curve 0.005
                // away, which passes with a dTol of 0.01; one 0.02 above does not.
                if (gm_CheckDuplicateNbs2(adTol, dTol, zProjected.pz, pzCurve, &bSame) != 0)
                    AX_RAISE("gm_CheckDuplicateNbs2");
                if (bSame == 0)
                    continue;
                // Lying on the surface is not enough, as the edge could run through the middle of
                // the other face. It must also match one of that face's edges, and the projected
                // curve is what gets compared. The first match settles it.
                for (AX_ELEMENT* pzOtherEdge : st_EdgesOf(apzFace[iOther])) {
                    NW_CURVE* pzOtherCurve = st_CurveOf(pzOtherEdge);
                    VM_OBB zOtherBox;
                    if (vmOBBNbc(&zTol, adTol[1], pzOtherCurve, &zOtherBox) != 0)
                        AX_RAISE("vmOBBNbc");
                    if (vmOBBsInt(dTol, &zOtherBox, &zProjectedBox, &bMeet) != 0)
                        AX_RAISE("vmOBBsInt");
                    if (bMeet == 0)
                        continue;
                    if (gm_CheckDuplicateNbs2(adTol, dTol, zProjected.pz, pzOtherCurve, &bSame) != 0)
                        AX_RAISE("gm_CheckDuplicateNbs2");
                    if (bSame != 0) {
                        pzEdgeDupByPrj->insert(pzEdge);
                        break;
                    }
                }
            }
        return 0;
    });
}

// The two faces are not treated alike: face 1's edges are sorted first, and face 0 is the one that
// may be cut. A small square inside a large one is therefore confirmed by the containment test
// when given first, and by the cut when given second.
int st_CheckFacesDuplicatePartlyWithBoundaryEdge(double dTolMerge, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                                 int* pbDuplicate)
{
    static const char* const acName = "st_CheckFacesDuplicatePartlyWithBoundaryEdge";
    // Whatever is raised inside comes back as 99; a value returned by the lambda is passed on as
    // it is.
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pbDuplicate);
        *pbDuplicate = 0;
        const double t = dTolMerge;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};

        // Declared before the copies are made, so that early returns and raises also delete what
        // has been recorded by then.
        st_TempFaces zTemp;
        AX_ELEMENT* pzF0 = nullptr;
        AX_ELEMENT* pzF1 = nullptr;
        if (ax_CopyFace(pzFace0, 0, nullptr, 0, nullptr, &pzF0) != 0 || pzF0 == nullptr)
            AX_RAISE("ax_CopyFace");
        // Recorded before the second copy is tried, so that a failure there does not leave the
        // first one behind in the body.
        zTemp.Add(pzF0);
        if (ax_CopyFace(pzFace1, 0, nullptr, 0, nullptr, &pzF1) != 0 || pzF1 == nullptr)
            AX_RAISE("ax_CopyFace");
        zTemp.Add(pzF1);
        NF_SURFACE* pzS0 = st_SurfaceOf(pzF0);
        NF_SURFACE* pzS1 = st_SurfaceOf(pzF1);
        // Two corners in one array: the first three doubles and the last three, as the inside test
        // takes them. It is the box of face 0's surface.
        double adB0[6];
        if (nfBoxNbf2(&zTol, pzS0, adB0, adB0 + 3) != 0)
            AX_RAISE("nfBoxNbf2");

        // The edges handed to the uniting are those of the copies, which keeps the caller's own
        // faces out of it.
        std::vector<AX_ELEMENT*> vE0 = st_EdgesOf(pzF0), vE1 = st_EdgesOf(pzF1);
        KtpUniteResult vUnited;
        if (ax_UniteWireFrameOf2Groups(adTol, t, static_cast<int>(vE0.size()), vE0.data(),
                                       static_cast<int>(vE1.size()), vE1.data(), nullptr, 1, &vUnited) != 0)
            AX_RAISE("ax_UniteWireFrameOf2Groups");
        std::set<AX_ELEMENT*> zDupByPrj;
        if (st_CollectDuplicatedEdgePairByProjection(adTol, t, vUnited, pzF0, pzF1, &zDupByPrj) != 0)
            AX_RAISE("st_CollectDuplicatedEdgePairByProjection");

        // Edges of face 1 off face 0's boundary: those inside face 0.
        bool bLeaves = false;
        std::vector<AX_ELEMENT*> vInside;
        for (const std::vector<vuq::KtpDirectedEdge>& vPieces : vUnited)
            for (const vuq::KtpDirectedEdge& zPiece : vPieces) {
                AX_ELEMENT* pzEdge = zPiece.GetEdge();
                if (pzEdge == nullptr)
                    continue;
                int n0 = 0, n1 = 0;
                st_FacesOf(pzEdge, pzF0, pzF1, &n0, &n1);
                // Skips an edge that bounds face 0, a seam of face 1, whose count is 2, and an
                // edge matched by projection. What remains belongs to face 1 alone.
                if (n0 > 0 || n1 >= 2 || zDupByPrj.count(pzEdge) != 0)
                    continue;
                // Set before the inside test, so that an edge running outside face 0 also rules
                // out the quick answer below. For two unit squares side by side, the common edge
                // is skipped and the other three set the flag.
                bLeaves = true;
                int iRc = 0;
                if (!st_IsInside(adTol, t, pzEdge, pzF0, adB0, &iRc)) {
                    if (iRc != 0)
                        return iRc;
                    continue;
                }
                AX_ELEMENT* pzUvc = nullptr;
                if (ax_GetEdgeUvcCorresponding2Face(pzEdge, pzF1, &pzUvc) != 0 || pzUvc == nullptr)
                    AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
                int iDirection = 0;
                if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
                    AX_RAISE("ax_GetUvcDirectionFlag");
                vInside.push_back(pzEdge);
            }
        // No edge of face 1 left face 0's boundary, as for two equal squares where the edges bound
        // both copies. That confirms the pair without any cutting.
        if (!bLeaves) {
            *pbDuplicate = 1;
            return 0;
        }

        // None of face 1's own edges runs inside face 0, so they cannot cut it. What can still
        // confirm the pair is the opposite case. With face 0 from 0.25 to 0.75 inside the unit
        // square as face 1, its four edges all pass and nCounted ends at 4.
        if (vInside.empty()) {
            // Face 0 within face 1: every edge of face 0 on face 1's boundary
            // or inside it.
            double adB1[6];
            if (nfBoxNbf2(&zTol, pzS1, adB1, adB1 + 3) != 0)
                AX_RAISE("nfBoxNbf2");
            int nCounted = 0;
            // The edges are read again because vE0 was filled before the uniting.
            for (AX_ELEMENT* pzEdge : st_EdgesOf(pzF0)) {
                if (st_IsDegenerate(pzEdge))
                    continue;
                int n0 = 0, n1 = 0;
                st_FacesOf(pzEdge, pzF0, pzF1, &n0, &n1);
                // A seam runs across the face rather than around it and, like a degenerate edge
                // above, says nothing about where the face ends.
                if (n0 >= 2)
                    continue;
                if (n1 > 0 || zDupByPrj.count(pzEdge) != 0) {
                    ++nCounted;
                    continue;
                }
                int iRc = 0;
                // One edge outside is enough to refuse the pair. iRc is then 0, with *pbDuplicate
                // still 0, or 33 after an interrupt.
                if (!st_IsInside(adTol, t, pzEdge, pzF1, adB1, &iRc))
                    return iRc;
                ++nCounted;
            }
            // At least one edge must have been tested: a face 0 with nothing but seams and
            // degenerate edges would otherwise be confirmed without evidence.
            if (nCounted > 0)
                *pbDuplicate = 1;
            return 0;
        }

        // Face 1's inside edges cut face 0; a piece bounded wholly on face 1
        // confirms the pair.
        std::vector<AX_ELEMENT*> vCut;
        // An edge that comes up more than once in the wire frame is handed over a single time, in
        // the order first met.
        for (AX_ELEMENT* pzEdge : vInside)
            if (std::find(vCut.begin(), vCut.end(), pzEdge) == vCut.end())
                vCut.push_back(pzEdge);
        if (ax_AddFaceFFIEdge(pzF0, static_cast<int>(vCut.size()), vCut.data()) != 0)
            AX_RAISE("ax_AddFaceFFIEdge");
        // The group has to hold face 0 before the division, because the pieces are read back from
        // it afterwards. Declared after zTemp, it is destroyed first, ahead of the faces.
        KelAutoTempElement zGroup;
        if (ax_CreateTempElementGroup(1, &pzF0, zGroup.GetAddress()) != 0)
            AX_RAISE("ax_CreateTempElementGroup");
        if (ax_DivideFaceByFFIEdgesIncludedInFace(t, pzF0, 0) != 0)
            AX_RAISE("ax_DivideFaceByFFIEdgesIncludedInFace");
        st_AxArray<AX_ELEMENT*> zPieces;
        if (ax_GetAttrAllElements(zGroup.Get(), &zPieces.n, &zPieces.p) != 0)
            AX_RAISE("ax_GetAttrAllElements");
        std::vector<AX_ELEMENT*> vPiece;
        for (AX_ELEMENT* pz : zPieces) {
            char cType = 0;
            if (ax_GetElementType(pz, &cType) == 0 && cType == AX_TYPE_FACE) {
                // All pieces are recorded before the first is tested, so leaving the test loop
                // early still gets them deleted.
                vPiece.push_back(pz);
                zTemp.Add(pz);
            }
        }
        for (AX_ELEMENT* pzPiece : vPiece) {
            bool bOnFace1 = true;
            for (AX_ELEMENT* pzEdge : st_EdgesOf(pzPiece)) {
                // The copy of face 0 has gone into its pieces.
                int n0 = 0, n1 = 0;
                st_FacesOf(pzEdge, nullptr, pzF1, &n0, &n1);
                // An edge that bounds face 1 needs no geometric test. The others must lie on face
                // 1's surface.
                if (n1 > 0)
                    continue;
                int bOn = 0;
                if (gm_CheckCurveOnSurf3(adTol, t, st_CurveOf(pzEdge), pzS1, nullptr, nullptr, &bOn, nullptr) != 0)
                    AX_RAISE("gm_CheckCurveOnSurf3");
                // One edge off the surface rules the piece out. When face 1 stands upright at x =
                // 0.5 across the unit square, its bottom edge cuts the square in two, but one half
                // keeps the edge at x = 0 and the other the edge at x = 1, each 0.5 off, so
                // neither confirms.
                if (bOn == 0) {
                    bOnFace1 = false;
                    break;
                }
            }
            // A single piece is enough, since a partial overlap is all that is asked for.
            if (bOnFace1) {
                *pbDuplicate = 1;
                break;
            }
        }
        return 0;
    });
}
