#include "mox_attribute/MogHandlePartProperty.h"

#include "mox_attribute/MogGetElementProperty.h"
#include "mox_attribute/MogSetElementProperty.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/MogStrUtil.h"

namespace mox
{

namespace
{

class PropertySchema
{
public:
    bool m_bForModelComponent;
    bool m_bMultiLine;
    const char* m_pcKey;
};

const PropertySchema s_zBinName = { false, false, "BIN_NAME" };
const PropertySchema s_zChangeHistory = { false, true, "CHANGE_HISTORY" };
const PropertySchema s_zConfigName = { false, false, "CONFIG_NAME" };
const PropertySchema s_zDescription = { true, true, "DESCRIPTION" };
const PropertySchema s_zMaterial = { false, false, "MATERIAL" };
const PropertySchema s_zNfname = { true, false, "NFNAME" };
const PropertySchema s_zPartComment = { false, false, "PART_COMMENT" };
const PropertySchema s_zPartDefinition = { false, false, "PART_DEFINITION" };
const PropertySchema s_zPartLayer = { false, false, "PART_LAYER" };
const PropertySchema s_zPartName = { false, false, "PART_NAME" };
const PropertySchema s_zPartNumber = { false, false, "PART_NUMBER" };
const PropertySchema s_zPartRevision = { false, false, "PART_REVISION" };
const PropertySchema s_zPartSource = { false, false, "PART_SOURCE" };
const PropertySchema s_zPartVersion = { false, false, "PART_VERSION" };
const PropertySchema s_zTfname = { true, false, "TFNAME" };

// Part properties live on components; most of them not on the model's own.
void st_CheckElement(const KxmSmartPtr<KxmElement>& pzElement, const PropertySchema& zSchema)
{
    KxmSmartPtr<KxmComponent> pzComponent;
    if (!pzElement.DynamicCast(pzComponent))
        KXU_THROW("Illegal element to attach part_property");
    if (!zSchema.m_bForModelComponent && KxmModel::IsModelComponent(pzComponent))
        KXU_THROW("Illegal element to attach part_property");
}

void st_GetPartProperty(const KxmSmartPtr<KxmElement>& pzElement, char* acValue, char** ppValue, bool* pbExist,
                        const PropertySchema& zSchema, const char* funcName)
{
    KXU_GUARD(funcName[0] != '\0' ? funcName : "st_GetPartProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(pbExist != NULL);
        *pbExist = false;
        st_CheckElement(pzElement, zSchema);
        bool bFound = false;
        if (zSchema.m_bMultiLine)
            MogGetElementProperty2(pzElement, zSchema.m_pcKey, ppValue, &bFound);
        else
            MogGetElementProperty(pzElement, zSchema.m_pcKey, acValue, &bFound);
        if (!bFound)
            return;
        *pbExist = true;
        if (!zSchema.m_bMultiLine)
            MogStrRightCut(MOG_PART_PROPERTY_VALUE_SIZE - 1, acValue);
    });
}

void st_SetPartProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* value, bool* pbAlreadySet,
                        KxmSmartPtr<KxmAttribute>* pzAttr, const PropertySchema& zSchema, const char* funcName)
{
    KXU_GUARD(funcName[0] != '\0' ? funcName : "st_SetPartProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull() && pbAlreadySet != NULL);
        st_CheckElement(pzElement, zSchema);
        if (zSchema.m_bMultiLine)
            MogSetElementProperty2(pzElement, zSchema.m_pcKey, value, pbAlreadySet, pzAttr);
        else
            MogSetElementProperty(pzElement, zSchema.m_pcKey, value, pbAlreadySet, pzAttr);
    });
}

} // namespace

void MogGetBinName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE], bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zBinName, "MogGetBinName");
}

void MogSetBinName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                   KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zBinName, "MogSetBinName");
}

void MogGetChangeHistory(const KxmSmartPtr<KxmElement>& pzElement, char** ppValue, bool* pbExist)
{
    st_GetPartProperty(pzElement, nullptr, ppValue, pbExist, s_zChangeHistory, "MogGetChangeHistory");
}

void MogSetChangeHistory(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                         KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zChangeHistory, "MogSetChangeHistory");
}

void MogGetConfigName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                      bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zConfigName, "MogGetConfigName");
}

void MogSetConfigName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zConfigName, "MogSetConfigName");
}

void MogGetDescription(const KxmSmartPtr<KxmElement>& pzElement, char** ppValue, bool* pbExist)
{
    st_GetPartProperty(pzElement, nullptr, ppValue, pbExist, s_zDescription, "MogGetDescription");
}

void MogSetDescription(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zDescription, "MogSetDescription");
}

void MogGetMaterialProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                            bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zMaterial, "MogGetMaterialProperty");
}

void MogSetMaterialProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zMaterial, "MogSetMaterialProperty");
}

void MogGetNativeFileName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zNfname, "MogGetNativeFileName");
}

void MogSetNativeFileName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zNfname, "MogSetNativeFileName");
}

void MogGetPartComment(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                       bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartComment, "MogGetPartComment");
}

void MogSetPartComment(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartComment, "MogSetPartComment");
}

void MogGetPartDefinition(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartDefinition, "MogGetPartDefinition");
}

void MogSetPartDefinition(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartDefinition, "MogSetPartDefinition");
}

void MogGetPartLayer(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                     bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartLayer, "MogGetPartLayer");
}

void MogSetPartLayer(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                     KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartLayer, "MogSetPartLayer");
}

void MogGetPartNameProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                            bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartName, "MogGetPartNameProperty");
}

void MogSetPartNameProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartName, "MogSetPartNameProperty");
}

void MogGetPartNumberProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                              bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartNumber, "MogGetPartNumberProperty");
}

void MogSetPartNumberProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                              KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartNumber, "MogSetPartNumberProperty");
}

void MogGetPartRevisionProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                                bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartRevision, "MogGetPartRevisionProperty");
}

void MogSetPartRevisionProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                                KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartRevision, "MogSetPartRevisionProperty");
}

void MogGetPartSource(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                      bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartSource, "MogGetPartSource");
}

void MogSetPartSource(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartSource, "MogSetPartSource");
}

void MogGetPartVersionProperty(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                               bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zPartVersion, "MogGetPartVersionProperty");
}

void MogSetPartVersionProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                               KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zPartVersion, "MogSetPartVersionProperty");
}

void MogGetTargetFileName(const KxmSmartPtr<KxmElement>& pzElement, char acValue[MOG_PART_PROPERTY_VALUE_SIZE],
                          bool* pbExist)
{
    st_GetPartProperty(pzElement, acValue, nullptr, pbExist, s_zTfname, "MogGetTargetFileName");
}

void MogSetTargetFileName(const KxmSmartPtr<KxmElement>& pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttr)
{
    st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttr, s_zTfname, "MogSetTargetFileName");
}

} // namespace mox
