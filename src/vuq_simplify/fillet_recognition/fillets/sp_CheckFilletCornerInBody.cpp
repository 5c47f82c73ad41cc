// Fillet corners over a body: every face is checked, then the corners
// leave their fillet chains, since removal treats them apart.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"

#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>

namespace {

// Marks the fillet corners of a body in two passes. The first walks the faces, and one of two
// callbacks hands each to the corner check with elimination switched off, so this check does not
// alter the fillet chains while neighbours are still being judged. The second collects the corner
// attributes and takes the fillet-face attributes of their faces out of the chains. This struct
// carries the tolerances through the integer argument of the walk.
struct st_CornerParams {
    double dTol;
    double dMaxRadius;
    double dAngleTol;
};

// lData is the address of the caller's st_CornerParams, which must outlive the walk. Failures are
// reported under the name of the callback that was used.
int st_CheckFilletCornerWalk(AX_ELEMENT* pzFace, int64_t lData, int bFilletFacesOnly)
{
    const st_CornerParams& z = *reinterpret_cast<const st_CornerParams*>(lData);
    int bIsCorner = 0;
    if (sp_CheckFilletCorner(pzFace, z.dTol, z.dMaxRadius, z.dAngleTol, 0, bFilletFacesOnly, &bIsCorner) != 0) {
        ax_ErrorClear(bFilletFacesOnly != 0 ? "st_CheckFilletCorner4FilletFace" : "st_CheckFilletCorner4All", 12,
                      "sp_CheckFilletCorner", __FILE__, __LINE__);
        return 12;
    }
    return 0;
}

int st_CheckFilletCorner4All(AX_ELEMENT* pzFace, int64_t lData) { return st_CheckFilletCornerWalk(pzFace, lData, 0); }

int st_CheckFilletCorner4FilletFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return st_CheckFilletCornerWalk(pzFace, lData, 1);
}

// When the face of the corner has no fillet-face attribute, as with a corner found on a plain
// face, nothing is eliminated and the result is 0.
int st_RemoveFilletFaceAttrOnFilletCorner(double dAngleTol, AX_ELEMENT* pzCorner)
{
    const char acName[] = "st_RemoveFilletFaceAttrOnFilletCorner";
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoFilletCornerAttr(pzCorner, &pzFace) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletCornerAttr");
    AX_ELEMENT* pzAttr = nullptr;
    if (pzFace != nullptr && sp_GetRelatedFilletFaceAttr2(pzFace, 1, &pzAttr) != 0)
        return ax_Fail(acName, 12, "sp_GetRelatedFilletFaceAttr");
    if (pzAttr != nullptr && sp_EliminateFilletFaceFromFillet(dAngleTol, pzAttr) != 0)
        return ax_Fail(acName, 13, "sp_EliminateFilletFaceFromFillet");
    return 0;
}

} // namespace

int sp_CheckFilletCornerInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               int bFilletFacesOnly)
{
    const char acName[] = "sp_CheckFilletCornerInBody";
    st_CornerParams z{dTol, dMaxRadius, dAngleTol};
    if (ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE,
                              bFilletFacesOnly != 0 ? st_CheckFilletCorner4FilletFace : st_CheckFilletCorner4All, 0,
                              reinterpret_cast<int64_t>(&z), 0, 100) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllWithDataPB");
    int nCorner = 0;
    AX_ELEMENT** apzCorner = nullptr;
    if (sp_GetAllFilletCornerAttrInBody(pzBody, &nCorner, &apzCorner) != 0)
        return ax_Fail(acName, 12, "sp_GetAllFilletCornerAttrInBody");
    int iRc = 0;
    // The first failure stops the loop and leaves the later corners in their chains, but the array
    // is still freed below.
    for (int i = 0; iRc == 0 && apzCorner != nullptr && i < nCorner; ++i)
        if (apzCorner[i] != nullptr && st_RemoveFilletFaceAttrOnFilletCorner(dAngleTol, apzCorner[i]) != 0)
            iRc = ax_Fail(acName, 13, "st_RemoveFilletFaceAttrOnFilletCorner");
    void* pv = apzCorner;
    ax_free(&pv);
    return iRc;
}
