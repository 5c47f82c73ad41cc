// A camera: an attribute of type AX_CAMERA (26) with five data lines (active
// flag and camera type, three rotation rows, the transformation vector), the
// view settings of KxmCameraBase and its per-element settings.
#ifndef KXM_CAMERA_H
#define KXM_CAMERA_H

#include "mox_attribute/KxmCameraBase.h"
#include "mox_model/object/KxmModelSession.h"

#include <cstdint>

namespace mox {

class KxmElementOwner;

class KxmCamera : public KxmCameraBase {
public:
    // The attribute must be a camera; a failed check releases it and throws.
    explicit KxmCamera(KxmObject* pzObject);
    explicit KxmCamera(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    ~KxmCamera() override;

    // In the model's own component.
    static KxmSmartPtr<KxmAttribute> CreateCamera(const KxmModelSessionPtr& pzModel, int32_t iActiveFlag,
                                                  int32_t iCameraType, const double adRotation[3][3],
                                                  const double adTranslation[3]);
    // Flags are stored as 0 or 1.
    static KxmSmartPtr<KxmAttribute> CreateCamera3(const KxmSmartPtr<KxmElementOwner>& pzOwner3, int32_t iActiveFlag,
                                                   int32_t iCameraType, const double adRotation[3][3],
                                                   const double adTranslation[3]);

    void SetActiveFlag(int32_t iFlag);
    void GetActiveFlag(int32_t* piFlag) const;
    void SetCameraType(int32_t iType);
    void GetCameraType(int32_t* piType) const;
    void SetRotationMatrix(const double adRotation[3][3]);
    void GetRotationMatrix(double adRotation[3][3]) const;
    void SetTransformationVector(const double adVector[3]);
    void GetTransformationVector(double adVector[3]) const;
    // Stored as given; false when absent.
    void SetValidPositionFlag(int32_t iFlag);
    bool GetValidPositionFlag(int32_t* piFlag) const;

    // The folder when exactly one folder holds the camera, else null.
    KxmSmartPtr<KxmAttribute> GetParentFolder() const;
    bool IsSetParentFolder() const;
};

} // namespace mox

#endif
