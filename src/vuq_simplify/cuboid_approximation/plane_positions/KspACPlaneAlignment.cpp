/*
 * Brings neighbouring planes to a common position in two passes over a body, one for faces and one
 * for S-faces. Each pass picks the elements that qualify as links, then collects groups across
 * them, and moves planes only when all groups are known, so that the searches work on unmoved
 * positions. A group follows its member of longest boundary, unless st_GetRefFaceFromPos names
 * another face in the face pass. That pass moves faces through st_AdjustFacePlanePos, while the
 * S-face pass rewrites the plane data stored with each S-face.
 */
#include "vuq_simplify/cuboid_approximation/plane_positions/KspACPlaneAlignment.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACDividingAndPosition.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_GetRefFaceFromPos.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsEdge4FacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsSEdge4SFacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_IsVertex4FacesAlignment.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchFaces2BeAligned.h"
#include "vuq_simplify/cuboid_approximation/plane_positions/st_SearchSFace2BeAligned.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Owner of one array handed out by a query; ax_free gets it at the end of the scope, also after a
// raise. It must not be copied, or the array would be freed twice.
struct StArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StArray() = default;
    StArray(const StArray&) = delete;
    StArray& operator=(const StArray&) = delete;
    ~StArray()
    {
        void* pv = apz;
        ax_free(&pv);
    }
    AX_ELEMENT** begin() const { return apz; }
    AX_ELEMENT** end() const { return apz + (apz != nullptr && n > 0 ? n : 0); }
};

// Expects an owner that is still empty: the query overwrites the pointer, and an array already
// held there would be lost.
void st_AllOf(AX_ELEMENT* pzBody, int iListType, StArray& z)
{
    if (ax_GetAllElement(pzBody, iListType, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetAllElement");
}

// The member of greatest boundary length, the first one on a tie.
AX_ELEMENT* st_LongestBoundary(const std::vector<AX_ELEMENT*>& vGroup)
{
    AX_ELEMENT* pzBest = nullptr;
    double dBest = 0.0;
    for (AX_ELEMENT* pz : vGroup) {
        const double d = st_CalcSFaceBoundaryLength(pz);
        // The null test takes the first member whatever its length, so a group whose lengths are
        // all 0 still has a reference. Lengths 4, 7, 7 give the second member. An empty group
        // gives null, which is why the callers keep non-empty groups only.
        if (pzBest == nullptr || d > dBest) {
            pzBest = pz;
            dBest = d;
        }
    }
    return pzBest;
}

// The plane data of one S-face, read whole.
struct StPlaneData {
    // Point, box, axis and sign are kept together because st_SetSFacePlaneData takes them in one
    // call: changing one value means reading all and storing all.
    double adPoint[3] = {0, 0, 0};
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    int eAxis = -1;
    int iSign = 0;
    void Read(AX_ELEMENT* pzSFace)
    {
        if (st_GetSFacePlaneData(pzSFace, adPoint, adBox, &eAxis, &iSign) != 0)
            AX_RAISE("st_GetSFacePlaneData");
    }
    // Returns the code instead of raising as Read does, so that the caller can still put the old
    // data back.
    int Store(AX_ELEMENT* pzSFace) const { return st_SetSFacePlaneData(pzSFace, adPoint, adBox, eAxis, iSign); }
};

} // namespace

int st_AlignNeighborPlanePosAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_AlignNeighborPlanePosAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        StArray zEdge, zVertex, zFace;
        st_AllOf(pzBody, AX_LIST_BODY_EDGE, zEdge);
        st_AllOf(pzBody, AX_LIST_BODY_VERTEX, zVertex);
        st_AllOf(pzBody, AX_LIST_BODY_FACE, zFace);
        // setEdge and setVertex are complete before the first search. setGrouped starts empty and
        // is handed on from search to search.
        ST_ELEMENT_ID_SET setEdge, setVertex, setGrouped;
        for (AX_ELEMENT* pzEdge : zEdge)
            if (st_IsEdge4FacesAlignment(pzEdge))
                setEdge.insert(pzEdge);
        for (AX_ELEMENT* pzVertex : zVertex)
            if (st_IsVertex4FacesAlignment(pzVertex))
                setVertex.insert(pzVertex);

        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        for (AX_ELEMENT* pzFace : zFace) {
            std::vector<AX_ELEMENT*> vGroup;
            if (const int iRc = st_SearchFaces2BeAligned(pzFace, vGroup, setEdge, setVertex, setGrouped)) {
                ax_Warn(acName, iRc, "st_SearchFaces2BeAligned");
                continue;
            }
            // An empty group is the normal answer for a face with nothing to align to.
            if (!vGroup.empty())
                vvGroup.push_back(std::move(vGroup));
        }

        for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            AX_ELEMENT* pzRef = st_GetRefFaceFromPos(vGroup);
            if (pzRef == nullptr)
                pzRef = st_LongestBoundary(vGroup);
            int eAxis = -1;
            double adOrigin[3] = {0, 0, 0};
            // The reference is read once and skipped below, so its origin holds for the whole
            // group. If it cannot be read the pass ends with 99, and groups handled earlier stay
            // moved.
            if (GetFacePlaneDataFromNbf(pzRef, &eAxis, nullptr, adOrigin) != 0)
                AX_RAISE("Util::GetFacePlaneDataFromNbf");
            for (AX_ELEMENT* pzFace : vGroup) {
                if (pzFace == pzRef)
                    continue;
                // A face of another axis refuses the move (-1) and stays.
                if (const int iRc = st_AdjustFacePlanePos(pzFace, eAxis, adOrigin))
                    ax_Warn(acName, iRc, "st_AdjustFacePlanePos");
            }
        }
        return 0;
    });
}

int st_AlignNeighborSFacePlaneAllInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_AlignNeighborSFacePlaneAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzBody != nullptr);
        double dTol6 = 0.0, dTol2 = 0.0;
        if (ax_GetTolByIndex(6, &dTol6) != 0 || ax_GetTolByIndex(2, &dTol2) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The two bounds of the S-edge test. A tolerance 6 of 0.02 gives a dG1 of 0.03; tolerance
        // 2 is used as it is.
        const double dG1 = dTol6 * 1.5, dG2 = dTol2;
        StArray zSEdge;
        if (ax_GetBodyAllSEdge(pzBody, &zSEdge.n, &zSEdge.apz) != 0)
            AX_RAISE("ax_GetBodyAllSFace");
        ST_ELEMENT_ID_SET setSEdge, setHandled;
        for (AX_ELEMENT* pzSEdge : zSEdge)
            if (st_IsSEdge4SFacesAlignment(dG1, dG2, pzSEdge))
                setSEdge.insert(pzSEdge);

        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        for (AX_ELEMENT* pzSEdge : setSEdge) {
            // An S-edge already taken up by an earlier search starts no group of its own.
            if (setHandled.count(pzSEdge) != 0)
                continue;
            std::vector<AX_ELEMENT*> vGroup;
            if (const int iRc = st_SearchSFace2BeAligned(pzSEdge, vGroup, setSEdge, setHandled)) {
                ax_Warn(acName, iRc, "st_SearchSFace2BeAligned");
                continue;
            }
            if (!vGroup.empty())
                vvGroup.push_back(std::move(vGroup));
        }

        for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
            AX_ELEMENT* const pzRef = st_LongestBoundary(vGroup);
            StPlaneData zRef;
            zRef.Read(pzRef);
            const int eAxis = zRef.eAxis;
            // The axis is an index into adPoint below, so the -1 of unset plane data must end the
            // pass here.
            AX_CHECK(eAxis >= 0 && eAxis <= 2);
            for (AX_ELEMENT* pzSFace : vGroup) {
                if (pzSFace == pzRef)
                    continue;
                StPlaneData zOld;
                // Read before the clearing, after which this copy is what the old data can be
                // restored from.
                zOld.Read(pzSFace);
                if (const int iRc = st_ClearSFacePlaneData(pzSFace)) {
                    ax_Warn(acName, iRc, "st_ClearSFacePlaneData");
                    continue;
                }
                StPlaneData zNew = zOld;
                // Only the coordinate along the reference's axis changes. With axis 2 and a
                // reference at z = 5, the point (1, 2, 4.9) becomes (1, 2, 5); the S-face's own
                // box, axis and sign are stored back as read.
                zNew.adPoint[eAxis] = zRef.adPoint[eAxis];
                if (const int iRc = zNew.Store(pzSFace)) {
                    ax_Warn(acName, iRc, "st_SetSFacePlaneData");
                    // The cleared data goes back rather than be lost.
                    if (const int iBack = zOld.Store(pzSFace))
                        ax_Warn(acName, iBack, "st_SetSFacePlaneData");
                }
            }
        }
        return 0;
    });
}
