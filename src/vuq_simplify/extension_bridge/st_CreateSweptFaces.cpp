/*
 * Builds a ruled face for each band, linear between its two side curves, then gives the faces that
 * prove flat a plane as their surface. The two stages share only a list of face ids: the first
 * appends an id once its face is complete, the second looks each id up again. A band goes from
 * curves to a common control net, then to a surface, and last to the topology that carries it. A
 * failure in one band or one plane is logged and the others go on.
 */
#include "vuq_simplify/extension_bridge/st_CreateSweptFaces.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/analytic/gm_RecalcNurbsSurfFromAnalytic.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/construction/sfMkSameCrv.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstddef>

namespace {

// Relies on ZB_TOL being laid out as three consecutive doubles in the order of adTol. It is a view
// and not a copy, so it holds only while adTol lives.
const ZB_TOL* st_Zb(const double adTol[3]) { return reinterpret_cast<const ZB_TOL*>(adTol); }

// The shell of the first face of the edge; null for an edge without faces.
AX_ELEMENT* st_ShellOfEdge(AX_ELEMENT* pzEdge)
{
    if (pzEdge == nullptr)
        return nullptr;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    StAxArrayHolder<AX_ELEMENT*> zFaces(apzFace);
    if (nFace == 0 || apzFace == nullptr)
        return nullptr;
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    if (ax_GetFaceRelatedShell(apzFace[0], &nShell, &apzShell) != 0)
        AX_RAISE("ax_GetFaceRelatedShell");
    StAxArrayHolder<AX_ELEMENT*> zShells(apzShell);
    KXU_ASSERT(nShell > 0);
    return apzShell[0];
}

// 0 both hold an edge, 1 only the second, 2 only the first, 3 neither.
int st_SideCode(const vuq::KtpDirectedEdge& a, const vuq::KtpDirectedEdge& b)
{
    const bool bA = a.GetEdge() != nullptr, bB = b.GetEdge() != nullptr;
    return bA && bB ? 0 : bB ? 1 : bA ? 2 : 3;
}

// The curve of a side element running from the end of its bridge side to
// its start, with fewer control points where that can be had.
NW_CURVE* st_SideCurve(const double adTol[3], const vuq::KtpDirectedEdge& zEdge, bool bReverseWhenForward)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(zEdge.GetEdge(), &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    // In the loop edge 0 runs V0 to V1 and edge 2 runs V2 to V3, against each other. With the flag
    // true a forward edge 0 is reversed and gives V1 to V0; with it false a forward edge 2 is
    // copied and gives V2 to V3. Both curves then start at rung 1 and end at rung 3, without which
    // the ruled surface would twist.
    const bool bReverse = bReverseWhenForward ? zEdge.m_iDirection == 1 : zEdge.m_iDirection == -1;
    grh::CurveHolder zCopy;
    if (bReverse) {
        if (nwRevNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr)
            AX_RAISE("nwRevNbs");
    } else if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr) {
        AX_RAISE("nwCpyNbs");
    }
    grh::CurveHolder zThin;
    const int iRc = mcApNb36(adTol, zCopy.p, &zThin.p);
    // Only a positive code is an error. With zero or a negative code and no thinner curve, the
    // plain copy is handed out instead.
    if (iRc > 0)
        AX_RAISE("mcApNb36");
    return zThin.p != nullptr ? zThin.Release() : zCopy.Release();
}

void st_CreateBandFace(const double adTol[3], const BandLikeLoop& zBand, std::vector<int32_t>* pviFace)
{
    grh::CurveHolder azSide[2];
    azSide[0].p = st_SideCurve(adTol, zBand.m_azEdge[0], true);
    azSide[1].p = st_SideCurve(adTol, zBand.m_azEdge[2], false);
    grh::CurveHolder azSame[2];
    // The rows of one control net must agree in order, point count and knots, so the two curves
    // are made alike first. Only azSame[0] is asked for its counts below, and they size the
    // buffers for both.
    if (sfMkSameCrv(st_Zb(adTol), azSide[0].p, azSide[1].p, &azSame[0].p, &azSame[1].p) != 0 ||
        azSame[0].p == nullptr || azSame[1].p == nullptr)
        AX_RAISE("sfMkSameCrv");
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (nwGetInt(azSame[0].p, &iOrder, &nPoint, &nKnot) != 0 || nPoint < 1 || nKnot < 1)
        AX_RAISE("nwGetInt");
    const size_t n = static_cast<size_t>(nPoint);
    KutAutoPtr<double> zKnot(static_cast<size_t>(nKnot));
    KutAutoPtr<double> zKnot1(static_cast<size_t>(nKnot));
    // Two rows of homogeneous points with four doubles each, the row of edge 0 first. For nPoint =
    // 5 that is 40 doubles, and the row of edge 2 starts at offset 20.
    KutAutoPtr<double> zNet(2 * 4 * n);
    if (nwGetDbl(azSame[0].p, zNet.Get(), zKnot.Get()) != 0 || nwGetDbl(azSame[1].p, zNet.Get() + 4 * n, zKnot1.Get()))
        AX_RAISE("nwGetDbl");
    // Order 2 with two points needs 2 + 2 = 4 knots. They make the surface linear across the band,
    // with edge 0 at parameter 0 and edge 2 at parameter 1.
    const double adAcross[4] = {0.0, 0.0, 1.0, 1.0};
    grh::SurfaceHolder zSurface;
    if (nfStNURB(2, iOrder, 2, nPoint, zNet.Get(), adAcross, zKnot.Get(), &zSurface.p) != 0 || zSurface.p == nullptr)
        AX_RAISE("nfStNURB");
    AX_ELEMENT* pzFace = nullptr;
    st_CreateFaceForBandDomain(zBand, zSurface.p, iOrder, nPoint, &pzFace);
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        AX_RAISE("ax_getidx");
    // The id is appended last, so a band that raised earlier leaves no entry.
    pviFace->push_back(iId);
}

} // namespace

void st_CreateSweptFaces(const double adTol[3], const std::vector<BandLikeLoop>& vBand,
                         std::vector<int32_t>* pviSweptBridgeFace)
{
    static const char* const acName = "st_CreateSweptFaces";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pviSweptBridgeFace != 0);
        for (const BandLikeLoop& zBand : vBand) {
            // One band that fails leaves the others to be built.
            try {
                st_CreateBandFace(adTol, zBand, pviSweptBridgeFace);
            } catch (...) {
                ax_ErrorClear(acName, 99, "couldn't create bridge face (band)", __FILE__, __LINE__);
            }
        }
        // Runs over the whole list, so ids the caller had put in before the call are tried as
        // well. An id that cannot be resolved is passed over.
        for (int32_t iId : *pviSweptBridgeFace) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            if (const int iRc = st_ApproximateFaceByPlane(pzFace))
                ax_ErrorClear(acName, iRc, "st_ApproximateFaceByPlane", __FILE__, __LINE__);
        }
    });
}

void st_CreateFaceForBandDomain(const BandLikeLoop& zBand, const NF_SURFACE* pzSurface, int iOrder, int nPoint,
                                AX_ELEMENT** ppzFace)
{
    KXU_GUARD("st_CreateFaceForBandDomain", [&] {
        AX_ELEMENT* const apzChkEdge[2] = {zBand.m_azEdge[0].GetEdge(), zBand.m_azEdge[2].GetEdge()};
        KXU_ASSERT(apzChkEdge[0] || apzChkEdge[1]);
        AX_ELEMENT* const apzShell[2] = {st_ShellOfEdge(apzChkEdge[0]), st_ShellOfEdge(apzChkEdge[1])};
        AX_ELEMENT* pzShell = apzShell[0] != nullptr ? apzShell[0] : apzShell[1];
        if (pzShell == nullptr)
            AX_RAISE("failed to get shell");
        // The new face will touch edges of both shells, so they are merged first. Shell 0 has to
        // be the one that lives on, because pzShell was chosen above and receives the face.
        if (apzShell[0] != nullptr && apzShell[1] != nullptr && apzShell[0] != apzShell[1]) {
            AX_ELEMENT* pzOther = apzShell[1];
            if (ax_MergeShell(1, apzShell[0], &pzOther) != 0)
                AX_RAISE("ax_MergeShell");
        }
        // Opposite boundaries are coded in pairs. The rungs are passed as 3 then 1, so an empty
        // rung 1 gives iCode31 = 2 and an empty rung 3 gives 1.
        const int iCode02 = st_SideCode(zBand.m_azEdge[0], zBand.m_azEdge[2]);
        const int iCode31 = st_SideCode(zBand.m_azEdge[3], zBand.m_azEdge[1]);
        int iId = 0;
        if (ax_mxtsid2(&iId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        // The new id is one above the largest in use, so a maximum of 41 gives 42; face and loop
        // ids are made the same way.
        if (ax_addsrf2(iId + 1, 0, 0, 1, 0, 3, 1, 0, 0, iCode02, iCode31, 0, 0, -1, 3, 2, iOrder, 2, nPoint, nullptr,
                       nullptr, nullptr, pzSurface, &pzTSur) != 0 ||
            pzTSur == nullptr)
            AX_RAISE("ax_addsrf2");
        if (ax_mxfcid2(&iId) != 0)
            AX_RAISE("ax_mxfcid2");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_addfac2(pzShell, pzTSur, iId + 1, 0, 0, 1, 1, 3, -1, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_addfac2");
        if (ax_mxlpid2(&iId) != 0)
            AX_RAISE("ax_mxlpid2");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_addlop2(pzFace, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_addlop2");
        // Boundary number for each band edge. Edges 0 and 2 lie on the first and second row of the
        // net and take 3 and 4; rung 1 joins the starts of the two curves and rung 3 their ends,
        // and they take 1 and 2. The table therefore depends on the curve directions chosen in
        // st_SideCurve.
        static const int aiBoundary[4] = {3, 1, 4, 2};
        for (int i = 0; i < 4; ++i) {
            AX_ELEMENT* const pzEdge = zBand.m_azEdge[i].GetEdge();
            // A merged rung has no edge and gets no UV curve, so the loop then has one curve less.
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_adduv2(pzTSur, pzEdge, nullptr, zBand.m_azEdge[i].m_iDirection, aiBoundary[i], -1, -1, -1, nullptr,
                          nullptr, &pzUvc) != 0 ||
                pzUvc == nullptr)
                AX_RAISE("ax_adduv2");
            if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                AX_RAISE("ax_atlpuv2");
        }
        *ppzFace = pzFace;
    });
}

int st_ApproximateFaceByPlane(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ApproximateFaceByPlane";
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        grh::SurfaceHolder zBackup;
        // This copy outlives the replacement below and puts the old shape back when the UV curves
        // cannot be recomputed.
        if (nfCpyNbf(pzSurface, &zBackup.p) != 0 || zBackup.p == nullptr)
            AX_RAISE("nfCpyNbf");
        int bPlane = 0;
        NF_PLANE* pzPlane = nullptr;
        // Failing to decide is treated like not being a plane: the errors are cleared and 0 is
        // returned with the face unchanged. A plane may have been handed out even so, and it is
        // freed.
        if (nfApNfPl(st_Zb(adTol), dTol0, pzSurface, &bPlane, &pzPlane) != 0) {
            void* pv = pzPlane;
            nfFreGeo(&pv);
            erClear();
            return 0;
        }
        if (bPlane == 0 || pzPlane == nullptr) {
            void* pv = pzPlane;
            nfFreGeo(&pv);
            return 0;
        }
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzSurfElem = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurfElem) != 0 || pzSurfElem == nullptr)
            AX_RAISE("ax_GetTSurSurface");
        // The surface is changed on a copy, so that a failure leaves the
        // face as it was.
        grh::SurfaceHolder zWork;
        if (nfCpyNbf(pzSurface, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("nfCpyNbf");
        if (ac_SetNbfType(zWork.p, 1) != 0) {
            void* pv = pzPlane;
            nfFreGeo(&pv);
            AX_RAISE("ac_SetNbfType");
        }
        // When this call fails the plane is still freed here; once it succeeds the plane is left
        // to zWork.
        if (ac_UpdateNbfAnalytic(zWork.p, pzPlane) != 0) {
            void* pv = pzPlane;
            nfFreGeo(&pv);
            AX_RAISE("ac_UpdateNbfAnalytic");
        }
        grh::SurfaceHolder zPlaneNet;
        if (gm_RecalcNurbsSurfFromAnalytic2(adTol, zWork.p, &zPlaneNet.p) != 0 || zPlaneNet.p == nullptr)
            AX_RAISE("gm_RecalcNurbsSurfFromAnalytic2");
        // pzSurface is not used after this, which is why the flip below asks the face for its
        // surface again.
        if (ax_ReplaceSurfaceGeometry(pzSurfElem, zPlaneNet.p) != 0)
            AX_RAISE("ax_ReplaceSurfaceGeometry");
        if (const int iRc = ax_stfcpu(pzFace)) {
            ax_ErrorClear(acName, 99, "ax_stfcpu", __FILE__, __LINE__);
            (void)iRc;
            // Puts back the old geometry together with UV curves that match it. Once that works
            // the face simply stays as it was and 0 is returned; only a failed restore raises.
            if (ax_ReplaceSurfaceGeometry(pzSurfElem, zBackup.p) != 0 || ax_stfcpu(pzFace) != 0)
                AX_RAISE("ax_ReplaceSurfaceGeometry");
            return 0;
        }
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        double dArea = 0.0;
        if (ax_cllpar(4, pzLoop, &dArea) != 0)
            AX_RAISE("ax_cllpar");
        // A negative signed area means that the loop runs clockwise in the UV plane of the new
        // surface. Swapping the two rows of the net mirrors one parameter, u to 1 - u, which turns
        // the sign while the plane in space stays the same.
        if (dArea < 0.0) {
            NF_SURFACE* pzNow = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNow) != 0 || pzNow == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            double adNet[16], adKnotU[4], adKnotV[4];
            int32_t iOrderU = 0, iOrderV = 0, nU = 0, nV = 0, nKnotU = 0, nKnotV = 0;
            // The counts are tested before nfGetDbl runs, since || stops at the first true
            // condition; the buffers hold just 4 points of 4 doubles and 4 knots per direction.
            if (nfGetInt(pzNow, &iOrderU, &iOrderV, &nU, &nV, &nKnotU, &nKnotV) != 0 || nU * nV != 4 ||
                nKnotU > 4 || nKnotV > 4 || nfGetDbl(pzNow, adNet, adKnotU, adKnotV) != 0)
                AX_RAISE("nfGetDbl");
            // Points 0, 1 change places with 2, 3; the weights stay.
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 3; ++k)
                    std::swap(adNet[4 * i + k], adNet[4 * (i + 2) + k]);
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            grh::SurfaceHolder zFlipped;
            if (nfStNURB(2, 2, 2, 2, adNet, adKnot, adKnot, &zFlipped.p) != 0 || zFlipped.p == nullptr)
                AX_RAISE("nfStNURB");
            if (ax_ReplaceSurfaceGeometry(pzSurfElem, zFlipped.p) != 0)
                AX_RAISE("ax_ReplaceSurfaceGeometry");
            // A changed surface gets its UV curves anew.
            if (ax_stfcpu(pzFace) != 0)
                AX_RAISE("ax_stfcpu");
        }
        return 0;
    });
}
