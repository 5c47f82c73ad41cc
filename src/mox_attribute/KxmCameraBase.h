// The handle shared by cameras and captures: one counted reference to the
// view attribute, whose neutral-format-2 properties ("ID", "TARGET",
// "VIEW_FIELD", "ZOOM") and object-model properties it reads and writes. It
// caches nothing.
#ifndef KXM_CAMERA_BASE_H
#define KXM_CAMERA_BASE_H

#include "mox_model/object/KxmAttribute.h"

#include <string>
#include <vector>

namespace mox {

class KxmElement;
class KxmMaterialColor;
class KxmObject;

// Visibility of an element or annotation in a view.
enum : int32_t {
    KXM_CAMERA_VISIBILITY_AS_IS = 0,
    KXM_CAMERA_VISIBILITY_VISIBLE = 1,
    KXM_CAMERA_VISIBILITY_INVISIBLE = 2
};

class KxmCameraBase {
public:
    // Neither checks the type; an object that is no attribute, or none,
    // gives a null handle.
    explicit KxmCameraBase(KxmObject* pzObject);
    explicit KxmCameraBase(const KxmSmartPtr<KxmAttribute>& pzAttribute);
    virtual ~KxmCameraBase();

    // Text settings of cameras and captures (types 26 and 30026 only). The
    // values are stored as one line: line feeds become spaces and trailing
    // spaces go.
    void SetName(const std::string& strName);
    bool GetName(std::string* pstrName) const;
    void SetTarget(const double adTarget[3]);
    bool GetTarget(double adTarget[3]) const;
    void SetViewField(double dAngle);
    // -1.0 when absent.
    void GetViewField(double* pdAngle) const;
    void SetZoom2Dir(double dWidthHorizontal, double dWidthVertical);
    // The other width becomes -1, "not given".
    void SetZoomHorizontal(double dWidthHorizontal);
    void SetZoomVertical(double dWidthVertical);
    // Both -1.0 when absent.
    void GetZoom(double* pdWidthHorizontal, double* pdWidthVertical) const;

    void SetCameraCategory(const std::string& strCategory);
    bool GetCameraCategory(std::string* pzCameraCategory) const;

    // ---- Per-element settings ----
    // Arrays handed out come from MogCallocMemory and are freed by the
    // caller with MogFreeMemory; element and colour pointers are plain.

    // Each call adds a group of one element; a null colour stores "no colour".
    // Annotations are refused.
    void SetElementColor(const KxmSmartPtr<KxmElement>& pzElement, KxmMaterialColor* pzColor);
    // One entry per group member, in group order; either array may be null.
    void GetAllElementColor(int32_t* piNumElement, KxmMaterialColor*** pppColor, KxmElement*** pppElement) const;
    void RemoveAllElementColor();
    // Occurrences only.
    void SetElementTransform(const KxmSmartPtr<KxmElement>& pzElement, const double adTransform[16]);
    // *ppdTransform: count times 16 doubles (not written for a count of 0);
    // a group without a matrix gives the identity.
    void GetAllElementTransform(int32_t* piNumElement, double** ppdTransform, KxmElement*** pppElement) const;
    void RemoveAllElementTransform();

    // Relations under the other visibilities stay; the lookup order is
    // "AsIs", "Visible", "Invisible".
    void SetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, int32_t eVisibility);
    int32_t GetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, bool* pbFound) const;
    void RemoveElementVisibility(const KxmSmartPtr<KxmElement>& pzElement);
    void SetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, int32_t eVisibility);
    int32_t GetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, bool* pbFound) const;
    void RemovePmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi);
    // The related objects as stored (imported elements are not resolved).
    void GetVisibilitySpecifiedElement(int32_t eVisibility, int32_t* pnElement, KxmElement*** pppElement) const;
    void GetVisibilitySpecifiedPmi(int32_t eVisibility, int32_t* pnElement, KxmElement*** pppElement) const;

    // Null removes the default colour.
    void SetDefaultElementColor(KxmMaterialColor* pzColor);
    void GetDefaultElementColor(KxmMaterialColor** ppzColor) const;
    void SetDefaultElementVisibility(int32_t eVisibility);
    // 0 when absent; an unknown stored text leaves the output alone.
    void GetDefaultElementVisibility(int32_t* peVisibility) const;
    void SetDefaultPmiVisibility(int32_t eVisibility);
    void GetDefaultPmiVisibility(int32_t* peVisibility) const;

    // ---- Clipping planes, sections, hatching and layer filter ----
    // Plane 0 lies under "$ClippingPlane", plane i >= 1 under its child i.
    // Writing a plane at or beyond the count raises the count to index + 1.
    void SetClippingPlaneAt(int32_t iIndex, const double adOrigin[3], const double adUVec[3],
                            const double adVVec[3]);
    void SetClippingPlane(const double adOrigin[3], const double adUVec[3], const double adVVec[3]);
    // False, nothing written, when the plane has no origin.
    bool GetClippingPlaneAt(int32_t iIndex, double adOrigin[3], double adUVec[3], double adVVec[3]) const;
    bool GetClippingPlane(double adOrigin[3], double adUVec[3], double adVVec[3]) const;
    // The stored count, else 1 when plane 0 has an origin, else 0.
    int32_t GetClippingPlaneNum() const;
    void RemoveClippingPlane();

    // Getters give false, the output untouched, when the value is absent.
    void SetSectionType(int32_t eType);
    bool GetSectionType(int32_t* peType) const;
    void SetSectionRelationType(int32_t iIndex, int32_t eType);
    bool GetSectionRelationType(int32_t iIndex, int32_t* peType) const;
    void SetSectionCapExistence(bool bCapExistence);
    bool GetSectionCapExistence(bool* pbCapExistence) const;
    void SetSectionCurveExistence(bool bCurveExistence);
    bool GetSectionCurveExistence(bool* pbCurveExistence) const;
    void SetSectionCapColor(KxmMaterialColor* pzColor);
    bool GetSectionCapColor(KxmMaterialColor** ppzColor) const;
    void SetSectionCurveColor(KxmMaterialColor* pzColor);
    bool GetSectionCurveColor(KxmMaterialColor** ppzColor) const;

    // Replaces all hatching relations, in the given order.
    void SetHatching(const std::vector<KxmSmartPtr<KxmElement>>& vecHatching);
    // Imported elements resolved to what they refer to.
    void GetHatching(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const;
    // The related objects as stored.
    void GetHatchingAsElementOrImportedElement(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const;
    // A filter of the camera's own owner; null clears it.
    void SetLayerFilter(const KxmSmartPtr<KxmAttribute>& pzFilter);
    bool GetLayerFilter(KxmSmartPtr<KxmAttribute>* ppzFilter) const;

    const KxmSmartPtr<KxmAttribute>& GetAttribute() const { return m_pzAttribute; }

protected:
    // Drops the reference of a handle whose type check failed.
    void ReleaseAttribute() { m_pzAttribute.Release(); }

    KxmSmartPtr<KxmAttribute> m_pzAttribute;
};

} // namespace mox

#endif
