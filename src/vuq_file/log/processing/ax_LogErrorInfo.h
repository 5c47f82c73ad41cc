// The error recording interface of the kernel's operations: each function
// records one error record in the main list of an owner's log-entity
// container (nothing while the processing log is not active) and returns
// the store's code, 0 on success. Entity type 255 and empty texts unless
// stated.
#ifndef AX_LOG_ERROR_INFO_H
#define AX_LOG_ERROR_INFO_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
class KxmModelSession;
class KxmObject;
} // namespace mox

// pzElement: a body, the model or an assembly; apzRelated: legacy handles.
int ax_LogErrorInfo(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                    const char* acDescription);
int ax_LogErrorInfoWithPosition(AX_ELEMENT* pzElement, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                                const char* acDescription, int nPosition, const double (*adPositions)[3],
                                const char* acFileName);
// Error type "Fail2ConvertComponent" (14).
int ax_LogComponentConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                   const char* acCadId, const char* acDescription);
// Error type "Fail2ConvertEntity" (8).
int ax_LogEntityConversionError(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                const char* acCadId, const char* acDescription);
int ax_LogEntityConversionErrorWithPosition(AX_ELEMENT* pzElement, int iEntityType, const char* acCadEntityType,
                                            const char* acCadId, const char* acDescription, int nPosition,
                                            const double (*adPositions)[3]);

// Format-3 forms: the owner and the related objects are object-model
// elements (a null related entry is passed on as none).
int q3_LogErrorInfo(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iErrorType, int nRelated,
                    mox::KxmObject* const* apzRelated, const char* acDescription);
int q3_LogEntityConversionError(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iEntityType,
                                const char* acCadEntityType, const char* acCadId, const char* acDescription);
// Recorded in the session's model component.
int q3_LogErrorInfoInModel(mox::KxmModelSession* pzSession, int iErrorType, int nRelated,
                           mox::KxmObject* const* apzRelated, const char* acDescription);

// PMI and kinematics: one record (type 16 "LossOfPMIProperty" or 30
// "SkippedKinematics") in the owner of the element's format-3 attribute,
// naming that attribute. 0; 1 the store failed; 99 a null element or
// another exception.
// The annotation's feature name as cadId, and the position when given.
int q3_LogPmiErrorByWarningConfig(AX_ELEMENT* pzAnnotation, const char* acDescription, const double* adPosition);
// The property name as cadEntityType; it is required.
int q3_LogPmiPropertyLoss(AX_ELEMENT* pzAnnotation, const char* acDescription, const char* pcPropertyName);
// The name as cadId, the joint type's text (or "mechanism") as
// cadEntityType; without a description "Failed to convert Joint" or
// "Failed to convert Mechanism".
int q3_LogSkippedKinematicsJoint(_AX_ATTRIBUTE* pzJoint, const char* acDescription);
int q3_LogSkippedKinematicsMechanism(_AX_ATTRIBUTE* pzMechanism, const char* acDescription);

#endif
