/*
 * Finds where the faces on both sides of a fillet, chamfer or bridge face meet and stores the
 * result as body edges or as intersection curve attributes. A feature attribute is reduced to one
 * pair of uv curves per side. These are grown into face groups, their surfaces extended, and the
 * groups traced into geometry records that are checked before they are passed on. Two entry
 * functions use the records: one chains edges through vertices, the other chains attributes
 * through connectors, so record order matters in both. Surfaces are changed during the
 * calculation, so the attribute path saves them first and puts them back afterwards.
 */
#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"

#include "vuq_simplify/fillet_intersection/sp_CalcWidthOfNbf.h"
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_CreateBranchIntCrvs.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntCrvAttr.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_intersection/st_IsIgnorableIntersectionCurve.h"
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntersectionEdgesFromRecords.h"
#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"
#include "vuq_simplify/fillet_intersection/st_ExtendNeighborFaceOfFilletInEndDirection.h"
#include "vuq_simplify/fillet_intersection/st_ExtendRelatedSurfaceEnough.h"
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"
#include "vuq_simplify/fillet_intersection/sp_GetEffectiveUvcOnSide.h"
#include "vuq_simplify/fillet_intersection/st_VerifyIntersectionGeometry.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double ST_PI = 3.14159265358979323846;

// Records of one computation, destroyed on every way out unless handed on.
struct RecordScope {
    // Count and array go to the destroy call as a pair. Whoever hands the records on must
    // therefore clear both, as the pair calculation does at its end.
    int n = 0;
    SP_INTERSECTION_GEOMETRY* a = nullptr;
    ~RecordScope() { sp_DestroyIntersectionGeometryArray(n, &a); }
};

// The one group of each side, freed on every way out.
struct GroupScope {
    // Exactly one group struct is allocated per side, which is why the destructor passes a fixed
    // count of 1.
    SP_RELATED_FACE_GROUP* a = nullptr;
    ~GroupScope() { sp_FreeRelatedFaceGroupArray(1, &a); }
};

// An ax_calloc array taken over.
template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    // A null array or a count of zero or less gives an empty vector, because both ends of the
    // range are then the same pointer. The entries are copied before the array is freed; if they
    // are pointers, the elements behind them are left alone.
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

// Traces the intersection for one pair of uv curves per side, in the order group, extend, trace,
// verify. Records and face ids reach the caller only on success; until then the scopes own them
// and the outputs stay empty. A return of -1 means the tracer gave -1 or type 2, and it is passed
// back without an error being raised here. Success with zero records is possible, so the caller
// has to test the count.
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
    // The face id vector is optional. Without it nothing is allocated, and the extension step
    // receives a null vector.
    if (ppzFaceIds != nullptr)
        *ppzFaceIds = nullptr;
    const int iKind = pzInfo->iKind;
    const bool bBridge = iKind == SP_FEATURE_KIND_BRIDGE;
    // The side arrays are passed on for modification, so whatever uses them below has to come
    // after this call. A bridge skips the step, and the requested order then has no effect on it
    // here.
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
        // An empty group ends the calculation here; the bridge branch below reads entry 0 of both
        // groups without testing the counts again.
        if (azGroup[k].a->nCount <= 0)
            return ax_Fail(acName, 1, "no uv curve on a side");
    }
    // Only the second side is reversed. The extension, the tracing and the bridge's choice of
    // first curves all work on the result, so this step must stay ahead of them.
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
        // The smaller of the tangent length and the measured width is doubled. With radius 5, an
        // angle of 90 degrees and W = 7.5, the tangent term is 2 * 5 * tan(45) = 10, so W wins and
        // the extension is 15. Close to pi the tangent term becomes huge and W decides.
        dExtension = 2.0 * std::min(2.0 * pzInfo->dRadius * std::tan(A / 2.0), W);
    } else {
        if (st_DeterminExtensionLengthFromDistanceOfFirstCurves(adTol, azGroup[0].a->apzUvc[0],
                                                                azGroup[1].a->apzUvc[0], &dExtension) != 0)
            return ax_Fail(acName, 31, "st_DeterminExtensionLengthFromDistanceOfFirstCurves");
        // A bridge has no radius or angle to work from, so the distance between the first curves
        // sets the length, with a floor of 4.0: a determined length of 1.5 becomes 4.0, while 10
        // stays 10.
        dExtension = std::max(dExtension, 4.0);
    }
    QVector* pzFaceIds = nullptr;
    // The scope holds the address of the local pointer, not its value. It therefore sees a vector
    // created later, and setting the local to null at the end is enough to keep the vector alive
    // for the caller.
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
    // Both sides have to be extended before the tracing. A failure here is fatal, unlike in the
    // end direction step below, where it is only a warning.
    for (int k = 0; k < 2; ++k)
        if (st_ExtendRelatedSurfaceEnough(adTol, dDistTol, iKind, azGroup[k].a, dExtension, pzFaceIds) != 0)
            return ax_Fail(acName, 21, "st_ExtendRelatedSurfaceEnough");
    // Fillets alone get this second extension, once for each end of each side. It is a best
    // effort: if it fails, the tracing still runs on the surfaces as they are.
    if (iKind == SP_FEATURE_KIND_FILLET) {
        for (int k = 0; k < 2; ++k)
            for (int iEnd = 0; iEnd < 2; ++iEnd)
                if (st_ExtendNeighborFaceOfFilletInEndDirection(adTol, iEnd, aapzSide[k][iEnd]) != 0)
                    ax_Warn(acName, 21, "st_ExtendNeighborFaceOfFilletInEndDirection");
    }
    // The type goes in with the caller's value and is written back before the return code is
    // looked at, so the caller also sees it when the function returns -1 or an error.
    int iType = *piType;
    RecordScope zGeom;
    const int iTraced = st_CalculateIntersectionCurves(adTol, dDistTol, dAngleTol, pzInfo->dAngle, pzInfo->iCircularDir,
                                                       pzInfo, 1, azGroup[0].a, 1, azGroup[1].a, dExtension, iKind,
                                                       &iType, &zGeom.n, &zGeom.a);
    *piType = iType;
    // This is an outcome rather than an error. Records already traced are dropped by their scope,
    // and the caller's count stays 0.
    if (iTraced == -1 || iType == 2)
        return -1;
    if (iTraced != 0)
        return ax_Fail(acName, 22, "st_CalculateIntersectionCurves");
    // The flag starts as valid, so an empty result passes unchecked. A verification that itself
    // returns an error is only warned about; the flag alone decides whether the curves are
    // rejected.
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
    // Ownership has moved to the caller. If the scope kept the array, its destructor would destroy
    // the records just handed out.
    zGeom.n = 0;
    zGeom.a = nullptr;
    if (ppzFaceIds != nullptr) {
        *ppzFaceIds = pzFaceIds;
        pzFaceIds = nullptr;
    }
    return 0;
}

// Turns a feature attribute into the description and the two uv curve pairs that the pair
// calculation needs, then runs it. Any nonzero result of that calculation, its quiet -1 included,
// is raised as an error here. The caller owns the records it receives and has to destroy them.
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
    // These defaults stay in place for whatever the attribute does not supply. A bridge changes
    // only the kind, so its face remains null and its radius and angle remain negative.
    SP_RECOGNIZED_FEATURE_INFO zInfo{SP_FEATURE_KIND_FILLET, nullptr, -1, -1.0, -1.0};
    int iAttrType = 0;
    if (ax_GetAttrType(pzFeatureAttr, &iAttrType) != 0)
        return ax_Fail(acName, 1, "ax_GetAttrType");
    AX_ELEMENT* apzSide[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    AX_ELEMENT* pzTempLoop = nullptr;
    // The side curves of a bridge come from the same call as this temporary loop. The scope
    // therefore has to outlive the pair calculation, and it removes the loop on success and
    // failure alike.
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
            // A chamfer is flat, so it is described as an arc whose length is the chamfer width
            // and whose angle is the tolerance, converted from degrees. A width of 2 with a
            // tolerance of 0.5 degrees gives 2 / 0.008727, a radius of about 229. With so large a
            // radius the tangent term of the extension is usually the larger one, and the measured
            // width decides.
            zInfo.dRadius = adWidth[1] / (dAngleTol * ST_PI / 180.0);
            zInfo.dAngle = adAngle[1] + adAngle[3];
        }
        if (iRead != 0)
            return ax_Fail(acName, 12, iAttrType == SP_ATTR_FILLET_FACE ? "sp_GetInfoFilletFaceAttr"
                                                                        : "sp_GetInfoChamferFaceAttr2");
        // The counts are numbers of pairs, each holding the first and last uv curve of a range, so
        // 3 pairs mean 6 pointers. The arrays are taken over only after the read has succeeded.
        const std::vector<AX_ELEMENT*> av[2] = {TakeArray(2 * anPair[0], aapzPair[0]),
                                                TakeArray(2 * anPair[1], aapzPair[1])};
        for (int k = 0; k < 2; ++k) {
            // Reduces the pairs of a side to the single pair in apzSide[k] on which the rest of
            // the calculation runs.
            const int iRc = sp_GetEffectiveUvcOnSide(adTol, dDistTol, dAngleTol, zInfo.iKind, anPair[k], av[k].data(),
                                                     zInfo.iCircularDir, apzSide[k]);
            // A negative code means the side has no usable uv curve. The error is recorded, but
            // the function returns a plain 13 whatever ax_Fail gives back, so this case keeps a
            // fixed code.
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
    // Set before the calculation, so the caller knows the face even when no intersection is found.
    if (ppzFace != nullptr)
        *ppzFace = zInfo.pzFace;
    const int iRc = st_CalculateIntersectionGeometry4OneUvcArrayPair(adTol, dDistTol, dTol0, dAngleTol, &zInfo,
                                                                     apzSide[0], apzSide[1], iOrderRequest, piType,
                                                                     pnGeom, papzGeom, ppzFaceIds);
    if (iRc != 0)
        return ax_Fail(acName, 21, "st_CalculateIntersectionGeometry4OneUvcArrayPair");
    return 0;
}

// Builds one edge per record and joins consecutive edges through a shared vertex. ppzVertex is
// both input and output: it brings in the vertex to start from, or null, and leaves with the end
// vertex of the last edge. Edges are appended as they are made, so after a failure the list still
// holds those finished before it.
int st_CreateIntersectionEdgesFromRecords(const double adTol[3], double dTol0, AX_ELEMENT* pzFilletFace,
                                          AX_ELEMENT* pzFace, int iOrderRequest, int nGeom,
                                          SP_INTERSECTION_GEOMETRY* azGeom, AX_ELEMENT** ppzVertex,
                                          std::vector<AX_ELEMENT*>* pvEdge)
{
    static const char* const acName = "sp_CreateIntersectionCurve4FilletFace";
    // A reference to the caller's pointer, so every change of the current vertex, including a
    // reset to null, is visible to the caller on any return.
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
            // A vertex is shared only if the curve starts within dTol0 of it, the limit included.
            // With a tolerance of 0.01, a start 0.005 away reuses the vertex, while one 0.02 away
            // gets its own and the chain is broken there.
            bNew = Dist(adV, adStart) > dTol0;
        }
        if (bNew) {
            if (g.pzTrimmedCurve == nullptr ||
                gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
                return ax_Fail(acName, 31, "gm_GetNbcTerminals");
            // Ids must be unique, so the new vertex takes the highest id in use plus one. The
            // maximum is asked for again each time because edges made in between may have added
            // vertices.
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
        // The vertex is found again by id before it is taken back: deleting
        // an edge takes a vertex it alone used with it.
        int32_t iVertexId = -1;
        // The id is read while the pointer is certain to be valid. It stays -1 for a reused
        // vertex, which marks it as not ours to delete.
        if (bNew && ax_getidx(pzVertex, &iVertexId) != 0)
            iVertexId = -1;
        // Deletes the vertex only if its id still leads to the same element, since it may have
        // gone with the edge. A failed lookup is harmless, so the errors it leaves are cleared.
        // The current vertex becomes null even if it was a reused one, which makes the next curve
        // create its own; after a degenerate last curve the caller gets null as end vertex.
        auto fnDropNewVertex = [&] {
            AX_ELEMENT* pzLeft = nullptr;
            if (iVertexId >= 0 && ax_ckvxid(iVertexId, &pzLeft) == 0 && pzLeft == pzVertex)
                ax_delvtx(&pzLeft);
            erClear();
            pzVertex = nullptr;
        };
        // The cleanup has to run before the failure is raised, because it clears errors and would
        // otherwise wipe out this one.
        if (st_CreateEdgeOnIntCrv(adTol, g.pzTrimmedCurve, &bDegenerate, pzVertex, &pzEnd, &pzEdge, &iEdgeId) != 0) {
            fnDropNewVertex();
            return ax_Fail(acName, 41, "st_CreateEdgeOnIntCrv");
        }
        if (bDegenerate) {
            // A short curve gives no edge; the next curve starts afresh, and
            // a vertex made for this curve alone would stay loose.
            if (ax_deledg(&pzEdge) != 0)
                return ax_Fail(acName, 42, "ax_deledg");
            fnDropNewVertex();
            continue;
        }
        g.pzIntersectionEdge = pzEdge;
        g.iIntersectionEdgeId = iEdgeId;
        int iCircularDir = -1;
        AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, &iCircularDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, apzEndEdge) != 0)
            return ax_Fail(acName, 45, "sp_GetInfoFilletFaceAttr");
        // Tells whether the two end edges trade places. Order 1 never swaps, -1 does so regardless
        // of direction, and for any other value such as 0 the swap depends on the fillet's
        // circular direction being 0.
        const bool bSwapped = iOrderRequest != 1 && (iOrderRequest == -1 || iCircularDir == 0);
        // Only the two ends of the chain touch the fillet's end edges. With three records the
        // first is marked with {first, null}, the last with {null, second} and the middle one not
        // at all; a single record gets both.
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
        // The end of this edge is the candidate start of the next one; the distance test at the
        // top of the loop decides whether it is really shared.
        pzVertex = pzEnd;
    }
    return 0;
}

// Creates the edges for one fillet or chamfer face, starting at pzStartVertex if the first curve
// begins there. The edge array is allocated for the caller, who has to free it. It may be filled
// even when an error is returned, so the count has to be read in both cases.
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
        // Only type 1 can be turned into edges. An empty result of that type is reported
        // separately with 254, so that the two cases can be told apart.
        if (iType != 1)
            return ax_Fail(acName, -1, "Unsupported intersection type");
        if (zGeom.n == 0)
            return ax_Fail(acName, 254, "No intersection calculated");
        // Works on a local copy, so the caller's end vertex is set only when the whole chain has
        // succeeded.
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

namespace {

// The saved neighbour surfaces, freed when the operation ends (the map owns
// its copies).
struct SurfaceMapScope {
    SP_FACE_SURFACE_MAP m;
};

// Whether the current connector goes on into the first curve.
int st_DecideConnectorReuse(const double adTol[3], double dDistTol, double dAngleTol, double dTol8,
                            const SP_INTERSECTION_GEOMETRY& g, mox::KxmAttribute* pzCon, const double adP[3],
                            bool* pbReuse, bool* pbCheckJunk, double* pdS, double* pdH)
{
    static const char* const acName = "sp_CreateIntCrv4FilletFace";
    // T is the gap at which the connector counts as lying on the curve start. It is five times
    // wider if either side uses a surface of nonzero kind, then lowered to M where M lies between
    // adTol[1] and T. With dDistTol 0.1 and such a surface T is 0.5; a dTol8 of 0.5 gives M = 0.3,
    // so T ends at 0.3. A dTol8 of 1.0 gives 0.6 and leaves T at 0.5.
    double T = dDistTol;
    if (g.azSide[0].iSurfaceKind != 0 || g.azSide[1].iSurfaceKind != 0)
        T *= 5.0;
    const double M = dTol8 * 0.6;
    if (adTol[1] < M && M < T)
        T = M;
    double adK[3];
    if (sp_GetFilletIntCrvConnectorInfo(pzCon, adK, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 30, "sp_GetFilletIntCrvConnectorInfo");
    const double S = Dist(adK, adP);
    double D = 0.0;
    // An angle that cannot be measured counts as 0, that is as fully aligned, so it never prevents
    // a reuse.
    if (st_CheckAngularDifferenceBetweenTrunk(adTol, pzCon, g.pzTrimmedCurve, &D, nullptr) != 0)
        D = 0.0;
    int bShort = 0, iPrecise = 0;
    double H = 0.0;
    if (gm_IsShortCurve(adTol, adTol[2], g.pzTrimmedCurve, 1, 0.0, 0.0, &bShort, &H, &iPrecise) != 0)
        return ax_Fail(acName, 31, "gm_IsShortCurve");
    const double dDeg = ST_PI / 180.0;
    // A gap within T is always accepted. A wider one needs a gap of at most 5 and an angle of at
    // most 30 degrees, must be small against H or almost straight, and must not meet a short curve
    // on surfaces of nonzero kind. For S = 2, H = 0.5 and 20 degrees the limit 10 * H is 5, so the
    // connector is reused if both kinds are 0; at 40 degrees it is not.
    const bool bOwnSurfaces = g.azSide[0].iSurfaceKind == 0 && g.azSide[1].iSurfaceKind == 0;
    *pbReuse = S <= T || (D <= 30.0 * dDeg && (S <= 10.0 * H || D <= dAngleTol * dDeg) && S <= 5.0 &&
                          (bOwnSurfaces || !bShort));
    // An angle over 90 degrees can get here only through the T test, as the other way stops at 30.
    // The curve then turns back on itself, and it is refused if it is small against the gap: S =
    // 0.2 and H = 0.25 fail because 1.5 * 0.2 is 0.3.
    if (*pbReuse && D > 90.0 * dDeg && H < 1.5 * S)
        return ax_Fail(acName, 33, "Illegal intersection curve created");
    *pbCheckJunk = !*pbReuse && 1.5 * S > H;
    *pdS = S;
    *pdH = H;
    return 0;
}

// The adjacent surface of one side of a new curve, and the neighbour face
// given back its saved surface when the side used another one.
int st_AttachSideSurface(mox::KxmAttribute* pzIntCrv, const SP_INTERSECTION_SIDE& zSide,
                         const SP_FACE_SURFACE_MAP& mSaved)
{
    static const char* const acName = "sp_CreateIntCrv4FilletFace";
    AX_ELEMENT* const N = zSide.pzNeighborUvc;
    // The surface is taken from the first source that has one: an adjacent surface already
    // attached to the uv curve, then the one named by the record, then the record's plain surface.
    // Failures in the first case only give a warning and end this side; in the other two they stop
    // the operation.
    mox::KxmAttribute* pzExisting = nullptr;
    if (sp_GetFilletAdjacentSurfaceFromUvc(N, &pzExisting) != 0)
        return ax_Fail(acName, 51, "sp_GetFilletAdjacentSurfaceFromUvc");
    AX_ELEMENT* F = nullptr;
    if (ax_GetUvcFace(N, &F) != 0)
        return ax_Fail(acName, 44, "ax_GetUvcFace");
    AX_ELEMENT* const apzPair[2] = {N, N};
    const int iSurfaceType = zSide.iSurfaceKind != 0 ? 1 : 0;
    if (pzExisting != nullptr) {
        NF_SURFACE* pzCopy = nullptr;
        if (sp_GetFilletAdjacentSurfaceInfo(pzExisting, nullptr, nullptr, nullptr, &pzCopy, nullptr, nullptr,
                                            nullptr) != 0) {
            ax_Warn(acName, 51, "sp_GetFilletAdjacentSurfaceInfo");
            return 0;
        }
        // The info call hands out a surface that has to be released here. The holder does so when
        // the block ends, also after a failed creation.
        const sp_fic::SurfacePtr pzOwn(pzCopy);
        if (sp_CreateFilletAdjacentSurface(pzIntCrv, iSurfaceType, pzCopy, F, apzPair, 1, nullptr) != 0) {
            ax_Warn(acName, 46, "sp_CreateFilletAdjacentSurface");
            return 0;
        }
    } else if (zSide.pzAdjSrf != nullptr) {
        if (sp_AttachIntCrvInfo2FilletAdjacentSurface(zSide.pzAdjSrf, pzIntCrv, apzPair, zSide.pzSurface) != 0)
            return ax_Fail(acName, 45, "sp_AttachIntCrvInfo2FilletAdjacentSurface");
    } else {
        if (sp_CreateFilletAdjacentSurface(pzIntCrv, iSurfaceType, zSide.pzSurface, F, apzPair, 1, nullptr) != 0)
            return ax_Fail(acName, 46, "sp_CreateFilletAdjacentSurface");
    }
    // A nonzero kind means the neighbour face was worked on with another surface. The saved one is
    // put back by face id, and a face without an entry in the map goes through ax_trmsrf instead.
    // A failure is only warned about, as the curve itself is already complete.
    if (zSide.iSurfaceKind != 0) {
        int32_t iId = 0;
        if (ax_getidx(F, &iId) != 0)
            return 0;
        const auto it = mSaved.find(iId);
        const int iRc = it != mSaved.end() ? ax_ReplaceFaceBaseSurface(F, it->second.get()) : ax_trmsrf(F);
        if (iRc != 0)
            ax_Warn(acName, iRc, "ax_ReplaceFaceBaseSurface");
    }
    return 0;
}

} // namespace

// Stores the intersection of a fillet or chamfer face as curve attributes linked by connectors. It
// saves the neighbour surfaces, calculates the records, builds one attribute per record with a
// surface for each side, and adds the branch curves last. A return of -3 means the intersection
// may be ignored and nothing was created. After a later failure, the count tells how many array
// entries are filled.
int sp_CreateIntCrv4FilletFace(const double adTol[3], double dDistTol, double dAngleTol, AX_ELEMENT* pzFilletFace,
                               mox::KxmAttribute* pzStartCon, int iOrderRequest, int* pnIntCrv,
                               mox::KxmAttribute*** papzIntCrv, mox::KxmAttribute** ppzEndCon)
{
    static const char* const acName = "sp_CreateIntCrv4FilletFace";
    if (pnIntCrv == nullptr || papzIntCrv == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnIntCrv = 0;
    *papzIntCrv = nullptr;
    if (ppzEndCon != nullptr)
        *ppzEndCon = nullptr;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double dTol0 = 0.0, dTol8 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(8, &dTol8) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        int anPair[2] = {0, 0};
        AX_ELEMENT** aapzPair[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, nullptr, nullptr, nullptr, nullptr, &anPair[0],
                                     &aapzPair[0], &anPair[1], &aapzPair[1], nullptr) != 0)
            return ax_Fail(acName, 3, "sp_GetInfoFilletFaceAttr");
        const std::vector<AX_ELEMENT*> av[2] = {TakeArray(2 * anPair[0], aapzPair[0]),
                                                TakeArray(2 * anPair[1], aapzPair[1])};
        SurfaceMapScope zSaved;
        // Walks each uv curve range of both sides and saves the surfaces of the faces found. This
        // has to happen before the calculation, which extends those surfaces; the map would
        // otherwise hold the changed ones. Its address travels through the callback's integer
        // argument.
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < anPair[k]; ++i)
                if (ax_DoForRange(av[k][2 * i], av[k][2 * i + 1], AX_LIST_LOOP_UVC, st_StoreFaceNbfMap, 1,
                                  reinterpret_cast<int64_t>(&zSaved.m)) != 0)
                    return ax_Fail(acName, 4, "st_StoreFaceNbfMap");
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
        unsigned char bIgnorable = 0;
        AX_ELEMENT* const* const aapzConstPair[2] = {av[0].data(), av[1].data()};
        // Runs before any connector or attribute exists, so leaving with -3 needs no cleanup in
        // the model. If the check itself fails, the curves are treated as worth keeping.
        if (st_IsIgnorableIntersectionCurve(adTol, anPair, aapzConstPair, zGeom.n, zGeom.a, &bIgnorable) != 0)
            ax_Warn(acName, 99, "st_IsIgnorableIntersectionCurve");
        else if (bIgnorable)
            return -3;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(zGeom.n), sizeof(mox::KxmAttribute*), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 21, "ax_calloc");
        // The array is handed out before it is filled and the count rises with each attribute, so
        // the caller can always reach those already made.
        mox::KxmAttribute** apzOut = static_cast<mox::KxmAttribute**>(pv);
        *papzIntCrv = apzOut;
        mox::KxmAttribute* pzCon = pzStartCon;
        for (int i = 0; i < zGeom.n; ++i) {
            const SP_INTERSECTION_GEOMETRY& g = zGeom.a[i];
            double adP[3], adE[3];
            if (g.pzTrimmedCurve == nullptr ||
                gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adP, adE, nullptr, nullptr) != 0)
                return ax_Fail(acName, 31, "gm_GetNbcTerminals");
            // From the second curve on, the previous end connector is taken over without a
            // distance test. The first curve uses the caller's connector only if the tests below
            // agree; with order 0 they are skipped and a new connector is made.
            bool bReuse = i > 0 && pzCon != nullptr;
            if (i == 0 && pzCon != nullptr && iOrderRequest != 0) {
                bool bCheckJunk = false;
                double S = 0.0, H = 0.0;
                const int iRc = st_DecideConnectorReuse(adTol, dDistTol, dAngleTol, dTol8, g, pzCon, adP, &bReuse,
                                                        &bCheckJunk, &S, &H);
                if (iRc != 0)
                    return iRc;
                unsigned char bJunk = 0;
                // Asked only if the connector was refused and the gap is large against H: with S =
                // 6 and H = 8, 1.5 * 6 is 9, so the curve is examined. A junk curve stops the
                // operation, while a failing check only warns and the curve stays.
                if (bCheckJunk) {
                    if (st_IsJunkTrunkIntCrv(adTol, pzFilletFace, g.pzTrimmedCurve, &bJunk) != 0)
                        ax_Warn(acName, 32, "st_IsJunkTrunkIntCrv");
                    else if (bJunk)
                        return ax_Fail(acName, 32, "Illegal intersection curve created");
                }
            }
            // The new connector sits at the start point of the trimmed curve. The chain continues
            // from it, and the caller's connector is left as it was.
            if (!bReuse) {
                pzCon = nullptr;
                if (sp_CreateFilletIntCrvConnector(reinterpret_cast<AX_ELEMENT*>(pzBody), adP, nullptr, &pzCon) != 0 ||
                    pzCon == nullptr)
                    return ax_Fail(acName, 33, "sp_CreateFilletIntCrvConnector");
            }
            NW_CURVE* pzBase = nullptr;
            double t0 = 0.0, t1 = 0.0;
            if (st_CalculateBaseIntCrv(adTol, &g, &pzBase, &t0, &t1) != 0)
                return ax_Fail(acName, 41, "st_CalculateBaseIntCrv");
            // The base curve belongs to this loop pass and is released at its end, also on the
            // error returns below.
            const sp_fic::CurvePtr pzBaseOwn(pzBase);
            int bDegenerate = 0;
            mox::KxmAttribute *pzEndCon = nullptr, *pzIntCrv = nullptr;
            if (st_CreateIntCrvAttr(adTol, pzFilletFace, pzBase, t0, t1, &bDegenerate, pzCon, &pzEndCon, &pzIntCrv) !=
                0)
                return ax_Fail(acName, 41, "st_CreateIntCrvAttr");
            // Entered and counted before the side surfaces are attached, so a failure there still
            // leaves this attribute visible to the caller.
            apzOut[i] = pzIntCrv;
            ++*pnIntCrv;
            for (int k = 0; k < 2; ++k) {
                const int iRc = st_AttachSideSurface(pzIntCrv, g.azSide[k], zSaved.m);
                if (iRc != 0)
                    return iRc;
            }
            pzCon = pzEndCon;
        }
        // Needs the finished array, in which entry i belongs to record i, so it can only run once
        // all the records have their attribute.
        if (st_CreateBranchIntCrvs(adTol, dDistTol, pzFilletFace, zGeom.n, zGeom.a, apzOut) != 0)
            return ax_Fail(acName, 22, "st_CreateBranchIntCrvs");
        if (ppzEndCon != nullptr)
            *ppzEndCon = pzCon;
        return 0;
    });
}
