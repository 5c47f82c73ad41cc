#include "vuq_file/log/processing/ax_LogXMLUtil.h"

#include "vuq_file/log/processing/ax_LogXML.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/conversion/ax_CollectIsolateVertex.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"
#include "vuq_element/conversion/ax_HandleEntityNumberSet.h"
#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_element/conversion/ax_VuqEntityUtil.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// The kernel's own counts of a model's entities.
enum : int { AX_LOG_INFO_COUNTS = AX_LOG_INFO_VUQ };
enum : int { AX_LOG_TITLE_SIZE = 17, AX_LOG_TYPE_WORD_SIZE = 17, AX_LOG_INFO_TEXT_SIZE = 16 };
enum : int { AX_LOAD_ON = 1 };
enum : int { AX_ID_FROM_NOTE = 2 };

int s_iLogContentsFlag = AX_LOG_CONTENTS_ENTITY_NUMBER | AX_LOG_CONTENTS_MASS_PROPERTIES;

// Kernel arrays freed on every way out.
template <class T>
struct st_Block {
    T* p = nullptr;
    ~st_Block()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// ---- Entity numbers ----

// The title of an entry: the given one cut to 16 bytes at a character
// boundary, or the type word of the entity type.
bool st_GetEntityTypeTitle(const char* acTitle, int iEntityType, char acOut[AX_LOG_TITLE_SIZE])
{
    acOut[0] = '\0';
    if (acTitle != nullptr)
        return ax_CopyMbcsString(acTitle, AX_LOG_TITLE_SIZE, acOut) == 0;
    return ax_ConvertEntityType2TypeString(iEntityType, acOut) == 0;
}

struct st_BodyEntityNumberTable {
    int32_t nVolume = 0;
    int32_t nFace = 0;
    int32_t nTSur = 0;
    int32_t nEdge = 0; // wire edges included
    int32_t nVertex = 0; // isolated vertices included
    int32_t nWireEdge = 0;
    int32_t nPoint = 0;

    bool IsAllZero() const
    {
        return nVolume == 0 && nFace == 0 && nTSur == 0 && nEdge == 0 && nVertex == 0 && nWireEdge == 0 &&
               nPoint == 0;
    }
    void Add(const st_BodyEntityNumberTable& z)
    {
        nVolume += z.nVolume;
        nFace += z.nFace;
        nTSur += z.nTSur;
        nEdge += z.nEdge;
        nVertex += z.nVertex;
        nWireEdge += z.nWireEdge;
        nPoint += z.nPoint;
    }

    // The seven rows as stored: entity type, title (null: the type word),
    // number.
    struct Row {
        int iEntityType;
        const char* acTitle;
        int32_t iNumber;
    };
    void GetRows(Row azRow[7]) const
    {
        azRow[0] = {AX_TYPE_VOLUME, nullptr, nVolume};
        azRow[1] = {AX_TYPE_FACE, nullptr, nFace};
        azRow[2] = {AX_TYPE_TSUR, nullptr, nTSur};
        azRow[3] = {AX_TYPE_EDGE, nullptr, nEdge - nWireEdge};
        azRow[4] = {AX_TYPE_VERTEX, nullptr, nVertex - nPoint};
        azRow[5] = {AX_TYPE_EDGE, "WireFrame", nWireEdge};
        azRow[6] = {AX_TYPE_VERTEX, "Point", nPoint};
    }

    void StoreToEntityNumberSet(AX_ELEMENT* pzOwner) const;
    void SetByEntityNumberSet(vuq::KelEntityNumberSet* pzSet);
};

int st_LogStoreVuqEntityNumberInOwner(AX_ELEMENT* pzOwner, int iEntityType, const char* acTitle, int iNumber)
{
    static const char* const acName = "st_LogStoreVuqEntityNumberInOwner";
    char acText[AX_LOG_TITLE_SIZE];
    if (!st_GetEntityTypeTitle(acTitle, iEntityType, acText))
        return ax_Fail(acName, 1, "st_GetEntityTypeTitle");
    const int iRc = ax_LogEntityNumber(pzOwner, AX_LOG_INFO_COUNTS, acText, iEntityType, iNumber);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_LogEntityNumber");
    return 0;
}

void st_BodyEntityNumberTable::StoreToEntityNumberSet(AX_ELEMENT* pzOwner) const
{
    Row azRow[7];
    GetRows(azRow);
    for (const Row& z : azRow)
        if (st_LogStoreVuqEntityNumberInOwner(pzOwner, z.iEntityType, z.acTitle, z.iNumber) != 0)
            throw KxuRuntimeErrorWithMsg("st_LogStoreVuqEntityNumberInOwner", __FILE__, __LINE__);
}

// 0 with the entry's number (0 when the set has none); 1 null output; 10
// the title; 11 the look-up.
int st_GetEntityNumberFromNumberSet(vuq::KelEntityNumberSet* pzSet, int iEntityType, const char* acTitle,
                                    int* piNumber)
{
    static const char* const acName = "st_GetEntityNumberFromNumberSet";
    if (piNumber == nullptr)
        return ax_Fail(acName, 1, "Null input");
    *piNumber = 0;
    char acText[AX_LOG_TITLE_SIZE];
    if (!st_GetEntityTypeTitle(acTitle, iEntityType, acText))
        return ax_Fail(acName, 10, "st_GetEntityTypeTitle");
    int iIndex = -1;
    int iNumber = 0;
    if (ax_FindEntityNumberSetAttrDataByTitleAndType(pzSet, acText, iEntityType, &iIndex, &iNumber) != 0)
        return ax_Fail(acName, 11, "ax_FindEntityNumberSetAttrDataByTitleAndType");
    if (iIndex >= 0)
        *piNumber = iNumber;
    return 0;
}

void st_BodyEntityNumberTable::SetByEntityNumberSet(vuq::KelEntityNumberSet* pzSet)
{
    Row azRow[7];
    GetRows(azRow);
    int32_t* apiField[7] = {&nVolume, &nFace, &nTSur, &nEdge, &nVertex, &nWireEdge, &nPoint};
    for (int i = 0; i < 7; ++i) {
        int iNumber = 0;
        if (st_GetEntityNumberFromNumberSet(pzSet, azRow[i].iEntityType, azRow[i].acTitle, &iNumber) != 0)
            throw KxuRuntimeErrorWithMsg("st_GetEntityNumberFromNumberSet", __FILE__, __LINE__);
        *apiField[i] = iNumber;
    }
    // A fresh count includes wire edges in the edges and points in the
    // vertices.
    nEdge += nWireEdge;
    nVertex += nPoint;
}

// 0; 11 to 17 the count that failed; 99. The output is written only on
// success.
int st_CountEntityNumberInLoadedBody(_AX_BODY* pzBody, st_BodyEntityNumberTable* pzTable)
{
    static const char* const acName = "st_CountEntityNumberInLoadedBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzTable != 0);
        st_BodyEntityNumberTable z;
        if (ax_GetBodyVolumeNum(pzBody, &z.nVolume) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyVolumeNum");
        if (ax_GetBodyFaceNum(pzBody, &z.nFace) != 0)
            return ax_Fail(acName, 12, "ax_GetBodyFaceNum");
        if (ax_GetBodyTSurNum(pzBody, &z.nTSur) != 0)
            return ax_Fail(acName, 13, "ax_GetBodyTSurNum");
        if (ax_GetBodyEdgeNum(pzBody, &z.nEdge) != 0)
            return ax_Fail(acName, 14, "ax_GetBodyEdgeNum");
        if (ax_GetBodyVertexNum(pzBody, &z.nVertex) != 0)
            return ax_Fail(acName, 15, "ax_GetBodyVertexNum");
        if (ax_CollectIsolateEdgeInBody(pzBody, &z.nWireEdge, nullptr) != 0)
            return ax_Fail(acName, 16, "ax_CollectIsolateEdgeInBody");
        if (ax_CollectIsolateVertexInBody(pzBody, &z.nPoint, nullptr) != 0)
            return ax_Fail(acName, 17, "ax_CollectIsolateVertexInBody");
        *pzTable = z;
        return 0;
    });
}

void st_ClearExistingVuqEntityNumberSet(AX_ELEMENT* pzOwner)
{
    if (ax_ClearEntityNumberSetOfTypeInOwner(pzOwner, AX_LOG_INFO_COUNTS) != 0)
        throw KxuRuntimeErrorWithMsg("ax_ClearEntityNumberSetOfTypeInOwner", __FILE__, __LINE__);
}

// Adds the body's counts (stored, else counted) to the model's table.
int st_CountUpVuqEntityNumberInBody(AX_ELEMENT* pzBody, st_BodyEntityNumberTable* pzModelTable)
{
    static const char* const acName = "st_CountUpVuqEntityNumberInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        st_BodyEntityNumberTable zBody;
        vuq::KelEntityNumberSet* pzSet = nullptr;
        const int iFind = ax_FindFirstEntityNumberSetOfTypeInOwner(pzBody, AX_LOG_INFO_COUNTS, &pzSet);
        if (iFind > 0)
            return ax_Fail(acName, iFind, "ax_FindFirstEntityNumberSetOfTypeInOwner");
        if (iFind == 0 && pzSet != nullptr) {
            zBody.SetByEntityNumberSet(pzSet);
        } else {
            const int iRc = st_CountEntityNumberInLoadedBody(static_cast<_AX_BODY*>(pzBody), &zBody);
            if (iRc != 0)
                return ax_Fail(acName, iRc, "st_CountEntityNumberInLoadedBody");
        }
        pzModelTable->Add(zBody);
        return 0;
    });
}

int st_LogStoreVuqEntityNumberInModel()
{
    static const char* const acName = "st_LogStoreVuqEntityNumberInModel";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        KXU_ASSERT(pzModel != 0);
        int nBody = 0;
        st_Block<AX_ELEMENT*> zBodies;
        if (ax_GetModelAllBody(pzModel, &nBody, &zBodies.p) != 0)
            return ax_Fail(acName, 1, "ax_GetModelAllBody");
        st_BodyEntityNumberTable zModel;
        for (int i = 0; i < nBody; ++i) {
            const int iRc = st_CountUpVuqEntityNumberInBody(zBodies.p[i], &zModel);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CountUpVuqEntityNumberInBody");
        }
        st_ClearExistingVuqEntityNumberSet(pzModel);
        if (st_LogStoreVuqEntityNumberInOwner(pzModel, AX_TYPE_BODY, nullptr, nBody) != 0)
            return ax_Fail(acName, 2, "st_LogStoreVuqEntityNumberInOwner");
        zModel.StoreToEntityNumberSet(pzModel);
        return 0;
    });
}

// <EntityNumberSet entityInfoType=".."> <EntityNumber entityTitle number/>*
// 0; 11 the set cannot be read; 12 start tag; 21 closing tag.
int st_LogWriteOneEntityNumberSet(vuq::KelEntityNumberSet* pzSet)
{
    static const char* const acName = "st_LogWriteOneEntityNumberSet";
    int iSetType = 0;
    int nEntry = 0;
    st_Block<char*> zTitles;
    st_Block<int> zNumbers;
    if (ax_GetInfoEntityNumberSetAttr(pzSet, &iSetType, &nEntry, &zTitles.p, nullptr, &zNumbers.p) != 0)
        return ax_Fail(acName, 11, "ax_GetInfoEntityNumberSetAttr");
    // Each title is a block of its own.
    struct st_Titles {
        char** pp;
        int n;
        ~st_Titles()
        {
            for (int i = 0; pp != nullptr && i < n; ++i) {
                void* pv = pp[i];
                ax_free(&pv);
            }
        }
    } zTitleBlocks{zTitles.p, nEntry};
    char acInfo[AX_LOG_INFO_TEXT_SIZE];
    ax_ConvertLogInformationType2String(iSetType, acInfo);
    if (ax_LogOpenTagOneAttr("EntityNumberSet", "entityInfoType", acInfo, nullptr, 0) != 0)
        return ax_Fail(acName, 12, "ax_LogOpenTagOneAttr");
    for (int i = 0; i < nEntry; ++i) {
        char acNumber[16];
        mog_sprintf(acNumber, "%" PRId32, static_cast<int32_t>(zNumbers.p[i]));
        const int iRc =
            ax_LogOpenTagTwoAttr("EntityNumber", "entityTitle", zTitles.p[i], "number", acNumber, nullptr, 1);
        if (iRc != 0)
            ax_Warn(acName, iRc, "ax_LogOpenTagTwoAttr");
    }
    if (ax_LogCloseTag("EntityNumberSet") != 0)
        return ax_Fail(acName, 21, "ax_LogCloseTag");
    return 0;
}

// ---- Mass properties ----

std::string st_CoordinateText(const double* adPoint)
{
    std::string str;
    if (mog_sprintf(str, "(%lf,%lf,%lf)", adPoint[0], adPoint[1], adPoint[2]) < 0)
        throw KxuRuntimeErrorWithMsg("mog_sprintf", __FILE__, __LINE__);
    return str;
}

// 0; 22 the information type; 23 the element.
int st_WriteMassPropertyElement(const char* acMassType, int iInfoType, const std::string& strValue)
{
    static const char* const acName = "st_LogWriteOneMassProperty";
    char acInfo[AX_LOG_INFO_TEXT_SIZE];
    if (ax_ConvertLogInformationType2String(iInfoType, acInfo) != 0)
        return ax_Fail(acName, 22, "ax_ConvertLogInformationType2String");
    if (ax_LogOpenTagThreeAttr("MassProperty", "massType", acMassType, "entityInfoType", acInfo, "propertyValue",
                               strValue.c_str(), nullptr, 1) != 0)
        return ax_Fail(acName, 23, "ax_LogOpenTagThreeAttr");
    return 0;
}

int st_LogWriteOneMassProperty(const char* acMassType, int iInfoType, double dValue)
{
    std::string str;
    if (mog_sprintf(str, "%lf", dValue) < 0)
        return ax_Fail("st_LogWriteOneMassProperty", 23, "mog_sprintf");
    return st_WriteMassPropertyElement(acMassType, iInfoType, str);
}

int st_LogWriteOneMassPropertyForCoordinateValue(const char* acMassType, int iInfoType, const double* adPoint)
{
    return KXU_GUARD_RC("st_LogWriteOneMassPropertyForCoordinateValue", 23, [&] {
        return st_WriteMassPropertyElement(acMassType, iInfoType, st_CoordinateText(adPoint));
    });
}

int st_LogWriteOneAxisAlignedMinMaxBox(const double* adBox)
{
    return KXU_GUARD_RC("st_LogWriteOneAxisAlignedMinMaxBox", 23, [&] {
        const double adLength[3] = {adBox[3] - adBox[0], adBox[4] - adBox[1], adBox[5] - adBox[2]};
        const std::string strMin = st_CoordinateText(adBox);
        const std::string strMax = st_CoordinateText(adBox + 3);
        const std::string strLength = st_CoordinateText(adLength);
        char acInfo[AX_LOG_INFO_TEXT_SIZE];
        ax_ConvertLogInformationType2String(AX_LOG_INFO_VUQ, acInfo);
        const char* const aacName[5] = {"massType", "entityInfoType", "min", "max", "length"};
        const char* const aacValue[5] = {"AxisAlignedMinMaxBox", acInfo, strMin.c_str(), strMax.c_str(),
                                         strLength.c_str()};
        if (ax_LogOpenTag2("MassProperty", 5, aacName, aacValue, nullptr, 1) != 0)
            return ax_Fail("st_LogWriteOneAxisAlignedMinMaxBox", 23, "ax_LogOpenTag2");
        return 0;
    });
}

// The values read for a body or the model.
struct st_MassValues {
    double dVolume = -1.0;
    double dConvertedVolume = -1.0;
    double dSurfaceArea = -1.0;
    double dConvertedSurfaceArea = -1.0;
    int bGravity = 0;
    double adGravity[3] = {0.0, 0.0, 0.0};
    int bConvertedGravity = 0;
    double adConvertedGravity[3] = {0.0, 0.0, 0.0};
    bool bBox = false;
    double adBox[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double dBeforeHeal = -1.0;
    double dAfterHeal = -1.0;

    bool IsAnyAvailable() const
    {
        return dVolume >= 0.0 || dConvertedVolume >= 0.0 || dSurfaceArea >= 0.0 || dConvertedSurfaceArea >= 0.0 ||
               bGravity != 0 || bConvertedGravity != 0 || bBox || dBeforeHeal >= 0.0 || dAfterHeal >= 0.0;
    }
    int Write(AX_ELEMENT* pzOwner) const
    {
        return ax_LogWriteMassProperties(pzOwner, dVolume, dConvertedVolume, dSurfaceArea, dConvertedSurfaceArea,
                                         bGravity != 0 ? adGravity : nullptr,
                                         bConvertedGravity != 0 ? adConvertedGravity : nullptr,
                                         bBox ? adBox : nullptr, dBeforeHeal, dAfterHeal);
    }
};

// The identification of an element for its "VuqEntity"; empty when none.
std::string st_Identification(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_LogWriteOneVuqEntity";
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    const bool bNote = ax_GetSwitch(AX_SW_CREATE_ID_ATTRIBUTE, nullptr) == AX_ID_FROM_NOTE;
    const int iRc = bNote ? ax_GetAttributeIdentification(pzElement, acText, nullptr)
                          : ax_GetIdentification(pzElement, acText);
    if (iRc > 0)
        ax_Warn(acName, iRc, bNote ? "ax_GetAttributeIdentification" : "ax_GetIdentification");
    return iRc == 0 ? acText : "";
}

std::string st_PositionText(const double* adPoint)
{
    std::string str;
    if (mog_sprintf(str, "%.17G %.17G %.17G", adPoint[0], adPoint[1], adPoint[2]) < 0)
        throw KxuRuntimeErrorWithMsg("mog_sprintf", __FILE__, __LINE__);
    return str;
}

} // namespace

// ---- Flags and names ----

int ax_GetLogContentsFlag()
{
    return s_iLogContentsFlag;
}

void ax_SetLogContentsFlag(int iFlags)
{
    s_iLogContentsFlag = iFlags;
}

void ax_SetLogEntityNumberFlag(int bOn)
{
    if (bOn != 0)
        s_iLogContentsFlag |= AX_LOG_CONTENTS_ENTITY_NUMBER;
    else
        s_iLogContentsFlag &= ~AX_LOG_CONTENTS_ENTITY_NUMBER;
}

void ax_SetLogMassPropertiesFlag(int bOn)
{
    if (bOn != 0)
        s_iLogContentsFlag |= AX_LOG_CONTENTS_MASS_PROPERTIES;
    else
        s_iLogContentsFlag &= ~AX_LOG_CONTENTS_MASS_PROPERTIES;
}

int ax_ConvertLogInformationType2String(int iType, char* acText)
{
    static const char* const aacName[] = {"Original",       "Target",     "VUQ",
                                          "Simplification", "Midsurface", "EnvelopSolid"};
    const bool bKnown = iType >= 0 && iType < static_cast<int>(sizeof(aacName) / sizeof(aacName[0]));
    std::strcpy(acText, bKnown ? aacName[iType] : "Unknown");
    return 0;
}

// ---- Entity numbers ----

int ax_LogEntityNumber(AX_ELEMENT* pzElement, int iInfoType, const char* acTitle, int iEntityType, int iNumber)
{
    static const char* const acName = "ax_LogEntityNumber";
    char cType = 0;
    if (ax_GetElementType(pzElement, &cType) != 0)
        return ax_Fail(acName, 1, "ax_GetElementType");
    if (cType == AX_TYPE_BODY) {
        int iLoad = 0;
        if (ax_GetBodyLoadF(static_cast<_AX_BODY*>(pzElement), &iLoad) != 0)
            return ax_Fail(acName, 2, "ax_GetBodyLoadF");
        // The data of a body that is not in memory are not counted.
        if (iLoad != AX_LOAD_ON)
            return 0;
    }
    if (ax_StoreEntityNumber(pzElement, iInfoType, acTitle, iEntityType, iNumber, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_StoreEntityNumber");
    return 0;
}

int ax_LogStoreVuqEntityNumberInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_LogStoreVuqEntityNumberInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        int iLoad = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetBodyLoadF", __FILE__, __LINE__);
        if (iLoad != AX_LOAD_ON)
            return 0;
        st_BodyEntityNumberTable zTable;
        const int iRc = st_CountEntityNumberInLoadedBody(pzBody, &zTable);
        if (iRc != 0)
            throw KxuRuntimeErrorWithMsg("st_CountEntityNumberInLoadedBody", __FILE__, __LINE__);
        // A body whose elements were released counts nothing: what was
        // stored before they went stays.
        if (!zTable.IsAllZero())
            st_ClearExistingVuqEntityNumberSet(pzBody);
        zTable.StoreToEntityNumberSet(pzBody);
        return 0;
    });
}

int ax_LogWriteEntityNumber(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_LogWriteEntityNumber";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if ((s_iLogContentsFlag & AX_LOG_CONTENTS_ENTITY_NUMBER) == 0)
            return 0;
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 1, "ax_GetElementType");
        if (cType == AX_TYPE_MODEL) {
            if (st_LogStoreVuqEntityNumberInModel() != 0)
                return ax_Fail(acName, 12, "st_LogStoreVuqEntityNumberInModel");
        } else if (cType == AX_TYPE_BODY) {
            const int iRc = ax_LogStoreVuqEntityNumberInBody(static_cast<_AX_BODY*>(pzElement));
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_LogStoreVuqEntityNumberInBody");
        } else {
            return ax_Fail(acName, 2, "invalid parent entity type");
        }
        int nSet = 0;
        st_Block<vuq::KelEntityNumberSet*> zSets;
        const int iSets = ax_GetAllEntityNumberSetAttr(pzElement, &nSet, &zSets.p);
        if (ax_LogOpenTag("EntityNumberSets", nullptr, nullptr, 0) != 0)
            return ax_Fail(acName, 11, "ax_LogOpenTag");
        if (iSets != 0) {
            ax_Warn(acName, iSets, "ax_GetAllEntityNumberSetAttr");
            nSet = 0;
        }
        for (int i = 0; i < nSet; ++i) {
            const int iRc = st_LogWriteOneEntityNumberSet(zSets.p[i]);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "st_LogWriteOneEntityNumberSet");
                break;
            }
        }
        if (ax_LogCloseTag("EntityNumberSets") != 0)
            return ax_Fail(acName, 21, "ax_LogCloseTag");
        return 0;
    });
}

// ---- Mass properties ----

int ax_LogWriteMassProperties(AX_ELEMENT* pzOwner, double dVolume, double dConvertedVolume, double dSurfaceArea,
                              double dConvertedSurfaceArea, const double* adGravityPoint,
                              const double* adConvertedGravityPoint, const double* adMinMaxBox,
                              double dVolumeBeforeHealing, double dVolumeAfterHealing)
{
    static const char* const acName = "ax_LogWriteMassProperties";
    if (ax_LogOpenTag("MassProperties", nullptr, nullptr, 0) != 0)
        return ax_Fail(acName, 17, "ax_LogOpenTag");
    if (pzOwner != nullptr) {
        const int iRc = ax_LogWriteOneVuqEntity(pzOwner);
        if (iRc != 0)
            ax_Warn(acName, iRc, "ax_LogWriteOneVuqEntity");
    }
    struct st_Scalar {
        const char* acMassType;
        int iInfoType;
        double dValue;
    };
    const st_Scalar azFirst[4] = {{"Volume", AX_LOG_INFO_ORIGINAL, dVolume},
                                  {"Volume", AX_LOG_INFO_TARGET, dConvertedVolume},
                                  {"SurfaceArea", AX_LOG_INFO_ORIGINAL, dSurfaceArea},
                                  {"SurfaceArea", AX_LOG_INFO_TARGET, dConvertedSurfaceArea}};
    for (const st_Scalar& z : azFirst) {
        if (z.dValue < 0.0)
            continue;
        const int iRc = st_LogWriteOneMassProperty(z.acMassType, z.iInfoType, z.dValue);
        if (iRc != 0)
            ax_Warn(acName, iRc, "st_LogWriteOneMassProperty");
    }
    const double* const aadPoint[2] = {adGravityPoint, adConvertedGravityPoint};
    for (int i = 0; i < 2; ++i) {
        if (aadPoint[i] == nullptr)
            continue;
        const int iRc = st_LogWriteOneMassPropertyForCoordinateValue(
            "GravityPoint", i == 0 ? AX_LOG_INFO_ORIGINAL : AX_LOG_INFO_TARGET, aadPoint[i]);
        if (iRc != 0)
            ax_Warn(acName, iRc, "st_LogWriteOneMassPropertyForCoordinateValue");
    }
    if (adMinMaxBox != nullptr) {
        const int iRc = st_LogWriteOneAxisAlignedMinMaxBox(adMinMaxBox);
        if (iRc != 0)
            ax_Warn(acName, iRc, "st_LogWriteOneAxisAlignedMinMaxBox");
    }
    const st_Scalar azHealing[2] = {{"Volume(BeforeHealing)", AX_LOG_INFO_VUQ, dVolumeBeforeHealing},
                                    {"Volume(AfterHealing)", AX_LOG_INFO_VUQ, dVolumeAfterHealing}};
    for (const st_Scalar& z : azHealing) {
        if (z.dValue < 0.0)
            continue;
        const int iRc = st_LogWriteOneMassProperty(z.acMassType, z.iInfoType, z.dValue);
        if (iRc != 0)
            ax_Warn(acName, iRc, "st_LogWriteOneMassProperty");
    }
    if (ax_LogCloseTag("MassProperties") != 0)
        return ax_Fail(acName, 18, "ax_LogCloseTag");
    return 0;
}

int ax_LogWriteMassPropertiesOfModel()
{
    static const char* const acName = "ax_LogWriteMassPropertiesOfModel";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if ((s_iLogContentsFlag & AX_LOG_CONTENTS_MASS_PROPERTIES) == 0)
            return 0;
        AX_ELEMENT* pzModel = ax_GetModel();
        st_MassValues z;
        if (ax_GetModelVolume(pzModel, &z.dVolume) != 0)
            return ax_Fail(acName, 12, "ax_GetModelVolume");
        if (ax_GetModelConvertedVolume(pzModel, &z.dConvertedVolume) != 0)
            return ax_Fail(acName, 13, "ax_GetModelConvertedVolume");
        if (ax_GetModelSurfaceArea(pzModel, &z.dSurfaceArea) != 0)
            return ax_Fail(acName, 14, "ax_GetModelSurfaceArea");
        if (ax_GetModelConvertedSurfaceArea(pzModel, &z.dConvertedSurfaceArea) != 0)
            return ax_Fail(acName, 15, "ax_GetModelConvertedSurfaceArea");
        if (ax_GetModelGravityPoint(pzModel, &z.bGravity, z.adGravity) != 0)
            return ax_Fail(acName, 16, "ax_GetModelGravityPoint");
        if (ax_GetModelConvertedGravityPoint(pzModel, &z.bConvertedGravity, z.adConvertedGravity) != 0)
            return ax_Fail(acName, 17, "ax_GetModelConvertedGravityPoint");
        if (ax_GetModelVolumeBeforeHeal(pzModel, &z.dBeforeHeal) != 0)
            return ax_Fail(acName, 18, "ax_GetModelVolumeBeforeHeal");
        if (ax_GetModelVolumeAfterHeal(pzModel, &z.dAfterHeal) != 0)
            return ax_Fail(acName, 19, "ax_GetModelVolumeAfterHeal");
        if (!z.IsAnyAvailable())
            return 0;
        if (z.Write(nullptr) != 0)
            return ax_Fail(acName, 21, "ax_LogWriteMassProperties");
        return 0;
    });
}

int st_LogWriteMassPropertiesOfBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_LogWriteMassPropertiesOfBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if ((s_iLogContentsFlag & AX_LOG_CONTENTS_MASS_PROPERTIES) == 0)
            return 0;
        st_MassValues z;
        if (ax_GetBodyVolume(pzBody, &z.dVolume) != 0)
            return ax_Fail(acName, 11, "ax_GetBodyVolume");
        if (ax_GetBodyConvertedVolume(pzBody, &z.dConvertedVolume) != 0)
            return ax_Fail(acName, 12, "ax_GetBodyConvertedVolume");
        if (ax_GetBodySurfaceArea(pzBody, &z.dSurfaceArea) != 0)
            return ax_Fail(acName, 13, "ax_GetBodySurfaceArea");
        if (ax_GetBodyConvertedSurfaceArea(pzBody, &z.dConvertedSurfaceArea) != 0)
            return ax_Fail(acName, 14, "ax_GetBodyConvertedSurfaceArea");
        if (ax_GetBodyGravityPoint(pzBody, &z.bGravity, z.adGravity) != 0)
            return ax_Fail(acName, 15, "ax_GetBodyGravityPoint");
        if (ax_GetBodyConvertedGravityPoint(pzBody, &z.bConvertedGravity, z.adConvertedGravity) != 0)
            return ax_Fail(acName, 16, "ax_GetBodyConvertedGravityPoint");
        const int iBox = ax_GetBodyMinMaxBoxProperty(pzBody, z.adBox);
        if (iBox > 0)
            return ax_Fail(acName, 17, "ax_GetBodyMinMaxBoxProperty");
        z.bBox = iBox == 0;
        if (ax_GetBodyVolumeBeforeHeal(pzBody, &z.dBeforeHeal) != 0)
            return ax_Fail(acName, 18, "ax_GetBodyVolumeBeforeHeal");
        if (ax_GetBodyVolumeAfterHeal(pzBody, &z.dAfterHeal) != 0)
            return ax_Fail(acName, 19, "ax_GetBodyVolumeAfterHeal");
        if (!z.IsAnyAvailable())
            return 0;
        if (z.Write(pzBody) != 0)
            return ax_Fail(acName, 21, "ax_LogWriteMassProperties");
        return 0;
    });
}

int ax_LogWriteOneVuqEntity(AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_LogWriteOneVuqEntity";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, 11, "ax_GetElementType");
        char acType[AX_LOG_TYPE_WORD_SIZE] = {0};
        if (ax_ConvertEntityType2TypeString(static_cast<unsigned char>(cType), acType) != 0)
            return 0;
        int32_t iId = 0;
        if (ax_getidx(pzElement, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        char acId[16];
        mog_sprintf(acId, "%" PRId32, iId);
        const std::string strCadId = st_Identification(pzElement);
        int nPoint = 0;
        st_Block<double> zPoints;
        const int iPos = ax_GetEntityPosition(pzElement, &nPoint, &zPoints.p);
        if (iPos != 0) {
            ax_Warn(acName, iPos, "ax_GetEntityPosition");
            nPoint = 0;
        }
        const bool bChildren = nPoint > 0 && zPoints.p != nullptr;
        const char* const aacName[3] = {"entityType", "vuqId", "cadId"};
        const char* const aacValue[3] = {acType, acId, strCadId.c_str()};
        const int nAttr = strCadId.empty() ? 2 : 3;
        if (ax_LogOpenTag2("VuqEntity", nAttr, aacName, aacValue, nullptr, bChildren ? 0 : 1) != 0)
            return ax_Fail(acName, 14, "ax_LogOpenTag2");
        if (!bChildren)
            return 0;
        for (int i = 0; i < nPoint; ++i)
            st_LogWritePosition(zPoints.p + 3 * i);
        if (ax_LogCloseTag("VuqEntity") != 0)
            return ax_Fail(acName, 21, "ax_LogCloseTag");
        return 0;
    });
}

// ---- Positions ----

int st_LogWritePosition(const double adPoint[3])
{
    static const char* const acName = "st_LogWritePosition";
    KXU_GUARD_CLEAR(acName, "Position", [&] {
        KXU_ASSERT(adPoint != 0);
        const std::string strValue = st_PositionText(adPoint);
        const char* const aacName[2] = {"type", "value"};
        const char* const aacValue[2] = {"3d_coord", strValue.c_str()};
        const int iRc = ax_LogOpenTag2("Position", 2, aacName, aacValue, nullptr, 1);
        if (iRc != 0)
            ax_Warn(acName, iRc, "ax_LogOpenTag2");
    });
    return 0;
}

int ax_LogOStreamWritePosition(std::ostream& os, const double adPoint[3])
{
    static const char* const acName = "ax_LogOStreamWritePosition";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(adPoint != 0);
        const std::string strValue = st_PositionText(adPoint);
        const char* const aacName[2] = {"type", "value"};
        const char* const aacValue[2] = {"3d_coord", strValue.c_str()};
        if (ax_LogOStreamOpenTag(os, "Position", 2, aacName, aacValue, nullptr, 1) != 0)
            return ax_Fail(acName, 1, "ax_LogOStreamOpenTag");
        return 0;
    });
}
