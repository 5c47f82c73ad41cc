// The faces of one fillet chain, grown across end edges from a face.
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceConnectedFacesOfSameFilletInOrder.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FaceConList.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

namespace {

// The con-list's vector is freed on every way out.
class st_ConListHolder {
public:
    st_ConListHolder() = default;
    ~st_ConListHolder() { ax_QVectorDelete(&m_zList.pzFaces); }
    // A copy would hold the same vector pointer, and both destructors would then delete it.
    st_ConListHolder(const st_ConListHolder&) = delete;
    st_ConListHolder& operator=(const st_ConListHolder&) = delete;
    SP_FACE_CON_LIST* Get() { return &m_zList; }

private:
    SP_FACE_CON_LIST m_zList = {nullptr, nullptr, nullptr};
};

} // namespace

int sp_GetFaceConnectedFacesOfSameFilletInOrder(const double adTol[3], double dAngleTol, AX_ELEMENT* pzFace,
                                                int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "sp_GetFaceConnectedFacesOfSameFilletInOrder";
    if (pnFace == nullptr || papzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    *papzFace = nullptr;
    AX_ELEMENT* pzFillet = nullptr;
    if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0)
        return ax_Fail(acName, 11, "sp_GetRelatedFilletAttr");
    // Belonging to a fillet already is a success with no faces: the outputs were cleared above, so
    // the caller must test the count and not just the return code.
    if (pzFillet != nullptr)
        return 0;
    AX_ELEMENT* pzFilletFace = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedFilletFaceAttr");
    if (pzFilletFace == nullptr)
        return 0;
    // Only the two end edges are read from the attribute; they are where the chain can grow on
    // from this face, and they seed the list below.
    AX_ELEMENT* apzEndEdge[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(pzFilletFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, apzEndEdge) != 0)
        return ax_Fail(acName, 13, "sp_GetInfoFilletFaceAttr");
    // Declared before the list is created, so the vector is released on the failures of creation,
    // growth and unwrapping as well as on success.
    st_ConListHolder zList;
    if (sp_CreateFaceConListOf1Elm(pzFace, apzEndEdge, zList.Get()) != 0)
        return ax_Fail(acName, 21, "sp_CreateFaceConListOf1Elm");
    if (sp_CollectFacesForFaceConList(adTol, dAngleTol, zList.Get(), SP_ATTR_TYPE_FILLET) != 0)
        return ax_Fail(acName, 22, "sp_CollectFacesForFaceConList");
    // The result goes through locals and reaches the outputs only after the unwrap succeeded;
    // after any earlier failure the caller still sees zero faces and a null array.
    int n = 0;
    void* pv = nullptr;
    if (ax_QVectorUnwrap(zList.Get()->pzFaces, &n, &pv) != 0)
        return ax_Fail(acName, 23, "ax_QVectorUnwrap");
    *pnFace = n;
    *papzFace = static_cast<AX_ELEMENT**>(pv);
    return 0;
}
