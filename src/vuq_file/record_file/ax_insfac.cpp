/*
 * Turns the face records of a text stream into faces, loops and edge uses of the current model.
 * Both readers scan two header lines per record, make the face, enter it in the face table, read
 * the integer lists and then walk loops and uses with one running index. ax_insfac picks an
 * existing UV curve for a use through GetUVConSurface; ax_insfac2 makes one from the record's ids
 * and can give it a 3D curve from another edge. A UV curve joins its loop before the next use is
 * handled, because the choice at a seam looks at the end of the loop so far.
 */
#include "vuq_file/record_file/ax_insfac.h"

#include "vuq_file/record_file/ax_RecordLayout.h"
#include "vuq_file/entry_point/ax_rednut.h"
#include "vuq_file/record_file/st_RecordCurveRead.h"
#include "vuq_file/log/processing/st_RecordElementRead.h"
#include "vuq_file/log/processing/st_RecordElementWrite.h"
#include "vuq_file/entry_point/st_RecordTopologyRead.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <vector>

using mox::KxmBrepTEdge;
using mox::KxmSmartPtr;
using vuq::KelRecordLineReader;
using vuq::st_RecordHandle;
using vuq::st_RecordId;
using vuq::st_RecordObject;

namespace {

const char* const ST_FGETS = "fgets";
const char* const ST_NUMBERS = "the line does not hold its numbers";

enum : int32_t {
    ST_FACE_LINE1_FIELDS = 7,
    ST_FACE2_LINE2_FIELDS = 7,
    ST_FACE1_LINE2_FIELDS = 4,
    // Loop types of the file and of the element.
    ST_FILE_LOOP_OUTER = 1,
    ST_FILE_LOOP_INNER = 0,
    ST_FILE_LOOP_VERTEX = 2,
    ST_LOOP_OUTER = 0,
    ST_LOOP_INNER = 1,
    ST_LOOP_VERTEX = 2,
    // Stands for a file type outside 0 to 2 and, in ax_insfac2, for a record that carries no loop
    // types.
    ST_LOOP_UNKNOWN = -1,
    // UV curve ids while a version-1 body is read.
    ST_UVC_USED = -1,
    // A free UV curve with this id is one side of a seam, so GetUVConSurface has to choose between
    // the sides; with another id the first free one on the surface is taken.
    ST_UVC_SEAM = 1,
};

// Outer and inner trade numbers between the two sides: file type 1 becomes 0 and file type 0
// becomes 1, while 2 stays 2. Storing the file's number directly would turn outer loops into inner
// ones.
int32_t st_LoopType(int32_t iFileType)
{
    switch (iFileType) {
    case ST_FILE_LOOP_OUTER:
        return ST_LOOP_OUTER;
    case ST_FILE_LOOP_INNER:
        return ST_LOOP_INNER;
    case ST_FILE_LOOP_VERTEX:
        return ST_LOOP_VERTEX;
    default:
        return ST_LOOP_UNKNOWN;
    }
}

int32_t st_Abs(int32_t i)
{
    // Negating INT32_MIN overflows, which is undefined for a signed integer, so that one value
    // maps to INT32_MAX. Edge ids come straight from the file and may hold it.
    return i == INT32_MIN ? INT32_MAX : (i < 0 ? -i : i);
}

// The absolute edge ids that occur more than once among the first loop's
// uses (sorted, for lookups).
std::vector<int32_t> st_SeamIds(const std::vector<int32_t>& vEdge, int32_t nFirstLoop)
{
    // A negative loop size counts as 0 and a size beyond the list is cut to the list, so the loop
    // below stays inside vEdge whatever the caller passes.
    const size_t n = std::min(vEdge.size(), static_cast<size_t>(std::max(nFirstLoop, 0)));
    std::vector<int32_t> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        v.push_back(st_Abs(vEdge[i]));
    // Sorting puts equal ids side by side, so comparing neighbours finds the repeats. Uses 5, 7,
    // -5, 8 become 5, 5, 7, 8 and give the single seam id 5. An id used three times is still
    // entered once, because the last entry of vSeam is checked first. The result stays sorted,
    // which the binary search in st_IsSeam needs.
    std::sort(v.begin(), v.end());
    std::vector<int32_t> vSeam;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] == v[i - 1] && (vSeam.empty() || vSeam.back() != v[i]))
            vSeam.push_back(v[i]);
    return vSeam;
}

bool st_IsSeam(const std::vector<int32_t>& vSeam, int32_t iEdge)
{
    return std::binary_search(vSeam.begin(), vSeam.end(), st_Abs(iEdge));
}

// Whether the sizes fit the uses: each at least 0 and together no more.
bool st_SizesFit(const std::vector<int32_t>& vSize, int64_t nUse)
{
    // Summed in 64 bits, so that many large 32-bit sizes cannot wrap round to a small total. Sizes
    // 4 and 2 fit 7 uses and leave the last use unread; sizes 4 and 4 do not fit. This check is
    // what lets both readers index the use lists without a bounds test.
    int64_t nSum = 0;
    for (int32_t n : vSize) {
        if (n < 0)
            return false;
        nSum += n;
    }
    return nSum <= nUse;
}

// Line 1 of a face, both versions.
struct StFaceHead {
    int32_t iId = 0;
    // ax_insfac2 overwrites this with -1 when the input version hides layers.
    int32_t iLayer = 0;
    int32_t iDisplay = 0;
    int32_t iPick = 0;
    int32_t iLineType = 0;
    // Holds the file's number only until st_ReadRecordColor rewrites it in place, which both
    // readers do before they make the face.
    int32_t iColor = 0;
    // Kept within 0 to 100 by st_ScanFaceHead; at 0 the readers leave the face's transparency
    // alone.
    int32_t iTransparency = 0;
};

bool st_ScanFaceHead(const char* acLine, StFaceHead* pz)
{
    int32_t ai[ST_FACE_LINE1_FIELDS] = {};
    const int n = vuq::st_ScanInts(acLine, 8, ST_FACE_LINE1_FIELDS, ai);
    // Six numbers are enough: the transparency is then taken as 0. Five or fewer make the line
    // bad.
    if (n < ST_FACE_LINE1_FIELDS - 1)
        return false;
    *pz = StFaceHead{ai[0], ai[1], ai[2], ai[3], ai[4], ai[5], n < ST_FACE_LINE1_FIELDS ? 0 : ai[6]};
    // A transparency out of range does not reject the record. A value of 150, for example, is read
    // as 0, which means none is set.
    if (pz->iTransparency < 0 || pz->iTransparency > 100)
        pz->iTransparency = 0;
    return true;
}

KxmSmartPtr<KxmBrepTEdge> st_Uvc(AX_ELEMENT* pzUvc)
{
    return st_RecordObject<KxmBrepTEdge>(pzUvc);
}

// The UV curve's 2D curve, or null.
NW_CURVE* st_Uvc2D(const KxmSmartPtr<KxmBrepTEdge>& pzUvc)
{
    // Tests each link before following it, so callers can hand over a UV curve that was not found
    // and get null back.
    if (pzUvc.IsNull() || pzUvc->GetUVGeom().IsNull())
        return nullptr;
    return pzUvc->GetUVGeom()->GetGeometryPtr();
}

// The 2D curve at its start (bStart) or end parameter.
bool st_UvEnd(NW_CURVE* pzCurve, bool bStart, double adPoint[3])
{
    double dParam = 0.0;
    // A null curve yields false here, so the result of st_Uvc2D can be passed in untested. The end
    // is a parameter end of the curve itself; callers combine bStart with the direction of the use
    // to get the point where the use begins or finishes.
    if (pzCurve == nullptr ||
        (bStart ? ac_GetNbcStartParam(pzCurve, &dParam) : ac_GetNbcEndParam(pzCurve, &dParam)) != 0)
        return false;
    double adTol[3] = {0.0, 0.0, 0.0};
    vuq::st_ReadTolerances(adTol);
    return ax_gtptvc(adTol, 0, dParam, pzCurve, adPoint, nullptr, nullptr) == 0;
}

double st_UvDistance(const double a[3], const double b[3])
{
    // Only u and v count; the third coordinate of the points is left out.
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

void st_Show(int iKind, int iLevel, const char* acText)
{
    ax_ShowMessageString(iKind, iLevel, acText);
}

// A new UV curve for an edge use that the relation group gave none.
int st_NewUvcForUse(const char* acName, int32_t iTSurId, AX_ELEMENT* pzEdge, int32_t iSignedEdge,
                    AX_ELEMENT** ppzUvc)
{
    AX_ELEMENT* pzTSur = nullptr;
    // A surface id that is not positive or not found is no failure at this point: the surface is
    // passed on as null, and the return code of ax_adduv2 settles the outcome. The sign of the
    // edge id becomes 1 or -1 in the call.
    if (iTSurId <= 0 || ax_SearchTSurById(iTSurId, &pzTSur) != 0)
        pzTSur = nullptr;
    const int iRc =
        ax_adduv2(pzTSur, pzEdge, nullptr, iSignedEdge > 0 ? 1 : -1, -1, 0, 0, 0, nullptr, nullptr, ppzUvc);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_adduvc");
    return 0;
}

} // namespace

// Replaces the side flag of a UV curve by a closure flag. The closure of the surface is worked out
// first, so a failure there leaves the old flag as it was. The result overwrites its own input: a
// second call would find 5 or 6, match neither case and store -1.
int SetSeamBoundaryFlag(AX_ELEMENT* pzUvc, AX_ELEMENT* pzTSur)
{
    static const char* const acName = "SetSeamBoundaryFlag";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (vuq::st_ReadTolerances(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        double dTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
            return ax_Fail(acName, 2, "ax_GetModelTolerance");
        const KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_RecordObject<mox::KxmBrepTSurface>(pzTSur);
        NF_SURFACE* pzSurface = nullptr;
        if (!pzT.IsNull() && !pzT->GetSurface().IsNull())
            pzSurface = pzT->GetSurface()->GetGeometryPtr();
        if (pzSurface == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcSurfaceGeometryPtr");
        int iU = 0;
        int iV = 0;
        if (gm_CheckNbfOpnCls(adTol, dTol, pzSurface, &iU, &iV) != 0)
            return ax_Fail(acName, 12, "gm_CheckNbfOpnCls");
        const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
        if (pz.IsNull())
            return ax_Fail(acName, 13, "ax_GetUvcBndFlag");
        // The remainder drops a leading ten, so 12 is handled like 2 and 14 like 4.
        const int32_t b = pz->GetBoundaryForVuqInternalUse() % 10;
        int32_t iFlag = -1;
        // Flags 1 and 2 look at closure in v, 3 and 4 at closure in u. Flag 12 on a surface with
        // iV 1 gives 5; the same flag with iV 0 gives -1, even when iU is 1.
        if ((b == 1 || b == 2) && iV == 1)
            iFlag = 5;
        else if ((b == 3 || b == 4) && iU == 1)
            iFlag = 6;
        pz->SetBoundaryForVuqInternalUse(iFlag);
        return 0;
    });
}

// Compares two gaps in UV: from the end of the previous curve in the loop to the start of this
// curve, and to the start of the next curve on the same edge. When the other curve starts nearer,
// the two should change places. If the previous curve ends at u 0, this one starts at u 1 and the
// other at u 0, the gaps are 1 and 0 and the result is 1. Equal gaps give 0, so nothing is swapped
// without need.
int CheckUVCurve(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "CheckUVCurve";
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmBrepTEdge> pzU = st_Uvc(pzUvc);
        if (pzU.IsNull() || pzU->GetLoop().IsNull() || pzU->GetEdge().IsNull())
            return 0;
        std::vector<AX_ELEMENT*> vLoop;
        if (!vuq::st_RecordList(st_RecordHandle(pzU->GetLoop()), AX_LIST_LOOP_UVC, &vLoop) || vLoop.empty())
            return 0;
        const auto it = std::find(vLoop.begin(), vLoop.end(), pzUvc);
        if (it == vLoop.end())
            return 0;
        // The loop is cyclic, so the curve before the first is the last. That holds only once the
        // loop is complete, which is why ax_insfac calls this after the last use was appended.
        AX_ELEMENT* pzPrev = it == vLoop.begin() ? vLoop.back() : *(it - 1);
        std::vector<AX_ELEMENT*> vEdge;
        if (!vuq::st_RecordList(st_RecordHandle(pzU->GetEdge()), AX_LIST_EDGE_UVC, &vEdge) || vEdge.size() < 2)
            return 0;
        const auto itEdge = std::find(vEdge.begin(), vEdge.end(), pzUvc);
        if (itEdge == vEdge.end())
            return 0;
        // Wraps round the edge's list. With two UV curves on the edge this is the other side; with
        // more, it is just the one that follows.
        AX_ELEMENT* pzNext = itEdge + 1 == vEdge.end() ? vEdge.front() : *(itEdge + 1);
        const KxmSmartPtr<KxmBrepTEdge> pzP = st_Uvc(pzPrev);
        const KxmSmartPtr<KxmBrepTEdge> pzT = st_Uvc(pzNext);
        double adS[3], adE[3], adT[3];
        // The direction decides which parameter end is meant. A use with direction 1 begins at the
        // start parameter, while the previous use finishes at its start parameter when its
        // direction is -1. If one of the three points cannot be had, the order is left as it is.
        if (pzP.IsNull() || pzT.IsNull() ||
            !st_UvEnd(st_Uvc2D(pzU), pzU->GetDirectionForVuqInternalUse() == 1, adS) ||
            !st_UvEnd(st_Uvc2D(pzP), pzP->GetDirectionForVuqInternalUse() == -1, adE) ||
            !st_UvEnd(st_Uvc2D(pzT), pzT->GetDirectionForVuqInternalUse() == 1, adT))
            return 0;
        return st_UvDistance(adS, adE) > st_UvDistance(adT, adE) ? 1 : 0;
    });
}

// Searches the edge's UV curves in two passes. The first takes a free curve on the surface, and at
// a seam demands that its side fits the use or that it joins the loop's end. The second accepts a
// free curve that the first turned down, but strips its 2D curve. If both find nothing, a new UV
// curve is made. The caller must append the result to the loop before asking for the next use.
int GetUVConSurface(const double adUvTol[2], AX_ELEMENT* pzLoop, int iSignedEdgeId, int iTSurId,
                    AX_ELEMENT** ppzUvc, int* piDegenerate)
{
    static const char* const acName = "GetUVConSurface";
    return KXU_GUARD_RC(acName, 99, [&] {
        *ppzUvc = nullptr;
        *piDegenerate = 0;
        const int32_t iEdgeId = st_Abs(iSignedEdgeId);
        AX_ELEMENT* pzEdge = nullptr;
        int iRc = ax_ckegid(iEdgeId, &pzEdge);
        if (iRc != 0 || pzEdge == nullptr)
            return ax_Fail(acName, iRc != 0 ? iRc : 1, "ax_ckegid");
        std::vector<AX_ELEMENT*> vUvc;
        if (!vuq::st_RecordList(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
            return ax_Fail(acName, 1, "ax_GetEdgeFirstUvc");
        if (vUvc.empty()) {
            if (ax_GetDebugLevel() >= 0) {
                char acText[96];
                std::snprintf(acText, sizeof(acText), "No UVC for edge (%d) . It is used by surface (%ld)\n",
                              static_cast<int>(iEdgeId), static_cast<long>(iTSurId));
                st_Show(AX_MESSAGE_WARNING, 0, acText);
            }
            return st_NewUvcForUse(acName, iTSurId, pzEdge, iSignedEdgeId, ppzUvc);
        }
        // A missing edge or edge curve counts as not degenerate.
        const KxmSmartPtr<mox::KxmBrepEdge> pzE = st_RecordObject<mox::KxmBrepEdge>(pzEdge);
        const bool bDegenerateEdge =
            !pzE.IsNull() && !pzE->GetCurve().IsNull() && pzE->GetCurve()->GetDegenerateForVuqInternalUse() == 1;
        // The end of the loop so far, for the adjacency test.
        AX_ELEMENT* pzLast = nullptr;
        AX_ELEMENT* pzFirst = nullptr;
        std::vector<AX_ELEMENT*> vLoop;
        // An empty or unreadable loop leaves both pointers null, which switches off the adjacency
        // test below but not the search.
        if (vuq::st_RecordList(pzLoop, AX_LIST_LOOP_UVC, &vLoop) && !vLoop.empty()) {
            pzFirst = vLoop.front();
            pzLast = vLoop.back();
        }
        auto take = [&](AX_ELEMENT* pzUvc) {
            // The mark keeps this curve from being handed out again for the second use of the same
            // edge, as happens at a seam where both uses search the same list.
            ax_setidx(pzUvc, ST_UVC_USED);
            *ppzUvc = pzUvc;
            return 0;
        };
        auto onSurface = [&](const KxmSmartPtr<KxmBrepTEdge>& pz) {
            // Compared by id, since the file names the trimmed surface by number.
            return !pz.IsNull() && !pz->GetTSurface().IsNull() &&
                   st_RecordId(st_RecordHandle(pz->GetTSurface())) == iTSurId;
        };
        for (AX_ELEMENT* pzUvc : vUvc) {
            const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
            if (!onSurface(pz))
                continue;
            // Taken already: marked, and in a loop since.
            const int32_t iId = st_RecordId(pzUvc);
            // Either sign is enough to pass over a curve.
            if (iId == ST_UVC_USED || !pz->GetLoop().IsNull())
                continue;
            // Not a seam side, so there is nothing to choose.
            if (iId != ST_UVC_SEAM)
                return take(pzUvc);
            // A side of a seam: the one whose boundary flag fits the use.
            NW_CURVE* pz2D = st_Uvc2D(pz);
            // Without a 2D curve there are no points to judge a direction by, and on a degenerate
            // edge they are not used for it. The first free side is taken, whether or not it is
            // the right one; for a degenerate edge the caller learns this through *piDegenerate
            // and can put the pair in order once the loop is complete. The outcome of
            // SetSeamBoundaryFlag does not affect the choice.
            if (pz2D == nullptr || bDegenerateEdge) {
                SetSeamBoundaryFlag(pzUvc, st_RecordHandle(pz->GetTSurface()));
                *piDegenerate = bDegenerateEdge ? 1 : 0;
                return take(pzUvc);
            }
            const int32_t b = pz->GetBoundaryForVuqInternalUse();
            const int32_t b10 = b % 10;
            // Only 1 to 4 and 11 to 14 name a side that can be tested. A flag such as 5, 21 or -1
            // says nothing about the use, so the curve is taken as it is.
            if (b10 < 1 || b10 > 4 || b > 14 || b < 0)
                return take(pzUvc);
            double ad0[4], ad1[4];
            // The first two control points give the sense in which the curve runs, so at least two
            // are needed.
            if (pz2D->ncpnt < 2 || nwGetXYZW(pz2D, 0, ad0) != 0 || nwGetXYZW(pz2D, 1, ad1) != 0)
                return ax_Fail(acName, 1, "nwGetDbl");
            const bool bPositive = iSignedEdgeId > 0;
            int32_t iExpected = 0;
            // Sides 1 and 2 are judged by u, sides 3 and 4 by v. For edge id 12 and a curve whose
            // u goes from 0 to 0.3, rising and positive agree and side 1 is expected; for -12 on
            // the same curve it is side 2. With v rising instead, 12 expects side 4 and -12 side
            // 3.
            if (b10 <= 2) {
                const bool bRising = ad1[0] > ad0[0];
                iExpected = bRising == bPositive ? 1 : 2;
            } else {
                const bool bRising = ad1[1] > ad0[1];
                iExpected = bRising == bPositive ? 4 : 3;
            }
            // Both spellings of a side match: 3 and 13 are accepted when 3 is expected.
            if (b == iExpected || b == iExpected + 10)
                return take(pzUvc);
            // Otherwise the side that joins the end of the loop so far.
            const KxmSmartPtr<KxmBrepTEdge> pzL = st_Uvc(pzLast);
            const int32_t iDirection = pzL.IsNull() ? 0 : pzL->GetDirectionForVuqInternalUse();
            // The test needs at least two UV curves in the loop, and a last one with a 2D curve
            // and a direction. Otherwise this side is passed over and the next curve of the edge
            // is tried.
            if (pzLast == nullptr || pzLast == pzFirst || st_Uvc2D(pzL) == nullptr || iDirection == 0)
                continue;
            double adEnd[3], adA[3], adB[3];
            // The finishing point of the last use depends on its direction, but both ends of the
            // candidate are tried, because its own direction in this loop is not settled yet.
            if (!st_UvEnd(st_Uvc2D(pzL), iDirection == -1, adEnd) || !st_UvEnd(pz2D, true, adA) ||
                !st_UvEnd(pz2D, false, adB))
                continue;
            if (st_UvDistance(adEnd, adA) < adUvTol[0] || st_UvDistance(adEnd, adB) < adUvTol[0])
                return take(pzUvc);
        }
        // Reached when each free curve on the surface was a seam side that fitted neither by flag
        // nor by position, or when there was none. The curve keeps its place in the topology but
        // loses its 2D curve, which does not suit this use.
        for (AX_ELEMENT* pzUvc : vUvc) {
            const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
            if (!onSurface(pz) || st_RecordId(pzUvc) == ST_UVC_USED || !pz->GetLoop().IsNull())
                continue;
            ax_RemoveUvc2DGeometry(pzUvc);
            return take(pzUvc);
        }
        if (ax_GetDebugLevel() > 1) {
            char acText[120];
            std::snprintf(acText, sizeof(acText),
                          "/ax_insfac/ Invalid topology!! edge[%ld] is not used by surface[%ld]",
                          static_cast<long>(iEdgeId), static_cast<long>(iTSurId));
            st_Show(AX_MESSAGE_ERROR, 2, acText);
            st_Show(AX_MESSAGE_ERROR, 2, "/ax_insfac/ Now try to recover the invalid topology!!");
        }
        // Set before the repair is tried, so the flag stands even if the new UV curve cannot be
        // made.
        ax_SetRednutInvalidUvFlag(1);
        // The callee's own code is not passed on; the caller gets 2 for whatever reason it failed.
        if (st_NewUvcForUse(acName, iTSurId, pzEdge, iSignedEdgeId, ppzUvc) != 0) {
            st_Show(AX_MESSAGE_ERROR, 2, "/ax_insfac/ Fail ax_adduvc!!");
            if (ax_GetDebugLevel() >= 2)
                st_Show(AX_MESSAGE_ERROR, 2, "Invalid surface_label and edge_label");
            return ax_Fail(acName, 2, "Invalid surface_label and edge_label");
        }
        return 0;
    });
}

// Needs a UV curve that already has its 2D curve and no 3D curve yet. The tests come before the
// carrier is touched, so a return with 11 to 41 leaves the carrier edge in place; only after them
// is it deleted.
int st_AttachUv3d(AX_ELEMENT* pzUvc, int iCarrierEdgeId)
{
    static const char* const acName = "st_AttachUv3d";
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
        if (pz.IsNull())
            return ax_Fail(acName, 11, "ax_GetUvcUVGeomDataPtr");
        const KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pz->GetUVGeom();
        if (pz->GetGeometryStatusForVuqInternalUse() != 1 || pzGeom.IsNull() ||
            pzGeom->GetUVCurveForVuqInternalUse() == nullptr)
            return ax_Fail(acName, 12, "UV-curve is not set yet");
        if (pzGeom->Get3DCurveForVuqInternalUse() != nullptr)
            return ax_Fail(acName, 13, "UV3D-curve is already set");
        AX_ELEMENT* pzCarrier = nullptr;
        if (ax_ckegid(iCarrierEdgeId, &pzCarrier) != 0 || pzCarrier == nullptr)
            return ax_Fail(acName, 21, "ax_ckegid");
        // The carrier is deleted at the end, so accepting the UV curve's own edge would delete the
        // edge it lies on.
        if (pzCarrier == st_RecordHandle(pz->GetEdge()))
            return ax_Fail(acName, 21, "the UV curve's own edge named as its 3D curve");
        const KxmSmartPtr<mox::KxmBrepEdge> pzE = st_RecordObject<mox::KxmBrepEdge>(pzCarrier);
        NW_CURVE* pz3D = nullptr;
        if (!pzE.IsNull() && !pzE->GetCurve().IsNull())
            pz3D = pzE->GetCurve()->GetGeometryPtr();
        if (pz3D == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
        int iNotKeep = 0;
        ax_GetSwitch(AX_SW_NOT_KEEP_UV3D, &iNotKeep);
        const char* acIgnore = std::getenv("QRV_IGNORE_UV3D_IN_QOX");
        const bool bIgnore = acIgnore != nullptr && mog_atoi(acIgnore) > 0;
        // Either setting alone suppresses the copy. The variable counts only when it reads as a
        // number above 0, so a value of 0 is the same as leaving it unset.
        if (iNotKeep == 0 && !bIgnore && ax_AttachUv3dGeometry(pzUvc, pz3D, 0) != 0)
            return ax_Fail(acName, 41, "ax_UpdateUvg3DGeometry");
        // The carrier has served, kept or not.
        if (vuq::st_DeleteCarrierEdge(pzCarrier) != 0)
            return ax_Fail(acName, 51, "ax_deledg");
        return 0;
    });
}

int ax_insfac(FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insfac";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 8))
            return ax_Fail(acName, 5001, "a count the rest of the file cannot hold");
        ax_AllocateRednutElementTable(AX_REDNUT_TABLE_FACE, nCount);
        double adUvTol[2] = {0.0, 0.0};
        ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]);
        ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]);
        // Runs on through the whole group and does not restart at each face, so loops of different
        // faces get different ids.
        int32_t iLoopId = 1;
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            StFaceHead zHead;
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            if (!st_ScanFaceHead(zIn.Text(), &zHead))
                return ax_Fail(acName, 1, ST_NUMBERS);
            if (vuq::st_ReadRecordColor(&zHead.iColor) != 0)
                return ax_Fail(acName, 2, "ax_GetModifiedColorId");
            // Trimmed surface, edge uses, loops, direction flag.
            int32_t ai[ST_FACE1_LINE2_FIELDS] = {};
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 1, ST_FGETS);
            if (vuq::st_ScanInts(zIn.Text(), 8, ST_FACE1_LINE2_FIELDS, ai) != ST_FACE1_LINE2_FIELDS)
                return ax_Fail(acName, 1, ST_NUMBERS);
            const int32_t nUse = ai[1];
            const int32_t nLoop = ai[2];
            const bool bDirected = ai[3] == 1;
            AX_ELEMENT* pzFace = nullptr;
            int iRc = ax_addfac(-1, ai[0], zHead.iId, 0, zHead.iLayer, zHead.iDisplay, zHead.iPick,
                                zHead.iLineType, zHead.iColor, &pzFace);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "ax_addfac");
            // iRc is assigned inside the condition, after the test for 0, so a face without
            // transparency skips the call.
            if (zHead.iTransparency != 0 && (iRc = vuq::st_SetRecordTransparency(pzFace, zHead.iTransparency)) != 0)
                return ax_Fail(acName, iRc, "ax_SetFaceDispAttr");
            ax_SetRednutElement(AX_REDNUT_TABLE_FACE, iRecord, pzFace);
            // The loop sizes take a line also for no loop.
            std::vector<int32_t> vSize, vEdge;
            iRc = vuq::st_ReadIntList(zIn, nLoop, false, &vSize, true);
            if (iRc == vuq::ST_LIST_OK)
                iRc = vuq::st_ReadIntList(zIn, nUse, false, &vEdge);
            if (iRc == vuq::ST_LIST_COUNT)
                return ax_Fail(acName, 5001, "memory allocation");
            if (iRc != vuq::ST_LIST_OK)
                return ax_Fail(acName, 1, iRc == vuq::ST_LIST_MISSING ? ST_FGETS : ST_NUMBERS);
            if (!st_SizesFit(vSize, nUse))
                return ax_Fail(acName, 1, vuq::ST_SIZES_DO_NOT_ADD_UP);
            // Only the first loop decides which edges are seams, yet the list is applied to the
            // uses of all loops of the face.
            const std::vector<int32_t> vSeam = st_SeamIds(vEdge, vSize.empty() ? 0 : vSize[0]);
            // Counts uses across the loops: with sizes 4 and 2, the second loop reads entries 4
            // and 5 of vEdge.
            size_t iUse = 0;
            for (int32_t nSize : vSize) {
                AX_ELEMENT* pzLoop = nullptr;
                if ((iRc = ax_addlop2(pzFace, iLoopId++, &pzLoop)) != 0)
                    return ax_Fail(acName, iRc, "ax_addlop");
                std::vector<AX_ELEMENT*> vDegenerate;
                for (int32_t k = 0; k < nSize; ++k, ++iUse) {
                    const int32_t iEdge = vEdge[iUse];
                    AX_ELEMENT* pzUvc = nullptr;
                    int bDegenerate = 0;
                    // Looks at pzLoop as filled so far, so the append below has to happen before
                    // the next turn.
                    if ((iRc = GetUVConSurface(adUvTol, pzLoop, iEdge, ai[0], &pzUvc, &bDegenerate)) != 0) {
                        if (ax_GetDebugLevel() > 1) {
                            char acText[64];
                            std::snprintf(acText, sizeof(acText), "/ax_insfac/ Failed Face[%ld]\n",
                                          static_cast<long>(zHead.iId));
                            st_Show(AX_MESSAGE_ERROR, 2, acText);
                        }
                        return ax_Fail(acName, iRc, "GetUVConSurface");
                    }
                    // Gathered per loop, since the order is put right within one loop.
                    if (bDegenerate != 0)
                        vDegenerate.push_back(pzUvc);
                    if ((iRc = ax_atlpuv2(pzLoop, pzUvc)) != 0)
                        return ax_Fail(acName, iRc, "ax_atlpuv");
                    const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
                    // A later seam search reads this direction to find where the loop ends.
                    if (bDirected)
                        pz->SetDirectionForVuqInternalUse(iEdge > 0 ? 1 : -1);
                    if (st_IsSeam(vSeam, iEdge))
                        pz->SetSeamForVuqInternalUse(1);
                }
                // Done after the loop is complete, because CheckUVCurve needs the real predecessor
                // of the first curve. With other than two there is no pair to exchange.
                if (vDegenerate.size() == 2 && CheckUVCurve(vDegenerate[0]) != 0)
                    ax_Swap(vDegenerate[0], vDegenerate[1], AX_LIST_LOOP_UVC);
            }
        }
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 1, ST_FGETS);
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 1, "the face group does not end after its records");
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(105, nCount);
        return 0;
    });
}

// Reads the same group shape as ax_insfac but keeps going when a single element cannot be made.
// Broken lines, bad counts and a failed append still end it, since the position in the file or the
// state of the loop is then in doubt. With bSkip set, records are read past and nothing is
// created.
int ax_insfac2(int bSkip, FILE* pzFile, int nCount)
{
    static const char* const acName = "ax_insfac2";
    return KXU_GUARD_RC(acName, 99, [&] {
        KelRecordLineReader zIn(pzFile);
        if (!zIn.CanHold(nCount, 8))
            return ax_Fail(acName, 21, "a count the rest of the file cannot hold");
        // A skipped group makes no faces, so the table is left untouched.
        if (bSkip == 0)
            ax_AllocateRednutElementTable(AX_REDNUT_TABLE_FACE, nCount);
        bool bHideLayer = false;
        if (vuq::st_InputHidesLayer(&bHideLayer) != 0)
            return ax_Fail(acName, 11, "ax_GetModelInputNutFileVer");
        int32_t iLoopId = 1;
        for (int iRecord = 0; iRecord < nCount; ++iRecord) {
            StFaceHead zHead;
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 11, ST_FGETS);
            if (!st_ScanFaceHead(zIn.Text(), &zHead))
                return ax_Fail(acName, 11, ST_NUMBERS);
            if (bHideLayer)
                zHead.iLayer = -1;
            if (vuq::st_ReadRecordColor(&zHead.iColor) != 0)
                return ax_Fail(acName, 13, "ax_GetModifiedColorId");
            // Trimmed surface, uses, loops, loop types present, direction
            // flag, UV level, boundary flags present.
            int32_t ai[ST_FACE2_LINE2_FIELDS] = {};
            if (zIn.Next() != AX_RECORD_OK)
                return ax_Fail(acName, 12, ST_FGETS);
            if (vuq::st_ScanInts(zIn.Text(), 8, ST_FACE2_LINE2_FIELDS, ai) != ST_FACE2_LINE2_FIELDS)
                return ax_Fail(acName, 12, ST_NUMBERS);
            const int32_t iTSurId = ai[0];
            const int32_t nUse = ai[1];
            const int32_t nLoop = ai[2];
            const bool bTypes = ai[3] != 0;
            const bool bDirected = ai[4] != 0;
            const int32_t iUvLevel = ai[5];
            const bool bBoundary = ai[6] != 0;
            // Level 1 brings UV ids and level 2 brings UV ids and 3D curve ids. Other values bring
            // neither, and no lines are read for them.
            const bool bUvIds = iUvLevel == 1 || iUvLevel == 2;
            const bool bUv3dIds = iUvLevel == 2;
            // Both counts are tested before the skip branch as well, because the number of lines
            // to pass over is worked out from them.
            if (nLoop < 0 || !zIn.CanHold(nLoop))
                return ax_Fail(acName, 41, "a count the rest of the file cannot hold");
            if (nUse < 0 || !zIn.CanHold(nUse))
                return ax_Fail(acName, 61, "a count the rest of the file cannot hold");
            if (bSkip != 0) {
                // Must count the same lists as the reading code below, or the next record starts
                // at the wrong line. If the loop list takes 1 line and the use list 2, a record
                // with types, UV level 2 and boundary flags has 1 * 2 + 2 * 4 = 10 lines.
                const int64_t nLines =
                    vuq::st_IntListLines(nLoop) * (bTypes ? 2 : 1) +
                    vuq::st_IntListLines(nUse) * (1 + (bUvIds ? 1 : 0) + (bUv3dIds ? 1 : 0) + (bBoundary ? 1 : 0));
                if (vuq::st_SkipLines(zIn, nLines) != vuq::ST_LIST_OK)
                    return ax_Fail(acName, 12, ST_FGETS);
                continue;
            }
            AX_ELEMENT* pzFace = nullptr;
            int iRc = ax_addfac(-1, iTSurId, zHead.iId, 0, zHead.iLayer, zHead.iDisplay, zHead.iPick, zHead.iLineType,
                                zHead.iColor, &pzFace);
            if (iRc != 0) {
                // The record's lists are still read after this, which keeps the reader in step
                // with the file.
                ax_Warn(acName, iRc, "ax_addfac");
                pzFace = nullptr;
            } else if (zHead.iTransparency != 0 &&
                       (iRc = vuq::st_SetRecordTransparency(pzFace, zHead.iTransparency)) != 0) {
                ax_Warn(acName, iRc, "ax_SetFaceDispAttr");
            }
            // Null is entered for a face that could not be made, so entry k still belongs to
            // record k.
            ax_SetRednutElement(AX_REDNUT_TABLE_FACE, iRecord, pzFace);

            std::vector<int32_t> vSize, vType, vEdge, vUvId, vUv3dId, vBoundary;
            // Reads one list and turns its outcome into one of two codes: the first for a count
            // that does not fit, the second for a missing or bad line. The calls below must stay
            // in the order in which the lists stand in the file.
            auto list = [&](int64_t n, std::vector<int32_t>* pv, int iCountCode, int iLineCode) {
                const int iList = vuq::st_ReadIntList(zIn, n, false, pv);
                if (iList == vuq::ST_LIST_OK)
                    return 0;
                if (iList == vuq::ST_LIST_COUNT)
                    return ax_Fail(acName, iCountCode, "ax_calloc");
                return ax_Fail(acName, iLineCode, iList == vuq::ST_LIST_MISSING ? ST_FGETS : ST_NUMBERS);
            };
            if ((iRc = list(nLoop, &vSize, 41, 42)) != 0)
                return iRc;
            if (bTypes && (iRc = list(nLoop, &vType, 51, 52)) != 0)
                return iRc;
            if ((iRc = list(nUse, &vEdge, 61, 62)) != 0)
                return iRc;
            if (bUvIds && (iRc = list(nUse, &vUvId, 71, 72)) != 0)
                return iRc;
            if (bUv3dIds && (iRc = list(nUse, &vUv3dId, 71, 72)) != 0)
                return iRc;
            if (bBoundary && (iRc = list(nUse, &vBoundary, 71, 72)) != 0)
                return iRc;
            if (!st_SizesFit(vSize, nUse))
                return ax_Fail(acName, 42, vuq::ST_SIZES_DO_NOT_ADD_UP);
            if (!bTypes)
                vType.assign(static_cast<size_t>(nLoop), ST_LOOP_UNKNOWN);
            // Filled so that the loop below can index the list by use whether or not the file had
            // it. vUv3dId gets no filling, as it is read only when bUv3dIds is set.
            if (!bUvIds)
                vUvId.assign(static_cast<size_t>(nUse), -1);
            if (!bBoundary)
                vBoundary.assign(static_cast<size_t>(nUse), -1);
            const std::vector<int32_t> vSeam =
                nUse != 0 ? st_SeamIds(vEdge, vSize.empty() ? 0 : vSize[0]) : std::vector<int32_t>();

            size_t iUse = 0;
            for (size_t k = 0; k < vSize.size(); ++k) {
                const int32_t nSize = vSize[k];
                AX_ELEMENT* pzLoop = nullptr;
                // A later loop of no edge use is left out.
                if (pzFace != nullptr && (k == 0 || nSize != 0)) {
                    // The first loop is made even when it has no uses.
                    if ((iRc = ax_addlop2(pzFace, iLoopId, &pzLoop)) != 0) {
                        ax_Warn(acName, iRc, "ax_addlop2");
                        pzLoop = nullptr;
                    }
                }
                if (pzLoop == nullptr) {
                    // Steps over the uses of a loop that is not made, so that the next loop starts
                    // at its own entries. Sizes 3, 0, 2 leave out the middle loop and the last one
                    // begins at entry 3.
                    iUse += static_cast<size_t>(nSize);
                    continue;
                }
                // Moved on only after a loop was made, so loops left out cause no gap in the ids.
                ++iLoopId;
                const KxmSmartPtr<mox::KxmBrepLoop> pzL = st_RecordObject<mox::KxmBrepLoop>(pzLoop);
                if (!pzL.IsNull())
                    pzL->SetLoopTypeForVuqInternalUse(bTypes ? st_LoopType(vType[k]) : ST_LOOP_UNKNOWN);
                for (int32_t m = 0; m < nSize; ++m, ++iUse) {
                    const int32_t iEdge = vEdge[iUse];
                    AX_ELEMENT* pzUvc = nullptr;
                    if ((iRc = vuq::st_AddReadUvc(acName, iTSurId, st_Abs(iEdge), vUvId[iUse], 0, vBoundary[iUse],
                                                  &pzUvc)) != 0) {
                        ax_Warn(acName, iRc, "ax_adduvc");
                        // The loop header still advances iUse, so the remaining uses keep their
                        // own ids and flags.
                        continue;
                    }
                    // An id of 0 or below means that this use has no 3D curve. A failure is logged
                    // and the UV curve is appended all the same.
                    if (bUv3dIds && vUv3dId[iUse] > 0 && (iRc = st_AttachUv3d(pzUvc, vUv3dId[iUse])) != 0)
                        ax_Warn(acName, iRc, "st_AttachUv3d");
                    // Within a loop this is the one failure that ends the reading.
                    if ((iRc = ax_atlpuv2(pzLoop, pzUvc)) != 0)
                        return ax_Fail(acName, 83, "ax_atlpuv");
                    const KxmSmartPtr<KxmBrepTEdge> pz = st_Uvc(pzUvc);
                    if (bDirected)
                        pz->SetDirectionForVuqInternalUse(iEdge > 0 ? 1 : -1);
                    if (st_IsSeam(vSeam, iEdge))
                        pz->SetSeamForVuqInternalUse(1);
                }
            }
        }
        // The closing line is checked after a skipped group too, which shows whether the count of
        // skipped lines was right.
        if (zIn.Next() != AX_RECORD_OK)
            return ax_Fail(acName, 51, ST_FGETS);
        if (!vuq::st_IsGroupEnd(zIn.Text()))
            return ax_Fail(acName, 51, "the face group does not end after its records");
        if (ax_GetDebugLevel() != 0)
            vuq::st_ShowCountMessage(105, nCount);
        return 0;
    });
}
