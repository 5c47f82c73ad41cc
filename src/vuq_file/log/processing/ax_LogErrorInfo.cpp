#include "vuq_file/log/processing/ax_LogErrorInfo.h"

#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/annotation/q3_GetAnnFeatureName.h"
#include "vuq_element/annotation/q3_GetKinematicsJointName.h"
#include "vuq_element/annotation/q3_GetKinematicsJointType.h"
#include "vuq_element/annotation/q3_GetKinematicsMechanismName.h"
#include "vuq_element/annotation/q3_LockAnnotationWarning.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

enum : int { AX_ENTITY_TYPE_NONE = 255, AX_RC_INTERNAL = 99, AX_RC_STORE = 1 };

// A text block of the kernel allocator, freed on every way out.
struct st_Text {
    char* p = nullptr;
    ~st_Text()
    {
        void* pv = p;
        ax_free(&pv);
    }
    const char* Get() const { return p != nullptr ? p : ""; }
};

// The element's format-3 attribute and the owner it lives in.
struct st_AttributeAndOwner {
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttr;
    mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
};

st_AttributeAndOwner st_OwnerOf(AX_ELEMENT* pzElement)
{
    st_AttributeAndOwner z;
    z.pzAttr = vuq::KelElementCast::GetQox3Attribute(pzElement);
    if (z.pzAttr.IsNull())
        throw KxuRuntimeErrorWithMsg("KelElementCast::GetQox3Attribute", __FILE__, __LINE__);
    z.pzOwner = z.pzAttr->GetElementOwner();
    if (z.pzOwner.IsNull())
        throw KxuRuntimeErrorWithMsg("KxmElement::GetElementOwner", __FILE__, __LINE__);
    return z;
}

// The annotation's feature name read under its warning lock; empty when it
// has none or it cannot be read.
std::string st_FeatureName(const char* acName, AX_ELEMENT* pzAnnotation)
{
    struct st_Lock {
        AX_ELEMENT* pz;
        explicit st_Lock(AX_ELEMENT* p) : pz(p) { q3_LockAnnotationWarning(pz); }
        ~st_Lock() { q3_UnlockAnnotationWarning(pz); }
    } zLock(pzAnnotation);
    st_Text zName;
    int bFound = 0;
    if (q3_GetAnnFeatureName(pzAnnotation, &zName.p, &bFound) != 0) {
        ax_Warn(acName, 0, "q3_GetAnnFeatureName");
        return std::string();
    }
    return bFound != 0 ? std::string(zName.Get()) : std::string();
}

// One record of the element's attribute in its owner's main list.
int st_StoreForAttribute(const char* acName, AX_ELEMENT* pzElement, int iErrorType, const char* acDescription,
                         int nPosition, const double (*adPositions)[3], const char* acCadId,
                         const char* acCadEntityType)
{
    const st_AttributeAndOwner z = st_OwnerOf(pzElement);
    mox::KxmObject* apzRelated[1] = {z.pzAttr.Get()};
    if (ax_StoreErrorInfoInElementOwner(z.pzOwner, AX_ERRINFO_STORE_MAIN, iErrorType, 1, apzRelated, nullptr,
                                        acDescription, nPosition, adPositions, nullptr, acCadId, acCadEntityType,
                                        AX_ENTITY_TYPE_NONE, nullptr) != 0)
        return ax_Fail(acName, AX_RC_STORE, "ax_StoreErrorInfoInElementOwner");
    return 0;
}

} // namespace

int ax_LogErrorInfo(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                    const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, acDescription, 0,
                             nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr);
}

int ax_LogErrorInfoWithPosition(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                                const char* acDescription, int nPosition, const double (*adPositions)[3],
                                const char* acFileName)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, acDescription,
                             nPosition, adPositions, acFileName, nullptr, nullptr, AX_ENTITY_TYPE_NONE, nullptr);
}

int ax_LogComponentConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                   const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_COMPONENT, 0, nullptr,
                             acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType, iEntityType, nullptr);
}

int ax_LogEntityConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                             acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType, iEntityType, nullptr);
}

int ax_LogEntityConversionErrorWithPosition(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                            const char* acCadId, const char* acDescription, int nPosition,
                                            const double (*adPositions)[3])
{
    return ax_StoreErrorInfo(pzElement, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                             acDescription, nPosition, adPositions, nullptr, acCadId, acCadEntityType, iEntityType,
                             nullptr);
}

int q3_LogErrorInfo(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iErrorType, int nRelated,
                    mox::KxmObject* const* apzRelated, const char* acDescription)
{
    return ax_StoreErrorInfoInElementOwner(pzOwner, AX_ERRINFO_STORE_MAIN, iErrorType, nRelated, apzRelated, nullptr,
                                           acDescription, 0, nullptr, nullptr, nullptr, nullptr, AX_ENTITY_TYPE_NONE,
                                           nullptr);
}

int q3_LogEntityConversionError(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iEntityType,
                                const char* acCadEntityType, const char* acCadId, const char* acDescription)
{
    return ax_StoreErrorInfoInElementOwner(pzOwner, AX_ERRINFO_STORE_MAIN, AX_ERR_FAIL_TO_CONVERT_ENTITY, 0, nullptr,
                                           nullptr, acDescription, 0, nullptr, nullptr, acCadId, acCadEntityType,
                                           iEntityType, nullptr);
}

int q3_LogErrorInfoInModel(mox::KxmModelSession* pzSession, int iErrorType, int nRelated,
                           mox::KxmObject* const* apzRelated, const char* acDescription)
{
    return KXU_GUARD_RC("q3_LogErrorInfoInModel", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzSession != 0);
        const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner = pzSession->GetModelComponent();
        KXU_ASSERT(!pzOwner.IsNull());
        return q3_LogErrorInfo(pzOwner, iErrorType, nRelated, apzRelated, acDescription);
    });
}

int q3_LogPmiErrorByWarningConfig(AX_ELEMENT* pzAnnotation, const char* acDescription, const double* adPosition)
{
    static const char* const acName = "q3_LogPmiErrorByWarningConfig";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzAnnotation != 0);
        const std::string strFeature = st_FeatureName(acName, pzAnnotation);
        double adPoint[1][3] = {{0.0, 0.0, 0.0}};
        if (adPosition != nullptr) {
            adPoint[0][0] = adPosition[0];
            adPoint[0][1] = adPosition[1];
            adPoint[0][2] = adPosition[2];
        }
        return st_StoreForAttribute(acName, pzAnnotation, AX_ERR_LOSS_OF_PMI_PROPERTY, acDescription,
                                    adPosition != nullptr ? 1 : 0, adPosition != nullptr ? adPoint : nullptr,
                                    strFeature.c_str(), nullptr);
    });
}

int q3_LogPmiPropertyLoss(AX_ELEMENT* pzAnnotation, const char* acDescription, const char* pcPropertyName)
{
    static const char* const acName = "q3_LogPmiPropertyLoss";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzAnnotation != 0);
        KXU_ASSERT(pcPropertyName != 0);
        const std::string strFeature = st_FeatureName(acName, pzAnnotation);
        return st_StoreForAttribute(acName, pzAnnotation, AX_ERR_LOSS_OF_PMI_PROPERTY, acDescription, 0, nullptr,
                                    strFeature.c_str(), pcPropertyName);
    });
}

int q3_LogSkippedKinematicsJoint(_AX_ATTRIBUTE* pzJoint, const char* acDescription)
{
    static const char* const acName = "q3_LogSkippedKinematicsJoint";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzJoint != 0);
        st_Text zName;
        int nLength = 0;
        int bFound = 0;
        if (q3_GetKinematicsJointName(pzJoint, &zName.p, &nLength, &bFound) != 0)
            ax_Warn(acName, 0, "q3_GetKinematicsJointName");
        KelKinematicsJointType eType = static_cast<KelKinematicsJointType>(0);
        if (q3_GetKinematicsJointType(pzJoint, &eType, &bFound) != 0)
            ax_Warn(acName, 0, "q3_GetKinematicsJointType");
        const std::string strType = GetKinematicsJointTypeName(eType);
        return st_StoreForAttribute(acName, reinterpret_cast<AX_ELEMENT*>(pzJoint), AX_ERR_SKIPPED_KINEMATICS,
                                    acDescription != nullptr ? acDescription : "Failed to convert Joint", 0, nullptr,
                                    zName.Get(), strType.c_str());
    });
}

int q3_LogSkippedKinematicsMechanism(_AX_ATTRIBUTE* pzMechanism, const char* acDescription)
{
    static const char* const acName = "q3_LogSkippedKinematicsMechanism";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzMechanism != 0);
        st_Text zName;
        int nLength = 0;
        int bFound = 0;
        if (q3_GetKinematicsMechanismName(pzMechanism, &zName.p, &nLength, &bFound) != 0)
            ax_Warn(acName, 0, "q3_GetKinematicsMechanismName");
        return st_StoreForAttribute(acName, reinterpret_cast<AX_ELEMENT*>(pzMechanism), AX_ERR_SKIPPED_KINEMATICS,
                                    acDescription != nullptr ? acDescription : "Failed to convert Mechanism", 0,
                                    nullptr, zName.Get(), "mechanism");
    });
}
