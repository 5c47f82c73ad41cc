#include "vuq_topology/face_extension/temporary_loop/ax_SimplifyUvcOnSameFaceBy1Edge.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

const char* const NAME = "ax_SimplifyUvcOnSameFaceBy1Edge";

AX_ELEMENT* st_Face(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    if (ax_GetUvcFace(pzUvc, &p) != 0)
        KTP_RAISE(11, "ax_GetUvcFace");
    return p;
}

// The first other use of the uv-curve's edge, after it in the edge's
// order, that belongs to a face; null when there is none.
AX_ELEMENT* st_FindPairUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = pzUvc;
    for (;;) {
        if (ax_GetUvcNextInEdge(p, &p) != 0 || p == nullptr)
            KTP_RAISE(11, "st_FindPairUvc");
        if (p == pzUvc)
            return nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(p, &pzFace) == 0 && pzFace != nullptr)
            return p;
    }
}

std::vector<AX_ELEMENT*> st_Run(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetAllUvcBetween2Uvc(pzFirst, pzLast, &n, &ap) != 0)
        KTP_RAISE(23, "ax_GetAllUvcBetween2Uvc");
    std::vector<AX_ELEMENT*> v(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The run from pzFirst to pzLast of one loop replaced by a uv-curve of the
// new edge (none without one) with the given sense, made before the run is
// deleted so that the loop never empties.
void st_ReplaceTrimmingEdgeByNewEdge(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_ELEMENT* pzNewEdge, int iSense,
                                     int iCode)
{
    const std::vector<AX_ELEMENT*> vRun = st_Run(pzFirst, pzLast);
    if (pzNewEdge != nullptr) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetUvcTSur(pzFirst, &pzTSur) != 0 || pzTSur == nullptr)
            KTP_RAISE(iCode, "ax_GetUvcTSur");
        AX_ELEMENT* pzNew = nullptr;
        if (ax_adduv2(pzTSur, pzNewEdge, nullptr, iSense, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
            pzNew == nullptr)
            KTP_RAISE(iCode, "ax_adduv2");
        if (ax_InsertAfterUvc(pzLast, pzNew) != 0) {
            if (ax_deluvc(1, pzNew) != 0)
                ax_ErrorClearHere(NAME, iCode, "ax_deluvc");
            KTP_RAISE(iCode, "ax_InsertUvcAfter");
        }
    }
    for (AX_ELEMENT* pzUvc : vRun)
        if (ax_deluvc(1, pzUvc) != 0)
            KTP_RAISE(iCode, "ax_deluvc");
}

} // namespace

int ax_SimplifyUvcOnSameFaceBy1Edge(const double adTole[3], AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pbChanged,
                                    AX_ELEMENT** ppzNewEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pbChanged == nullptr)
            KTP_RAISE(1, "NULL pointer");
        *pbChanged = 0;
        if (ppzNewEdge != nullptr)
            *ppzNewEdge = nullptr;
        AX_ELEMENT* pzFace1 = st_Face(pzFirst);
        AX_ELEMENT* pzPairFirst = st_FindPairUvc(pzFirst);
        AX_ELEMENT* pzFace2 = pzPairFirst != nullptr ? st_Face(pzPairFirst) : nullptr;
        // Every uv-curve on face 1 with, for a shared run, its partner on
        // face 2.
        auto related = [&](AX_ELEMENT* pzUvc, AX_ELEMENT** ppzPair) {
            if (st_Face(pzUvc) != pzFace1)
                return false;
            if (pzFace2 == nullptr)
                return true;
            *ppzPair = st_FindPairUvc(pzUvc);
            return *ppzPair != nullptr && st_Face(*ppzPair) == pzFace2;
        };
        AX_ELEMENT* pzPairLast = nullptr;
        if (!related(pzLast, &pzPairLast)) {
            ax_ErrorPushHere(NAME, -1, "Related to different face");
            return -1;
        }
        const std::vector<AX_ELEMENT*> vRun = st_Run(pzFirst, pzLast);
        for (AX_ELEMENT* pzUvc : vRun) {
            AX_ELEMENT* pzPair = nullptr;
            if (!related(pzUvc, &pzPair)) {
                ax_ErrorPushHere(NAME, -2, "Related to different face");
                return -2;
            }
        }
        int nLoop = 0;
        if (ax_GetFaceAllLoop(pzFace1, &nLoop, nullptr) != 0)
            KTP_RAISE(13, "ax_GetFaceAllLoop");
        NF_SURFACE* pzSurface1 = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace1, &pzSurface1) != 0 || pzSurface1 == nullptr)
            KTP_RAISE(14, "ax_GetFaceSurfGeometryPtr");
        double dTol0 = 0, dShort = 0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(5, &dShort) != 0)
            KTP_RAISE(15, "ax_GetTolByIndex");
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTole, dTol0, pzSurface1, &iU, &iV) != 0)
            KTP_RAISE(16, "gm_CheckNbfOpnCls");
        if (nLoop > 1 || iU == 1 || iU == 2 || iV == 1 || iV == 2)
            return AX_NOT_AVAILABLE(NAME);
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        double P0[3], P1[3];
        if (ax_GetUvcInfoInLoop(pzFirst, nullptr, nullptr, &pzStart, nullptr, P0, nullptr) != 0 ||
            ax_GetUvcInfoInLoop(pzLast, nullptr, nullptr, nullptr, &pzEnd, nullptr, P1) != 0)
            KTP_RAISE(13, "st_CreateLineNbc");
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        grh::CurveHolder zLine, zCurve;
        if (nwCvLnNb(&zTol, 0, P0, P1, &zLine.p) != 0 || zLine.p == nullptr)
            KTP_RAISE(13, "st_CreateLineNbc");
        double t0 = 0, t1 = 0;
        int bShort = 0;
        if (gm_GetCurveParamRange(zLine.p, &t0, &t1) != 0 ||
            gm_IsShortCurve(adTole, dShort, zLine.p, 1, t0, t1, &bShort, nullptr, nullptr) != 0)
            KTP_RAISE(21, "gm_IsShortCurve");
        if (!bShort) {
            if (pzFace2 == nullptr) {
                if (gm_ProjectCrvOntoSrf(adTole, zLine.p, pzSurface1, nullptr, &zCurve.p) != 0 || zCurve.p == nullptr)
                    KTP_RAISE(21, "gm_ProjectCrvOntoSrf");
            } else {
                NF_SURFACE* pzSurface2 = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzFace2, &pzSurface2) != 0 || pzSurface2 == nullptr)
                    KTP_RAISE(21, "ax_GetFaceSurfGeometryPtr");
                grh::SurfaceHolder zNew1, zNew2;
                if (int_ReCalcInt2Srf(adTole, zLine.p, pzSurface1, pzSurface2, nullptr, nullptr, &zCurve.p, &zNew1.p,
                                      &zNew2.p) != 0 ||
                    zCurve.p == nullptr)
                    KTP_RAISE(21, "int_ReCalcInt2Srf");
            }
        }
        AX_ELEMENT* pzNewEdge = nullptr;
        if (zCurve.p == nullptr) {
            if (pzStart != pzEnd && ax_mrgvtx(pzStart, &pzEnd) != 0)
                KTP_RAISE(22, "ax_mrgvtx");
        } else {
            int iMax = 0;
            if (ax_mxegid2(&iMax) != 0)
                KTP_RAISE(22, "ax_mxegid2");
            AX_ELEMENT* pzCurveElement = nullptr;
            if (ax_crecrv(0, 1, 0, -1, 0, 0, 0, zCurve.p, &pzCurveElement) != 0 || pzCurveElement == nullptr)
                KTP_RAISE(22, "ax_crecrv");
            if (ax_creedg(iMax + 1, pzCurveElement, &pzNewEdge) != 0 || pzNewEdge == nullptr) {
                if (ax_delcrv(&pzCurveElement) != 0)
                    ax_ErrorClearHere(NAME, 22, "ax_delcrv");
                KTP_RAISE(22, "pzNewEdge");
            }
            if (ax_AttachVertexToEdge(pzNewEdge, pzStart, pzEnd) != 0) {
                if (ax_deledg(&pzNewEdge) != 0)
                    ax_ErrorClearHere(NAME, 22, "ax_deledg");
                KTP_RAISE(22, "ax_AttachVertexToEdge");
            }
        }
        int iSense = 1;
        if (pzFace2 != nullptr) {
            int d1 = 0, d2 = 0;
            if (ax_getdir(pzFirst, &d1) != 0 || ax_getdir(pzPairFirst, &d2) != 0)
                KTP_RAISE(11, "ax_getdir");
            iSense = d1 == d2 ? 1 : -1;
        }
        st_ReplaceTrimmingEdgeByNewEdge(pzFirst, pzLast, pzNewEdge, 1, 23);
        if (pzFace2 != nullptr) {
            if (iSense == 1)
                st_ReplaceTrimmingEdgeByNewEdge(pzPairFirst, pzPairLast, pzNewEdge, 1, 24);
            else
                st_ReplaceTrimmingEdgeByNewEdge(pzPairLast, pzPairFirst, pzNewEdge, -1, 25);
        }
        if (ppzNewEdge != nullptr)
            *ppzNewEdge = pzNewEdge;
        *pbChanged = 1;
        return 0;
    });
}
