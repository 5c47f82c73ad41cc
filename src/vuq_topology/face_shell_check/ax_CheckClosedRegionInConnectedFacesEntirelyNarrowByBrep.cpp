/*
 * Decides whether faces that should bound a region lie flat against each other, so that the region
 * has no thickness. A search for partly duplicate pairs comes first, and only if it covers every
 * given face is a temporary volume built from them. The duplicates are then cleaned out of that
 * volume's shell, and a shell that vanishes or ends up without faces means entirely narrow. The
 * pair form can screen two groups by vertices and boxes before it hands their union to the same
 * test. Helpers raise on failure, and the guard around each public function turns that into 99.
 */
#include "vuq_topology/face_shell_check/ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep.h"

#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"
#include "vuq_topology/face_shell_check/ax_CheckVolumeEntirelyNarrow.h"
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInShell.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

using Box = std::array<double, 6>;
using ElementSet = std::set<AX_ELEMENT*, KelCompareIdElementPtr>;

// The meshes the test gives the temporary faces go with them, before the
// volume is removed.
class TempMeshRemover {
public:
    // Keeps the address of the volume pointer and not its value, because the remover is
    // constructed while the volume does not exist yet. The pointer is read only on destruction.
    explicit TempMeshRemover(AX_ELEMENT* const* ppzVolume) : m_ppzVolume(ppzVolume) {}
    TempMeshRemover(const TempMeshRemover&) = delete;
    TempMeshRemover& operator=(const TempMeshRemover&) = delete;
    ~TempMeshRemover()
    {
        // Still null when building the volume raised before it was stored; there are no meshes to
        // remove then.
        if (*m_ppzVolume == nullptr)
            return;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_CollectAllFaceInVolume(*m_ppzVolume, &n, &apz);
        // The array is handed over before the code is looked at, so the failing path does not
        // leave it behind.
        const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
        // A destructor must not throw, possibly during unwinding from another error, so a failed
        // collection is dropped here and the meshes are left alone.
        if (iRc != 0) {
            erClear();
            return;
        }
        for (AX_ELEMENT* pzFace : vFace)
            ax_RemoveFaceMesh(pzFace);
    }

private:
    AX_ELEMENT* const* m_ppzVolume;
};

// The vertices of the faces, each once, in the order the loops meet them.
std::vector<AX_ELEMENT*> st_VerticesOfFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    // Neighbouring faces share edges and edges share vertices. The edge set saves asking a shared
    // edge for its ends again, and the vertex set keeps the result free of repeats.
    ElementSet setEdge, setVertex;
    std::vector<AX_ELEMENT*> vVertex;
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* pzFirstLoop = nullptr;
        if (ax_GetFaceFirstLoop(apzFace[i], &pzFirstLoop) != 0)
            AX_RAISE("ax_GetFaceFirstLoop");
        AX_ELEMENT* pzLoop = pzFirstLoop;
        // Loops in a face, like the edge uses in a loop below, may form a ring or end in null.
        // Both walks therefore stop at null or on returning to their first element; without the
        // second test a ring would never end.
        while (pzLoop != nullptr) {
            AX_ELEMENT* pzFirstUvc = nullptr;
            if (ax_GetLoopFirstUvc(pzLoop, &pzFirstUvc) != 0)
                AX_RAISE("ax_GetLoopFirstUvc");
            AX_ELEMENT* pzUvc = pzFirstUvc;
            while (pzUvc != nullptr) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    AX_RAISE("ax_GetUvcEdge");
                // A use without an edge contributes no vertex and is passed over. An edge whose
                // two ends are the same vertex adds it once, through the vertex set.
                if (pzEdge != nullptr && setEdge.insert(pzEdge).second) {
                    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
                    if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
                        AX_RAISE("ax_GetEdgeVertices");
                    for (AX_ELEMENT* pzVertex : apzEnd)
                        if (pzVertex != nullptr && setVertex.insert(pzVertex).second)
                            vVertex.push_back(pzVertex);
                }
                if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
                    AX_RAISE("ax_GetUvcNextInLoop");
                if (pzUvc == pzFirstUvc)
                    break;
            }
            if (ax_GetLoopNextInFace(pzLoop, &pzLoop) != 0)
                AX_RAISE("ax_GetLoopNextInFace");
            if (pzLoop == pzFirstLoop)
                break;
        }
    }
    return vVertex;
}

// The rough screen: every vertex of group A lies inside the union box of
// group B and inside one of B's face boxes, each widened by dTol.
void st_CheckClosedRegionInConnectedFacesPairEntirelyNarrowRough(int nFaceA, AX_ELEMENT* const* apzFaceA, int nFaceB,
                                                                 AX_ELEMENT* const* apzFaceB, const double* adBoxB,
                                                                 double dTol, int* pbNarrow)
{
    AX_CHECK(pbNarrow);
    *pbNarrow = 1;
    // These are the model's own tolerances, used only for computing face boxes; dTol is the
    // separate widening of the boxes in the point tests.
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    std::vector<Box> vBox(static_cast<size_t>(nFaceB));
    const double dInf = std::numeric_limits<double>::infinity();
    // Starts inside out, so the first face box replaces all six values and later ones can only
    // enlarge it.
    Box zUnion = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
    for (int i = 0; i < nFaceB; ++i) {
        Box& z = vBox[static_cast<size_t>(i)];
        // Given boxes lie one after another, six doubles per face: face 2 starts at index 12, its
        // minimum corner at 12 to 14 and its maximum at 15 to 17.
        if (adBoxB != nullptr) {
            for (int k = 0; k < 6; ++k)
                z[k] = adBoxB[6 * i + k];
        } else if (ax_CalculateFaceSurfaceMinMaxBox(adTol, apzFaceB[i], z.data()) != 0) {
            AX_RAISE("ax_CalculateFaceSurfaceMinMaxBox");
        }
        for (int k = 0; k < 3; ++k) {
            zUnion[k] = std::min(zUnion[k], z[k]);
            zUnion[k + 3] = std::max(zUnion[k + 3], z[k + 3]);
        }
    }
    const std::vector<AX_ELEMENT*> vVertex = st_VerticesOfFaces(nFaceA, apzFaceA);
    std::vector<std::array<double, 3>> vPoint;
    for (AX_ELEMENT* pzVertex : vVertex) {
        std::array<double, 3> p{};
        if (ax_GetVertexGeometry(pzVertex, p.data()) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        // One test per vertex against the union rejects distant groups before the costlier loop
        // over single face boxes starts.
        if (hxBoxInc(dTol, p.data(), zUnion.data()) == 0) {
            *pbNarrow = 0;
            return;
        }
        vPoint.push_back(p);
    }
    // The union also covers gaps between faces. With boxes from 0 to 1 and from 5 to 6 in x, a
    // vertex at x = 3 passes the union from 0 to 6 but lies in neither box, and is rejected here.
    for (const std::array<double, 3>& p : vPoint) {
        bool bIn = false;
        for (const Box& z : vBox)
            if (hxBoxInc(dTol, p.data(), z.data()) != 0) {
                bIn = true;
                break;
            }
        if (!bIn) {
            *pbNarrow = 0;
            return;
        }
    }
}

// Whether every face occurs in a partly duplicate pair of the set.
bool st_AllFacesPaired(int nFace, AX_ELEMENT** apzFace, double dTol, const double adTolMesh[2])
{
    int nPair = 0;
    AX_ELEMENT** apzPair = nullptr;
    const int iRc =
        ax_CheckFacesDuplicatePartlyInFaceArray(nFace, apzFace, dTol, -1.0, 1, adTolMesh, 1, 1,
                                                AX_DUPLICATE_PARTLY_EVERY_FACE, &nPair, &apzPair, nullptr);
    // Each pair takes two consecutive places in the array, hence twice the pair count.
    const std::vector<AX_ELEMENT*> vPair = st_Take(2 * nPair, apzPair);
    if (iRc != 0)
        AX_RAISE("ax_CheckFacesDuplicatePartlyInFaceArray");
    if (vPair.empty())
        return false;
    const ElementSet setPaired(vPair.begin(), vPair.end());
    const ElementSet setGiven(apzFace, apzFace + nFace);
    // Sets are compared because a face may occur in several pairs: (a, b) and (a, c) have four
    // entries but three distinct faces, which covers a, b, c but not a, b, c, d. A face given
    // twice also counts once. Comparing sizes alone relies on the pairs holding none but given
    // faces.
    return setPaired.size() == setGiven.size();
}

// The count comes with an array of the faces, which is taken over only to be released.
int st_CountFaces(AX_ELEMENT* pzShell)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetShellAllFace(pzShell, &n, &apz);
    st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetShellAllFace");
    return n;
}

} // namespace

int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(int nFace, AX_ELEMENT** apzFace, double dTol,
                                                             const double adTolMesh[2], int fClosedRegion,
                                                             int* pfResult)
{
    static const char* const acName = "ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The result is preset before the other checks, so each early return below already carries
        // its answer: -1 when a closed region was asked for and is not shown yet, otherwise 0.
        if (pfResult == nullptr)
            throw KxuRuntimeError("pfError", __FILE__, __LINE__);
        *pfResult = fClosedRegion ? -1 : 0;
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        AX_CHECK(adTolMesh != nullptr);
        // This test needs no copies, so most of the work is avoided for a set with even one
        // unpaired face.
        if (nFace == 0 || !st_AllFacesPaired(nFace, apzFace, dTol, adTolMesh))
            return 0;

        // The temporary volume is made in the faces' body, which is current
        // meanwhile.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        vuq::KacRollbackCurrentBody zCurrent(pzBody);
        // The order of these declarations matters. Destruction runs backwards: the meshes go
        // first, while the volume still exists, then the volume, and last the former current body
        // comes back.
        KelAutoTempElement zVolume;
        const TempMeshRemover zMeshes(zVolume.GetAddress());
        AX_ELEMENT* pzShell = nullptr;
        st_CreateTempVolumeFromFaces(nFace, apzFace, fClosedRegion, zVolume.GetAddress(), &pzShell);

        // Only a copy whose topology is closed may go on; otherwise the preset -1 stands. Once
        // closure is shown, the answer falls back to 0, which holds unless the cleaning empties
        // the shell.
        if (fClosedRegion) {
            int bClosed = 0;
            if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
                AX_RAISE("ax_IsClosedShellFromTopology");
            if (bClosed != 1)
                return 0;
            *pfResult = 0;
            if (ax_SetShellOpenClose(pzShell, 1) != 0)
                AX_RAISE("ax_SetShellOpenClose");
            if (ax_CheckTFaceSenseInShell2(pzShell, 2, 0) != 0)
                AX_RAISE("ax_CheckTFaceSenseInShell2");
        }

        // The cleaning may delete the shell itself, after which pzShell must not be used. The id
        // is noted beforehand so that the shell can be looked up again.
        int32_t iShellId = 0;
        if (ax_getidx(pzShell, &iShellId) != 0)
            AX_RAISE("ax_getidx");
        if (ax_CleanFacesDuplicateInShell(pzShell, dTol, adTolMesh, -1.0, 1, nullptr, nullptr) != 0)
            AX_RAISE("ax_CleanFacesDuplicateInShell");
        AX_ELEMENT* pzLeft = nullptr;
        // Not finding the shell is a regular outcome here and means that nothing was left, so the
        // error it leaves is cleared. A surviving shell without faces counts the same; one with
        // faces keeps the 0.
        if (ax_SearchShellById(iShellId, &pzLeft) != 0 || pzLeft == nullptr) {
            erClear();
            *pfResult = 1;
        } else if (st_CountFaces(pzLeft) == 0) {
            *pfResult = 1;
        }
        return 0;
    });
}

// Because the union is tested as a closed region, the result can be -1 as well as 0 or 1. A group
// rejected by the rough screen gives 0 instead, without any closure test. Two empty groups give
// -1.
int ax_CheckClosedRegionInConnectedFacesPairEntirelyNarrowByBrep(int nFace0, AX_ELEMENT** apzFace0,
                                                                 const double* adBox0, int nFace1,
                                                                 AX_ELEMENT** apzFace1, const double* adBox1,
                                                                 double dTol, const double adTolMesh[2], int bRough,
                                                                 int* pfResult)
{
    static const char* const acName = "ax_CheckClosedRegionInConnectedFacesPairEntirelyNarrowByBrep";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pfResult == nullptr)
            throw KxuRuntimeError("pfError", __FILE__, __LINE__);
        *pfResult = 0;
        AX_CHECK(nFace0 >= 0 && (nFace0 == 0 || apzFace0 != nullptr));
        AX_CHECK(nFace1 >= 0 && (nFace1 == 0 || apzFace1 != nullptr));
        // The screen runs both ways, since a small group can lie wholly within the boxes of a
        // large one that extends far beyond it. Passing proves nothing yet, as only vertices are
        // looked at; the full test still follows.
        if (bRough) {
            int bNarrow = 1;
            st_CheckClosedRegionInConnectedFacesPairEntirelyNarrowRough(nFace0, apzFace0, nFace1, apzFace1, adBox1,
                                                                        dTol, &bNarrow);
            if (bNarrow == 0)
                return 0;
            // Roles are swapped, so the boxes now needed are those of the first group.
            st_CheckClosedRegionInConnectedFacesPairEntirelyNarrowRough(nFace1, apzFace1, nFace0, apzFace0, adBox0,
                                                                        dTol, &bNarrow);
            if (bNarrow == 0)
                return 0;
        }
        std::vector<AX_ELEMENT*> vFace;
        vFace.insert(vFace.end(), apzFace0, apzFace0 + nFace0);
        vFace.insert(vFace.end(), apzFace1, apzFace1 + nFace1);
        if (ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(static_cast<int>(vFace.size()), vFace.data(),
                                                                     dTol, adTolMesh, 1, pfResult) != 0)
            AX_RAISE("ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep");
        return 0;
    });
}
