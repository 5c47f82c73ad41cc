/*
 * Recognises the chamfers of every body of the model, or of one body, in stages that hand their
 * results on through attributes attached to the faces. The face check runs first, then a
 * validation looks at each chamfer face together with its neighbours, and after that chamfer faces
 * on non-target elements are dropped. Corners and the connection of chamfer faces are worked out
 * last, from the faces that are left. Validation marks a face in one walk and deletes its
 * attribute in the next, so the order of the walks is part of the result. Visitors receive their
 * parameters as a pointer packed into a 64-bit integer.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckAllChamfer.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamfer.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferCorner.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_MarkInvalidChamferFace.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first value is the index handed to ax_GetTolByIndex for the angle tolerance. The second is a
// threshold that must be exceeded: colours change from debug level 6 on, not at 5.
enum : int { ST_ANGLE_TOL_INDEX = 3, ST_COLOUR_DEBUG_LEVEL = 5 };
// Below this many degrees left between the two sides, the sharper chamfer
// loses; otherwise the less symmetric one.
constexpr double kOpenAngle = 80.0;

// Holds copies of the caller's limits, because a list visitor takes a single integer besides the
// element. The walk passes the address of one such record to each visitor call.
struct StPassRecord {
    int iPass;
    double adWidth[2];
    double adAngle[3];
    double adLength[3];
};

// Adds the chamfer check angle to the pass parameters, so that the setting is read once per body
// and not once per face.
struct StFaceRecord {
    StPassRecord z;
    double dAngleSetting;
};

// A chamfer-face attribute as the validation reads it.
struct StChamferFace {
    // The pointers in this struct refer to elements of the model; the struct does not free them.
    AX_ELEMENT* pzFace = nullptr;
    // With 0 the parts of a side are compared by the first uv coordinate, with any other value by
    // the second.
    int iDir = -1;
    double adWidth[2] = {0.0, 0.0};
    // Entries 1 and 3 are the two side angles in degrees; the validation compares them with 90 and
    // with each other.
    double adAngle[4] = {0.0, 0.0, 0.0, 0.0};
    double adLength[4] = {0.0, 0.0, 0.0, 0.0};
    // Part i occupies entries 2*i and 2*i+1, so a side of three parts has six entries. front() is
    // the start of the first part and back() the end of the last.
    std::vector<AX_ELEMENT*> avSide[2];  // pairs (first, last)
    // Either entry may be null. Ends are recognised by comparing edge pointers.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
};

// Reads one attribute in a single query; on false the fields of pz must not be used.
bool st_Read(AX_ELEMENT* pzAttr, StChamferFace* pz)
{
    int an[2] = {0, 0};
    AX_ELEMENT** aapz[2] = {nullptr, nullptr};
    const int iRc = sp_GetInfoChamferFaceAttr(pzAttr, &pz->pzFace, &pz->iDir, pz->adWidth, pz->adAngle, pz->adLength,
                                              &an[0], &aapz[0], &an[1], &aapz[1], pz->apzEnd);
    // The counts are numbers of parts, hence twice as many curves. The arrays go through st_Take
    // after a failure too, with a count of zero, so that no entry of a failed query is used.
    for (int s = 0; s < 2; ++s) {
        pz->avSide[s] = st_Take(iRc == 0 ? 2 * an[s] : 0, aapz[s]);
    }
    return iRc == 0;
}

// Visitor for one face; lRecord is the address of an StFaceRecord that has to outlive the walk.
int st_CheckChamferFace(AX_ELEMENT* pzFace, int64_t lRecord)
{
    static const char* const acName = "st_CheckChamferFace";
    const StFaceRecord* pz = reinterpret_cast<const StFaceRecord*>(lRecord);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Asked before each face; a nonzero answer ends the visit with code 11 before the face is
    // checked.
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 11, "ax_stfcpu");
    int iResult = 0;
    if (sp_CheckChamferFace(pzFace, pz->z.iPass, pz->z.adWidth, pz->z.adAngle, pz->z.adLength, -1, pz->dAngleSetting,
                            &iResult) != 0)
        return ax_Fail(acName, 12, "sp_CheckChamferFace");
    return 0;
}

// Unpacks the record for the per-body entry point, so that the walk over the model and a direct
// call for one body share the same steps.
int st_CheckAllChamferInBody(AX_ELEMENT* pzBody, int64_t lRecord)
{
    const StPassRecord* pz = reinterpret_cast<const StPassRecord*>(lRecord);
    return sp_CheckAllChamferInBody(pzBody, pz->iPass, pz->adWidth, pz->adAngle, pz->adLength);
}

// The face beyond the edge is a chamfer face with the edge as an end.
bool st_IsEndEdgeOfNeighborChamfer(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_IsEndEdgeOfNeighborChamfer";
    bool bEnd = false;
    // A failing query inside the guard makes the answer false, the same as when no chamfer face
    // lies beyond the edge.
    if (!KXU_GUARD_CLEAR(acName, "", [&] {
            AX_ELEMENT* pzBeyond = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzBeyond) != 0)
                AX_RAISE("sp_GetFaceNeighborAboutEdge");
            if (pzBeyond == nullptr)
                return;
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedChamferFaceAttr(pzBeyond, &pzAttr) != 0)
                AX_RAISE("sp_GetRelatedChamferFaceAttr");
            if (pzAttr == nullptr)
                return;
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (sp_GetInfoChamferFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, apzEnd) != 0)
                AX_RAISE("sp_GetInfoChamferFaceAttr");
            // Neighbouring faces share the edge element itself, so comparing pointers is enough;
            // no geometry is compared.
            bEnd = apzEnd[0] == pzEdge || apzEnd[1] == pzEdge;
        }))
        return false;
    return bEnd;
}

// Tells whether the chamfer goes on past one of its ends into another chamfer face. Mode 1 of the
// side test uses this to prefer the better connected of two faces.
bool st_IsConnected2AnotherChamferAtEnd(const StChamferFace& z)
{
    for (AX_ELEMENT* pzEdge : z.apzEnd)
        if (pzEdge != nullptr && st_IsEndEdgeOfNeighborChamfer(z.pzFace, pzEdge))
            return true;
    return false;
}

// The uv curves of a part, from its first to its last in loop order.
std::vector<AX_ELEMENT*> st_PartUvcs(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // Failure is raised, not returned, so each caller has to run inside a guard. The array is
    // handed to st_Take first, because the raise leaves the function.
    if (ax_GetAllUvcBetween2Uvc2(pzFirst, pzLast, 0, &n, &apz) != 0) {
        st_Take(n, apz);
        AX_RAISE("ax_GetAllUvcBetween2Uvc2");
    }
    return st_Take(n, apz);
}

// Picks the edge that stands for a whole part when the face beyond it is looked up. Lengths are
// measured on the 3D curve, not in uv space.
int st_GetLongestEdge(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_ELEMENT** ppzLongestEdge)
{
    static const char* const acName = "st_GetLongestEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzLongestEdge == nullptr)
            throw KxuRuntimeError("ppzLongestEdge", __FILE__, __LINE__);
        *ppzLongestEdge = nullptr;
        // Starting below zero lets a curve of length 0 still be chosen when there is nothing
        // longer.
        double dLongest = -1.0;
        for (AX_ELEMENT* pzUvc : st_PartUvcs(pzFirst, pzLast)) {
            const double d = sp_CalcUvc3DCurveLength(pzUvc);
            AX_ELEMENT* pzEdge = nullptr;
            // The length counts only once the edge is found, so a long curve without an edge does
            // not hide a shorter usable one. On a tie the first stays: lengths 2, 5, 5 give the
            // second curve.
            if (d > dLongest && ax_GetUvcEdge(pzUvc, &pzEdge) == 0 && pzEdge != nullptr) {
                dLongest = d;
                *ppzLongestEdge = pzEdge;
            }
        }
        // A part in which no curve yields an edge is an error, so on success the caller gets a
        // non-null edge.
        if (*ppzLongestEdge == nullptr)
            AX_RAISE("sp_CalcUvc3DCurveLength");
        return 0;
    });
}

// The part of a side whose first uv curve lies lowest (side 1) or highest
// (side 2) across the running direction.
int st_GetG1PartToBeChecked(const double adTol[3], int iDir, int nPart, AX_ELEMENT* const* apzPart, int iSide,
                            int* piPart)
{
    static const char* const acName = "st_GetG1PartToBeChecked";
    if (piPart == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piPart = 0;
    // With one part or none there is nothing to choose and index 0 stands. The caller must make
    // sure itself that a part exists.
    if (nPart < 2)
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    bool bChosen = false;
    double dKey = 0.0;
    for (int i = 0; i < nPart; ++i) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzPart[2 * i], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
        // Without a 2D curve on the first part the search stops and part 0 is used; a later part
        // without one is passed over.
        if (iStatus == 0 || pz2D == nullptr) {
            if (i == 0)
                return 0;
            continue;
        }
        double adMin[3], adMax[3];
        if (nwBoxNbs(&zTol, pz2D, adMin, adMax) != 0)
            return ax_Fail(acName, 12, "nwBoxNbs");
        // Example for side 1 with iDir 0: box minima 0.3, 0.1 and 0.1 in the first coordinate give
        // part 1, as the strict comparison keeps the earlier of two equal parts. Side 2 takes the
        // largest box maximum in the same way.
        const double d = iSide == 1 ? adMin[iDir == 0 ? 0 : 1] : adMax[iDir == 0 ? 0 : 1];
        if (!bChosen || (iSide == 1 ? d < dKey : d > dKey)) {
            bChosen = true;
            dKey = d;
            *piPart = i;
        }
    }
    return 0;
}

// Walks every uv curve of both sides until one lies on pzEdge. An edge that is merely an end of
// the chamfer face therefore gives 0. adWidth may be null.
int st_IsSideOfChamferFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzAttr, int* pbSide, double adWidth[2])
{
    static const char* const acName = "st_IsSideOfChamferFace";
    if (pbSide == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbSide = 0;
    StChamferFace z;
    if (!st_Read(pzAttr, &z))
        return ax_Fail(acName, 12, "sp_GetInfoChamferFaceAttr");
    if (adWidth != nullptr)
        std::copy(z.adWidth, z.adWidth + 2, adWidth);
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (const std::vector<AX_ELEMENT*>& v : z.avSide)
            for (size_t i = 0; i + 1 < v.size() && *pbSide == 0; i += 2)
                for (AX_ELEMENT* pzUvc : st_PartUvcs(v[i], v[i + 1])) {
                    AX_ELEMENT* pz = nullptr;
                    if (ax_GetUvcEdge(pzUvc, &pz) == 0 && pz == pzEdge) {
                        *pbSide = 1;
                        // This leaves the innermost loop; the test of *pbSide in the part loop
                        // then ends the search on this side and skips the other.
                        break;
                    }
                }
        return 0;
    });
}

// Decides whether this chamfer face must give way to chamfer faces lying along its sides. Mode 0
// rejects a face enclosed on both sides; mode 1 settles the contest between two faces that share
// one side. It reports the verdict and leaves marking to the caller.
int st_GetSideNeighbor(const double adTol[3], AX_ELEMENT* pzAttr, int iMode, int* pbInvalid)
{
    static const char* const acName = "st_GetSideNeighbor";
    if (pbInvalid == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbInvalid = 0;
    if (iMode > 1)
        return 0;
    StChamferFace z;
    if (!st_Read(pzAttr, &z))
        return ax_Fail(acName, 12, "sp_GetInfoChamferFaceAttr");
    // One entry per side: the attribute of the chamfer face beyond it, or null when there is none
    // that counts.
    AX_ELEMENT* apzK[2] = {nullptr, nullptr};
    for (int s = 0; s < 2; ++s) {
        const std::vector<AX_ELEMENT*>& v = z.avSide[s];
        // A side needs at least one (first, last) pair, since v[i] and v[i + 1] are read below.
        if (v.size() < 2)
            return ax_Fail(acName, 13 + s, "st_GetG1PartToBeChecked");
        int iPart = 0;
        if (st_GetG1PartToBeChecked(adTol, z.iDir, static_cast<int>(v.size() / 2), v.data(), s + 1, &iPart) != 0)
            return ax_Fail(acName, 13 + s, "st_GetG1PartToBeChecked");
        const size_t i = 2 * static_cast<size_t>(iPart);
        AX_ELEMENT* pzEdge = nullptr;
        if (st_GetLongestEdge(v[i], v[i + 1], &pzEdge) != 0)
            return ax_Fail(acName, 21 + s, "st_GetLongestEdge");
        AX_ELEMENT* pzBeyond = nullptr;
        if (sp_GetFaceNeighborAboutEdge(z.pzFace, pzEdge, &pzBeyond) != 0)
            return ax_Fail(acName, 31, "sp_GetFaceNeighborAboutEdge");
        AX_ELEMENT* pzK = nullptr;
        if (pzBeyond != nullptr && sp_GetRelatedChamferFaceAttr(pzBeyond, &pzK) != 0)
            return ax_Fail(acName, 41, "sp_GetRelatedChamferFaceAttr");
        // The neighbour counts if the shared edge is a side of it as well. One that touches with
        // its end runs another way and does not compete.
        int bSide = 0;
        if (pzK != nullptr && st_IsSideOfChamferFace(pzEdge, pzK, &bSide, nullptr) != 0)
            return ax_Fail(acName, 42, "st_IsSideOfChamferFace");
        apzK[s] = bSide != 0 ? pzK : nullptr;
    }
    if (iMode == 0) {
        *pbInvalid = apzK[0] != nullptr && apzK[1] != nullptr ? 1 : 0;
        return 0;
    }
    // Goes on with exactly one neighbour. With none there is no rival, and with two there is no
    // single pair to compare.
    if ((apzK[0] != nullptr) == (apzK[1] != nullptr))
        return 0;
    StChamferFace zK;
    if (!st_Read(apzK[0] != nullptr ? apzK[0] : apzK[1], &zK))
        return ax_Fail(acName, 52, "sp_GetInfoChamferFaceAttr");
    // Connection at an end outranks the angles: if just one of the two faces continues into
    // another chamfer, that one stays. The angles decide when both or neither do.
    const bool a = st_IsConnected2AnotherChamferAtEnd(z), b = st_IsConnected2AnotherChamferAtEnd(zK);
    if (!a && b) {
        *pbInvalid = 1;
        return 0;
    }
    if (a && !b)
        return 0;
    // s is the angle left between the two sides and d the asymmetry. Side angles 60 and 50 give s
    // = 70 and d = 10; 45 and 45 give 90 and 0.
    const double s = 180.0 - (z.adAngle[1] + z.adAngle[3]), d = std::fabs(z.adAngle[1] - z.adAngle[3]);
    const double sK = 180.0 - (zK.adAngle[1] + zK.adAngle[3]), dK = std::fabs(zK.adAngle[1] - zK.adAngle[3]);
    // With 70 against 90, one value is below 80 and the face with 70 loses. With 30/60 against
    // 45/45 both are at 90, so d = 30 loses to dK = 0. The comparisons are strict, so on a tie
    // this face stays.
    if (s < kOpenAngle || sK < kOpenAngle)
        *pbInvalid = s < sK ? 1 : 0;
    else
        *pbInvalid = dK < d ? 1 : 0;
    return 0;
}

// Rejects a chamfer face with a side angle of about 90 degrees if the boundary between its sides
// contains both convex and concave edges. The face is marked here; its attribute goes in the
// following walk.
int st_FindChamferFaceWithInvalidRange(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_FindChamferFaceWithInvalidRange";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
            AX_RAISE("sp_GetRelatedChamferFaceAttr");
        if (pzAttr == nullptr)
            return 0;
        StChamferFace z;
        if (!st_Read(pzAttr, &z))
            AX_RAISE("sp_GetInfoChamferFaceAttr");
        double adTol[3], dAngleTol = 0.0;
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (ax_GetTolByIndex(ST_ANGLE_TOL_INDEX, &dAngleTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // Faces with both angles away from 90 are not examined. With a tolerance of 0.5, angles
        // 90.2 and 45 go on, while 88 and 45 stop here.
        if (std::fabs(z.adAngle[1] - 90.0) > dAngleTol && std::fabs(z.adAngle[3] - 90.0) > dAngleTol)
            return 0;
        // The two passes swap the roles of the sides and so cover both stretches of the loop
        // between them.
        for (int s = 0; s < 2; ++s) {
            const std::vector<AX_ELEMENT*>& vThis = z.avSide[s];
            const std::vector<AX_ELEMENT*>& vOther = z.avSide[1 - s];
            if (vThis.size() < 2 || vOther.size() < 2)
                continue;
            AX_ELEMENT* pzL = vThis.back();
            AX_ELEMENT* pzG = vOther.front();
            AX_ELEMENT* pzNx = nullptr;
            AX_ELEMENT* pzPv = nullptr;
            // Steps forward from the end of this side and backward from the start of the other, to
            // find the first and last curve in between. Degenerate curves are stepped over, as
            // they have no extent in space.
            for (int iStep : {1, -1}) {
                AX_ELEMENT* pz = iStep > 0 ? pzL : pzG;
                AX_ELEMENT* pzStart = pz;
                for (;;) {
                    if ((iStep > 0 ? ax_GetUvcNextInLoop(pz, &pz) : ax_GetUvcPrevInLoop(pz, &pz)) != 0 ||
                        pz == nullptr)
                        AX_RAISE("ax_GetUvcNextInLoop");
                    int bDegen = 0;
                    if (ax_CheckUvcDegen(pz, &bDegen) != 0)
                        AX_RAISE("ax_CheckUvcDegen");
                    // Coming back to the start ends the search even if every other curve of the
                    // loop is degenerate; otherwise it would not stop.
                    if (bDegen == 0 || pz == pzStart)
                        break;
                }
                (iStep > 0 ? pzNx : pzPv) = pz;
            }
            // The first two cases mean that the sides meet with nothing between them. In the third
            // a single curve lies between, and one edge cannot be convex and concave at once.
            if (pzNx == pzG || pzPv == pzL || pzNx == pzPv)
                continue;
            int nRange = 0;
            AX_ELEMENT** apzRange = nullptr;
            if (ax_GetAllUvcBetween2Uvc2(pzNx, pzPv, 1, &nRange, &apzRange) != 0) {
                st_Take(nRange, apzRange);
                AX_RAISE("ax_GetAllUvcBetween2Uvc2");
            }
            const std::vector<AX_ELEMENT*> vRange = st_Take(nRange, apzRange);
            std::vector<AX_ELEMENT*> vEdge;
            bool bSharedEnd = false;
            for (AX_ELEMENT* pzUvc : vRange) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                vEdge.push_back(pzEdge);
                // An end edge that is also an end of the neighbouring chamfer face means that the
                // chamfer continues there, so this stretch is not judged.
                if ((pzEdge == z.apzEnd[0] || pzEdge == z.apzEnd[1]) && st_IsEndEdgeOfNeighborChamfer(pzFace, pzEdge))
                    bSharedEnd = true;
            }
            if (bSharedEnd)
                continue;
            bool bConvex = false, bConcave = false;
            for (AX_ELEMENT* pzEdge : vEdge) {
                int iConvex = 0;
                // Only a positive return code counts as an error here.
                if (ax_CheckConvexConcave(adTol, pzEdge, &iConvex) > 0)
                    AX_RAISE("ax_CheckConvexConcave");
                bConvex = bConvex || iConvex > 0;
                bConcave = bConcave || iConvex < 0;
            }
            // Signs 1, 0, -1 reject the face, while 1, 0, 1 do not: zero counts for neither kind.
            // One bad stretch is enough, so the second pass is skipped.
            if (bConvex && bConcave) {
                if (sp_MarkInvalidChamferFace(pzFace) != 0)
                    AX_RAISE("sp_MarkInvalidChamferFace");
                return 0;
            }
        }
        return 0;
    });
}

// Second half of the mark-and-delete scheme. It runs as a walk of its own, so that while faces are
// being judged each one still finds the attributes of its neighbours.
int st_DeleteChamferFaceAttrIfInvalid(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_DeleteChamferFaceAttrIfInvalid";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedChamferFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    int bInvalid = 0;
    if (sp_IsInvalidChamferFace(pzFace, &bInvalid) != 0)
        return ax_Fail(acName, 22, "sp_IsInvalidChamferFace");
    if (bInvalid != 0 && ax_delatr(&pzAttr) != 0)
        return ax_Fail(acName, 23, "ax_delatr");
    return 0;
}

// Visitor for the side test; lMode is the address of the mode, not the mode itself. A losing face
// is only marked, because its neighbour may be visited later in the same walk and has to be
// compared with it.
int st_ValidateChamferFace(AX_ELEMENT* pzFace, int64_t lMode)
{
    static const char* const acName = "st_ValidateChamferFace";
    const int* piMode = reinterpret_cast<const int*>(lMode);
    if (piMode == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedChamferFaceAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedChamferFaceAttr");
    if (pzAttr == nullptr)
        return 0;
    int bInvalid = 0;
    if (st_GetSideNeighbor(adTol, pzAttr, *piMode, &bInvalid) != 0)
        return ax_Fail(acName, 21, "st_GetSideNeighbor");
    if (bInvalid != 0 && sp_MarkInvalidChamferFace(pzFace) != 0)
        return ax_Fail(acName, 54, "sp_MarkInvalidChamferFace");
    return 0;
}

// Takes the chamfer attribute off a face that is a non-target element and marks the face. The
// attribute is removed at once, as the deletion walks of the validation are already over.
int st_RemoveSpecifiedChamferFaceAttr(double dAngle, AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_RemoveSpecifiedChamferFaceAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Fetched before the removal, since the face is still needed for the mark once the
        // attribute is gone.
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoChamferFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr) != 0 ||
            pzFace == nullptr)
            AX_RAISE("sp_GetInfoChamferFaceAttr");
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzFace, &bNonTarget, nullptr) != 0)
            AX_RAISE("sp_IsNonTargetElement");
        if (bNonTarget == 0)
            return 0;
        if (sp_RemoveChamferFaceAttr(dAngle, &pzAttr) != 0)
            AX_RAISE("sp_RemoveChamferFaceAttr");
        if (sp_MarkInvalidChamferFace(pzFace) != 0)
            AX_RAISE("sp_MarkInvalidChamferFace");
        return 0;
    });
}

// Gathers all attributes first and removes afterwards, so the removals do not disturb the
// collecting. A failure on one attribute gives a warning and the rest are still handled.
int st_RemoveSpecifiedChamferFaceAttrInBody(AX_ELEMENT* pzBody, double dAngle)
{
    static const char* const acName = "st_RemoveSpecifiedChamferFaceAttrInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (sp_GetAllChamferFaceAttrInBody(pzBody, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("sp_GetAllChamferFaceAttrInBody");
        }
        for (AX_ELEMENT* pzAttr : st_Take(n, apz))
            if (pzAttr != nullptr && st_RemoveSpecifiedChamferFaceAttr(dAngle, pzAttr) != 0)
                ax_Warn(acName, 0, "st_RemoveSpecifiedChamferFaceAttr");
        return 0;
    });
}

int st_ShowStep(const char* acText)
{
    return ax_ShowMessageString(0, 1, acText);
}

} // namespace

int sp_CheckAllChamfer(int iPass, const double adWidthLimit[2], const double adAngleLimit[3],
                       const double adLengthLimit[3])
{
    // Lives on the stack of this call, which is enough because the address is used during the walk
    // below. The arrays must hold two widths, three angles and three lengths.
    StPassRecord z{iPass, {adWidthLimit[0], adWidthLimit[1]}, {adAngleLimit[0], adAngleLimit[1], adAngleLimit[2]},
                   {adLengthLimit[0], adLengthLimit[1], adLengthLimit[2]}};
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_CheckAllChamferInBody, 0, reinterpret_cast<int64_t>(&z));
}

// Runs the chamfer check on each face of the body. The resulting attributes have not yet been
// compared with those of their neighbours; that is left to sp_ValidateChamferFaceInBody.
int sp_CheckChamferFaceInBody(AX_ELEMENT* pzBody, int iPass, const double adWidthLimit[2],
                              const double adAngleLimit[3], const double adLengthLimit[3])
{
    StFaceRecord z{{iPass,
                    {adWidthLimit[0], adWidthLimit[1]},
                    {adAngleLimit[0], adAngleLimit[1], adAngleLimit[2]},
                    {adLengthLimit[0], adLengthLimit[1], adLengthLimit[2]}},
                   sp_GetChamferCheckAngle()};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckChamferFace, 0, reinterpret_cast<int64_t>(&z), 0,
                                 100);
}

// Three rounds of marking and deleting: range test, faces enclosed on both sides, then pairs. The
// first nonzero code ends the sequence and is returned. With three chamfer faces side by side,
// mode 0 removes the middle one, after which the outer two have no rival left for mode 1.
int sp_ValidateChamferFaceInBody(AX_ELEMENT* pzBody)
{
    const int iMode0 = 0, iMode1 = 1;
    auto walk = [pzBody](AX_LIST_VISITOR pf) { return ax_DoForAll(pzBody, AX_LIST_BODY_FACE, pf, 0); };
    auto walkMode = [pzBody](const int* piMode) {
        return ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_ValidateChamferFace, 0,
                                   reinterpret_cast<int64_t>(piMode));
    };
    // Faces rejected by the range test are gone before the side tests, and
    // those rejected in mode 0 before mode 1 compares pairs.
    if (const int iRc = walk(st_FindChamferFaceWithInvalidRange))
        return iRc;
    if (const int iRc = walk(st_DeleteChamferFaceAttrIfInvalid))
        return iRc;
    if (const int iRc = walkMode(&iMode0))
        return iRc;
    if (const int iRc = walk(st_DeleteChamferFaceAttrIfInvalid))
        return iRc;
    if (const int iRc = walkMode(&iMode1))
        return iRc;
    return walk(st_DeleteChamferFaceAttrIfInvalid);
}

// Does the complete recognition for one body. The return code names the failing step, and
// attributes set by earlier steps are not rolled back here; 99 stands for an exception.
int sp_CheckAllChamferInBody(AX_ELEMENT* pzBody, int iPass, const double adWidthLimit[2],
                             const double adAngleLimit[3], const double adLengthLimit[3])
{
    static const char* const acName = "sp_CheckAllChamferInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzBody, &bNonTarget, nullptr) != 0)
            return ax_Fail(acName, 10, "sp_IsNonTargetElement");
        // A body that is itself a non-target is left alone and counts as success.
        if (bNonTarget != 0)
            return 0;
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(ST_ANGLE_TOL_INDEX, &dAngleTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        st_ShowStep("Checking chamfer faces");
        if (sp_CheckChamferFaceInBody(pzBody, iPass, adWidthLimit, adAngleLimit, adLengthLimit) != 0)
            return ax_Fail(acName, 31, "sp_CheckChamferFaceInBody");
        st_ShowStep("Validating the checked chamfer faces");
        if (sp_ValidateChamferFaceInBody(pzBody) != 0)
            return ax_Fail(acName, 32, "sp_ValidateChamferFaceInBody");
        // Has to come before the corner check, so that corners are not built on faces that are
        // about to be dropped. A failure here is a warning and the recognition goes on, unlike in
        // the other steps.
        if (st_RemoveSpecifiedChamferFaceAttrInBody(pzBody, adAngleLimit[2]) != 0)
            ax_Warn(acName, 0, "st_RemoveSpecifiedChamferFaceAttrInBody");
        st_ShowStep("Checking chamfer corners");
        if (sp_CheckChamferCornerInBody(pzBody, dAngleTol, iPass, adWidthLimit, adAngleLimit, adLengthLimit, 0) != 0)
            return ax_Fail(acName, 41, "sp_CheckChamferCornerInBody");
        if (sp_CheckChamferCornerInBodyFinal(pzBody, dAngleTol) != 0)
            return ax_Fail(acName, 13, "sp_CheckChamferCornerInBodyFinal");
        st_ShowStep("Checking connection of chamfer faces");
        // Comes after both corner steps, so the connection check finds the corners already
        // settled.
        if (sp_CheckChamferInBody(pzBody, dAngleTol) != 0)
            return ax_Fail(acName, 51, "sp_CheckChamferInBody");
        if (ax_GetDebugLevel() > ST_COLOUR_DEBUG_LEVEL && sp_ChangeColorInBody(pzBody) != 0)
            return ax_Fail(acName, 61, "sp_ChangeColorInBody");
        return 0;
    });
}
