// Free functions through which the kernel's element layers read and write
// basic element properties: by key through the element's typed accessors,
// or by meaning code on the element's property container directly.
#ifndef MOG_ELEMENT_PROPERTY_H
#define MOG_ELEMENT_PROPERTY_H

#include "mox_model/object/KxmElement.h"

#include <cstdint>
#include <string>

namespace mox {

// Getters return false (outputs untouched) when the property is absent.
bool MogGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, std::string* pzValue);
bool MogGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, std::string* pzValue);
bool MogGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, int32_t* piValue);
bool MogGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, int32_t* piValue);
bool MogGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                                        double* pdValue);
bool MogGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, double* pdValue);

void MogSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                               const std::string& strValue);
void MogSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, const std::string& strValue);
void MogSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, int32_t iValue);
void MogSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, int32_t iValue);
void MogSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                                        double dValue);
void MogSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, double dValue);

// By key through the element class's own removal; by code only the stored value.
void MogRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key);
void MogRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode);

} // namespace mox

#endif
