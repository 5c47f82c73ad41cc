/*
 * Reads a fillet-face attribute back into plain values. The reader first checks the attribute
 * type, then takes the face from the related elements and parses three text records into numbers.
 * Its helpers fetch a record as a string, split it into fields and store a result only where the
 * caller gave a pointer. Outputs are written after the last check, so a failing call leaves them
 * as they were. The chamfer reader refuses without reading anything.
 */
#include "vuq_simplify/fillet_recognition/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_simplify/fillet_recognition/sp_GetRelatedFeatureAttr.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <locale>
#include <sstream>
#include <string>

namespace {

// Record iIndex of the attribute as text; false when it cannot be read.
bool st_ReadRecord(AX_ELEMENT* pzAttr, int iIndex, std::string* pstr)
{
    // Starts as null so that the test and the release below stay well defined when the query hands
    // nothing out.
    char* ac = nullptr;
    const bool bRead = ax_GetAttrData(pzAttr, iIndex, &ac) == 0 && ac != nullptr;
    if (bRead)
        pstr->assign(ac);
    // The text has been copied by now, so the buffer is released on success and failure alike;
    // ax_free takes the address of a void pointer, hence the copy.
    void* pv = ac;
    ax_free(&pv);
    return bRead;
}

// Free-format fields with the point as decimal separator.
template <class T, size_t N>
bool st_ParseRecord(AX_ELEMENT* pzAttr, int iIndex, T (&aField)[N])
{
    std::string str;
    if (!st_ReadRecord(pzAttr, iIndex, &str))
        return false;
    std::istringstream zIn(str);
    // A stream starts with the global locale, under which 0.5 could stop at the point; the classic
    // locale fixes the format.
    zIn.imbue(std::locale::classic());
    for (T& t : aField)
        zIn >> t;
    // A missing or non-numeric field sets the fail state, and later reads then do nothing, so one
    // test at the end is enough. For four fields "0 2 2" fails, while extra trailing text is
    // ignored.
    return !zIn.fail();
}

// T is deduced from both arguments and must agree, which is why the long fields are cast to int at
// the calls.
template <class T>
void st_Put(T* pt, T t)
{
    if (pt != nullptr)
        *pt = t;
}

} // namespace

int sp_GetInfoFilletFaceAttr2(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir, double* pdMinRadius,
                              double* pdMaxRadius, double* pdMaxArcAngle, double* pdDisplacement1,
                              double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                              int* pnSide2Part, AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2],
                              int* piConvexity)
{
    static const char* const acName = "sp_GetInfoFilletFaceAttr2";
    if (pzFilletFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (ax_GetAttrType(pzFilletFace, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != SP_ATTR_TYPE_FILLET_FACE && iType != SP_ATTR_TYPE_NON_TARGET_FILLET_FACE &&
        iType != SP_ATTR_TYPE_EXTENDED_FILLET_FACE)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    // Asking for any of these arrays refuses the whole call, even if the other outputs could be
    // read; the two part counts alone may be requested.
    if (papzSide1Part != nullptr || papzSide2Part != nullptr || apzEndEdge != nullptr)
        return AX_NOT_AVAILABLE(acName);
    int nElement = 0;
    AX_ELEMENT** apzElement = nullptr;
    if (ax_GetAttrAllElements(pzFilletFace, &nElement, &apzElement) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // Taken before the array is released. No related element gives a null face and is not an
    // error.
    AX_ELEMENT* pzFace = nElement > 0 && apzElement != nullptr ? apzElement[0] : nullptr;
    void* pv = apzElement;
    ax_free(&pv);
    int nData = 0;
    // The extended kind must have length 6, the other two 3; records 0 to 2 are read alike for all
    // three kinds.
    if (ax_GetAttrDataLen(pzFilletFace, &nData) != 0 ||
        nData != (iType == SP_ATTR_TYPE_EXTENDED_FILLET_FACE ? 6 : 3))
        return ax_Fail(acName, 31, "st_IsAttrDataLengthOk");
    // Field order is direction, side 1 count, side 2 count, convexity: "1 2 3 -1" gives direction
    // 1, two and three parts, concave.
    long aiField[4] = {0, 0, 0, 0};
    double adRadius[3] = {0.0, 0.0, 0.0};
    double adDisplacement[2] = {0.0, 0.0};
    if (!st_ParseRecord(pzFilletFace, 0, aiField) || !st_ParseRecord(pzFilletFace, 1, adRadius) ||
        !st_ParseRecord(pzFilletFace, 2, adDisplacement))
        return ax_Fail(acName, 32, "ax_GetAttrData");
    st_Put(ppzFace, pzFace);
    st_Put(piCircularDir, static_cast<int>(aiField[0]));
    st_Put(pdMinRadius, adRadius[0]);
    st_Put(pdMaxRadius, adRadius[1]);
    st_Put(pdMaxArcAngle, adRadius[2]);
    st_Put(pdDisplacement1, adDisplacement[0]);
    st_Put(pdDisplacement2, adDisplacement[1]);
    st_Put(pnSide1Part, static_cast<int>(aiField[1]));
    st_Put(pnSide2Part, static_cast<int>(aiField[2]));
    st_Put(piConvexity, static_cast<int>(aiField[3]));
    return 0;
}

int sp_GetInfoChamferFaceAttr(AX_ELEMENT* /*pzChamferFace*/, AX_ELEMENT** /*ppzFace*/, int* /*piDir*/,
                              double* /*adWidth*/, double* /*adAngle*/, double* /*adLegLength*/,
                              int* /*pnSide1Part*/, AX_ELEMENT*** /*papzSide1Part*/, int* /*pnSide2Part*/,
                              AX_ELEMENT*** /*papzSide2Part*/, AX_ELEMENT** /*apzEndEdge*/)
{
    return AX_NOT_AVAILABLE("sp_GetInfoChamferFaceAttr");
}
