#include "vuq_check/framework/ck_RepairErrorRecords.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_ErrorRecordElements.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

// The one place of a record on a single element.
StRecordPlace st_One(char cKind)
{
    return {cKind, 23, 24};
}

// A record on one element of the kind: the required output is filled.
int st_ReadSingle(const char* acName, AX_ELEMENT* pzAttr, int32_t iCheck, char cKind, AX_ELEMENT** ppzOut)
{
    if (ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_ReadRecordElements(acName, pzAttr, iCheck, {st_One(cKind)}, false, ppzOut);
}

// Any of the value outputs given.
template <class... T>
bool st_AnyGiven(T*... p)
{
    return ((p != nullptr) || ...);
}

// n zeroed doubles (null for n <= 0). 0, or 1 without memory.
int st_NewReals(int n, KutAxBlock<double>* pzOut)
{
    if (n <= 0)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n), sizeof(double), &pv) != 0 || pv == nullptr)
        return 1;
    *pzOut->Out() = static_cast<double*>(pv);
    return 0;
}

// Texts iFirst .. iFirst + n - 1 as (parameter, angle) pairs into two new
// arrays. 0; 1 the first array; 2 the second; 3 a text.
int st_ReadParamAngleTexts(AX_ELEMENT* pzAttr, int iFirst, int n, KutAxBlock<double>* pzParam,
                           KutAxBlock<double>* pzAngle)
{
    if (st_NewReals(n, pzParam) != 0)
        return 1;
    if (st_NewReals(n, pzAngle) != 0)
        return 2;
    for (int i = 0; i < n; ++i)
        if (st_ScanRecordPair(pzAttr, iFirst + i, &(*pzParam)[static_cast<size_t>(i)],
                              &(*pzAngle)[static_cast<size_t>(i)]) != 0)
            return 3;
    return 0;
}

// Hands the block to the output when it is given (else it is freed).
void st_HandOut(KutAxBlock<double>* pz, double** ppd)
{
    if (ppd != nullptr)
        *ppd = pz->Detach();
}

} // namespace

int ck_GetErrorInfoCurveShort(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength)
{
    static const char* const acName = "ck_GetErrorInfoCurveShort";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_CURVE_SHORT, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pdLength) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoCurveCusp(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdParam,
                             double** ppdAngle)
{
    static const char* const acName = "ck_GetErrorInfoCurveCusp";
    if (ppdParam != nullptr)
        *ppdParam = nullptr;
    if (ppdAngle != nullptr)
        *ppdAngle = nullptr;
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_CURVE_CUSP, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    if (!st_AnyGiven(pn, ppdParam, ppdAngle))
        return 0;
    int n = 0;
    if (st_RecordTextCount(pzAttr, &n) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (pn != nullptr)
        *pn = n;
    if (!st_AnyGiven(ppdParam, ppdAngle))
        return 0;
    KutAxBlock<double> zParam;
    KutAxBlock<double> zAngle;
    const int iRc = st_ReadParamAngleTexts(pzAttr, 0, n, &zParam, &zAngle);
    if (iRc == 1 || iRc == 2)
        return ax_Fail(acName, 32, "ax_calloc");
    if (iRc == 3)
        return ax_Fail(acName, 33, "ax_GetAttrData");
    st_HandOut(&zParam, ppdParam);
    st_HandOut(&zAngle, ppdAngle);
    return 0;
}

int ck_GetErrorInfoCurveShortSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int** ppiIndex,
                                 double** ppdLength)
{
    static const char* const acName = "ck_GetErrorInfoCurveShortSeg";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_CURVE_SHORT_SEG, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pn, ppiIndex, ppdLength) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoFacesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle,
                                        double* pdSecond, double adPoint[6])
{
    static const char* const acName = "ck_GetErrorInfoFacesAcuteConnection";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_FACES_ACUTE_CONNECTION, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pdAngle, pdSecond, adPoint) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoCurveMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdRadius,
                                           double* pdParam)
{
    static const char* const acName = "ck_GetErrorInfoCurveMinCurvatureRadius";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_CURVE_MIN_CURVATURE_RADIUS, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pdRadius, pdParam) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoSurfaceSmall(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pbNarrowU, int* pbNarrowV,
                                double* pdWidthU, double* pdWidthV)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceSmall";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_SURFACE_SMALL, AX_TYPE_TSUR, ppzTSur))
        return iRc;
    return st_AnyGiven(pbNarrowU, pbNarrowV) || st_AnyGiven(pdWidthU, pdWidthV) ? st_RecordValuesNotAvailable(acName)
                                                                                : 0;
}

int ck_GetErrorInfoSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, double* pdRadius,
                                             double* pdU, double* pdV)
{
    static const char* const acName = "ck_GetErrorInfoSurfaceMinCurvatureRadius";
    if (const int iRc =
            st_ReadSingle(acName, pzAttr, AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS, AX_TYPE_TSUR, ppzTSur))
        return iRc;
    return st_AnyGiven(pdRadius, pdU, pdV) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoFacesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle, double* pdParam,
                              double adNormal[6])
{
    static const char* const acName = "ck_GetErrorInfoFacesG1Con";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_FACES_G1_CON, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pdAngle, pdParam, adNormal) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoFacesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdGap, double* pdParam)
{
    static const char* const acName = "ck_GetErrorInfoFacesG2Con";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_FACES_G2_CON, AX_TYPE_EDGE, ppzEdge))
        return iRc;
    return st_AnyGiven(pdGap, pdParam) ? st_RecordValuesNotAvailable(acName) : 0;
}

int ck_GetErrorInfoFaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, double* pdArea)
{
    static const char* const acName = "ck_GetErrorInfoFaceSmallArea";
    if (const int iRc = st_ReadSingle(acName, pzAttr, AX_CHECK_FACE_SMALL_AREA, AX_TYPE_FACE, ppzFace))
        return iRc;
    return st_AnyGiven(pdArea) ? st_RecordValuesNotAvailable(acName) : 0;
}
