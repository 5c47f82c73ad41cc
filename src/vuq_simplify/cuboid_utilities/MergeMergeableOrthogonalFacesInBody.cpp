/*
 * Merges neighbouring faces of a body that face the same way along a main axis and lie on a common
 * plane. Faces are first sorted into six orientation classes, then each class is split into
 * connected groups. A group that one plane approximates becomes a mergeable-face set carrying that
 * plane as a surface. Merging starts only when the sets have been built, so the grouping works on
 * the faces as first read. Small owner structs release kernel memory when a step raises.
 */
#include "vuq_simplify/cuboid_utilities/MergeMergeableOrthogonalFacesInBody.h"

#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/analytic/ax_ApproximateFacesByAnalytic.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <array>
#include <vector>

namespace {

const char* const ST_NAME = "MergeMergeableOrthogonalFacesInBody";
const char* const ST_SOURCE = "KspACUtil";

// Three axes times two facings.
enum : int { ST_NUM_CLASS = 6 };

// Receives the groups as output arguments. The inner arrays are freed before the outer one that
// holds their addresses, then the sizes; the faces themselves are not owned.
struct st_Groups {
    int m_n = 0;
    int* m_pnSize = nullptr;
    AX_ELEMENT*** m_papz = nullptr;
    st_Groups() = default;
    st_Groups(const st_Groups&) = delete;
    st_Groups& operator=(const st_Groups&) = delete;
    ~st_Groups()
    {
        for (int i = 0; m_papz != nullptr && i < m_n; ++i) {
            void* pv = m_papz[i];
            ax_free(&pv);
        }
        void* pv = m_papz;
        ax_free(&pv);
        pv = m_pnSize;
        ax_free(&pv);
    }
};

// Owns the plane made for one group, so a raise during the conversion still frees it.
struct st_Plane {
    NF_PLANE* p = nullptr;
    st_Plane() = default;
    st_Plane(const st_Plane&) = delete;
    st_Plane& operator=(const st_Plane&) = delete;
    ~st_Plane()
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

struct st_Surface {
    NF_SURFACE* p = nullptr;
    st_Surface() = default;
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;
    ~st_Surface()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// The mergeable-face sets not merged yet; deleted when the call ends.
struct st_Sets {
    // Entries can be null, because the merge call gets the address of an entry and may clear it;
    // the destructor skips those.
    std::vector<AX_ELEMENT*> m_v;
    st_Sets() = default;
    st_Sets(const st_Sets&) = delete;
    st_Sets& operator=(const st_Sets&) = delete;
    ~st_Sets()
    {
        for (AX_ELEMENT* pz : m_v)
            if (pz != nullptr)
                ax_delatr(&pz);
    }
};

// 0..2 the axis facing +, 3..5 facing -, -1 no class.
int st_OrientationClass(AX_ELEMENT* pzFace)
{
    int eAxis = -1;
    int iSign = 0;
    // A face without a plane form (-1) and a failed read (99) are treated alike: the face is left
    // out of the merge.
    if (GetFacePlaneDataFromNbf(pzFace, &eAxis, &iSign, nullptr) != 0 || eAxis < 0 || eAxis > 2)
        return -1;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    if (pzTFace == nullptr)
        return -1;
    int iDir = 0;
    if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    // With no direction the facing can't be told, so the face gets no class.
    if (iDir == 0)
        return -1;
    // A reversed face looks against its surface normal. Axis 1 with sign -1 and a negative
    // direction turns to +1 and class 1; with a positive direction it stays -1 and gives class 4.
    if (iDir < 0)
        iSign = -iSign;
    return iSign > 0 ? eAxis : eAxis + 3;
}

} // namespace

int MergeMergeableOrthogonalFacesInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dT0 = 0.0;
        if (ax_GetTolByIndex(0, &dT0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRcFace = ax_GetAllFaceInBody(pzBody, &nFace, &apzFace);
        // The list is copied and the kernel array released before the code is tested, so the raise
        // below leaks nothing.
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + (apzFace != nullptr && nFace > 0 ? nFace : 0));
        {
            void* pv = apzFace;
            ax_free(&pv);
        }
        if (iRcFace != 0)
            AX_RAISE("ax_GetAllFaceInBody");
        std::array<std::vector<AX_ELEMENT*>, ST_NUM_CLASS> avClass;
        for (AX_ELEMENT* pzFace : vFace) {
            const int iClass = st_OrientationClass(pzFace);
            if (iClass >= 0)
                avClass[iClass].push_back(pzFace);
        }

        // Declared outside the class loop so that sets already built are deleted if a later group
        // raises.
        st_Sets zSets;
        for (std::vector<AX_ELEMENT*>& vClass : avClass) {
            // A merge needs two faces; the same test is applied to the groups below.
            if (vClass.size() < 2)
                continue;
            st_Groups zGroups;
            // Equal orientation is not enough, since parallel faces may lie apart on the body.
            // This splits the class into faces that are connected.
            if (ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vClass.size()), vClass.data(), &zGroups.m_n,
                                                   &zGroups.m_pnSize, &zGroups.m_papz) != 0)
                AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
            for (int g = 0; g < zGroups.m_n && zGroups.m_papz != nullptr; ++g) {
                const int nGroup = zGroups.m_pnSize[g];
                AX_ELEMENT** apzGroup = zGroups.m_papz[g];
                if (nGroup < 2)
                    continue;
                bool bApproximated = false;
                double adNormal[3] = {0.0, 0.0, 0.0};
                double adOrigin[3] = {0.0, 0.0, 0.0};
                double s = 0.0;
                if (ax_ApproximateFacesByPlane(adTol, dT0, nGroup, reinterpret_cast<_AX_FACE* const*>(apzGroup),
                                               &bApproximated, adNormal, adOrigin, &s) != 0)
                    AX_RAISE("ax_ApproximateFacesByPlane");
                // Connected faces facing the same way can still sit at different heights. A group
                // that no single plane fits is skipped as a whole, not split further.
                if (!bApproximated)
                    continue;
                double adU[3];
                double adV[3];
                if (ax_CalcLocalAxisSystemFromNormalVector(-1.0, adNormal, adU, adV) != 0)
                    AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
                st_Plane zPlane;
                // The plane runs from -s to s in both directions, with s coming from the
                // approximation: s = 5 gives a range of -5 to 5 about adOrigin.
                if (ac_CreatePlane(adOrigin, adU, adV, adNormal, -s, s, -s, s, &zPlane.p) != 0 || zPlane.p == nullptr)
                    AX_RAISE("ac_CreatePlane");
                st_Surface zSurface;
                if (gm_CnvPlaneToNURB(zPlane.p, &zSurface.p) != 0 || zSurface.p == nullptr)
                    AX_RAISE("gm_CnvPlaneToNURB");
                AX_ELEMENT* pzSet = nullptr;
                if (sp_CreateMergeableFaces(nGroup, apzGroup, zSurface.p, &pzSet) != 0 || pzSet == nullptr)
                    AX_RAISE("sp_CreateMergeableFaces");
                // From here zSets owns the set, while the plane and surface of this pass are freed
                // when it ends.
                zSets.m_v.push_back(pzSet);
            }
        }

        // The entry is taken by reference so that a change the merge makes to the pointer reaches
        // zSets and its destructor. A failed merge is logged and the next set is tried, so the
        // function can return 0 with some groups unmerged.
        for (AX_ELEMENT*& pzSet : zSets.m_v) {
            if (const int iRc = sp_MergeMergeableFaces3(&pzSet, nullptr, nullptr, 0, 1))
                KxuErrorLog::ErrorPush(ST_NAME, iRc, "sp_MergeMergeableFaces3", ST_SOURCE, __LINE__);
        }
        return 0;
    });
}
