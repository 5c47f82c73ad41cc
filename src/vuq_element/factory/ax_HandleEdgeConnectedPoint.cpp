#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const char* const s_acPointKey = "$connected-point";

struct st_Point {
    double ad[3];
};

// The edge's record, null without one.
mox::KxmSmartPtr<mox::KxmAttribute> st_RecordOf(AX_ELEMENT* pzEdge)
{
    AX_CHECK(pzEdge != 0);
    st_ElementArray zAttr;
    if (ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_EDGE_CONNECTED_POINT, zAttr.Count(), zAttr.Out()) != 0)
        AX_RAISE("ax_GetElmRelatedAttribute");
    const int nAttr = zAttr.Size();
    if (nAttr == 0)
        return mox::KxmSmartPtr<mox::KxmAttribute>();
    AX_CHECK(nAttr == 1);
    mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(zAttr[0]);
    AX_CHECK(!pz.IsNull());
    return pz;
}

std::vector<st_Point> st_ReadPoints(AX_ELEMENT* pzEdge)
{
    std::vector<st_Point> v;
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_RecordOf(pzEdge);
    if (pz.IsNull())
        return v;
    double* ad = nullptr;
    int32_t n = 0;
    if (pz->GetFloatingPointArrayProperty(mox::KxmPropertyKey(s_acPointKey), &ad, &n) && ad != nullptr) {
        for (int32_t i = 0; i + 2 < n; i += 3)
            v.push_back({{ad[i], ad[i + 1], ad[i + 2]}});
    }
    MogFreeMemory(&ad);
    return v;
}

void st_WritePoints(AX_ELEMENT* pzEdge, const std::vector<st_Point>& v)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pz = st_RecordOf(pzEdge);
    const mox::KxmPropertyKey zKey(s_acPointKey);
    if (pz.IsNull()) {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pzKxmEdge =
            vuq::st_BrepOrRaise<mox::KxmBrepEdge>(pzEdge, "VuqQox2ToKxmBrep");
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzKxmEdge->GetElementOwner();
        if (pzOwner.IsNull())
            AX_RAISE("GetElementOwner");
        pz = pzOwner->CreateAttribute();
        if (pz.IsNull())
            AX_RAISE("CreateAttribute");
        pz->SetAttributeType(AX_ATTR_TYPE_EDGE_CONNECTED_POINT);
        pz->InsertElementProperty("$RelElem", mox::KxmSmartPtr<mox::KxmElement>(pzKxmEdge.Get()));
    } else {
        pz->OnRemovePropertyForVuqInternalUse(zKey);
    }
    std::vector<double> vd;
    for (const st_Point& p : v)
        vd.insert(vd.end(), p.ad, p.ad + 3);
    const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_3D_COORD_ARRAY);
    pz->SetFloatingPointArrayProperty(zKey, vd.empty() ? nullptr : vd.data(), static_cast<int32_t>(vd.size()), &eType);
}

void st_Clear(AX_ELEMENT* pzEdge)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = st_RecordOf(pzEdge);
    if (!pz.IsNull())
        pz->DeleteElement();
}

// An ax_calloc copy of n doubles, null for none.
double* st_HandOut(const double* ad, size_t n)
{
    if (n == 0)
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(double), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    std::memcpy(pv, ad, n * sizeof(double));
    return static_cast<double*>(pv);
}

struct st_ParamPoint {
    st_Point p;
    double t;
};

// The points that project onto the edge's curve, ordered by parameter.
std::vector<st_ParamPoint> st_SortAlongCurve(AX_ELEMENT* pzEdge, const std::vector<st_Point>& v)
{
    std::vector<st_ParamPoint> vOut;
    if (v.empty())
        return vOut;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    bool bHaveStart = false;
    double tPrev = 0;
    for (const st_Point& p : v) {
        double adFoot[3];
        double t = 0, dDist = 0;
        int iEnd = 0;
        // The first point has no start value; each further one starts where
        // the one before it was found.
        const int iRc = !bHaveStart ? nwCvPrp0(pzCurve, p.ad, adFoot, &t, &dDist, &iEnd)
                                    : nwCvPrp1(pzCurve, p.ad, tPrev, adFoot, &t, &dDist, &iEnd);
        if (iRc != 0 && iRc != -1)
            continue;
        vOut.push_back({p, t});
        bHaveStart = true;
        tPrev = t;
    }
    std::stable_sort(vOut.begin(), vOut.end(),
                     [](const st_ParamPoint& a, const st_ParamPoint& b) { return a.t < b.t; });
    return vOut;
}

} // namespace

int ax_SetEdgeConnectedPoint(AX_ELEMENT* pzEdge, int nPoint, const double* adPoint)
{
    return KXU_GUARD_RC("ax_SetEdgeConnectedPoint", 99, [&] {
        AX_CHECK(adPoint != 0);
        AX_CHECK(nPoint >= 0);
        std::vector<st_Point> v;
        for (int i = 0; i < nPoint; ++i)
            v.push_back({{adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]}});
        st_WritePoints(pzEdge, v);
        return 0;
    });
}

int ax_GetEdgeConnectedPoint(AX_ELEMENT* pzEdge, int* pnPoint, double** padPoint)
{
    return KXU_GUARD_RC("ax_GetEdgeConnectedPoint", 99, [&] {
        AX_CHECK(pnPoint != 0);
        AX_CHECK(padPoint != 0);
        *pnPoint = 0;
        *padPoint = nullptr;
        const std::vector<st_Point> v = st_ReadPoints(pzEdge);
        *padPoint = st_HandOut(v.empty() ? nullptr : v.front().ad, 3 * v.size());
        *pnPoint = static_cast<int>(v.size());
        return 0;
    });
}

int ax_ClearEdgeConnectedPoint(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("ax_ClearEdgeConnectedPoint", 99, [&] {
        st_Clear(pzEdge);
        return 0;
    });
}

int ax_GetEdgeConnectedPointParam(AX_ELEMENT* pzEdge, int* pnPoint, double** padPoint, double** padParam)
{
    return KXU_GUARD_RC("ax_GetEdgeConnectedPointParam", 99, [&] {
        AX_CHECK(pnPoint != 0);
        AX_CHECK(padPoint != 0);
        AX_CHECK(padParam != 0);
        *pnPoint = 0;
        *padParam = nullptr;
        const std::vector<st_Point> v = st_ReadPoints(pzEdge);
        if (v.empty())
            return 0;
        const std::vector<st_ParamPoint> vSorted = st_SortAlongCurve(pzEdge, v);
        std::vector<double> vdPoint, vdParam;
        for (const st_ParamPoint& r : vSorted) {
            vdPoint.insert(vdPoint.end(), r.p.ad, r.p.ad + 3);
            vdParam.push_back(r.t);
        }
        double* adPoint = st_HandOut(vdPoint.data(), vdPoint.size());
        double* adParam = nullptr;
        try {
            adParam = st_HandOut(vdParam.data(), vdParam.size());
        } catch (...) {
            void* pv = adPoint;
            ax_free(&pv);
            throw;
        }
        *padPoint = adPoint;
        *padParam = adParam;
        *pnPoint = static_cast<int>(vSorted.size());
        return 0;
    });
}

int ax_DivideEdgeConnectedPoint(AX_ELEMENT* pzEdge, double dBreak, AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond)
{
    return KXU_GUARD_RC("ax_DivideEdgeConnectedPoint", 99, [&] {
        AX_CHECK(pzFirst != 0);
        AX_CHECK(pzSecond != 0);
        const std::vector<st_Point> v = st_ReadPoints(pzEdge);
        if (v.empty())
            return 0;
        const std::vector<st_ParamPoint> vSorted = st_SortAlongCurve(pzEdge, v);
        if (vSorted.empty())
            return 0;
        std::vector<st_Point> v1, v2;
        size_t k = 0;
        while (k < vSorted.size() && vSorted[k].t <= dBreak)
            v1.push_back(vSorted[k++].p);
        for (; k < vSorted.size(); ++k)
            v2.push_back(vSorted[k].p);
        // The broken edge may live on as one of its parts: its record goes
        // before the parts get theirs.
        st_Clear(pzEdge);
        st_WritePoints(pzFirst, v1);
        st_WritePoints(pzSecond, v2);
        return 0;
    });
}

int ax_MergeEdgeConnectedPoint(AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB, const double adJunction[3], int iDirA,
                               int iDirB, AX_ELEMENT* pzJoined)
{
    return KXU_GUARD_RC("ax_MergeEdgeConnectedPoint", 99, [&] {
        AX_CHECK(adJunction != 0);
        AX_CHECK(pzJoined != 0);
        std::vector<st_Point> vA = st_ReadPoints(pzEdgeA);
        std::vector<st_Point> vB = st_ReadPoints(pzEdgeB);
        if (iDirA == 1)
            std::reverse(vA.begin(), vA.end());
        if (iDirB == 2)
            std::reverse(vB.begin(), vB.end());
        std::vector<st_Point> v = vA;
        v.push_back({{adJunction[0], adJunction[1], adJunction[2]}});
        v.insert(v.end(), vB.begin(), vB.end());
        st_Clear(pzEdgeA);
        st_Clear(pzEdgeB);
        st_WritePoints(pzJoined, v);
        return 0;
    });
}
