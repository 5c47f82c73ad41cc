#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"

#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntCrvAttr.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntersectionEdgesFromRecords.h"
#include "vuq_simplify/fillet_intersection/st_DeterminExtensionLengthFromDistanceOfFirstCurves.h"
#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"
#include "vuq_simplify/fillet_intersection/st_GetRelatedFaces.h"
#include "vuq_simplify/fillet_intersection/st_ModifyOrder4CalcIntersection.h"
#include "vuq_simplify/fillet_intersection/st_ReversePartArrayData.h"
#include "vuq_simplify/fillet_intersection/st_VerifyIntersectionGeometry.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/fillet_recognition/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double ST_PI = 3.14159265358979323846;

// Records of one computation, destroyed on every way out unless handed on.
struct RecordScope {
    int n = 0;
    SP_INTERSECTION_GEOMETRY* a = nullptr;
    ~RecordScope() { sp_DestroyIntersectionGeometryArray(n, &a); }
};

// The one group of each side, freed on every way out.
struct GroupScope {
    SP_RELATED_FACE_GROUP* a = nullptr;
    ~GroupScope() { sp_FreeRelatedFaceGroupArray(1, &a); }
};

// An ax_calloc array taken over.
template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

int st_CalculateIntersectionGeometry4OneUvcArrayPair(const double adTol[3], double dDistTol, double dTol0,
                                                     double dAngleTol, const SP_RECOGNIZED_FEATURE_INFO* pzInfo,
                                                     AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2],
                                                     int iOrderRequest, int* piType, int* pnGeom,
                                                     SP_INTERSECTION_GEOMETRY** papzGeom, QVector** ppzFaceIds)
{
    static const char* const acName = "st_CalculateIntersectionGeometry4OneUvcArrayPair";
    if (adTol == nullptr || pzInfo == nullptr || piType == nullptr || pnGeom == nullptr || papzGeom == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnGeom = 0;
    *papzGeom = nullptr;
    if (ppzFaceIds != nullptr)
        *ppzFaceIds = nullptr;
    const int iKind = pzInfo->iKind;
    const bool bBridge = iKind == SP_FEATURE_KIND_BRIDGE;
    if (!bBridge && st_ModifyOrder4CalcIntersection(adTol, iKind, pzInfo->iCircularDir, pzInfo->pzFace,
                                                    iOrderRequest, apzSide0, apzSide1) != 0)
        return ax_Fail(acName, 10, "st_ModifyOrder4CalcIntersection");
    GroupScope azGroup[2];
    AX_ELEMENT** aapzSide[2] = {apzSide0, apzSide1};
    for (int k = 0; k < 2; ++k) {
        void* pv = nullptr;
        if (ax_calloc(1, sizeof(SP_RELATED_FACE_GROUP), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 12, "ax_calloc");
        azGroup[k].a = static_cast<SP_RELATED_FACE_GROUP*>(pv);
        if (st_GetRelatedFaces(dTol0, dAngleTol, aapzSide[k][0], aapzSide[k][1], pzInfo->iCircularDir, bBridge ? 0 : 1,
                               azGroup[k].a) != 0)
            return ax_Fail(acName, 13, "st_GetRelatedFaces");
        if (azGroup[k].a->nCount <= 0)
            return ax_Fail(acName, 1, "no uv curve on a side");
    }
    if (st_ReversePartArrayData(1, &azGroup[1].a) != 0)
        return ax_Fail(acName, 14, "st_ReversePartArrayData");
    // How far the side surfaces must reach for their curve to close the gap.
    double dExtension = 0.0;
    if (!bBridge) {
        // tan(A/2) runs away at pi: an angle up to it measures the width.
        const double A = std::min({pzInfo->dAngle, sp_GetFilletLargeAngle(), ST_PI * (1.0 - 1e-9)});
        double W = 0.0;
        if (sp_CalcWidthOfNbf(adTol, pzInfo->pzFace, pzInfo->iCircularDir, &W) != 0)
            return ax_Fail(acName, 15, "sp_CalcWidthOfNbf");
        dExtension = 2.0 * std::min(2.0 * pzInfo->dRadius * std::tan(A / 2.0), W);
    } else {
        if (st_DeterminExtensionLengthFromDistanceOfFirstCurves(adTol, azGroup[0].a->apzUvc[0],
                                                                azGroup[1].a->apzUvc[0], &dExtension) != 0)
            return ax_Fail(acName, 31, "st_DeterminExtensionLengthFromDistanceOfFirstCurves");
        dExtension = std::max(dExtension, 4.0);
    }
    QVector* pzFaceIds = nullptr;
    struct VectorScope {
        QVector** pp;
        ~VectorScope()
        {
            if (pp != nullptr && *pp != nullptr)
                ax_QVectorDelete(pp);
        }
    } zFaceIds{&pzFaceIds};
    if (ppzFaceIds != nullptr && (ax_QVectorNew(&pzFaceIds, 4) != 0 || pzFaceIds == nullptr))
        return ax_Fail(acName, 16, "ax_QVectorNew");
    for (int k = 0; k < 2; ++k)
        if (st_ExtendRelatedSurfaceEnough(adTol, dDistTol, iKind, azGroup[k].a, dExtension, pzFaceIds) != 0)
            return ax_Fail(acName, 21, "st_ExtendRelatedSurfaceEnough");
    if (iKind == SP_FEATURE_KIND_FILLET) {
        for (int k = 0; k < 2; ++k)
            for (int iEnd = 0; iEnd < 2; ++iEnd)
                if (st_ExtendNeighborFaceOfFilletInEndDirection(adTol, iEnd, aapzSide[k][iEnd]) != 0)
                    ax_Warn(acName, 21, "st_ExtendNeighborFaceOfFilletInEndDirection");
    }
    int iType = *piType;
    RecordScope zGeom;
    const int iTraced = st_CalculateIntersectionCurves(adTol, dDistTol, dAngleTol, pzInfo->dAngle, pzInfo->iCircularDir,
                                                       pzInfo, 1, azGroup[0].a, 1, azGroup[1].a, dExtension, iKind,
                                                       &iType, &zGeom.n, &zGeom.a);
    *piType = iType;
    if (iTraced == -1 || iType == 2)
        return -1;
    if (iTraced != 0)
        return ax_Fail(acName, 22, "st_CalculateIntersectionCurves");
    int bValid = 1;
    if (zGeom.n > 0) {
        const int iChecked =
            bBridge ? st_VerifyIntersectionGeometryForBridge(adTol, dDistTol, zGeom.n, zGeom.a, &bValid)
                    : st_VerifyIntersectionGeometry(adTol, dDistTol, iKind, pzInfo->pzFace, zGeom.n, zGeom.a,
                                                    pzInfo->dRadius, pzInfo->dAngle, &bValid);
        if (iChecked != 0)
            ax_Warn(acName, iChecked, bBridge ? "st_VerifyIntersectionGeometryForBridge" : "st_VerifyIntersectionGeometry");
    }
    if (!bValid)
        return ax_Fail(acName, 24, "Intersection curve is far away from the surface");
    *pnGeom = zGeom.n;
    *papzGeom = zGeom.a;
    zGeom.n = 0;
    zGeom.a = nullptr;
    if (ppzFaceIds != nullptr) {
        *ppzFaceIds = pzFaceIds;
        pzFaceIds = nullptr;
    }
    return 0;
}

int sp_CalculateIntersectionGeometry4RecognizedFeature(const double adTol[3], double dDistTol, double dTol0,
                                                       double dAngleTol, AX_ELEMENT* pzFeatureAttr, int iOrderRequest,
                                                       AX_ELEMENT** ppzFace, int* piType, int* pnGeom,
                                                       SP_INTERSECTION_GEOMETRY** papzGeom, QVector** ppzFaceIds)
{
    static const char* const acName = "sp_CalculateIntersectionGeometry4RecognizedFeature";
    if (adTol == nullptr || piType == nullptr || pnGeom == nullptr || papzGeom == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnGeom = 0;
    *papzGeom = nullptr;
    if (ppzFace != nullptr)
        *ppzFace = nullptr;
    if (ppzFaceIds != nullptr)
        *ppzFaceIds = nullptr;
    // The chamfer's radius is divided by it and the traces compare angles
    // with it: a tolerance of no angle is no tolerance.
    if (!(dAngleTol > 0.0))
        return ax_Fail(acName, 3, "invalid angle tolerance");
    SP_RECOGNIZED_FEATURE_INFO zInfo{SP_FEATURE_KIND_FILLET, nullptr, -1, -1.0, -1.0};
    int iAttrType = 0;
    if (ax_GetAttrType(pzFeatureAttr, &iAttrType) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    AX_ELEMENT* apzSide[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    AX_ELEMENT* pzTempLoop = nullptr;
    struct LoopScope {
        AX_ELEMENT** pp;
        ~LoopScope()
        {
            if (*pp != nullptr)
                ax_RemoveTemporaryLoopWithoutSurface(*pp, 0);
        }
    } zLoop{&pzTempLoop};
    if (iAttrType == SP_ATTR_FILLET_FACE || iAttrType == SP_ATTR_CHAMFER_FACE) {
        int anPair[2] = {0, 0};
        AX_ELEMENT** aapzPair[2] = {nullptr, nullptr};
        int iRead = 0;
        if (iAttrType == SP_ATTR_FILLET_FACE) {
            iRead = sp_GetInfoFilletFaceAttr(pzFeatureAttr, &zInfo.pzFace, &zInfo.iCircularDir, nullptr, &zInfo.dRadius,
                                             &zInfo.dAngle, &anPair[0], &aapzPair[0], &anPair[1], &aapzPair[1],
                                             nullptr);
        } else {
            zInfo.iKind = SP_FEATURE_KIND_CHAMFER;
            double adWidth[2] = {0, 0}, adAngle[4] = {0, 0, 0, 0}, adLeg[4] = {0, 0, 0, 0};
            iRead = sp_GetInfoChamferFaceAttr2(pzFeatureAttr, &zInfo.pzFace, &zInfo.iCircularDir, adWidth, adAngle,
                                               adLeg, &anPair[0], &aapzPair[0], &anPair[1], &aapzPair[1], nullptr,
                                               nullptr);
            zInfo.dRadius = adWidth[1] / (dAngleTol * ST_PI / 180.0);
            zInfo.dAngle = adAngle[1] + adAngle[3];
        }
        if (iRead != 0)
            return ax_Fail(acName, 12, iAttrType == SP_ATTR_FILLET_FACE ? "sp_GetInfoFilletFaceAttr"
                                                                        : "sp_GetInfoChamferFaceAttr2");
        const std::vector<AX_ELEMENT*> av[2] = {TakeArray(2 * anPair[0], aapzPair[0]),
                                                TakeArray(2 * anPair[1], aapzPair[1])};
        for (int k = 0; k < 2; ++k) {
            const int iRc = sp_GetEffectiveUvcOnSide(adTol, dDistTol, dAngleTol, zInfo.iKind, anPair[k], av[k].data(),
                                                     zInfo.iCircularDir, apzSide[k]);
            if (iRc < 0) {
                (void)ax_Fail(acName, 13, "no effective uv curve");
                return 13;
            }
            if (iRc != 0)
                return ax_Fail(acName, 13, "sp_GetEffectiveUvcOnSide");
        }
    } else if (iAttrType == SP_ATTR_BRIDGE_FACE) {
        zInfo.iKind = SP_FEATURE_KIND_BRIDGE;
        if (sp_CreateBridgeFaceAttrTempLoop(pzFeatureAttr, &pzTempLoop, apzSide[0], apzSide[1]) != 0)
            return ax_Fail(acName, 11, "sp_CreateBridgeFaceAttrTempLoop");
    } else {
        return ax_Fail(acName, 2, "invalid attribute type");
    }
    if (ppzFace != nullptr)
        *ppzFace = zInfo.pzFace;
    const int iRc = st_CalculateIntersectionGeometry4OneUvcArrayPair(adTol, dDistTol, dTol0, dAngleTol, &zInfo,
                                                                     apzSide[0], apzSide[1], iOrderRequest, piType,
                                                                     pnGeom, papzGeom, ppzFaceIds);
    if (iRc != 0)
        return ax_Fail(acName, 21, "st_CalculateIntersectionGeometry4OneUvcArrayPair");
    return 0;
}

int st_CreateIntersectionEdgesFromRecords(const double adTol[3], double dTol0, AX_ELEMENT* pzFilletFace,
                                          AX_ELEMENT* pzFace, int iOrderRequest, int nGeom,
                                          SP_INTERSECTION_GEOMETRY* azGeom, AX_ELEMENT** ppzVertex,
                                          std::vector<AX_ELEMENT*>* pvEdge)
{
    static const char* const acName = "sp_CreateIntersectionCurve4FilletFace";
    AX_ELEMENT*& pzVertex = *ppzVertex;
    for (int i = 0; i < nGeom; ++i) {
        SP_INTERSECTION_GEOMETRY& g = azGeom[i];
        double adStart[3], adEnd[3];
        bool bNew = pzVertex == nullptr;
        if (!bNew) {
            double adV[3];
            if (ax_GetVertexGeometry(pzVertex, adV) != 0)
                return ax_Fail(acName, 22, "ax_GetVertexGeometry");
            if (g.pzTrimmedCurve == nullptr ||
                gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                return ax_Fail(acName, 23, "gm_GetNbcTerminals");
            bNew = Dist(adV, adStart) > dTol0;
        }
        if (bNew) {
            if (g.pzTrimmedCurve == nullptr ||
                gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                return ax_Fail(acName, 31, "gm_GetNbcTerminals");
            int iMax = 0;
            if (ax_mxvxid2(&iMax) != 0)
                return ax_Fail(acName, 32, "ax_mxvxid2");
            pzVertex = nullptr;
            if (ax_addvtx(iMax + 1, 0, 0, 0, 0, -1, adStart, &pzVertex) != 0 || pzVertex == nullptr)
                return ax_Fail(acName, 33, "ax_addvtx");
        }
        int bDegenerate = g.bDegenerateStart;
        AX_ELEMENT *pzEnd = nullptr, *pzEdge = nullptr;
        int iEdgeId = 0;
        if (st_CreateEdgeOnIntCrv(adTol, g.pzTrimmedCurve, &bDegenerate, pzVertex, &pzEnd, &pzEdge, &iEdgeId) != 0)
            return ax_Fail(acName, 41, "st_CreateEdgeOnIntCrv");
        if (bDegenerate) {
            // A short curve gives no edge; the next curve starts afresh.
            if (ax_deledg(&pzEdge) != 0)
                return ax_Fail(acName, 42, "ax_deledg");
            // A vertex made for this curve alone would stay loose.
            if (bNew)
                ax_delvtx(&pzVertex);
            pzVertex = nullptr;
            continue;
        }
        g.pzIntersectionEdge = pzEdge;
        g.iIntersectionEdgeId = iEdgeId;
        int iCircularDir = -1;
        AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, &iCircularDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, apzEndEdge) != 0)
            return ax_Fail(acName, 45, "sp_GetInfoFilletFaceAttr");
        const bool bSwapped = iOrderRequest != 1 && (iOrderRequest == -1 || iCircularDir == 0);
        if (i == 0 || i == nGeom - 1) {
            AX_ELEMENT* apzSideFace[2] = {nullptr, nullptr};
            for (int k = 0; k < 2; ++k)
                if (ax_GetUvcFace(g.azSide[k].pzNeighborUvc, &apzSideFace[k]) != 0)
                    return ax_Fail(acName, 44, "ax_GetUvcFace");
            AX_ELEMENT* apzPair[2] = {bSwapped ? apzEndEdge[1] : apzEndEdge[0],
                                      bSwapped ? apzEndEdge[0] : apzEndEdge[1]};
            if (i != 0)
                apzPair[0] = nullptr;
            if (i != nGeom - 1)
                apzPair[1] = nullptr;
            if (sp_MarkFilletFaceIntersectionEdge(pzEdge, pzFace, apzSideFace, apzPair) != 0)
                return ax_Fail(acName, 43, "sp_MarkFilletFaceIntersectionEdge");
        }
        pvEdge->push_back(pzEdge);
        pzVertex = pzEnd;
    }
    return 0;
}

int sp_CreateIntersectionCurve4FilletFace(const double adTol[3], double dDistTol, double dAngleTol,
                                          AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzStartVertex, int iOrderRequest,
                                          int* pnEdge, AX_ELEMENT*** papzEdge, AX_ELEMENT** ppzEndVertex)
{
    static const char* const acName = "sp_CreateIntersectionCurve4FilletFace";
    if (pnEdge == nullptr || papzEdge == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *papzEdge = nullptr;
    if (ppzEndVertex != nullptr)
        *ppzEndVertex = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        AX_ELEMENT* pzFace = nullptr;
        int iType = 0;
        RecordScope zGeom;
        if (sp_CalculateIntersectionGeometry4RecognizedFeature(adTol, dDistTol, dTol0, dAngleTol, pzFilletFace,
                                                               iOrderRequest, &pzFace, &iType, &zGeom.n, &zGeom.a,
                                                               nullptr) != 0)
            return ax_Fail(acName, 11, "sp_CalculateIntersectionGeometry4RecognizedFeature");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 12, "ax_GetElementBody");
        if (iType != 1)
            return ax_Fail(acName, -1, "Unsupported intersection type");
        if (zGeom.n == 0)
            return ax_Fail(acName, 254, "No intersection calculated");
        AX_ELEMENT* pzVertex = pzStartVertex;
        std::vector<AX_ELEMENT*> vpzEdge;
        const int iRc = st_CreateIntersectionEdgesFromRecords(adTol, dTol0, pzFilletFace, pzFace, iOrderRequest,
                                                              zGeom.n, zGeom.a, &pzVertex, &vpzEdge);
        // The edges made stay in the body; they are handed out also after a
        // failure, so that the caller can account for them.
        if (!vpzEdge.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 21, "ax_calloc");
            std::copy(vpzEdge.begin(), vpzEdge.end(), static_cast<AX_ELEMENT**>(pv));
            *papzEdge = static_cast<AX_ELEMENT**>(pv);
            *pnEdge = static_cast<int>(vpzEdge.size());
        }
        if (iRc != 0)
            return iRc;
        if (ppzEndVertex != nullptr)
            *ppzEndVertex = pzVertex;
        return 0;
    });
}
