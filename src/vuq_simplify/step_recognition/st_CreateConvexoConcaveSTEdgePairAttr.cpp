/*
 * Stores accepted convex-concave STEdge pairs as attributes on the body and reads them back.
 * Creation walks the uv-curve pairs of one record, maps each to its two STEdges and writes one
 * attribute per pair that passes, measuring again wherever the STEdges are not the record's main
 * ones. The readers go from an attribute to its STEdges and measures, or from an element back to
 * the attributes that refer to it. All of them depend on the same property keys, so writer and
 * readers must change together.
 */
#include "vuq_simplify/step_recognition/st_CreateConvexoConcaveSTEdgePairAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_SbrepTypes.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/step_recognition/sp_HandleOppositeUvcPairAttr.h"
#include "vuq_simplify/step_recognition/st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace {

using Util = vuq::KsbSbrepAccessorUtil;

// The two STEdge keys work in both directions: the reader follows them to the STEdges, and the
// lookup by element searches for parents under them.
const char* const KEY_CONVEX = "$StepConvexSTEdge";
const char* const KEY_CONCAVE = "$StepConcaveSTEdge";
// Holds the width measured across the wall between the two uv curves, which is the wall's height
// as seen from the step.
const char* const KEY_HEIGHT = "$StepMaxWallHeight";
const char* const KEY_LOC[2] = {"$StepMaxWallHeightLoc0", "$StepMaxWallHeightLoc1"};

const double PI = 3.14159265358979323846;

// The smart pointer ends with this function and the plain pointer handed back owns nothing, so use
// it only while the attribute element exists.
mox::KxmAttribute* st_Qox3(AX_ELEMENT* pzAttr)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    AX_CHECK(!pz.IsNull());
    return pz.Get();
}

// One attribute, its references first so that nothing half-made stays.
void st_CreateOne(const char* acName, AX_ELEMENT* pzOwner, int iId, AX_ELEMENT* pzConvex, AX_ELEMENT* pzConcave,
                  double dHeight, const double aadLoc[2][3])
{
    spbridge::NewAttribute zNew(acName);
    if (ax_CreateAttribute(iId, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR, pzOwner, &zNew.pzAttr) != 0 ||
        zNew.pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    mox::KxmAttribute* const pzQox3 = st_Qox3(zNew.pzAttr);
    Util::SetSbrepChild(pzQox3, KEY_CONVEX, Util::GetQox3Attribute(pzConvex, AX_STEDGE));
    Util::SetSbrepChild(pzQox3, KEY_CONCAVE, Util::GetQox3Attribute(pzConcave, AX_STEDGE));
    pzQox3->SetFloatingPointProperty(mox::KxmPropertyKey(KEY_HEIGHT), dHeight);
    for (int i = 0; i < 2; ++i)
        pzQox3->SetFloatingPoint3Property(mox::KxmPropertyKey(KEY_LOC[i]), aadLoc[i],
                                          mox::KxmEnumPropertyType(KEL_PROPTYPE_FLOATING_POINT_3));
    // Must stay the last step: until here the holder is still in charge of the attribute, so a
    // raise while setting a property doesn't leave it on the body.
    zNew.Release();
}

// Null for a uv curve that has no STEdge in the map; the creation loop skips such a pair instead
// of failing.
AX_ELEMENT* st_LookUp(const st_Uvc2STEdgeMap& zMap, AX_ELEMENT* pzUvc)
{
    const auto it = zMap.find(pzUvc);
    return it == zMap.end() ? nullptr : it->second;
}

} // namespace

// Returns 0 even if every pair was skipped, so the code doesn't tell whether an attribute was
// made. Each attribute is finished before the next pair is looked at, and those already made stay
// if a later pair raises.
int st_CreateConvexoConcaveSTEdgePairAttr(const st_STEdgePairInfo& zInfo, AX_ELEMENT* pzWallSFace,
                                          const st_Uvc2STEdgeMap& zUvc2STEdge, double dHeightLimit,
                                          double dAngleTol)
{
    static const char* const acName = "st_CreateConvexoConcaveSTEdgePairAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(zInfo.pzConvexSTEdge && zInfo.pzConcaveSTEdge && pzWallSFace);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(zInfo.pzConvexSTEdge, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
        int iMaxId = 0;
        // The highest id is read once and counted up in the loop. From 41 the new attributes get
        // 42, 43 and so on, and skipped pairs use no number. Nothing else may add attributes to
        // this body in between.
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        // The tolerance is in radians here. A negative one selects PI / 9, which is 20 degrees;
        // zero is a real tolerance and demands exact right angles.
        const double dAngleLimit = dAngleTol >= 0.0 ? dAngleTol : PI / 9.0;
        for (AX_ELEMENT* pzPair : zInfo.vpzPairs) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            if (sp_GetInfoOppositeUvcPairAttr(pzPair, &apzUvc[0], &apzUvc[1]) != 0)
                AX_RAISE("sp_GetInfoOppositeUvcPairAttr");
            // Side 0 of a pair is the convex one by the rule of the records, so the order of the
            // two uv curves decides which key each STEdge is stored under.
            AX_ELEMENT* const pzConvex = st_LookUp(zUvc2STEdge, apzUvc[0]);
            AX_ELEMENT* const pzConcave = st_LookUp(zUvc2STEdge, apzUvc[1]);
            if (pzConvex == nullptr || pzConcave == nullptr || !st_IsSTEdge4SharpEdge(pzConvex) ||
                !st_IsSTEdge4SharpEdge(pzConcave))
                continue;
            double dWidth = zInfo.dWidth;
            double aadLoc[2][3];
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 3; ++k)
                    aadLoc[i][k] = zInfo.aadLoc[i][k];
            // The record's width and locations belong to its main STEdges. A pair on any other
            // STEdge has to be measured and judged for itself, or it would be stored with values
            // from elsewhere on the wall.
            if (pzConvex != zInfo.pzConvexSTEdge || pzConcave != zInfo.pzConcaveSTEdge) {
                const int iWidth = sp_CalcOppositeUvcPairMaxWidth(pzPair, dHeightLimit, &dWidth, aadLoc, nullptr);
                // A negative code means this pair has no usable width and only it is passed over;
                // a positive one is a failure and ends the whole call.
                if (iWidth < 0)
                    continue;
                if (iWidth > 0)
                    AX_RAISE("sp_CalcOppositeUvcPairMaxWidth");
                double adAngle[2] = {0.0, 0.0};
                double dBetween = 0.0;
                const int iAngle = st_CalcAngleBetweenWallAndAdjacentFaces(pzPair, pzWallSFace, aadLoc, adAngle,
                                                                           &dBetween);
                if (iAngle < 0)
                    continue; // a degenerate normal: no angle to judge
                if (iAngle > 0)
                    AX_RAISE("st_CalcAngleBetweenWallAndAdjacentFaces");
                // Both neighbours must stand near square to the wall. With the 20-degree limit, 75
                // and 100 degrees pass, while 65 on either side is 25 off and drops the pair.
                if (std::fabs(adAngle[0] - PI / 2.0) > dAngleLimit || std::fabs(adAngle[1] - PI / 2.0) > dAngleLimit)
                    continue;
            }
            st_CreateOne(acName, pzOwner, ++iMaxId, pzConvex, pzConcave, dWidth, aadLoc);
        }
        return 0;
    });
}

// Any output pointer may be null and is then left out. Returns -1 when a requested STEdge is no
// longer referenced, and 99 when the attribute has the wrong type or lacks a requested value.
int st_GetInfoConvexoConcaveSTEdgePairAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzConvexSTEdge,
                                           AX_ELEMENT** ppzConcaveSTEdge, double* pdMaxWidth,
                                           double aadMaxWidthLoc[2][3])
{
    return KXU_GUARD_RC("st_GetInfoConvexoConcaveSTEdgePairAttr", 99, [&] {
        AX_CHECK(pzAttr != nullptr);
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            AX_RAISE("ax_GetAttrType");
        if (iType != AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR)
            AX_RAISE("Illegal attribute type!");
        AX_ELEMENT** const appzOut[2] = {ppzConvexSTEdge, ppzConcaveSTEdge};
        const char* const acKey[2] = {KEY_CONVEX, KEY_CONCAVE};
        for (int i = 0; i < 2; ++i) {
            if (appzOut[i] == nullptr)
                continue;
            AX_ELEMENT* const pzSTEdge = Util::GetSbrepChild(pzAttr, acKey[i], AX_STEDGE);
            // The outputs are filled in turn, so after -1 for the concave STEdge the convex one
            // may already be written. Use them only after a return of 0.
            if (pzSTEdge == nullptr)
                return -1;
            *appzOut[i] = pzSTEdge;
        }
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzAttr);
        if (pdMaxWidth != nullptr && !pzQox3->GetFloatingPointProperty(mox::KxmPropertyKey(KEY_HEIGHT), pdMaxWidth))
            AX_RAISE("GetFloatingPointProperty( $StepMaxWallHeight )");
        if (aadMaxWidthLoc != nullptr)
            for (int i = 0; i < 2; ++i)
                if (!pzQox3->GetFloatingPoint3Property(mox::KxmPropertyKey(KEY_LOC[i]), aadMaxWidthLoc[i]))
                    AX_RAISE("GetFloatingPoint3Property( $StepMaxWallHeightLoc )");
        return 0;
    });
}

// Finds the attributes that name the element as their convex or concave STEdge. Pass null for the
// array to get the count alone.
int st_GetRelatedConvexoConcaveSTEdgePairAttr(AX_ELEMENT* pzElement, int* piNumPairAttr, AX_ELEMENT*** papzPairAttr)
{
    return KXU_GUARD_RC("st_GetRelatedConvexoConcaveSTEdgePairAttr", 99, [&] {
        AX_CHECK(piNumPairAttr != nullptr);
        AX_CHECK(pzElement != nullptr);
        *piNumPairAttr = 0;
        if (papzPairAttr != nullptr)
            *papzPairAttr = nullptr;
        // An attribute that refers to the element under both keys would be found twice; the set
        // lets only the first find into the list, which keeps the order of finding.
        st_ElementIdSet zSeen;
        std::vector<AX_ELEMENT*> vpzAttr;
        for (const char* acKey : {KEY_CONVEX, KEY_CONCAVE}) {
            int n = 0;
            StAxArrayHolder<AX_ELEMENT*> z;
            Util::GetSbrepAllParent(pzElement, acKey, AX_SP_CONVEXO_CONCAVE_STEDGE_PAIR, &n, &z.p);
            for (int i = 0; i < n && z.p != nullptr; ++i)
                if (zSeen.insert(z.p[i]).second)
                    vpzAttr.push_back(z.p[i]);
        }
        *piNumPairAttr = static_cast<int>(vpzAttr.size());
        // With no attributes the array stays null and the count 0. Otherwise the caller gets a new
        // array from ax_calloc and has to free it; the attributes in it still belong to the body.
        if (papzPairAttr != nullptr && !vpzAttr.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzAttr.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            AX_ELEMENT** const apz = static_cast<AX_ELEMENT**>(pv);
            for (size_t i = 0; i < vpzAttr.size(); ++i)
                apz[i] = vpzAttr[i];
            *papzPairAttr = apz;
        }
        return 0;
    });
}
