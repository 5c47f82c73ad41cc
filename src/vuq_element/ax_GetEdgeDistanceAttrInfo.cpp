/*
 * Reads the edge, face or vertex that a distance attribute refers to. The three functions differ
 * only in property key, expected element kind and whether exactly one entry is required;
 * st_ElementOf does the shared work and returns the codes. The output is cleared after the null
 * check, so it stays null on later failures.
 */
#include "vuq_element/ax_GetEdgeDistanceAttrInfo.h"

#include "vuq_access/KelElementCast.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

// The first (iCount 0: the only) element under the key when it is a T.
template <class T>
int st_ElementOf(const char* acName, const char* acKey, bool bOnlyOne, AX_ELEMENT* pzAttr, AX_ELEMENT** ppz)
{
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzAttr == nullptr || ppz == nullptr)
            return ax_Fail(acName, 10, "null input");
        *ppz = nullptr;
        KxmSmartPtr<mox::KxmAttribute> pzKxmAttr = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (pzKxmAttr.IsNull())
            return ax_Fail(acName, 20, "ax_GetAttrQox3Attribute");
        int32_t n = 0;
        std::vector<KxmSmartPtr<mox::KxmElement>> apz;
        pzKxmAttr->GetElementPropertyAsElement(acKey, &n, &apz);
        // For the vertex form, no entry or two entries end here with 30. The other forms let any
        // count through, and an empty list then gives 40.
        if (bOnlyOne && apz.size() != 1)
            return ax_Fail(acName, 30, "invalid contents");
        KxmSmartPtr<T> pz;
        // The test for an empty list must come first, as the right side reads entry 0. The cast
        // also fails for an element of another kind, such as a face under an edge attribute.
        if (apz.empty() || !apz[0].DynamicCast(pz))
            return ax_Fail(acName, 40, "invalid contents");
        *ppz = reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
        return 0;
    });
}

} // namespace

// Further entries under the key are ignored; only the first one has to be an edge.
int ax_GetEdgeDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    return st_ElementOf<mox::KxmBrepEdge>("ax_GetEdgeDistanceAttrInfo", "$RelElem", false, pzAttr, ppzEdge);
}

int ax_GetFaceDistanceAttrInfo(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    return st_ElementOf<mox::KxmBrepFace>("ax_GetFaceDistanceAttrInfo", "$RelElem", false, pzAttr, ppzFace);
}

// Stricter than the edge and face forms: a second entry is an error, not a counterpart to skip.
int ax_GetVertexDistanceAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex)
{
    return st_ElementOf<mox::KxmBrepVertex>("ax_GetVertexDistanceAttr", "$rkd-vertex-dist-diff-vertex", true, pzAttr,
                                            ppzVertex);
}
