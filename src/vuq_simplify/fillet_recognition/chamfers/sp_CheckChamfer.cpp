/*
 * Links neighbouring chamfer faces into chamfers and repairs those chamfers when one of their
 * faces is withdrawn. sp_CheckChamfer starts from one face, lets a con-list grow from its two end
 * edges and turns the collected faces into a chamfer attribute. The body walk calls it for the
 * faces in turn, relying on its early return for faces that an earlier call has already linked.
 * sp_RemoveChamferFaceAttr goes the other way: it deletes the face's attribute and its whole
 * chamfer, then uses sp_CheckChamfer to rebuild what is left on either side.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamfer.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FaceConList.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <algorithm>
#include <vector>

namespace {

enum : int { ST_KIND_CHAMFER = 508 };

// The con-list goes on every way out.
struct StConList {
    // Starts null so that the destructor can tell whether the creation call got as far as making
    // the face vector.
    SP_FACE_CON_LIST z{nullptr, nullptr, nullptr};
    StConList() = default;
    // Copying is barred because two owners would delete the same face vector twice.
    StConList(const StConList&) = delete;
    StConList& operator=(const StConList&) = delete;
    ~StConList()
    {
        if (z.pzFaces != nullptr)
            ax_QVectorDelete(&z.pzFaces);
    }
};

int st_CheckChamfer(AX_ELEMENT* pzFace, int64_t lAngleTol)
{
    // The walk hands on a single integer, so the tolerance travels as the address of a double.
    const double* pdAngleTol = reinterpret_cast<const double*>(lAngleTol);
    int bFlag = 0;
    if (pdAngleTol == nullptr || sp_CheckChamfer(*pdAngleTol, pzFace, &bFlag) != 0)
        return ax_Fail("st_CheckChamfer", 12, "sp_CheckChamfer");
    return 0;
}

} // namespace

int sp_CheckChamfer(double dAngleTol, AX_ELEMENT* pzFace, int* pbFlag)
{
    static const char* const acName = "sp_CheckChamfer";
    if (pbFlag == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFlag = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzChamfer = nullptr;
    if (sp_GetRelatedChamferAttr(pzFace, &pzChamfer) != 0)
        return ax_Fail(acName, 11, "sp_GetRelatedChamferAttr");
    // This return keeps a chamfer from being made once for each of its faces, and makes a second
    // call on the same chain harmless.
    if (pzChamfer != nullptr)
        return 0;
    AX_ELEMENT* pzChamferFace = nullptr;
    if (sp_GetRelatedChamferFaceAttr(pzFace, &pzChamferFace) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedChamferFaceAttr");
    if (pzChamferFace == nullptr)
        return 0;

    AX_ELEMENT* pzAttrFace = nullptr;
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoChamferFaceAttr(pzChamferFace, &pzAttrFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, apzEnd) != 0)
        return ax_Fail(acName, 13, "sp_GetInfoChamferFaceAttr");
    StConList zList;
    if (sp_CreateFaceConListOf1Elm(pzAttrFace, apzEnd, &zList.z) != 0 || zList.z.pzFaces == nullptr)
        return ax_Fail(acName, 21, "sp_CreateFaceConListOf1Elm");
    if (sp_CollectFacesForFaceConList(adTol, dAngleTol, &zList.z, ST_KIND_CHAMFER) != 0)
        return ax_Fail(acName, 22, "sp_CollectFacesForFaceConList");
    // The unwrapped array is freed here on both paths, while the vector itself stays with zList
    // until the function returns.
    int nFace = 0;
    void* pvFaces = nullptr;
    if (ax_QVectorUnwrap(zList.z.pzFaces, &nFace, &pvFaces) != 0) {
        ax_free(&pvFaces);
        return ax_Fail(acName, 23, "ax_QVectorUnwrap");
    }
    AX_ELEMENT* pzChamferNew = nullptr;
    const int iRc = sp_CreateChamferAttr(nFace, static_cast<AX_ELEMENT**>(pvFaces), &pzChamferNew);
    ax_free(&pvFaces);
    if (iRc != 0)
        return ax_Fail(acName, 31, "sp_CreateChamferAttr");
    return 0;
}

int sp_CheckChamferInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    // The address of the by-value parameter may be passed because the walk is over before this
    // function returns.
    return ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_CheckChamfer, 0, reinterpret_cast<int64_t>(&dAngleTol));
}

int sp_RemoveChamferFaceAttr(double dAngleTol, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_RemoveChamferFaceAttr";
    if (ppzAttr == nullptr || *ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoChamferFaceAttr(*ppzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr) != 0 ||
        pzFace == nullptr)
        return ax_Fail(acName, 11, "sp_GetInfoChamferFaceAttr");
    // Looked up before the deletion below, while the face still has its chamfer-face attribute.
    AX_ELEMENT* pzChamfer = nullptr;
    if (sp_GetRelatedChamferAttr(pzFace, &pzChamfer) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedChamferAttr");
    // Every later error code is returned with the chamfer-face attribute already gone and *ppzAttr
    // null.
    if (ax_delatr(ppzAttr) != 0)
        return ax_Fail(acName, 21, "ax_delatr");
    *ppzAttr = nullptr;
    if (pzChamfer == nullptr)
        return 0;

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    const int iInfo = sp_GetInfoChamferAttr(pzChamfer, &nFace, &apzFace);
    std::vector<AX_ELEMENT*> vFace;
    // The faces are copied out because the array is freed before the chamfer is deleted and the
    // list is still needed afterwards.
    if (iInfo == 0 && apzFace != nullptr && nFace > 0)
        vFace.assign(apzFace, apzFace + nFace);
    void* pv = apzFace;
    ax_free(&pv);
    if (iInfo != 0)
        return ax_Fail(acName, 13, "sp_GetInfoChamferAttr");
    if (ax_delatr(&pzChamfer) != 0)
        return ax_Fail(acName, 22, "ax_delatr");
    const auto it = std::find(vFace.begin(), vFace.end(), pzFace);
    // A chamfer of one face leaves nothing to rebuild.
    if (vFace.size() < 2 || it == vFace.end())
        return 0;
    const size_t i = static_cast<size_t>(it - vFace.begin());
    // Picks one seed per side of the removed face. With five faces and index 2 removed the seeds
    // are 0 and 4; with index 4 removed they are 0 and 3. With two faces both seeds are the one
    // that remains, and the second call returns early once the first has linked it.
    const size_t iLast = i == vFace.size() - 1 ? vFace.size() - 2 : vFace.size() - 1;
    int bFlag = 0;
    if (sp_CheckChamfer(dAngleTol, vFace[i == 0 ? 1 : 0], &bFlag) != 0)
        return ax_Fail(acName, 31, "sp_CheckChamfer");
    if (sp_CheckChamfer(dAngleTol, vFace[iLast], &bFlag) != 0)
        return ax_Fail(acName, 32, "sp_CheckChamfer");
    return 0;
}
