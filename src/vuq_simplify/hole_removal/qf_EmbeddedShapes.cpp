/*
 * Finds the faces enclosed by a hole feature's faces and gives them the feature's attribute. The
 * four public functions per kind pass their readers to one shared routine, which takes each
 * attribute's faces as a group, collects what the group encloses and attaches the attribute to it.
 * Collecting splits the group's border into loops, builds an enlarged box from the group faces
 * along each loop and floods from the loop through neighbouring faces away from the group. A flood
 * counts as a whole or not at all: one face outside the box discards what that loop found.
 * Failures of a single attribute, loop or face are recorded as warnings and passed over, so a
 * result of 0 does not mean that each one succeeded.
 */
#include "vuq_simplify/hole_removal/qf_EmbeddedShapes.h"

#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_FaceNormalAndSpan.h"
#include "vuq_simplify/hole_removal/qf_FeatureLoops.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

const int QF_RC_INTERNAL = 99;

// Codes of the recorded failures.
enum : int {
    QF_STEP_READ_FACES = 1,
    QF_STEP_COLLECT = 2,
    QF_STEP_ATTACH = 3,
    QF_STEP_SEARCH_LOOP = 4,
};

// The face of the edge's uv-curve on the given side of the group (1
// inside, 2 outside); a missing uv-curve (-1) fails as any other result.
AX_ELEMENT* st_FaceAtSide(AX_ELEMENT* pzEdge, const st_ElementIdSet& setGroup, int iSide)
{
    AX_ELEMENT* pzUvc = nullptr;
    // A free edge of the loop has no uv-curve on the outer side, so it raises here and the
    // caller's guard turns that into 99.
    qfarr::Must(sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setGroup, iSide, &pzUvc),
                "sp_GetUvcAtSpecifiedSideOfFaceGroup");
    AX_ELEMENT* pzFace = nullptr;
    qfarr::Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
    if (pzFace == nullptr)
        AX_RAISE("ax_GetUvcFace");
    return pzFace;
}

// The box is read from the face or calculated and stored on it, so this test can write to the
// face. A box that cannot be had raises instead of answering false, which keeps a failure apart
// from a face that is merely too large.
bool st_FaceInBox(AX_ELEMENT* pzFace, const double adBox[6])
{
    double adFaceBox[6] = {0, 0, 0, 0, 0, 0};
    qfarr::Must(qf_GetFaceMinMaxBoxPropertyWithCalc(pzFace, adFaceBox), "qf_GetFaceMinMaxBoxPropertyWithCalc");
    return st_IsBoxIncluded(adFaceBox, adBox);
}

// Runs before pointer ranges are formed from the pair. A null pointer is accepted together with a
// count of zero, which stands for an empty list.
void st_CheckArray(int n, AX_ELEMENT* const* apz)
{
    AX_CHECK(n >= 0);
    AX_CHECK(n == 0 || apz != nullptr);
}

using st_ListFn = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
using st_FacesFn = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);

// The rule every member of the inclusion family follows.
int st_IncludeAllOfKind(const char* acName, st_ListFn pfList, const char* acList, st_FacesFn pfFaces,
                        const char* acFaces, AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = pfList(pzBody, &nAttr, &apzAttr);
        // The array goes to TakeElements before the code is tested, so it is dealt with on the
        // failing path too. A failed list then ends the whole call, while the failures further
        // down cost one attribute or one face.
        const std::vector<AX_ELEMENT*> vAttr = qfarr::TakeElements(nAttr, apzAttr);
        qfarr::Must(iRc, acList);
        for (AX_ELEMENT* pzAttr : vAttr) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            const int iFaceRc = pfFaces(pzAttr, &nFace, &apzFace);
            const std::vector<AX_ELEMENT*> vFace = qfarr::TakeElements(nFace, apzFace);
            if (iFaceRc != 0) {
                ax_Warn(acName, QF_STEP_READ_FACES, acFaces);
                continue;
            }
            // The set is new for each attribute, so a face enclosed by one feature is not given
            // the attribute of the next.
            st_FaceHandleSet setEmbedded;
            if (st_CollectEmbeddedFacesInsideFaceGroup(static_cast<int>(vFace.size()), vFace.data(), &setEmbedded) !=
                0) {
                ax_Warn(acName, QF_STEP_COLLECT, "st_CollectEmbeddedFacesInsideFaceGroup");
                continue;
            }
            // The loop runs over a finished set, so attaching cannot disturb the search, and a
            // face reached from several loops is attached once.
            for (AX_ELEMENT* pzFace : setEmbedded) {
                if (ax_AttachAttribute(pzFace, pzAttr) != 0)
                    ax_Warn(acName, QF_STEP_ATTACH, "ax_AttachAttribute");
            }
        }
        return 0;
    });
}

// Fits the bolt reader to st_FacesFn by passing null for the three further outputs. The cooling
// hole and wire cut readers already have that form and are passed as they are.
int st_BoltFaces(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papz)
{
    return qf_GetBoltHoleData(pzAttr, pn, papz, nullptr, nullptr, nullptr);
}

int st_EPinFaces(AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papz)
{
    return qf_GetEPinHoleData(pzAttr, pn, papz, nullptr, nullptr, nullptr);
}

} // namespace

int st_IncludeComplexShapeInsideEPinHoleAllInBody(AX_ELEMENT* pzBody)
{
    // The function's own name goes in as text because the shared routine records its warnings and
    // exceptions under it.
    return st_IncludeAllOfKind("st_IncludeComplexShapeInsideEPinHoleAllInBody", qf_GetBodyAllEPinHole,
                               "qf_GetBodyAllEPinHole", st_EPinFaces, "qf_GetEPinHoleData", pzBody);
}

int st_IncludeComplexShapeInsideCoolingHoleAllInBody(AX_ELEMENT* pzBody)
{
    return st_IncludeAllOfKind("st_IncludeComplexShapeInsideCoolingHoleAllInBody", qf_GetBodyAllCoolingHole,
                               "qf_GetBodyAllCoolingHole", qf_GetCoolingHoleData, "qf_GetCoolingHoleData", pzBody);
}

int st_IncludeComplexShapeInsideBoltHoleAllInBody(AX_ELEMENT* pzBody)
{
    return st_IncludeAllOfKind("st_IncludeComplexShapeInsideBoltHoleAllInBody", qf_GetBodyAllBoltHole,
                               "qf_GetBodyAllBoltHole", st_BoltFaces, "qf_GetBoltHoleData", pzBody);
}

int st_IncludeComplexShapeInsideWireCutAllInBody(AX_ELEMENT* pzBody)
{
    return st_IncludeAllOfKind("st_IncludeComplexShapeInsideWireCutAllInBody", qf_GetBodyAllWireCut,
                               "qf_GetBodyAllWireCut", qf_GetWireCutData, "qf_GetWireCutData", pzBody);
}

int st_CollectEmbeddedFacesInsideFaceGroup(int nFace, AX_ELEMENT* const* apzFace, st_FaceHandleSet* psetOut)
{
    static const char* const acName = "st_CollectEmbeddedFacesInsideFaceGroup";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(psetOut != nullptr);
        st_CheckArray(nFace, apzFace);
        // The checks above must come first, since a negative count or a null pointer with a
        // positive count would make this range invalid.
        const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        const std::vector<std::vector<AX_ELEMENT*>> vLoop = qfloop::BoundaryLoops(vFace);
        // A group bounded by one loop encloses nothing.
        if (vLoop.size() < 2)
            return 0;
        const st_ElementIdSet setGroup(vFace.begin(), vFace.end());
        for (const std::vector<AX_ELEMENT*>& vEdge : vLoop) {
            // Only the group faces along this loop shape its box. In a counterbore the rim of the
            // lower bore is judged by the lower bore alone, however wide the upper one is.
            st_FaceHandleSet setInner;
            for (AX_ELEMENT* pzEdge : vEdge)
                setInner.insert(st_FaceAtSide(pzEdge, setGroup, 1));
            double adBox[6] = {0, 0, 0, 0, 0, 0};
            // A bore of radius 0.5 about z from 0 to 1 has half extents of 0.5, enlarged to 0.6,
            // so a groove out to radius 0.6 still fits. A failure here ends the whole collection,
            // though faces added by earlier loops stay in the output.
            qfarr::Must(st_CalcRelaxedBoxOfFaces(setInner, QF_EMBEDDED_BOX_FACTOR, adBox), "st_CalcRelaxedBoxOfFaces");
            if (st_SearchEmbeddedFacesFromOneLoop(static_cast<int>(vEdge.size()), vEdge.data(), nFace, apzFace, adBox,
                                                  psetOut) != 0)
                ax_Warn(acName, QF_STEP_SEARCH_LOOP, "st_SearchEmbeddedFacesFromOneLoop");
        }
        return 0;
    });
}

int st_SearchEmbeddedFacesFromOneLoop(int nEdge, AX_ELEMENT* const* apzEdge, int nFace, AX_ELEMENT* const* apzFace,
                                      const double adBox[6], st_FaceHandleSet* psetOut)
{
    return KXU_GUARD_RC("st_SearchEmbeddedFacesFromOneLoop", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(psetOut != nullptr && adBox != nullptr);
        st_CheckArray(nEdge, apzEdge);
        st_CheckArray(nFace, apzFace);
        const st_ElementIdSet setGroup(apzFace, apzFace + nFace);
        // The group's faces count as visited from the start, so the flood cannot step back into
        // the feature or pass through it.
        st_FaceHandleSet setVisited(apzFace, apzFace + nFace);
        st_FaceHandleSet setFront;
        st_FaceHandleSet setFound;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzFace = st_FaceAtSide(apzEdge[i], setGroup, 2);
            // The loop opens onto the rest of the body: nothing embedded.
            if (!st_FaceInBox(pzFace, adBox))
                return 0;
            // One outer face may border many edges of the loop; the sets keep it once.
            setFront.insert(pzFace);
            setVisited.insert(pzFace);
            setFound.insert(pzFace);
        }
        // Works in waves: the neighbours of one front form the next. It ends because a visited
        // face is not queued again, so an empty front means the enclosed region is complete.
        while (!setFront.empty()) {
            st_FaceHandleSet setNext;
            for (AX_ELEMENT* pzFace : setFront) {
                int nAdjacent = 0;
                AX_ELEMENT** apzAdjacent = nullptr;
                const int iRc = ax_GetFaceAllConnectedFaces(pzFace, &nAdjacent, &apzAdjacent);
                const std::vector<AX_ELEMENT*> vAdjacent = qfarr::TakeElements(nAdjacent, apzAdjacent);
                qfarr::Must(iRc, "ax_GetFaceAllConnectedFaces");
                for (AX_ELEMENT* pzAdjacent : vAdjacent) {
                    if (setVisited.count(pzAdjacent) != 0)
                        continue;
                    // A single neighbour outside the box shows that the region is open, so the
                    // faces found so far are dropped too. This is a normal outcome with result 0,
                    // not a failure.
                    if (!st_FaceInBox(pzAdjacent, adBox))
                        return 0;
                    setNext.insert(pzAdjacent);
                }
            }
            setVisited.insert(setNext.begin(), setNext.end());
            setFound.insert(setNext.begin(), setNext.end());
            setFront.swap(setNext);
        }
        // The output is touched only here, after the flood has closed, so an open or failed loop
        // adds nothing to it.
        psetOut->insert(setFound.begin(), setFound.end());
        return 0;
    });
}

int st_CalcRelaxedBoxOfFaces(const st_FaceHandleSet& setFace, double dFactor, double adBox[6])
{
    return KXU_GUARD_RC("st_CalcRelaxedBoxOfFaces", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(adBox != nullptr);
        AX_CHECK(!setFace.empty());
        double adUnion[6] = {0, 0, 0, 0, 0, 0};
        // The first face sets the union outright. Starting from the zeros would pull the origin
        // into the box of faces that lie far from it.
        bool bFirst = true;
        for (AX_ELEMENT* pzFace : setFace) {
            double adFaceBox[6] = {0, 0, 0, 0, 0, 0};
            qfarr::Must(qf_GetFaceMinMaxBoxPropertyWithCalc(pzFace, adFaceBox), "qf_GetFaceMinMaxBoxPropertyWithCalc");
            for (int k = 0; k < 3; ++k) {
                adUnion[k] = bFirst ? adFaceBox[k] : std::min(adUnion[k], adFaceBox[k]);
                adUnion[3 + k] = bFirst ? adFaceBox[3 + k] : std::max(adUnion[3 + k], adFaceBox[3 + k]);
            }
            bFirst = false;
        }
        double adCentre[3] = {0, 0, 0};
        double adHalf[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            adCentre[k] = 0.5 * (adUnion[k] + adUnion[3 + k]);
            adHalf[k] = 0.5 * (adUnion[3 + k] - adUnion[k]) * dFactor;
        }
        // A flat group still gets a box of some thickness.
        const double dLeast = 0.1 * std::max({adHalf[0], adHalf[1], adHalf[2]});
        // Each half extent is raised to the least one. Faces spanning 4 by 2 by 0 with factor 1.2
        // have half extents 2.4, 1.2 and 0; the least is 0.24, so the flat direction becomes 0.48
        // thick.
        for (int k = 0; k < 3; ++k) {
            const double h = std::max(adHalf[k], dLeast);
            adBox[k] = adCentre[k] - h;
            adBox[3 + k] = adCentre[k] + h;
        }
        return 0;
    });
}

bool st_IsBoxIncluded(const double adInner[6], const double adOuter[6])
{
    return KXU_GUARD_RC("st_IsBoxIncluded", false, [&]() -> bool {
        AX_CHECK(adInner != nullptr && adOuter != nullptr);
        for (int k = 0; k < 3; ++k) {
            // The comparison is exact, with no tolerance; the margin comes from the enlarged outer
            // box.
            if (adInner[k] < adOuter[k] || adInner[3 + k] > adOuter[3 + k])
                return false;
        }
        return true;
    });
}
