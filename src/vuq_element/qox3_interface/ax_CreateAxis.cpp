#include "vuq_element/qox3_interface/ax_CreateAxis.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"

using namespace st_pmi;

namespace {

// Layers from this on are kept as 0 in entry 0.
enum : int { ST_LAYER_LIMIT = 256 };

struct st_AxisData {
    int iFirst;
    int iLayer;
    int iSecond;
    int iThird;
    int iFourth;
    AX_MATERIAL_COLOR zColor;
    int iLast;
    const char* acName;
    const double* adOrigin;
    const double* adVector[3];
};

bool st_HasGeometry(const st_AxisData& zData)
{
    return zData.adOrigin != nullptr && zData.adVector[0] != nullptr && zData.adVector[1] != nullptr &&
           zData.adVector[2] != nullptr;
}

// The six value entries of the axis numbered iNumber (its default name).
int st_SetAxisData(const char* acName, AX_ELEMENT* pzAxis, int iNumber, const st_AxisData& zData)
{
    int iColorId = -1;
    if (ax_ConvertMaterialColorToQox2ColorId(zData.zColor, &iColorId) > 0)
        return ax_Fail(acName, 3, "ax_ConvertMaterialColorToQox2ColorId");
    const int iLayer = zData.iLayer >= ST_LAYER_LIMIT ? 0 : zData.iLayer;
    std::string strName;
    if (zData.acName != nullptr)
        strName = zData.acName;
    else
        strName = "AXIS" + std::to_string(iNumber);
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return ax_Fail(acName, 8, "ax_GetModelUnit");
    const double adOrigin[3] = {zData.adOrigin[0] * dUnit, zData.adOrigin[1] * dUnit, zData.adOrigin[2] * dUnit};
    const std::vector<std::string> vEntry = {
        FormatInt(zData.iFirst) + FormatInt(iLayer) + FormatInt(zData.iSecond) + FormatInt(zData.iThird) +
            FormatInt(zData.iFourth) + FormatInt(iColorId) + FormatInt(zData.iLast),
        strName,
        FormatTriple(adOrigin),
        FormatTriple(zData.adVector[0]),
        FormatTriple(zData.adVector[1]),
        FormatTriple(zData.adVector[2]),
    };
    return AddEntries(acName, pzAxis, vEntry, 5);
}

int st_CreateAxis3(const char* acName, int iId, AX_ELEMENT* pzOwner, const st_AxisData& zData, AX_ELEMENT** ppzAxis)
{
    if (!st_HasGeometry(zData))
        return ax_Fail(acName, 1, "NULL input");
    int iNewId = 0;
    if (const int iRc = ObtainId(acName, pzOwner, iId, &iNewId, 1))
        return iRc;
    NewAttribute zAxis(acName);
    if (const int iRc = zAxis.Create(iNewId, PMI_AXIS, pzOwner, 2))
        return iRc;
    if (const int iRc = st_SetAxisData(acName, zAxis.Get(), iNewId, zData))
        return iRc;
    zAxis.HandOut(ppzAxis);
    return 0;
}

} // namespace

int ax_CreateAxis(int iId, int iFirst, int iLayer, int iSecond, int iThird, int iFourth, int iColor, int iLast,
                  const char* acName, const double* adOrigin, const double* adVector0, const double* adVector1,
                  const double* adVector2, AX_ELEMENT** ppzAxis)
{
    return ax_CreateAxis2(iId, reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), iFirst, iLayer, iSecond, iThird, iFourth,
                          iColor, iLast, acName, adOrigin, adVector0, adVector1, adVector2, ppzAxis);
}

int ax_CreateAxis2(int iId, AX_ELEMENT* pzOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                   int iColor, int iLast, const char* acName, const double* adOrigin, const double* adVector0,
                   const double* adVector1, const double* adVector2, AX_ELEMENT** ppzAxis)
{
    const char* const acFunction = "ax_CreateAxis2";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        AX_MATERIAL_COLOR zColor = {};
        if (ax_ConvertQox2ColorIdToMaterialColor(iColor, 0, &zColor) != 0)
            return ax_Fail(acFunction, 1, "ax_ConvertQox2ColorIdToMaterialColor");
        if (ax_CreateAxis3(iId, pzOwner, iFirst, iLayer, iSecond, iThird, iFourth, zColor, iLast, acName, adOrigin,
                           adVector0, adVector1, adVector2, ppzAxis) != 0)
            return ax_Fail(acFunction, 2, "ax_CreateAxis3");
        return 0;
    });
}

int ax_CreateAxis3(int iId, AX_ELEMENT* pzOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                   AX_MATERIAL_COLOR zColor, int iLast, const char* acName, const double* adOrigin,
                   const double* adVector0, const double* adVector1, const double* adVector2, AX_ELEMENT** ppzAxis)
{
    const char* const acFunction = "ax_CreateAxis3";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        const st_AxisData zData = {iFirst, iLayer,  iSecond, iThird, iFourth, zColor, iLast, acName, adOrigin,
                                   {adVector0, adVector1, adVector2}};
        return st_CreateAxis3(acFunction, iId, pzOwner, zData, ppzAxis);
    });
}

int q3_CreateAxis(mox::KxmElementOwner* pzElemOwner, int iFirst, int iLayer, int iSecond, int iThird, int iFourth,
                  AX_MATERIAL_COLOR zColor, int iLast, const char* acName, const double* adOrigin,
                  const double* adVector0, const double* adVector1, const double* adVector2,
                  mox::KxmAttribute** ppzAxis)
{
    const char* const acFunction = "q3_CreateAxis";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        AX_CHECK(pzElemOwner != 0);
        const st_AxisData zData = {iFirst, iLayer,  iSecond, iThird, iFourth, zColor, iLast, acName, adOrigin,
                                   {adVector0, adVector1, adVector2}};
        if (!st_HasGeometry(zData))
            AX_RAISE("NULL input");
        NewAttribute zAxis(acFunction);
        const mox::KxmSmartPtr<mox::KxmAttribute> pzAttr3 = pzElemOwner->CreateAttribute();
        AX_CHECK(!pzAttr3.IsNull());
        zAxis.Adopt(vuq::KelElementCast::GetQox2Attribute(pzAttr3));
        pzAttr3->SetAttributeType(PMI_AXIS);
        if (st_SetAxisData(acFunction, zAxis.Get(), pzAttr3->GetElementId(), zData) != 0)
            AX_RAISE("st_SetAxisData");
        zAxis.Release();
        if (ppzAxis != nullptr)
            *ppzAxis = pzAttr3.Get();
        return 0;
    });
}
