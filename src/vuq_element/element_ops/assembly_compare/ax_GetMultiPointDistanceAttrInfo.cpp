/*
 * Stores and reads point arrays on a distance attribute, each as one flat array of coordinates
 * under a single key. The six public functions only pick a kind record; st_Set and st_Get do the
 * work, taking key, function name and points per item from that record. Counts are in points on
 * both sides, while the stored length is in doubles, three per point.
 */
#include "vuq_element/element_ops/assembly_compare/ax_GetMultiPointDistanceAttrInfo.h"

#include "vuq_access/model_data/KelElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>

using mox::KxmSmartPtr;

namespace {

struct st_PolyKind {
    const char* acSet;
    const char* acGet;
    const char* acKey;
    // 1, 2 or 3; a point count must be a multiple of it.
    int nPerItem; // points per item
    const char* acSizeCheck;
};

const st_PolyKind s_zPoint = {"ax_SetMultiPointDistanceAttrInfo", "ax_GetMultiPointDistanceAttrInfo",
                              "$rkd-poly-dist-multi-point-cod", 1, "iSize % 1 == 0 && iSize > 0"};
const st_PolyKind s_zPolyline = {"ax_SetMultiPolylineDistanceAttrInfo", "ax_GetMultiPolylineDistanceAttrInfo",
                                 "$rkd-poly-dist-multi-polyline-cod", 2, "iSize % 2 == 0 && iSize > 0"};
const st_PolyKind s_zTriangle = {"ax_SetMultiTriangleDistanceAttrInfo", "ax_GetMultiTriangleDistanceAttrInfo",
                                 "$rkd-poly-dist-multi-tri-cod", 3, "iSize % 3 == 0 && iSize > 0"};

int st_Set(const st_PolyKind& z, AX_ELEMENT* pzAttr, int nPoint, const double* adPoint)
{
    return KXU_GUARD_RC(z.acSet, 99, [&]() -> int {
        KXU_ASSERT(pzAttr != nullptr && adPoint != nullptr);
        // Refuses an empty set and incomplete items: 4 points are two segments of a polyline set
        // but no whole number of triangles.
        if (nPoint <= 0 || nPoint % z.nPerItem != 0)
            KXU_THROW(z.acSizeCheck);
        KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        KXU_ASSERT(!pz.IsNull());
        const mox::KxmEnumPropertyType eType(mox::KXM_PROPTYPE_3D_COORD_ARRAY);
        pz->SetFloatingPointArrayProperty(z.acKey, adPoint, 3 * nPoint, &eType);
        return 0;
    });
}

int st_Get(const st_PolyKind& z, AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint)
{
    return KXU_GUARD_RC(z.acGet, 99, [&]() -> int {
        KXU_ASSERT(pzAttr != nullptr && pnPoint != nullptr);
        KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        KXU_ASSERT(!pz.IsNull());
        double* pd = nullptr;
        int32_t nLength = 0;
        // An attribute without this key is an ordinary answer, so -1 is returned without raising
        // an error.
        if (!pz->GetFloatingPointArrayProperty(z.acKey, &pd, &nLength))
            return -1;
        // A triangle takes 3 * 3 = 9 doubles: a length of 18 gives 6 points, a length of 12 is
        // refused.
        if (nLength % (3 * z.nPerItem) != 0) {
            // Freed before the throw, which skips the release at the end.
            MogFreeMemory(&pd);
            KXU_THROW("invalid floating point length");
        }
        *pnPoint = nLength / 3;
        // The buffer size is not passed, so the caller first calls with a null adPoint to learn
        // the count and then provides 3 * count doubles.
        if (adPoint != nullptr && nLength > 0)
            std::memcpy(adPoint, pd, sizeof(double) * static_cast<size_t>(nLength));
        MogFreeMemory(&pd);
        return 0;
    });
}

} // namespace

int ax_SetMultiPointDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint)
{
    return st_Set(s_zPoint, pzAttr, nPoint, adPoint);
}
int ax_SetMultiPolylineDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint)
{
    return st_Set(s_zPolyline, pzAttr, nPoint, adPoint);
}
int ax_SetMultiTriangleDistanceAttrInfo(AX_ELEMENT* pzAttr, int nPoint, const double* adPoint)
{
    return st_Set(s_zTriangle, pzAttr, nPoint, adPoint);
}
int ax_GetMultiPointDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint)
{
    return st_Get(s_zPoint, pzAttr, pnPoint, adPoint);
}
int ax_GetMultiPolylineDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint)
{
    return st_Get(s_zPolyline, pzAttr, pnPoint, adPoint);
}
int ax_GetMultiTriangleDistanceAttrInfo(AX_ELEMENT* pzAttr, int* pnPoint, double* adPoint)
{
    return st_Get(s_zTriangle, pzAttr, pnPoint, adPoint);
}
