/*
 * Extends faces from a chain of their edges until they meet a set of target faces, trims them
 * along the intersection and turns the meeting lines into T-connection edges. The public entry
 * points differ in the options they fix, and all lead to sp_ExtendFaceToShell4. There the chain
 * becomes a list of extending faces and a list of try positions between them, which the later
 * stages share and update. Surfaces must be enlarged before try curves are computed, and every
 * planned trim is accepted before the first face is cut. Division, stitching and healing come
 * last, since they work on the edges that the trim created.
 */
#include "vuq_simplify/extension_bridge/sp_ExtendFaceToShell.h"

#include "vuq_simplify/extension_bridge/st_DumpTargetSystemScope.h"
#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"
#include "vuq_simplify/extension_bridge/st_AppendRibRootToTargetFace.h"
#include "vuq_simplify/extension_bridge/st_ExtendOneFaceToShell.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ax_FitEdgeTerminalInFace.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ExtendSurfAllDirectionAll.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetSourceSystem.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"
#include "vuq_topology/face_extension/extending_face/KtpIntTryPos.h"
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "sp_ExtendFaceToShell4";
const int SURFACE_KIND_PLANE = 1;
const int SURFACE_KIND_INFINITE_PLANE = 8;
const char ELEMENT_TYPE_FACE = 6;
// These are bits of m_fMode: 1 extends, 2 trims and 3 does both. The driver refuses values outside
// 1 to 3, so at least one stage runs.
const int MODE_EXTEND = 1;
const int MODE_TRIM = 2;
// Debug level above which the driver dumps its input and output.
const int DUMP_DEBUG_LEVEL = 6;
// The target system the dumps are written for.
const int32_t DUMP_TARGET_SYSTEM = 100;
// A factor on the tolerance with index 0: with a tolerance of 0.01 the target surfaces would grow
// by 0.05.
const double TARGET_SURFACE_GROWTH = 5.0;
// Returned when a planned trim is refused, to set that outcome apart from the 99 of a raised
// error.
const int INVALID_GEOMETRY = 10;

// Numbers the debug dumps of the process.
int32_t g_iDumpCounter = 0;

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

// Sorted by address, which has no geometric meaning but is the order std::set_difference needs
// when the driver compares a face's edges before and after its trim.
std::vector<AX_ELEMENT*> st_SortedEdgesOf(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &n, &apz) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    std::sort(v.begin(), v.end());
    return v;
}

// Gives the id by which an element can be found again after its pointer has gone stale. A failed
// lookup raises, so -1 is not returned as if it were an id.
int32_t st_GetElemIndex(AX_ELEMENT* pzElement)
{
    return KXU_GUARD("st_GetElemIndex", [&] {
        int32_t iId = -1;
        if (ax_getidx(pzElement, &iId) != 0)
            AX_RAISE("ax_getidx");
        return iId;
    });
}

// The attributes the preparation made go on every way out.
struct TrimAttrCleaner {
    // Neither pointer is owned. The cleaner has to be declared after both containers, so that it
    // is destroyed while they still exist. A full run has already deleted the attributes by hand,
    // so both delete calls must bear being repeated.
    std::deque<KtpExtendingFace>* pdzFace;
    std::vector<KtpIntTryPos>* pvzTry;
    ~TrimAttrCleaner()
    {
        for (KtpExtendingFace& z : *pdzFace)
            z.DeleteTrimInfoAttr();
        for (KtpIntTryPos& z : *pvzTry)
            z.DeleteAttr();
    }
};

// Display values of the dumps: curve colour ids and the surface display.
const int CURVE_COLOUR = 5;
const int SURFACE_DISPLAY = 1;
const int COLOUR_FACE = 4;
const int COLOUR_MARKED_EDGE = 2;

// The dump colouring, put back as it was when the scope ends: the curves of
// the faces' edges take colour 4, the marked edges colour 2, the faces'
// surfaces display value 0.
class DumpColouring {
public:
    // The order matters: the face colour goes on first and the marked colour over it, so a marked
    // edge that also bounds a face ends with colour 2. An element whose display value cannot be
    // read or set is left out, both here and when restoring.
    DumpColouring(const std::vector<AX_ELEMENT*>& vpzFace, const std::vector<AX_ELEMENT*>& vpzMarked)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        std::vector<AX_ELEMENT*> vpzEdge;
        // With no faces, or when the edges cannot be collected, the marked edges are still
        // coloured.
        if (!vpzFace.empty() &&
            ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &n, &apz) == 0)
            vpzEdge = st_Take(n, apz);
        for (AX_ELEMENT* pzEdge : vpzEdge)
            Curve(pzEdge, COLOUR_FACE);
        for (AX_ELEMENT* pzEdge : vpzMarked)
            Curve(pzEdge, COLOUR_MARKED_EDGE);
        // Several faces can lie on one surface, and the face list may name a face twice. A second
        // visit would read back the 0 just set and record it as the old value, and restoring would
        // then leave the surface at 0.
        std::set<AX_ELEMENT*> sDone;
        for (AX_ELEMENT* pzFace : vpzFace) {
            AX_ELEMENT* pzTSur = nullptr;
            AX_ELEMENT* pzSurface = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr ||
                ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr || !sDone.insert(pzSurface).second)
                continue;
            int iOld = 0;
            // The old value is stored after both calls succeed, so the destructor touches just
            // what was changed.
            if (ax_GetSurfDispAttr(pzSurface, SURFACE_DISPLAY, &iOld) == 0 &&
                ax_SetSurfDispAttr(pzSurface, SURFACE_DISPLAY, 0) == 0)
                m_vzSurface.push_back({pzSurface, iOld});
        }
    }
    // A copy would restore the same display values a second time.
    DumpColouring(const DumpColouring&) = delete;
    DumpColouring& operator=(const DumpColouring&) = delete;
    ~DumpColouring()
    {
        // Newest first, because one curve can be recorded twice. A marked edge with original
        // colour 7 gives the records 7 and then 4; going backwards sets 4 and then 7, while going
        // forwards would leave it at 4.
        for (auto it = m_vzCurve.rbegin(); it != m_vzCurve.rend(); ++it)
            ax_SetCurveDispAttr(it->first, CURVE_COLOUR, it->second);
        for (const auto& z : m_vzSurface)
            ax_SetSurfDispAttr(z.first, SURFACE_DISPLAY, z.second);
    }

private:
    // Records the colour found at this moment, which for a curve already coloured here is the dump
    // colour and not the original. The reverse order of restoring relies on that.
    void Curve(AX_ELEMENT* pzEdge, int iColour)
    {
        AX_ELEMENT* pzCurve = nullptr;
        int iOld = 0;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveDispAttr(pzCurve, CURVE_COLOUR, &iOld) != 0 ||
            ax_SetCurveDispAttr(pzCurve, CURVE_COLOUR, iColour) != 0)
            return;
        m_vzCurve.push_back({pzCurve, iOld});
    }

    // Each pair holds an element and the display value it had before the change.
    std::vector<std::pair<AX_ELEMENT*, int>> m_vzCurve, m_vzSurface;
};

// A debug dump of the faces, the marked edges coloured apart; a failed
// write is passed over.
void st_WriteDump(const char* acFormat, int32_t iNumber, const std::vector<AX_ELEMENT*>& vpzFace,
                  const std::vector<AX_ELEMENT*>& vpzMarked)
{
    char acPath[256];
    // The format must contain exactly one %ld, to match the cast. The name has no directory, so
    // the file lands in the current one, and a result longer than the buffer is cut, not overrun.
    std::snprintf(acPath, sizeof acPath, acFormat, static_cast<long>(iNumber));
    // Both scopes must outlive the write. They end in reverse order, the colours first and the
    // target system after them.
    StDumpTargetSystemScope zTarget(DUMP_TARGET_SYSTEM);
    DumpColouring zColour(vpzFace, vpzMarked);
    if (ax_WriteEntitiesToQOX(static_cast<int>(vpzFace.size()), vpzFace.data(), acPath) != 0)
        ax_ErrorClearHere(NAME, 1, "ax_WriteEntitiesToQOX");
}

// The start and end reference curves after matching them to the chain's
// ends; both null when they match neither way.
void st_MatchReferenceCurves(double dTol0, const std::vector<KtpIntTryPos>& vzTry, NW_CURVE** ppzStt,
                             NW_CURVE** ppzEnd)
{
    // Leaving here also means that an empty position list raises only when a reference curve was
    // given.
    if (*ppzStt == nullptr && *ppzEnd == nullptr)
        return;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    // Just the start point is kept; the end point is fetched because the call delivers both. A
    // reference curve is therefore expected to start at the chain and lead away from it.
    auto startOf = [&](NW_CURVE* pz, double adP[3]) {
        double adEnd[3];
        if (gm_GetNbcTerminals(adTol, pz, 0, adP, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
    };
    // The point of a missing curve stays at the origin. It is never compared, because the null
    // test comes first in each condition below.
    double adS[3] = {0, 0, 0}, adE[3] = {0, 0, 0}, adV0[3] = {0, 0, 0}, adV1[3] = {0, 0, 0};
    if (*ppzStt != nullptr)
        startOf(*ppzStt, adS);
    if (*ppzEnd != nullptr)
        startOf(*ppzEnd, adE);
    if (vzTry.empty() || ax_GetVertexGeometry(vzTry.front().GetVertex(), adV0) != 0 ||
        ax_GetVertexGeometry(vzTry.back().GetVertex(), adV1) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    // Straight distance, strictly below the tolerance: a gap of exactly dTol0 does not match.
    auto near = [&](const double a[3], const double b[3]) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2])) < dTol0;
    };
    // A missing curve counts as a match, so one curve alone can be placed. If just a start curve
    // is given and it begins at the chain's last vertex, this test fails, the swapped test
    // succeeds, and the curve becomes the end curve with no start curve. The given order is tried
    // first and wins when both fit.
    const bool bGiven = (*ppzStt == nullptr || near(adS, adV0)) && (*ppzEnd == nullptr || near(adE, adV1));
    if (bGiven)
        return;
    const bool bSwapped = (*ppzStt == nullptr || near(adS, adV1)) && (*ppzEnd == nullptr || near(adE, adV0));
    if (bSwapped) {
        std::swap(*ppzStt, *ppzEnd);
        return;
    }
    // Curves that do not fit are logged and dropped, and the run continues by computing its own
    // try curves at the ends.
    ax_ErrorClearHere(NAME, -1, "invalid reference curve");
    *ppzStt = nullptr;
    *ppzEnd = nullptr;
}

} // namespace

// Notes the ids of the faces so that list and count can be rebuilt when the scope ends, after work
// that may replace the face elements. Both pointers must outlive the object. Faces without a
// common body cannot be looked up again, so in that case the object does nothing and the list
// stays as it is.
AutoReloadFacesById::AutoReloadFacesById(int* pnFace, std::vector<AX_ELEMENT*>* pvpzFace)
    : m_pnFace(pnFace), m_pvpzFace(pvpzFace)
{
    if (ax_GetElementCommonBody(*pnFace, pvpzFace->data(), &m_pzBody) != 0)
        m_pzBody = nullptr;
    if (m_pzBody == nullptr)
        return;
    for (int i = 0; i < *pnFace; ++i)
        m_viId.push_back(st_GetElemIndex((*pvpzFace)[static_cast<size_t>(i)]));
}

// Rebuilds the list in its old order. A face that is no longer found is dropped and the count
// shrinks with it: three faces with one lost leave two. Anything sized by the count must be
// created after this has run.
AutoReloadFacesById::~AutoReloadFacesById()
{
    if (m_pzBody == nullptr)
        return;
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : m_viId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_SearchElementByIdInBody(m_pzBody, ELEMENT_TYPE_FACE, iId, &pz) == 0 && pz != nullptr)
            v.push_back(pz);
    }
    *m_pvpzFace = v;
    *m_pnFace = static_cast<int>(v.size());
}

// Makes a face's plane finite and fits its size, so that later steps work on a bounded surface.
// Other surface kinds are left alone and give 0.
int ax_AvoidInfPlaneAndModifyPlaneSize(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_AvoidInfPlaneAndModifyPlaneSize", 99, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetTSurGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        // The kind is changed in the surface itself. The local value has to follow, or the
        // converted plane would miss the resizing below.
        if (iType == SURFACE_KIND_INFINITE_PLANE) {
            if (ac_SetNbfType(pzSurface, SURFACE_KIND_PLANE) != 0)
                AX_RAISE("ac_SetNbfType");
            iType = SURFACE_KIND_PLANE;
        }
        if (iType == SURFACE_KIND_PLANE) {
            double adTol[3] = {0, 0, 0};
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            if (ax_ModifyPlaneSize(adTol, pzTSur) != 0)
                AX_RAISE("ax_ModifyPlaneSize");
        }
        return 0;
    });
}

// Returns 0 on success, 10 when the planned trims are refused and 99 when a step raises. Both
// output pointers may be null. With the extend bit alone neither is written, and a refused trim
// leaves the attribute unwritten. Errors passed to ax_ErrorClearHere do not stop the run, so 0
// does not mean that every step succeeded.
int sp_ExtendFaceToShell4(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace, int nFace1in,
                          AX_ELEMENT* const* apzFace1in, const SP_EXTEND_FACE_TO_SHELL_OPTION& zOpt,
                          int* piNoIntersection, AX_ELEMENT** ppzTConnectionAttr)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        // apzFace has no check here because null is allowed: two of the entry points below pass it
        // that way.
        AX_CHECK(nEdge > 0);
        AX_CHECK(apzEdge != 0);
        AX_CHECK(nFace1in > 0);
        AX_CHECK(apzFace1in != 0);
        AX_CHECK(zOpt.m_fMode >= 1 && zOpt.m_fMode <= 3);

        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");

        int nTargetEdge = 0;
        AX_ELEMENT** apzTargetEdge = nullptr;
        if (ax_CollectAllEdgeInFaces(nFace1in, apzFace1in, &nTargetEdge, &apzTargetEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        std::vector<AX_ELEMENT*> vpzTargetEdge = st_Take(nTargetEdge, apzTargetEdge);
        // The edges are copied before sorting because the chain is built from the caller's order,
        // which must not change.
        std::vector<AX_ELEMENT*> vpzExtEdge(apzEdge, apzEdge + nEdge);
        std::sort(vpzTargetEdge.begin(), vpzTargetEdge.end());
        std::sort(vpzExtEdge.begin(), vpzExtEdge.end());
        std::vector<AX_ELEMENT*> vpzCommon;
        std::set_intersection(vpzTargetEdge.begin(), vpzTargetEdge.end(), vpzExtEdge.begin(), vpzExtEdge.end(),
                              std::back_inserter(vpzCommon));
        // An edge of a target face cannot also be extended towards that face. The test runs before
        // anything in the model is changed.
        if (!vpzCommon.empty())
            AX_RAISE("extending face must not be in target face");

        // The caller's edges become a directed chain with a face list to go with it. bOpen tells a
        // chain with two free ends from one that closes on itself.
        std::vector<KtpDirectedEdge> vzChain;
        std::vector<AX_ELEMENT*> vpzChainFace;
        bool bOpen = false;
        if (ax_RefineEdgeSequenceToExtend(nEdge, apzEdge, apzFace, &vzChain, &vpzChainFace, &bOpen) != 0)
            AX_RAISE("ax_RefineEdgeSequenceToExtend");

        // A deque keeps its elements in place while it grows at the end, so the address of an
        // extending face taken during the preparation stays valid. A vector would move them.
        std::deque<KtpExtendingFace> dzExFace;
        std::vector<KtpIntTryPos> vzTry;
        // Set up before the preparation, so that a preparation that fails halfway is cleaned up
        // too.
        TrimAttrCleaner zAttrCleaner{&dzExFace, &vzTry};
        if (ax_PrepareExtendingFace(vzChain, vpzChainFace, &dzExFace, &vzTry, nullptr) != 0)
            AX_RAISE("ax_PrepareExtendingFace");

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzEdge[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int iMaxAttrId = 0;
        if (ax_MaxAttrIdOwner(pzBody, &iMaxAttrId) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        // A temporary group of the edges to extend, passed to the try curve calculation and to the
        // acceptance test. Its id is one above the highest in the body, so a body whose highest id
        // is 41 gets 42 and no clash.
        KelAutoTempElement zGroup;
        if (ax_CreateBodyGroup2(iMaxAttrId + 1, pzBody, nEdge, apzEdge, nullptr, zGroup.GetAddress()) != 0 ||
            zGroup.Get() == nullptr)
            AX_RAISE("ax_CreateBodyGroup2");

        std::vector<AX_ELEMENT*> vpzExFace;
        for (const KtpExtendingFace& z : dzExFace)
            vpzExFace.push_back(z.GetFace());

        const bool bDump = ax_GetDebugLevel() > DUMP_DEBUG_LEVEL;
        // Kept for the whole run, so that the input and output dumps of one run carry the same
        // number. Runs without a dump use up none.
        int32_t iDump = 0;
        if (bDump) {
            // The number wraps to 0 rather than overflow.
            iDump = g_iDumpCounter;
            g_iDumpCounter = g_iDumpCounter == std::numeric_limits<int32_t>::max() ? 0 : g_iDumpCounter + 1;
            std::vector<AX_ELEMENT*> vpzAll = vpzExFace;
            vpzAll.insert(vpzAll.end(), apzFace1in, apzFace1in + nFace1in);
            st_WriteDump("ExtendFaceToShell_input_%ld.qox", iDump, vpzAll,
                         std::vector<AX_ELEMENT*>(apzEdge, apzEdge + nEdge));
        }

        std::vector<AX_ELEMENT*> vpzTarget;
        // Rib roots are added to the targets for an open chain on request. The list may then be
        // longer than the caller's, so from here on nTarget counts, not nFace1in.
        if (bOpen && zOpt.m_fAppendRibRoot != 0) {
            if (st_AppendRibRootToTargetFace(adTol, dzExFace, nFace1in, apzFace1in, &vpzTarget) != 0)
                AX_RAISE("st_AppendRibRootToTargetFace");
        } else {
            vpzTarget.assign(apzFace1in, apzFace1in + nFace1in);
        }
        int nTarget = static_cast<int>(vpzTarget.size());

        // When the targets must stay unmodified, the rest of the run works on copies. Each copy
        // gets its guard before the next is made, so a failure on the third still releases the
        // first two. The guards sit behind unique_ptr so that the growing vector moves pointers
        // and not the guards themselves.
        std::vector<std::unique_ptr<KelAutoTempElement>> vzCopyGuard;
        if (zOpt.m_fModifyTargetFace == 0) {
            KelAutoMappingArrayPtr zMapping;
            if (zMapping.Init() != 0)
                AX_RAISE("ax_InitMappingArray");
            for (AX_ELEMENT*& pzTarget : vpzTarget) {
                AX_ELEMENT* pzCopy = nullptr;
                if (ax_CopyFace(pzTarget, 0, nullptr, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr)
                    AX_RAISE("ax_CopyFace");
                vzCopyGuard.push_back(
                    std::make_unique<KelAutoTempElement>(pzCopy, KelAutoTempElement::FACE_WITH_OWN_EDGES));
                // Writes through the loop reference into vpzTarget, so every later step sees the
                // copy. The caller's array keeps the original face.
                pzTarget = pzCopy;
            }
        }

        if ((zOpt.m_fMode & MODE_EXTEND) != 0) {
            // Planes are made finite and sized first, on both the extending and the target faces,
            // because the extension below works from one to the other.
            for (AX_ELEMENT* pz : vpzExFace) {
                if (ax_AvoidInfPlaneAndModifyPlaneSize(pz) != 0)
                    AX_RAISE("st_ModifyPlaneSize");
                if (ax_FitEdgeTerminalInFace(pz) != 0)
                    AX_RAISE("ax_FitEdgeTerminalInFace");
            }
            for (AX_ELEMENT* pz : vpzTarget)
                if (ax_AvoidInfPlaneAndModifyPlaneSize(pz) != 0)
                    AX_RAISE("ax_AvoidInfPlaneAndModifyPlaneSize");
            // A surface that fails to extend is logged and kept as it is. The run goes on, and the
            // intersection passes decide whether its present size is enough.
            for (const KtpExtendingFace& z : dzExFace) {
                const int rc = z.ExtendSurfaceToFaces(nTarget, vpzTarget.data(), zOpt.m_dExtendDistance,
                                                      zOpt.m_fExtendAllDirection != 0,
                                                      zOpt.m_fTrimSurfaceBeforeExtension != 0);
                if (rc != 0)
                    ax_ErrorClearHere(NAME, rc, "ExtendingFace::ExtendSurface");
                // Fetched after the extension, so that the seam step works on the surface as it
                // now is.
                AX_ELEMENT* pzTSur = nullptr;
                if (ax_GetFaceTSur(z.GetFace(), &pzTSur) != 0 || pzTSur == nullptr)
                    AX_RAISE("ax_GetFaceTSur");
                const int rcSeam = ax_AdjustSeamOfRevSrf2(&pzTSur, 0);
                if (rcSeam != 0)
                    ax_ErrorClearHere(NAME, rcSeam, "ax_AdjustSeamOfRevSrf2");
            }
            // A separate loop, so that it starts once every surface has been extended and its seam
            // adjusted.
            for (AX_ELEMENT* pz : vpzExFace)
                if (ax_stfcpu(pz) != 0)
                    AX_RAISE("ax_stfcpu");
        }
        // In extend mode the result is the enlarged surfaces alone. The scopes above release the
        // target copies, the group and the attributes on this way out as well.
        if ((zOpt.m_fMode & MODE_TRIM) == 0)
            return 0;

        // Marks left by earlier work have to go, because the T-connection is later built from
        // whatever FFI edges the targets carry.
        for (AX_ELEMENT* pz : vpzExFace)
            ax_ClearFaceFFIEdge(pz);
        for (AX_ELEMENT* pz : vpzTarget)
            ax_ClearFaceFFIEdge(pz);

        // Stays armed to the end of the run, early returns included, unless the caller wants to
        // keep the new iso edges.
        KtpAutoUnknownIsoEdgeDeleter zIsoDeleter;
        if (zOpt.m_fKeepNewIsoEdge != 0)
            zIsoDeleter.Disarm();

        // Local copies, because the matching may swap them or set them to null and the options
        // belong to the caller.
        NW_CURVE* pzRefStt = zOpt.m_pzNbcRefStt;
        NW_CURVE* pzRefEnd = zOpt.m_pzNbcRefEnd;
        st_MatchReferenceCurves(dTol0, vzTry, &pzRefStt, &pzRefEnd);

        bool bOneClosedEdge = false;
        if (nEdge == 1) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(apzEdge[0], &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // A single edge is closed when both ends are the same vertex; the null test keeps an
            // edge without vertices from counting as closed.
            bOneClosedEdge = pzStart != nullptr && pzStart == pzEnd;
        }
        // The cases are tried in order of priority: a given start curve for the first position, a
        // given end curve for the last, nothing for a single closed edge, and a computed curve for
        // the rest. If there is just one position and both curves are given, the start curve is
        // used.
        for (size_t i = 0; i < vzTry.size(); ++i) {
            KtpIntTryPos& z = vzTry[i];
            if (i == 0 && pzRefStt != nullptr) {
                z.SetIntTryCurve(pzRefStt);
                z.SetStatus(KtpIntTryPos::STATUS_GIVEN);
            } else if (i + 1 == vzTry.size() && pzRefEnd != nullptr) {
                z.SetIntTryCurve(pzRefEnd);
                z.SetStatus(KtpIntTryPos::STATUS_GIVEN);
            } else if (bOneClosedEdge && z.GetExtendingFace(0) != nullptr &&
                       z.GetExtendingFace(0) == z.GetExtendingFace(1)) {
                // One closed edge (a circle) joins its face to itself: no
                // other face meets it there and the edge gives no outward
                // direction, so the position needs no try curve.
                z.SetStatus(KtpIntTryPos::STATUS_NONE);
            } else if (z.CalculateIntTryCurve(true, zGroup.Get(), nTarget, vpzTarget.data(), zOpt.m_dExtendDistance,
                                              zOpt.m_fOpenEndAtFreeEdge) != 0) {
                AX_RAISE("IntTryPos::CalculateIntTryCurve");
            }
        }

        if (zOpt.m_fExtendTargetSurface != 0) {
            // Lives for this block alone: its end refreshes nTarget and vpzTarget, and the boxes
            // below are sized from them.
            AutoReloadFacesById zReload(&nTarget, &vpzTarget);
            std::set<AX_ELEMENT*> sDone;
            std::vector<AX_ELEMENT*> vpzTSur;
            for (AX_ELEMENT* pz : vpzTarget) {
                AX_ELEMENT* pzTSur = nullptr;
                if (ax_GetFaceTSur(pz, &pzTSur) != 0 || pzTSur == nullptr)
                    AX_RAISE("ax_GetFaceTSur");
                // Faces on a common surface enter it once. Two faces sharing one surface would
                // otherwise grow it twice, by ten tolerances and not five.
                if (sDone.insert(pzTSur).second)
                    vpzTSur.push_back(pzTSur);
            }
            // A separate loop, so that no face pointer is read after the first surface has grown.
            for (AX_ELEMENT* pzTSur : vpzTSur) {
                int bChanged = 0;
                const int rc = ax_ExtendSurfAllDirection2(pzTSur, TARGET_SURFACE_GROWTH * dTol0, 0, &bChanged);
                if (rc != 0)
                    ax_ErrorClearHere(NAME, rc, "ax_ExtendSurfAllDirection2");
            }
        }

        // One box per target, in the same order as vpzTarget. A box is marked valid after its
        // calculation succeeds, and a failure is logged without ending the run.
        std::vector<StFaceBox> vzBox(static_cast<size_t>(nTarget));
        for (int i = 0; i < nTarget; ++i) {
            const int rc = ax_CalculateFaceSurfaceOrientedBoundingBox(adTol, vpzTarget[static_cast<size_t>(i)],
                                                                      &vzBox[static_cast<size_t>(i)].zObb);
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "ax_CalculateFaceSurfaceOrientedBoundingBox");
            else
                vzBox[static_cast<size_t>(i)].dValid = 1.0;
        }

        // Passes of the one-face extension.
        const int n = static_cast<int>(dzExFace.size());
        // Two phases need at least two extending faces. Mode 2 then runs first and mode 0 follows
        // once a mode 2 pass completes. With three faces the limit is six passes, but a run
        // without interruptions ends after two. A single face uses mode 0, and the single trim
        // option uses mode 1, both limited to n passes.
        const bool bTwoPhase = zOpt.m_fSingleTrimMode == 0 && n > 1;
        int iTrimMode = zOpt.m_fSingleTrimMode != 0 ? 1 : bTwoPhase ? 2 : 0;
        const int nPassLimit = bTwoPhase ? 2 * n : n;
        // Holds the result of each face's latest visit, so a later pass can take back the flag of
        // an earlier one.
        std::vector<bool> vbPairTrimmed(static_cast<size_t>(n), false);
        // Begins at 1 and drops to 0 as soon as one face reports an intersection in one pass;
        // nothing sets it back.
        int iNoIntersection = 1;
        for (int iPass = 0; iPass < nPassLimit; ++iPass) {
            // Set when a visit creates a new try position. The pass is then abandoned and the next
            // starts again at the first face, because faces already handled did not know that
            // position.
            bool bEarly = false;
            for (int i = 0; i < n && !bEarly; ++i) {
                bool bPair = false, bNewPos = false;
                int iNoInt = 0;
                const int rc = st_ExtendOneFaceToShell(&dzExFace[static_cast<size_t>(i)], nTarget, vpzTarget.data(),
                                                       vzBox.data(), bOpen, zOpt.m_fModifyTargetFace != 0,
                                                       zOpt.m_fAddFFIEdgeToExtendingFace != 0, iTrimMode, &bPair,
                                                       &bNewPos, &iNoInt, &vzTry);
                // Just positive codes are errors here; zero and negative results let the pass go
                // on.
                if (rc > 0)
                    AX_RAISE("st_ExtendOneFaceToShell");
                vbPairTrimmed[static_cast<size_t>(i)] = bPair;
                if (iNoInt == 0)
                    iNoIntersection = 0;
                // The new position was appended to vzTry, so it is the last element and still
                // needs its try curve before the next pass. The append may move the vector's
                // storage, so no reference into vzTry may be held across the call above.
                if (bPair && bNewPos) {
                    if (vzTry.back().CalculateIntTryCurve(false, zGroup.Get(), nTarget, vpzTarget.data(),
                                                          zOpt.m_dExtendDistance, zOpt.m_fOpenEndAtFreeEdge) != 0)
                        AX_RAISE("KtpIntTryPos::CalculateIntTryCurve");
                    bEarly = true;
                }
            }
            if (!bEarly) {
                // A complete pass in mode 0 or 1 ends the loop. In mode 2 it finishes the first
                // phase, and one more round follows in mode 0.
                if (iTrimMode != 2)
                    break;
                iTrimMode = 0;
            } else if (bTwoPhase) {
                // An interrupted mode 0 pass sends a two-phase run back to mode 2, since the new
                // position has to go through the first phase as well.
                iTrimMode = 2;
            }
        }
        // Written before the acceptance checks, so the caller gets this answer even when the run
        // then returns 10.
        if (piNoIntersection != nullptr)
            *piNoIntersection = iNoIntersection;

        // All faces are tested before the first is trimmed. Testing and trimming in one loop could
        // refuse the second face after the first had already been cut.
        for (const KtpExtendingFace& z : dzExFace) {
            if (!z.IsAcceptToUpdateTrim(zGroup.Get(), zOpt.m_fDivideSelfIntFace == 0, true, true)) {
                KxuErrorLog::ErrorPush(NAME, INVALID_GEOMETRY, "Invalid Geometry Creation", __FILE__, __LINE__);
                return INVALID_GEOMETRY;
            }
        }
        // At least one face must end with its pair flag unset: with two faces, flags true and
        // false pass, while true and true are refused. The test for n is needed because
        // std::all_of is true for an empty range.
        if (n > 0 && std::all_of(vbPairTrimmed.begin(), vbPairTrimmed.end(), [](bool b) { return b; })) {
            KxuErrorLog::ErrorPush(NAME, INVALID_GEOMETRY, "Invalid Geometry Creation", __FILE__, __LINE__);
            return INVALID_GEOMETRY;
        }

        // New edges are remembered by id and not by pointer, because faces are divided between
        // here and the stitching that uses them.
        std::vector<int32_t> viNewEdgeId;
        for (KtpExtendingFace& z : dzExFace) {
            // What the trim created is found by comparison: edges a, b, c, d before and a, b, e, f
            // after give e and f as new. Edges that disappeared are not listed.
            const std::vector<AX_ELEMENT*> vpzBefore = st_SortedEdgesOf(z.GetFace());
            if (z.ExecTrim() > 0)
                AX_RAISE("KtuExtendingFace::ExecTrim");
            const std::vector<AX_ELEMENT*> vpzAfter = st_SortedEdgesOf(z.GetFace());
            std::vector<AX_ELEMENT*> vpzNew;
            std::set_difference(vpzAfter.begin(), vpzAfter.end(), vpzBefore.begin(), vpzBefore.end(),
                                std::back_inserter(vpzNew));
            for (AX_ELEMENT* pz : vpzNew)
                viNewEdgeId.push_back(st_GetElemIndex(pz));
        }

        // Deleted here and not left to the cleaner, so that the division, stitching and healing
        // below run without the helper attributes.
        for (KtpExtendingFace& z : dzExFace)
            z.DeleteTrimInfoAttr();
        for (KtpIntTryPos& z : vzTry)
            z.DeleteAttr();

        // Has to come before the FFI edges of the target copies are cleared below, since the
        // attribute is built from them. A null attribute is an error even if the call reports
        // success, because the later steps depend on it.
        AX_ELEMENT* pzTAttr = nullptr;
        if (ax_CreateTConnectionEdgesFromFFIEdges(nTarget, vpzTarget.data(), &pzTAttr) != 0 || pzTAttr == nullptr)
            AX_RAISE("ax_CreateTConnectionEdgesFromFFIEdges");

        // The targets are copies here. They are separated at their vertices and lose their FFI
        // edges, so they reach the division below without those marks.
        if (zOpt.m_fModifyTargetFace == 0) {
            const int rc = st_SeparateVertex(nTarget, vpzTarget.data());
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "st_SeparateVertex");
            for (AX_ELEMENT* pz : vpzTarget)
                ax_ClearFaceFFIEdge(pz);
        }
        st_DivideFacesByFFIEdges(static_cast<int>(vpzExFace.size()), vpzExFace.data());
        st_DivideFacesByFFIEdges(nTarget, vpzTarget.data());

        // Uses the ids gathered during the trim together with the T-connection attribute. A
        // failure is logged and leaves the side edges to the healing as they are.
        if (zOpt.m_fStitchSideEdge != 0) {
            const int rc = st_StitchSideEdges(adTol, pzBody, viNewEdgeId, pzTAttr);
            if (rc != 0)
                ax_ErrorClearHere(NAME, rc, "st_StitchSideEdges");
        }
        // Runs last because it needs the divided and stitched faces. A failure is logged and the
        // call still returns 0, with the connection as the earlier steps left it.
        const int rcHeal = sp_HealAroundTConnectionEdges(
            pzTAttr, 1, 1, zOpt.m_fDivideSelfIntFace, 1, zOpt.m_fMergeFaceAroundTConnection, zOpt.m_fConnectTanCrv, 0,
            zOpt.m_fRemoveFilletWorkEdge, zOpt.m_fTrimFaceSurface, zOpt.m_nKeepVertex, zOpt.m_apzKeepVertex);
        if (rcHeal != 0)
            ax_ErrorClearHere(NAME, rcHeal, "sp_HealAroundTConnectionEdges");

        if (bDump) {
            int nElem = 0;
            AX_ELEMENT** apzElem = nullptr;
            if (ax_GetAttrAllElements(pzTAttr, &nElem, &apzElem) != 0)
                AX_RAISE("ax_GetAttrAllElements");
            const std::vector<AX_ELEMENT*> vpzTEdge = st_Take(nElem, apzElem);
            // Without T-connection edges there is nothing to show, so such a run has an input dump
            // and no output dump.
            if (!vpzTEdge.empty()) {
                std::vector<AX_ELEMENT*> vpzAll;
                for (AX_ELEMENT* pzEdge : vpzTEdge) {
                    int nF = 0;
                    AX_ELEMENT** apzF = nullptr;
                    if (ax_GetEdgeAllFace(pzEdge, &nF, &apzF) == 0) {
                        const std::vector<AX_ELEMENT*> v = st_Take(nF, apzF);
                        // The faces are gathered edge by edge, so a face with two T-connection
                        // edges appears twice in the list.
                        vpzAll.insert(vpzAll.end(), v.begin(), v.end());
                    }
                }
                st_WriteDump("ExtendFaceToShell_output_%ld.qox", iDump, vpzAll, vpzTEdge);
            }
        }
        // The attribute stays in the model and the caller receives a pointer to it. A caller that
        // passes null leaves it there unreported.
        if (ppzTConnectionAttr != nullptr)
            *ppzTConnectionAttr = pzTAttr;
        return 0;
    });
}

// Takes the options as single arguments, for callers that do not fill in the structure themselves.
int sp_ExtendFaceToShell3(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace, int nFace1in,
                          AX_ELEMENT* const* apzFace1in, double dExtendDistance, int fExtendTargetSurface,
                          int fModifyTargetFace, int fAddFFIEdgeToExtendingFace, int fDivideSelfIntFace,
                          int fOpenEndAtFreeEdge, int fSingleTrimMode, int fAppendRibRoot,
                          int fMergeFaceAroundTConnection, int fConnectTanCrv, int fStitchSideEdge,
                          int fRemoveFilletWorkEdge, int fTrimFaceSurface, int fExtendAllDirection,
                          int fKeepNewIsoEdge, int fMode, NW_CURVE* pzNbcRefStt, NW_CURVE* pzNbcRefEnd,
                          int* piNoIntersection, AX_ELEMENT** ppzTConnectionAttr)
{
    return KXU_GUARD_RC("sp_ExtendFaceToShell3", 99, [&] {
        // The values are matched to the members by position, so their order must follow the
        // declaration of the structure. Many neighbours are plain int flags, and swapping two of
        // them would compile without complaint. The last three have no argument here; the closing
        // null means that no vertices are named to be kept.
        const SP_EXTEND_FACE_TO_SHELL_OPTION zOpt = {dExtendDistance,
                                                     fExtendTargetSurface,
                                                     fModifyTargetFace,
                                                     fAddFFIEdgeToExtendingFace,
                                                     fDivideSelfIntFace,
                                                     fOpenEndAtFreeEdge,
                                                     fSingleTrimMode,
                                                     fAppendRibRoot,
                                                     fMergeFaceAroundTConnection,
                                                     fConnectTanCrv,
                                                     fStitchSideEdge,
                                                     fRemoveFilletWorkEdge,
                                                     fTrimFaceSurface,
                                                     fExtendAllDirection,
                                                     fKeepNewIsoEdge,
                                                     fMode,
                                                     pzNbcRefStt,
                                                     pzNbcRefEnd,
                                                     1,
                                                     0,
                                                     nullptr};
        return sp_ExtendFaceToShell4(nEdge, apzEdge, apzFace, nFace1in, apzFace1in, zOpt, piNoIntersection,
                                     ppzTConnectionAttr);
    });
}

// The full operation, with mode 3 for extending and trimming. It also fixes growing the target
// surfaces, merging faces around the T-connection, connecting tangent curves and trimming the face
// surface to on, and leaves single trim mode, rib roots and extension in all directions off. No
// edge faces or reference curves are passed.
int sp_ExtendFaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                         double dExtendDistance, int fModifyTargetFace, int fAddFFIEdgeToExtendingFace,
                         int fDivideSelfIntFace, int fOpenEndAtFreeEdge, int fStitchSideEdge,
                         int fRemoveFilletWorkEdge, int fKeepNewIsoEdge, int* piNoIntersection,
                         AX_ELEMENT** ppzTConnectionAttr)
{
    return sp_ExtendFaceToShell3(nEdge, apzEdge, nullptr, nFace1in, apzFace1in, dExtendDistance, 1,
                                 fModifyTargetFace, fAddFFIEdgeToExtendingFace, fDivideSelfIntFace, fOpenEndAtFreeEdge,
                                 0, 0, 1, 1, fStitchSideEdge, fRemoveFilletWorkEdge, 1, 0, fKeepNewIsoEdge, 3, nullptr,
                                 nullptr, piNoIntersection, ppzTConnectionAttr);
}

// Mode 1 enlarges the surfaces of the extending faces and cuts nothing. The target faces are
// measured through temporary copies, because modifying them is switched off. The zeros belong to
// the trimming stage, which this mode does not reach, and the null outputs fit a run that creates
// no T-connection.
int sp_OnlyExtendSurfaceToShell(int nEdge, AX_ELEMENT* const* apzEdge, int nFace1in, AX_ELEMENT* const* apzFace1in,
                                double dExtendDistance, int fExtendTargetSurface, int fAppendRibRoot,
                                int fExtendAllDirection)
{
    return sp_ExtendFaceToShell3(nEdge, apzEdge, nullptr, nFace1in, apzFace1in, dExtendDistance,
                                 fExtendTargetSurface, 0, 0, 0, 0, 0, fAppendRibRoot, 0, 0, 0, 0, 0,
                                 fExtendAllDirection, 0, 1, nullptr, nullptr, nullptr, nullptr);
}
